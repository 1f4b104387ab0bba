#include "checker_launch.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

#include "case_scratch.h"
#include "platform/posix/descriptors.h"
#include "util/whole_file.h"

namespace e2e {
namespace {

using std::chrono::milliseconds;

// Writes a FIFO as a slow program would: it is there before the checker
// opens the FIFO, gives it a chunk at a time and closes it once the checker
// has taken the last. The runner holds the FIFO open for reading too, so a
// writer is in place from the start; it never reads, so the checker gets
// every byte.
class SlowFifoWriter {
 public:
  SlowFifoWriter(const SlowFifo& fifo, const std::string& path, std::string bytes)
      : fifo_(fifo), bytes_(std::move(bytes)),
        fd_(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {
    if (!fd_.valid())
      throw CaseBroken("slow-fifo " + fifo.path + ": " + std::strerror(errno));
    thread_ = std::thread([this] { Write(); });
  }
  SlowFifoWriter(const SlowFifoWriter&) = delete;
  SlowFifoWriter& operator=(const SlowFifoWriter&) = delete;
  // Called once the checker has ended, which may have left before the end.
  ~SlowFifoWriter() {
    stop_ = true;
    thread_.join();
  }

 private:
  void Write() {
    std::string_view left = bytes_;
    while (!left.empty()) {
      std::string_view chunk = left.substr(0, fifo_.chunkBytes);
      left.remove_prefix(chunk.size());
      while (!chunk.empty()) {
        ssize_t count = ::write(fd_.get(), chunk.data(), chunk.size());
        if (count > 0) {
          chunk.remove_prefix(static_cast<size_t>(count));
        } else if (errno == EAGAIN) {
          // Full: the checker reads slower than this, or has left.
          if (!Pause(milliseconds(1))) return;
        } else if (errno != EINTR) {
          return;
        }
      }
      if (!left.empty() && !Pause(fifo_.pause)) return;
    }
    // Closed before the checker took it all, the FIFO would drop the rest.
    int waiting = 0;
    while (::ioctl(fd_.get(), FIONREAD, &waiting) == 0 && waiting > 0)
      if (!Pause(milliseconds(1))) return;
    fd_.Reset();  // the checker's end of file
  }

  // False when told to stop meanwhile.
  bool Pause(milliseconds length) {
    auto end = std::chrono::steady_clock::now() + length;
    while (!stop_) {
      auto now = std::chrono::steady_clock::now();
      if (now >= end) return true;
      std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(end - now, milliseconds(5)));
    }
    return false;
  }

  const SlowFifo fifo_;
  const std::string bytes_;
  platform::Descriptor fd_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

ChildRequest RequestFor(const RunnerOptions& options, const CaseFolder& folder, int scratchFd) {
  ChildRequest request;
  request.arguments = options.launcher;
  request.arguments.push_back(options.checker);
  request.arguments.insert(request.arguments.end(), folder.arguments.begin(),
                           folder.arguments.end());
  // A fixed environment: nothing of the runner's or CI's leaks in.
  if (options.launcher.empty()) request.environment = {{"PATH=/usr/bin:/bin"}};
  request.workingDirectory = scratchFd;
  request.console = folder.console;
  request.asNobody = folder.unprivileged;
  request.fileSizeLimit = folder.fileSizeLimit;
  request.descriptorLimit = folder.descriptorLimit;
  request.stackLimit = folder.stackLimit;
  request.closedDescriptor = folder.closedDescriptor;
  request.timeout = options.timeout;
  return request;
}

void ThrowIfNotStarted(const ChildOutcome& outcome) {
  switch (outcome.end) {
    case ChildNobodyRefused:
      throw CaseSkipped(outcome.startFailure + ": cannot run the checker as user nobody");
    case ChildNoTerminal:
      throw CaseSkipped("no pseudo-terminal to be had: " + outcome.startFailure);
    case ChildStartFailed:
      throw CaseBroken(outcome.startFailure);
    case ChildExited:
    case ChildSignalled:
    case ChildTimedOut:
      return;
  }
}

}  // namespace

std::vector<ChildOutcome> LaunchChecker(const RunnerOptions& options, const CaseFolder& folder,
                                        const std::filesystem::path& scratch, int scratchFd) {
  std::vector<std::unique_ptr<SlowFifoWriter>> writers;
  for (const SlowFifo& fifo : folder.slowFifos) {
    std::string source = Confined(scratch, fifo.sourcePath).string();
    std::string bytes;
    if (!ReadWholeFile(source.c_str(), &bytes))
      throw CaseBroken("slow-fifo " + fifo.path + ": cannot read " + fifo.sourcePath + ": " +
                       std::strerror(errno));
    writers.push_back(std::make_unique<SlowFifoWriter>(
        fifo, Confined(scratch, fifo.path).string(), std::move(bytes)));
  }

  const ChildRequest request = RequestFor(options, folder, scratchFd);
  std::vector<ChildOutcome> outcomes(static_cast<size_t>(folder.parallelRuns));
  if (outcomes.size() == 1) {
    outcomes[0] = RunChild(request);
  } else {
    std::vector<std::thread> runs;
    for (ChildOutcome& outcome : outcomes)
      runs.emplace_back([&request, &outcome] { outcome = RunChild(request); });
    for (std::thread& run : runs) run.join();
  }
  writers.clear();
  for (const ChildOutcome& outcome : outcomes) ThrowIfNotStarted(outcome);
  return outcomes;
}

}  // namespace e2e
