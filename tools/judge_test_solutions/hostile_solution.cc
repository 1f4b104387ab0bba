// A solution that does one thing a judge must survive, named by its first
// argument; judge's tests run each under small limits.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void WritePid(const char* file) {
  FILE* out = std::fopen(file, "w");
  if (out == nullptr) std::exit(9);
  std::fprintf(out, "%d\n", static_cast<int>(getpid()));
  std::fclose(out);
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
  if (what == "spins") {
    volatile unsigned long turns = 0;
    for (;;) turns = turns + 1;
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
