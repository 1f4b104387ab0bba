/*
 * Owns at most one file descriptor and closes it on destruction, on Reset and when another is
 * moved in. A value of -1 means none is held, so a moved-from object closes nothing.
 */
#ifndef TEST_SUPPORT_UNIQUE_FD_H_
#define TEST_SUPPORT_UNIQUE_FD_H_

#include <unistd.h>

#include <utility>

// A descriptor closed when it goes out of scope.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    // Without this check a self-move would close the descriptor and leave -1.
    if (this != &other) {
      Reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { Reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

#endif  // TEST_SUPPORT_UNIQUE_FD_H_
