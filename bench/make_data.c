/* Writes the benchmark's tests into a directory, each as NAME.in, NAME.out
   and NAME.ans, with a claimed length that is right and equal to the jury's:
     cells3           a 3-cell path, whose output is 10 bytes;
     cells999         a 999-cell walk, the longest path accepted;
     cells999_padded  the same, its output followed by a long tail of blanks
                      (256 MiB unless told otherwise): long runs of spaces
                      broken by short runs of the other blanks;
     cells999_mixed   the same with a tail as long whose every byte is a
                      space, tab, CR or LF, each equally likely.
   Prints each test's name and length.

   Usage: make_data [--tail-mib N] DIR */
#define _POSIX_C_SOURCE 200809L

#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "die_table.h"

enum { LONG_PATH_CELLS = 999, SHORT_OUTPUT_BYTES = 10 };
enum { LETTERS = 26, DIGITS = 9 };

struct cell {
  int letter; /* 1..26 for a..z */
  int digit;  /* 1..9 */
};

struct test {
  const char *name;
  int face_number[7]; /* [face 1..6] */
  struct cell path[LONG_PATH_CELLS];
  int cells;
  long length;
  bool final_line_end;
};

static uint64_t random_state = 0x9e3779b97f4a7c15u;

/* xorshift64*: fixed seed, so every run writes the same bytes. */
static uint32_t next_random(void) {
  random_state ^= random_state >> 12;
  random_state ^= random_state << 25;
  random_state ^= random_state >> 27;
  return (uint32_t)((random_state * 0x2545f4914f6cdd1du) >> 32);
}

static uint32_t random_below(uint32_t bound) { return next_random() % bound; }

static _Noreturn void fail(const char *what, const char *detail) {
  fprintf(stderr, "make_data: %s%s%s\n", what, detail ? ": " : "",
          detail ? detail : "");
  exit(EXIT_FAILURE);
}

static int direction_between(struct cell from, struct cell to) {
  int letter_step = to.letter - from.letter;
  int digit_step = to.digit - from.digit;
  if (letter_step == -1 && digit_step == 0) return ROLL_PREVIOUS_LETTER;
  if (letter_step == 0 && digit_step == 1) return ROLL_NEXT_DIGIT;
  if (letter_step == 1 && digit_step == 0) return ROLL_NEXT_LETTER;
  if (letter_step == 0 && digit_step == -1) return ROLL_PREVIOUS_DIGIT;
  fail("not a roll between two cells", NULL);
}

static long path_length(const struct test *test) {
  int orientation = DIE_START;
  long length = 0;
  for (int k = 0; k < test->cells; ++k) {
    if (k > 0)
      orientation = die_orientations[orientation]
                        .next[direction_between(test->path[k - 1],
                                                test->path[k])];
    length += test->face_number
                  [die_orientations[orientation].face_at[DIE_SCORED_POSITION]];
  }
  return length;
}

static void random_walk(struct test *test, int cells) {
  struct cell at = {1 + (int)random_below(LETTERS),
                    1 + (int)random_below(DIGITS)};
  test->cells = cells;
  test->path[0] = at;
  for (int k = 1; k < cells; ++k) {
    struct cell to;
    do {
      to = at;
      switch (random_below(4)) {
        case 0: --to.letter; break;
        case 1: ++to.digit; break;
        case 2: ++to.letter; break;
        default: --to.digit; break;
      }
    } while (to.letter < 1 || to.letter > LETTERS || to.digit < 1 ||
             to.digit > DIGITS);
    test->path[k] = at = to;
  }
}

static FILE *create_file(const char *directory, const char *name,
                         const char *extension) {
  char file_name[4096];
  int written = snprintf(file_name, sizeof file_name, "%s/%s.%s", directory,
                         name, extension);
  if (written < 0 || (size_t)written >= sizeof file_name)
    fail("directory name too long", directory);
  FILE *file = fopen(file_name, "wb");
  if (!file) fail("cannot create", file_name);
  return file;
}

static void close_file(FILE *file, const char *name) {
  if (ferror(file) | fclose(file)) fail("cannot write", name);
}

static char cell_letter(struct cell c) { return (char)('a' + c.letter - 1); }
static char cell_digit(struct cell c) { return (char)('0' + c.digit); }

/* Blanks as a contestant's program leaves them: mostly spaces, a line
   break or a tab now and then, lines of several lengths. */
static const char *separator_after(const struct test *test, int k) {
  if (k == test->cells - 1) return test->final_line_end ? "\n" : "";
  if (k % 20 == 19) return k % 40 == 39 ? "\r\n" : "\n";
  if (k % 7 == 6) return "\t";
  return " ";
}

/* Returns the number of bytes written. */
static long write_output(FILE *file, const struct test *test) {
  long bytes = fprintf(file, "%ld\n", test->length);
  for (int k = 0; k < test->cells; ++k)
    bytes += fprintf(file, "%c%c%s", cell_letter(test->path[k]),
                     cell_digit(test->path[k]), separator_after(test, k));
  return bytes;
}

