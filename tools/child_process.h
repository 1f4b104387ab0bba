#ifndef TOOLS_CHILD_PROCESS_H_
#define TOOLS_CHILD_PROCESS_H_

#include <string>
#include <vector>

// Runs a program to its end, for tests that drive the real executables.
struct ChildRun {
  // The exit status, or -1 when the program could not be started or did
  // not exit normally.
  int exitStatus = -1;
  std::string standardOutput;
  std::string standardError;
};

// arguments[0] is the program's path; no shell is involved. The child's
// output is captured through two files in scratchDirectory.
ChildRun RunChild(const std::vector<std::string>& arguments,
                  const std::string& scratchDirectory);

#endif  // TOOLS_CHILD_PROCESS_H_
