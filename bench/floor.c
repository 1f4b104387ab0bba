/* The least that checking a die path can cost: on valid input it does all the
   checker's reading, validation and replay, as tightly as plain C allows, so
   that the checker's cost can be measured against it. Its refusals carry only
   an exit status, never the checker's messages.

   Usage: floor INPUT OUTPUT ANSWER [FEEDBACK_DIR]
   With FEEDBACK_DIR it ends as the Kattis protocol asks instead of on the
   console: "ok" in judgemessage.txt and teammessage.txt there, each made as
   plainly as a file can be (open, write, close), so that it shows the least
   those two files cost. */
#define _POSIX_C_SOURCE 200809L

#include <fcntl.h>
#include <stdbool.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

#include "die_table.h"

enum { BUFFER_SIZE = 64 * 1024, MAX_CELLS = 999, MAX_TOKEN = 255 };

/* A byte 26 ends a file as its physical end does; both read as this mark. */
enum { END_MARK = 26 };

enum {
  STATUS_ACCEPTED = 0,
  STATUS_WRONG_ANSWER = 1,
  STATUS_BAD_FORMAT = 2,
  STATUS_FAILURE = 5
};

/* One byte past the data holds a non-blank, so that the blank loop needs no
   bound check of its own. */
static unsigned char buffer[BUFFER_SIZE + 1];
static const unsigned char *cursor = buffer;
static const unsigned char *limit = buffer;
static int source = -1;
static bool source_drained = false;

static const bool blank_byte[256] = {
    ['\t'] = true, ['\n'] = true, ['\r'] = true, [' '] = true};
static const bool token_end_byte[256] = {
    ['\t'] = true, ['\n'] = true, ['\r'] = true, [' '] = true,
    [END_MARK] = true};

/* Cells as letter byte * 256 + digit byte, so a step is a plain difference. */
static uint16_t path[MAX_CELLS];

static _Noreturn void refuse(int status) { _exit(status); }

/* Test files are opened for reading only, as the checker opens them. */
static int open_checked(const char *name) {
  int descriptor = open(name, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) refuse(STATUS_FAILURE);
  return descriptor;
}

static void start_reading(int descriptor) {
  source = descriptor;
  cursor = limit = buffer;
  buffer[0] = 0;
  source_drained = false;
}

static bool refill(void) {
  if (source_drained) return false;
  ssize_t got = read(source, buffer, BUFFER_SIZE);
  if (got < 0) refuse(STATUS_FAILURE);
  if (got == 0) {
    source_drained = true;
    return false;
  }
  cursor = buffer;
  limit = buffer + got;
  buffer[got] = 0;
  return true;
}

static inline int peek(void) {
  if (cursor == limit && !refill()) return END_MARK;
  return *cursor;
}

static inline bool ends_token(int c) { return token_end_byte[c]; }

/* Returns the first byte that is not a blank, left unread. */
static int skip_blanks(void) {
  for (;;) {
    const unsigned char *p = cursor;
    while (blank_byte[*p]) ++p;
    cursor = p;
    if (p != limit) return *p;
    if (!refill()) return END_MARK;
  }
}

static int take_char(void) {
  int c = peek();
  if (c == END_MARK) refuse(STATUS_FAILURE);
  ++cursor;
  return c;
}

/* Above the base for anything that is not a digit of it. */
static unsigned digit_value(int c, unsigned base) {
  unsigned decimal = (unsigned)c - '0';
  if (decimal < 10) return decimal;
  if (base == 16) {
    unsigned letter = ((unsigned)c | 0x20u) - 'a';
    if (letter < 6) return letter + 10;
  }
  return 255;
}

/* A signed 16-bit number in decimal or "$" hexadecimal form, as a whole
   token; `malformed` is the status that a bad one gives in this file. */
static int32_t read_integer(int malformed) {
  int c = skip_blanks();
  if (c == END_MARK) refuse(malformed);
  unsigned length = 0;
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    ++cursor;
    ++length;
    c = peek();
  }
  unsigned base = 10;
  if (c == '$') {
    base = 16;
    ++cursor;
    ++length;
    c = peek();
  }
  /* Saturates just above 32 bits, so that any run of digits fits. */
  const uint64_t too_big = UINT64_C(1) << 32;
  uint64_t magnitude = 0;
  unsigned digits = 0;
  for (; !ends_token(c); c = peek()) {
    if (++length > MAX_TOKEN) refuse(malformed);
    unsigned value = digit_value(c, base);
    if (value >= base) refuse(malformed);
    magnitude = magnitude * base + value;
    if (magnitude > too_big) magnitude = too_big;
    ++digits;
    ++cursor;
  }
  if (digits == 0 || magnitude >= too_big) refuse(malformed);
  int64_t number;
  if (base == 10) {
    number = negative ? -(int64_t)magnitude : (int64_t)magnitude;
    if (number < INT32_MIN || number > INT32_MAX) refuse(malformed);
  } else {
    uint32_t bits = (uint32_t)magnitude;
    if (negative) bits = 0u - bits;
    number = bits > INT32_MAX ? (int64_t)bits - (INT64_C(1) << 32)
                              : (int64_t)bits;
  }
  if (number < INT16_MIN || number > INT16_MAX) refuse(malformed);
  return (int32_t)number;
}

