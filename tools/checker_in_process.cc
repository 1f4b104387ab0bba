#include "tools/checker_in_process.h"

#include "die_path/run_checker.h"
#include "platform/memory_platform.h"
#include "tools/whole_file.h"

CheckerVerdict RunCheckerOn(const CheckFiles& files) {
  platform::MemoryPlatform machine;
  for (int i = 0; i < CheckFiles::kCount; ++i) {
    machine.arguments.push_back(files.names[i]);
    // A file named twice is one file, as on a disk.
    if (files.contents[i].has_value())
      machine.files[files.names[i]].bytes = *files.contents[i];
  }
  machine.Install();
  CheckerVerdict verdict;
  verdict.exitStatus = machine.Run([] { RunChecker(); });
  verdict.console = machine.consoleText;
  return verdict;
}

CheckFiles LoadCheckFiles(const char* input, const char* output, const char* answer) {
  CheckFiles files;
  const char* names[CheckFiles::kCount] = {input, output, answer};
  for (int i = 0; i < CheckFiles::kCount; ++i) {
    files.names[i] = names[i];
    std::string bytes;
    if (ReadWholeFile(names[i], &bytes)) files.contents[i] = std::move(bytes);
  }
  return files;
}