/* Long runs of spaces broken by short runs of tabs, CRs, LFs and spaces. */
static void write_space_runs(FILE *file, uint64_t bytes) {
  static char chunk[1 << 20];
  static const char breaks[] = {'\t', '\r', '\n', ' ', '\r', '\n'};
  size_t filled = 0;
  while (bytes > 0) {
    size_t run = 64 + random_below(8192);
    size_t breaking = 1 + random_below(4);
    while (run + breaking > 0 && bytes > 0) {
      if (filled == sizeof chunk) {
        fwrite(chunk, 1, filled, file);
        filled = 0;
      }
      size_t room = sizeof chunk - filled;
      if (room > bytes) room = (size_t)bytes;
      if (run > 0) {
        size_t take = run < room ? run : room;
        memset(chunk + filled, ' ', take);
        filled += take;
        run -= take;
        bytes -= take;
      } else {
        chunk[filled++] = breaks[random_below(sizeof breaks)];
        --breaking;
        --bytes;
      }
    }
  }
  fwrite(chunk, 1, filled, file);
}

/* Blanks of the four kinds at random, so that no block of them is all
   alike; two bits of a random number choose each. */
static void write_mixed_blanks(FILE *file, uint64_t bytes) {
  static char chunk[1 << 20];
  static const char blanks[4] = {' ', '\t', '\r', '\n'};
  while (bytes > 0) {
    size_t filled = sizeof chunk < bytes ? sizeof chunk : (size_t)bytes;
    for (size_t i = 0; i < filled; i += 16) {
      uint32_t bits = next_random();
      for (size_t k = i; k < i + 16 && k < filled; ++k, bits >>= 2)
        chunk[k] = blanks[bits & 3];
    }
    fwrite(chunk, 1, filled, file);
    bytes -= filled;
  }
}

enum tail { TAIL_NONE, TAIL_SPACE_RUNS, TAIL_MIXED };

/* Returns the size of the output before its tail. */
static long write_test(const char *directory, const struct test *test,
                       enum tail tail, uint64_t tail_bytes) {
  FILE *input = create_file(directory, test->name, "in");
  const struct cell start = test->path[0], end = test->path[test->cells - 1];
  fprintf(input, "%c%c %c%c\n", cell_letter(start), cell_digit(start),
          cell_letter(end), cell_digit(end));
  for (int face = 1; face <= 6; ++face)
    fprintf(input, "%d%s", test->face_number[face], face < 6 ? " " : "\n");
  close_file(input, test->name);

  FILE *output = create_file(directory, test->name, "out");
  long output_bytes = write_output(output, test);
  if (tail == TAIL_SPACE_RUNS) write_space_runs(output, tail_bytes);
  if (tail == TAIL_MIXED) write_mixed_blanks(output, tail_bytes);
  close_file(output, test->name);

  FILE *answer = create_file(directory, test->name, "ans");
  fprintf(answer, "%ld\n", test->length);
  close_file(answer, test->name);

  printf("%s %ld\n", test->name, test->length);
  return output_bytes;
}

/* Its one-digit length and lack of a final line end make the 10 bytes. */
static void write_short_test(const char *directory) {
  static struct test test = {
      "cells3", {0, 1, 2, 3, 1, 2, 3}, {{2, 1}, {2, 2}, {3, 2}}, 3, 0, false};
  test.length = path_length(&test);
  if (write_test(directory, &test, TAIL_NONE, 0) != SHORT_OUTPUT_BYTES)
    fail("the short output is not 10 bytes", NULL);
}

static uint64_t parse_mib(const char *text) {
  char *end = NULL;
  unsigned long long mib = strtoull(text, &end, 10);
  if (!*text || *end || text[0] == '-' || mib > 4096)
    fail("--tail-mib wants 0 to 4096", text);
  return (uint64_t)mib << 20;
}

int main(int argc, char **argv) {
  uint64_t tail_bytes = UINT64_C(256) << 20;
  int next = 1;
  if (argc - next >= 2 && strcmp(argv[next], "--tail-mib") == 0) {
    tail_bytes = parse_mib(argv[next + 1]);
    next += 2;
  }
  if (argc - next != 1) {
    fputs("usage: make_data [--tail-mib N] DIR\n", stderr);
    return EXIT_FAILURE;
  }
  const char *directory = argv[next];

  write_short_test(directory);

  static struct test walk = {
      "cells999", {0, 17, -5, 31, 8, 23, 12}, {{0, 0}}, 0, 0, true};
  random_walk(&walk, LONG_PATH_CELLS);
  walk.length = path_length(&walk);
  if (walk.length < INT16_MIN || walk.length > INT16_MAX)
    fail("length outside 16 bits", NULL);
  write_test(directory, &walk, TAIL_NONE, 0);
  walk.name = "cells999_padded";
  write_test(directory, &walk, TAIL_SPACE_RUNS, tail_bytes);
  walk.name = "cells999_mixed";
  write_test(directory, &walk, TAIL_MIXED, tail_bytes);
  return fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