/* Reads the contestant's output to its end; returns the number of cells. */
static unsigned read_path(void) {
  unsigned count = 0;
  for (int letter; (letter = skip_blanks()) != END_MARK;) {
    if (count == MAX_CELLS) refuse(STATUS_WRONG_ANSWER);
    int digit, after;
    if (limit - cursor >= 3) {
      digit = cursor[1];
      after = cursor[2];
      cursor += 2;
    } else {
      ++cursor;
      digit = peek();
      if (ends_token(digit)) refuse(STATUS_BAD_FORMAT);
      ++cursor;
      after = peek();
    }
    if (ends_token(digit) || !ends_token(after)) refuse(STATUS_BAD_FORMAT);
    if ((unsigned)(letter - 'a') > 'z' - 'a' ||
        (unsigned)(digit - '1') > '9' - '1')
      refuse(STATUS_BAD_FORMAT);
    path[count++] = (uint16_t)((unsigned)letter << 8 | (unsigned)digit);
  }
  return count;
}

static int direction_of(int step) {
  switch (step) {
    case -256: return ROLL_PREVIOUS_LETTER;
    case 1: return ROLL_NEXT_DIGIT;
    case 256: return ROLL_NEXT_LETTER;
    case -1: return ROLL_PREVIOUS_DIGIT;
    default: refuse(STATUS_WRONG_ANSWER);
  }
}

/* FOLDER/NAME holding "ok" and a line feed. */
static void write_feedback(const char *folder, const char *name) {
  static char file[4096];
  size_t folder_length = strlen(folder), name_length = strlen(name);
  if (folder_length + 1 + name_length >= sizeof file) refuse(STATUS_FAILURE);
  memcpy(file, folder, folder_length);
  file[folder_length] = '/';
  memcpy(file + folder_length + 1, name, name_length + 1);
  int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || write(fd, "ok\n", 3) != 3 || close(fd) != 0)
    refuse(STATUS_FAILURE);
}

int main(int argc, char **argv) {
  if (argc != 4 && argc != 5) refuse(STATUS_FAILURE);
  int input = open_checked(argv[1]);
  int output = open_checked(argv[2]);
  int answer = open_checked(argv[3]);

  /* One buffer serves all three files, so the jury's number is read before
     the contestant's output is begun rather than after its first number. */
  start_reading(answer);
  int32_t jury_length = read_integer(STATUS_FAILURE);
  start_reading(output);
  int32_t claimed_length = read_integer(STATUS_BAD_FORMAT);
  if (claimed_length > jury_length) refuse(STATUS_WRONG_ANSWER);
  unsigned cells = read_path();
  if (cells < 2) refuse(STATUS_WRONG_ANSWER);

  start_reading(input);
  unsigned start_letter = (unsigned)take_char();
  unsigned start_digit = (unsigned)take_char();
  skip_blanks();
  unsigned end_letter = (unsigned)take_char();
  unsigned end_digit = (unsigned)take_char();
  int32_t face_number[7];
  for (int face = 1; face <= 6; ++face)
    face_number[face] = read_integer(STATUS_FAILURE);

  int32_t score[DIE_ORIENTATIONS + 1];
  for (int i = 1; i <= DIE_ORIENTATIONS; ++i)
    score[i] = face_number[die_orientations[i].face_at[DIE_SCORED_POSITION]];

  if ((unsigned)path[0] != (start_letter << 8 | start_digit) ||
      (unsigned)path[cells - 1] != (end_letter << 8 | end_digit))
    refuse(STATUS_WRONG_ANSWER);

  int orientation = DIE_START;
  int32_t real_length = score[orientation];
  for (unsigned k = 1; k < cells; ++k) {
    int direction = direction_of((int)path[k] - (int)path[k - 1]);
    orientation = die_orientations[orientation].next[direction];
    real_length += score[orientation];
  }
  if (real_length != claimed_length) refuse(STATUS_WRONG_ANSWER);
  if (real_length < jury_length) refuse(STATUS_FAILURE);

  if (argc == 5) {
    write_feedback(argv[4], "judgemessage.txt");
    write_feedback(argv[4], "teammessage.txt");
    return STATUS_ACCEPTED;
  }
  static const char accepted[] = "ok  \r\n";
  if (write(STDOUT_FILENO, accepted, sizeof accepted - 1) < 0)
    refuse(STATUS_FAILURE);
  return STATUS_ACCEPTED;
}
