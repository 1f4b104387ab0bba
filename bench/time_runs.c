/* Runs commands in turn, round after round (A B A B ..., or A B C A B C ...),
   after one round that warms the caches, and prints for each its median CPU
   time (user + system, from wait4) and its peak resident memory, and for each
   pair of commands the median of their per-round ratio. Every run must exit
   with status 0. The commands read from and write to /dev/null.

   Usage: time_runs ROUNDS COMMAND [ARG...] [-- COMMAND [ARG...]]...
   Words before a command's name change how it runs:
     @stdin=FILE   standard input from FILE
     @pipe=FILE    standard input from a pipe that another process fills
                   from FILE; that process's time is not counted
     @status=N     the exit status it must end with, instead of 0
     @env=NAME=VALUE  the variable set in its environment
     @fresh=DIR    DIR emptied of its files before each run, outside the
                   time counted, as a judge gives each run a new folder

   Output, one figure a line, commands numbered from 1:
     cpu_us N MICROSECONDS
     rss_kib N KIBIBYTES
     ratio N M CPU_OF_N_OVER_CPU_OF_M */
#define _GNU_SOURCE

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

enum { MAX_COMMANDS = 8, MAX_ROUNDS = 1000 };

struct command {
  char **argv;
  const char *input;
  const char *fresh;
  char *variable;
  int piped;
  int status;
};

static struct command commands[MAX_COMMANDS];
static int command_count;
static double cpu_us[MAX_COMMANDS][MAX_ROUNDS];
static long peak_rss_kib[MAX_COMMANDS];

static _Noreturn void fail(const char *message, const char *detail) {
  fprintf(stderr, "time_runs: %s%s%s\n", message, detail ? ": " : "",
          detail ? detail : "");
  exit(EXIT_FAILURE);
}

/* A child that copies the file into the pipe and ends; -1 when the file
   fits in the pipe, which then holds it whole before the run. A feeder
   racing the command made a small test's pipe runs 1.01 to 1.10 of each
   other's time by when the command found the pipe empty. */
static pid_t start_feeder(const char *path, int pipe_ends[2]) {
  if (pipe(pipe_ends) != 0) fail("cannot make a pipe", NULL);
  static char whole[1 << 16];
  struct stat status;
  int capacity = fcntl(pipe_ends[1], F_GETPIPE_SZ);
  if (stat(path, &status) != 0) fail("cannot look at", path);
  if (capacity > 0 && status.st_size <= capacity &&
      status.st_size <= (off_t)sizeof whole) {
    int file = open(path, O_RDONLY);
    if (file < 0) fail("cannot open", path);
    ssize_t got = read(file, whole, (size_t)status.st_size);
    close(file);
    if (got != status.st_size || write(pipe_ends[1], whole, (size_t)got) != got)
      fail("cannot fill the pipe from", path);
    return -1;
  }
  pid_t feeder = fork();
  if (feeder < 0) fail("cannot fork", NULL);
  if (feeder == 0) {
    close(pipe_ends[0]);
    int file = open(path, O_RDONLY);
    if (file < 0) _exit(126);
    static char block[1 << 16];
    ssize_t got;
    while ((got = read(file, block, sizeof block)) > 0)
      for (ssize_t done = 0; done < got;) {
        ssize_t put = write(pipe_ends[1], block + done, (size_t)(got - done));
        if (put <= 0) _exit(0);  /* the command stopped reading */
        done += put;
      }
    _exit(0);
  }
  return feeder;
}

/* Removes the files a previous run left in the folder. */
static void empty_folder(const char *path) {
  DIR *folder = opendir(path);
  if (!folder) fail("cannot open the folder", path);
  for (struct dirent *entry; (entry = readdir(folder)) != NULL;) {
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
      continue;
    if (unlinkat(dirfd(folder), entry->d_name, 0) != 0)
      fail("cannot remove a file from", path);
  }
  closedir(folder);
}

/* fork rather than vfork: a child that shares our memory until it execs
   would report our resident size as part of its own peak. */
