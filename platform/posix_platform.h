#ifndef PLATFORM_POSIX_PLATFORM_H_
#define PLATFORM_POSIX_PLATFORM_H_

namespace platform {

// Installs the real console (standard output), files and process, and makes
// a broken console harmless: its failures never change the exit status.
void InstallPosixPlatform(int argc, char** argv);

}  // namespace platform

#endif  // PLATFORM_POSIX_PLATFORM_H_
