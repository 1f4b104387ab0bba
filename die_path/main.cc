#include "die_path/run_checker.h"
#include "platform/posix_platform.h"

int main(int argc, char** argv) {
  platform::InstallPosixPlatform(argc, argv);
  RunChecker();
}
