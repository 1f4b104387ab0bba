/*
 * Installs the native platform, then hands the run to RunChecker.
 */
#include "die_path/run_checker.h"
#include "platform/native_platform.h"

int main(int argc, char** argv) {
  platform::InstallNativePlatform(argc, argv);
  RunChecker();
}
