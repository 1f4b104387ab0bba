#ifndef TOOLS_SOLUTION_RUNS_SCRATCH_FOLDER_H_
#define TOOLS_SOLUTION_RUNS_SCRATCH_FOLDER_H_

#include <atomic>
#include <cstdint>
#include <string>

// A folder of the judge's own under $TMPDIR (else /tmp), for the
// solutions' working folders and the tests it writes; removed with all in
// it when it goes, and by the judge's handler when a signal ends the judge
// first.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  // Empty when it could not be made.
  const std::string& path() const { return path_; }

  // A name in it that no other caller gets, from any thread: "run-7".
  std::string FreshName(const char* prefix);

 private:
  std::string path_;
  int held_ = -1;
  std::atomic<int64_t> names_{0};
};

// An empty folder of its own in the scratch folder for one run, removed
// with whatever the run left in it when it goes.
class WorkingFolder {
 public:
  explicit WorkingFolder(ScratchFolder& scratch);
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  ~WorkingFolder();

  // Empty when it could not be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

#endif  // TOOLS_SOLUTION_RUNS_SCRATCH_FOLDER_H_
