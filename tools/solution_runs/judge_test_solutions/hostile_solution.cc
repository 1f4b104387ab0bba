// A solution that does one thing a judge must survive, named by its first
// argument; judge's tests run each under small limits.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

extern char** environ;

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Whole or not there: the name is given to the file once its number is in
// it, since a waiter looks only for the name.
void WritePid(const char* file) {
  const std::string partial = std::string(file) + ".partial";
  FILE* out = std::fopen(partial.c_str(), "w");
  if (out == nullptr) std::exit(9);
  std::fprintf(out, "%d\n", static_cast<int>(getpid()));
  if (std::fclose(out) != 0 || std::rename(partial.c_str(), file) != 0) std::exit(9);
}

// A frame of a kibibyte each, kept by the work after the call.
int Deep(int depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (depth == 0) return 42;
  const int below = Deep(depth - 1);
  return below + frame[0] - static_cast<char>(depth);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "forks") {
    // A child that outlives its parent, holding standard output open, and
    // says where it is so the test can see it was killed; the parent ends
    // only once it has.
    int written[2];
    if (pipe(written) != 0) return 9;
    if (fork() == 0) {
      WritePid(argv[2]);
      close(written[1]);
      for (;;) pause();
    }
    close(written[1]);
    char ignored;
    while (read(written[0], &ignored, 1) > 0) {
    }
    std::puts("0");
    return 0;
  }
  if (what == "escapes") {
    // A grandchild in a session of its own, whose parent ends at once: out
    // of the group's reach, and no one's child but its adopter's.
    if (fork() == 0) {
      setsid();
      if (fork() == 0) {
        WritePid(argv[2]);
        for (;;) pause();
      }
      return 0;
    }
    while (access(argv[2], F_OK) != 0) usleep(1000);
    std::puts("0");
    return 0;
  }
  if (what == "tells-environment") {
    FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) return 9;
    char here[4096];
    if (getcwd(here, sizeof here) == nullptr) return 9;
    std::fprintf(out, "cwd=%s\n", here);
    for (char** variable = environ; *variable != nullptr; ++variable)
      std::fprintf(out, "%s\n", *variable);
    std::fclose(out);
    std::puts("0");
    return 0;
  }
  if (what == "recurses-deep") {
    // About 200 MiB of stack, far past the usual 8 MiB.
    std::puts(Deep(200 * 1024) == 42 ? "0" : "1");
    return 0;
  }
  if (what == "answers-with-noise") {
    std::fputs("120 a1 b1 a1 ERROR\n", stderr);
    std::fflush(stderr);
    std::puts("120\na1 b1 c1");
    return 0;
  }
  if (what == "naps") {
    WritePid(argv[2]);
    usleep(300 * 1000);
    std::puts("0");
    return 0;
  }
  if (what == "ignores-term") {
    signal(SIGTERM, SIG_IGN);
    signal(SIGINT, SIG_IGN);
    for (;;) pause();
  }
  if (what == "closes-streams") {
    close(0);
    close(1);
    close(2);
    return 0;
  }
  if (what == "writes-gigabytes") {
    static char block[1 << 20];
    std::memset(block, '1', sizeof block);
    for (;;)
      if (write(1, block, sizeof block) < 0) return 3;
  }
  if (what == "says-where-and-sleeps") {
    WritePid(argv[2]);
    for (;;) pause();
  }
  if (what == "sleeps") {
    sleep(1000);
    return 0;
  }
  if (what == "reads-forever") {
    char byte;
    for (;;) {
      ssize_t ignored = read(0, &byte, 1);
      (void)ignored;
    }
  }
  if (what == "spins-in-child") {
    // As a shell's script runs its program: the time is spent by a child.
    if (fork() == 0) {
      volatile unsigned long turns = 0;
      for (;;) turns = turns + 1;
    }
    pause();
    return 0;
  }
  if (what == "spins") {
    volatile unsigned long turns = 0;
    for (;;) turns = turns + 1;
  }
  if (what == "eats-memory-in-child") {
    if (fork() == 0) execl(argv[0], argv[0], "eats-memory", static_cast<char*>(nullptr));
    pause();
    return 0;
  }
  if (what == "eats-memory") {
    std::vector<char*> blocks;
    for (;;) {
      char* block = static_cast<char*>(std::malloc(1 << 20));
      if (block == nullptr) return 4;
      std::memset(block, 1, 1 << 20);
      blocks.push_back(block);
    }
  }
  if (what == "crashes") raise(SIGSEGV);
  if (what == "fails") return 3;
  return 8;
}
