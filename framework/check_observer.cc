/*
 * Holds one process-wide observer pointer, null until installed; ObserveFault passes a fault on
 * through it and does nothing while it is null.
 */
#include "framework/check_observer.h"

namespace {

constinit CheckObserver* installed = nullptr;

}  // namespace

void InstallCheckObserver(CheckObserver* observer) { installed = observer; }

CheckObserver* InstalledCheckObserver() { return installed; }

void ObserveFault(StreamRole role, int64_t offset, TextView token) {
  if (installed != nullptr) installed->FaultFound(role, offset, token);
}
