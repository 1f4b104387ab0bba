#ifndef TOOLS_SOLUTION_RUNS_WORKING_FOLDER_H_
#define TOOLS_SOLUTION_RUNS_WORKING_FOLDER_H_

#include <string>

#include "platform/posix/scratch_folder.h"

// An empty folder of its own in the judge's scratch folder for one run,
// removed with whatever the run left in it when it goes.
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

#endif  // TOOLS_SOLUTION_RUNS_WORKING_FOLDER_H_
