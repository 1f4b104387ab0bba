/*
 * Runs a program to its end and collects its exit status and output for the caller. Both output
 * streams go to files rather than pipes, so a child that prints a lot cannot block while nobody
 * reads. The files are read back only after the wait.
 */
#include "tools/child_process.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/whole_file.h"

extern char** environ;

ChildRun RunChild(const std::vector<std::string>& arguments,
                  const std::string& scratchDirectory) {
  ChildRun run;
  const std::string outputName = scratchDirectory + "/child.stdout";
  const std::string errorName = scratchDirectory + "/child.stderr";

  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  // posix_spawn finds the end of the argument list by this null pointer.
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputName.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorName.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(),
                            environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;

  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR waits again.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return run;
  // A child killed by a signal keeps -1, yet its output is still read below.
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  ReadWholeFile(outputName.c_str(), &run.standardOutput);
  ReadWholeFile(errorName.c_str(), &run.standardError);
  return run;
}
