#ifndef PLATFORM_NATIVE_PLATFORM_H_
#define PLATFORM_NATIVE_PLATFORM_H_

namespace platform {

// Installs the real console (standard output), files and process of the
// system the checker was built for; the build links the POSIX or the Win32
// one. A broken console is harmless: its failures never change the exit
// status.
void InstallNativePlatform(int argc, char** argv);

}  // namespace platform

#endif  // PLATFORM_NATIVE_PLATFORM_H_