static double run_once(int command, int null_device) {
  const struct command *run = &commands[command];
  int input = null_device;
  int pipe_ends[2] = {-1, -1};
  pid_t feeder = -1;
  if (run->fresh) empty_folder(run->fresh);
  if (run->input && run->piped) {
    feeder = start_feeder(run->input, pipe_ends);
    input = pipe_ends[0];
  } else if (run->input) {
    input = open(run->input, O_RDONLY | O_CLOEXEC);
    if (input < 0) fail("cannot open", run->input);
  }
  pid_t child = fork();
  if (child < 0) fail("cannot fork", NULL);
  if (child == 0) {
    if (pipe_ends[1] >= 0) close(pipe_ends[1]);
    if (run->variable && putenv(run->variable) != 0) _exit(126);
    if (dup2(input, STDIN_FILENO) < 0 ||
        dup2(null_device, STDOUT_FILENO) < 0)
      _exit(126);
    execvp(run->argv[0], run->argv);
    _exit(127);
  }
  if (input != null_device) close(input);
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) != child) fail("wait4 failed", NULL);
  if (feeder > 0) waitpid(feeder, NULL, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != run->status) {
    fprintf(stderr, "time_runs: command %d (%s) ended with %s %d\n",
            command + 1, run->argv[0],
            WIFEXITED(status) ? "status" : "signal",
            WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    exit(EXIT_FAILURE);
  }
  if (usage.ru_maxrss > peak_rss_kib[command])
    peak_rss_kib[command] = usage.ru_maxrss;
  return (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
         (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

static int compare_doubles(const void *left, const void *right) {
  double a = *(const double *)left, b = *(const double *)right;
  return (a > b) - (a < b);
}

static double median(double *values, int count) {
  qsort(values, (size_t)count, sizeof *values, compare_doubles);
  return count % 2 ? values[count / 2]
                   : (values[count / 2 - 1] + values[count / 2]) / 2;
}

static int parse_rounds(const char *text) {
  char *end = NULL;
  long rounds = strtol(text, &end, 10);
  if (!*text || *end || rounds < 1 || rounds > MAX_ROUNDS)
    fail("ROUNDS wants 1 to 1000", text);
  return (int)rounds;
}

/* Splits argv in place at each "--" into the commands. */
static void split_commands(int argc, char **argv) {
  int first = 2;
  for (int i = first; i <= argc; ++i) {
    if (i < argc && strcmp(argv[i], "--") != 0) continue;
    if (i == first) fail("a command is empty", NULL);
    if (command_count == MAX_COMMANDS) fail("too many commands", NULL);
    struct command *command = &commands[command_count++];
    argv[i] = NULL;
    for (; argv[first] && argv[first][0] == '@'; ++first) {
      if (strncmp(argv[first], "@stdin=", 7) == 0) {
        command->input = argv[first] + 7;
      } else if (strncmp(argv[first], "@pipe=", 6) == 0) {
        command->input = argv[first] + 6;
        command->piped = 1;
      } else if (strncmp(argv[first], "@env=", 5) == 0 &&
                 strchr(argv[first] + 5, '=')) {
        command->variable = argv[first] + 5;
      } else if (strncmp(argv[first], "@fresh=", 7) == 0) {
        command->fresh = argv[first] + 7;
      } else if (strncmp(argv[first], "@status=", 8) == 0) {
        command->status = atoi(argv[first] + 8);
      } else {
        fail("unknown word before a command", argv[first]);
      }
    }
    if (!argv[first]) fail("a command is empty", NULL);
    command->argv = argv + first;
    first = i + 1;
  }
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fputs("usage: time_runs ROUNDS COMMAND [ARG...] [-- COMMAND [ARG...]]...\n",
          stderr);
    return EXIT_FAILURE;
  }
  int rounds = parse_rounds(argv[1]);
  split_commands(argc, argv);
  int null_device = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null_device < 0) fail("cannot open /dev/null", NULL);

  for (int c = 0; c < command_count; ++c) run_once(c, null_device);
  for (int c = 0; c < command_count; ++c) peak_rss_kib[c] = 0;
  for (int round = 0; round < rounds; ++round)
    for (int c = 0; c < command_count; ++c)
      cpu_us[c][round] = run_once(c, null_device);

  static double ratios[MAX_ROUNDS];
  for (int a = 0; a < command_count; ++a)
    for (int b = a + 1; b < command_count; ++b) {
      for (int round = 0; round < rounds; ++round)
        ratios[round] = cpu_us[a][round] / cpu_us[b][round];
      printf("ratio %d %d %.3f\n", a + 1, b + 1, median(ratios, rounds));
    }
  for (int c = 0; c < command_count; ++c) {
    printf("cpu_us %d %.1f\n", c + 1, median(cpu_us[c], rounds));
    printf("rss_kib %d %ld\n", c + 1, peak_rss_kib[c]);
  }
  return fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
