/* The die's 24 orientations and where each roll leads, numbered from 1 as
   orientation 1 is the start. Shared by the floor and the data generator. */
#ifndef BENCH_DIE_TABLE_H_
#define BENCH_DIE_TABLE_H_

enum { DIE_ORIENTATIONS = 24, DIE_START = 1, DIE_SCORED_POSITION = 5 };

/* Directions, by the step they make on a cell. */
enum {
  ROLL_PREVIOUS_LETTER = 1,
  ROLL_NEXT_DIGIT = 2,
  ROLL_NEXT_LETTER = 3,
  ROLL_PREVIOUS_DIGIT = 4
};

struct die_orientation {
  unsigned char face_at[7]; /* [position 1..6] */
  unsigned char next[5];    /* [direction 1..4] */
};

/* Row 0 is unused so that numbers index the table as they stand. */
static const struct die_orientation die_orientations[DIE_ORIENTATIONS + 1] = {
    {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {{0, 1, 2, 3, 4, 5, 6}, {0, 2, 13, 4, 5}},
    {{0, 1, 2, 4, 5, 6, 3}, {0, 3, 21, 1, 17}},
    {{0, 1, 2, 5, 6, 3, 4}, {0, 4, 7, 2, 15}},
    {{0, 1, 2, 6, 3, 4, 5}, {0, 1, 19, 3, 23}},
    {{0, 3, 5, 2, 4, 1, 6}, {0, 6, 1, 8, 9}},
    {{0, 3, 5, 4, 1, 6, 2}, {0, 7, 24, 5, 18}},
    {{0, 3, 5, 1, 6, 2, 4}, {0, 8, 11, 6, 3}},
    {{0, 3, 5, 6, 2, 4, 1}, {0, 5, 20, 7, 22}},
    {{0, 2, 1, 5, 4, 3, 6}, {0, 10, 5, 12, 13}},
    {{0, 2, 1, 4, 3, 6, 5}, {0, 11, 23, 9, 19}},
    {{0, 2, 1, 3, 6, 5, 4}, {0, 12, 15, 10, 7}},
    {{0, 2, 1, 6, 5, 4, 3}, {0, 9, 17, 11, 21}},
    {{0, 5, 3, 1, 4, 2, 6}, {0, 14, 9, 16, 1}},
    {{0, 5, 3, 4, 2, 6, 1}, {0, 15, 22, 13, 20}},
    {{0, 5, 3, 2, 6, 1, 4}, {0, 16, 3, 14, 11}},
    {{0, 5, 3, 6, 1, 4, 2}, {0, 13, 18, 15, 24}},
    {{0, 4, 6, 2, 5, 1, 3}, {0, 18, 2, 20, 12}},
    {{0, 4, 6, 5, 1, 3, 2}, {0, 19, 6, 17, 16}},
    {{0, 4, 6, 1, 3, 2, 5}, {0, 20, 10, 18, 4}},
    {{0, 4, 6, 3, 2, 5, 1}, {0, 17, 14, 19, 8}},
    {{0, 6, 4, 1, 5, 2, 3}, {0, 22, 12, 24, 2}},
    {{0, 6, 4, 5, 2, 3, 1}, {0, 23, 8, 21, 14}},
    {{0, 6, 4, 2, 3, 1, 5}, {0, 24, 4, 22, 10}},
    {{0, 6, 4, 3, 1, 5, 2}, {0, 21, 16, 23, 6}},
};

#endif
