#include "platform/platform.h"

namespace platform {
namespace {
Platform installed = {nullptr, nullptr, nullptr};
}  // namespace

Platform& Current() { return installed; }
void Install(const Platform& platform) { installed = platform; }

void ExitProcess(int status) {
  installed.process->Exit(status);
  __builtin_unreachable();  // Exit never returns, whichever platform
}

}  // namespace platform
