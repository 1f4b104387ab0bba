/* From the end backwards: best[r][s] is the least sum the rest of a path
   can add after the die stands in state s (cell and orientation), with at
   most r more rolls, ending on the end cell. The path is then read forwards
   by taking, at each cell, a roll that keeps to that best. */
#include <stdio.h>
#include <string.h>

#define LETTERS 26
#define DIGITS 9
#define CELLS (LETTERS * DIGITS)
#define MOST_ROLLS 998
#define NONE 1000000000

/* A die: the faces at the bottom, top, south, north, west and east. */
static int dice[24][6], count;
static int rolled[24][4];
static int best[MOST_ROLLS + 1][CELLS][24];

static const int letter_step[4] = {0, 0, 1, -1};
static const int digit_step[4] = {1, -1, 0, 0};
/* The side a roll in each direction brings down: north, south, east, west. */
static const int toward[4] = {3, 2, 5, 4};

static int find(const int *die) {
  int i;
  for (i = 0; i < count; ++i)
    if (memcmp(dice[i], die, sizeof dice[i]) == 0) return i;
  memcpy(dice[count], die, sizeof dice[count]);
  return count++;
}

static void roll(const int *from, int d, int *to) {
  int t = toward[d], a = t ^ 1;
  memcpy(to, from, 6 * sizeof *to);
  to[0] = from[t];
  to[t] = from[1];
  to[1] = from[a];
  to[a] = from[0];
}

int main(void) {
  char a[4], b[4];
  int face[7], i, d, r, c, o;
  const int first[6] = {5, 3, 1, 2, 6, 4};
  if (scanf("%3s %3s", a, b) != 2) return 1;
  for (i = 1; i <= 6; ++i)
    if (scanf("%d", &face[i]) != 1) return 1;
  int start = (a[0] - 'a') * DIGITS + (a[1] - '1');
  int end = (b[0] - 'a') * DIGITS + (b[1] - '1');

  find(first);
  for (i = 0; i < count; ++i)
    for (d = 0; d < 4; ++d) {
      int next[6];
      roll(dice[i], d, next);
      rolled[i][d] = find(next);
    }

  for (c = 0; c < CELLS; ++c)
    for (o = 0; o < 24; ++o) best[0][c][o] = c == end ? 0 : NONE;
  for (r = 1; r <= MOST_ROLLS; ++r)
    for (c = 0; c < CELLS; ++c)
      for (o = 0; o < 24; ++o) {
        int value = best[0][c][o];
        for (d = 0; d < 4; ++d) {
          int l = c / DIGITS + letter_step[d], g = c % DIGITS + digit_step[d];
          if (l < 0 || l >= LETTERS || g < 0 || g >= DIGITS) continue;
          int n = rolled[o][d];
          int rest = best[r - 1][l * DIGITS + g][n];
          if (rest < NONE && face[dice[n][0]] + rest < value) value = face[dice[n][0]] + rest;
        }
        best[r][c][o] = value;
      }

  /* The first roll is not optional: a path has two cells at least. */
  int length = NONE, first_roll = -1;
  for (d = 0; d < 4; ++d) {
    int l = start / DIGITS + letter_step[d], g = start % DIGITS + digit_step[d];
    if (l < 0 || l >= LETTERS || g < 0 || g >= DIGITS) continue;
    int n = rolled[0][d];
    int rest = best[MOST_ROLLS - 1][l * DIGITS + g][n];
    if (rest < NONE && face[dice[n][0]] + rest < length) {
      length = face[dice[n][0]] + rest;
      first_roll = d;
    }
  }
  printf("%d\n%s", face[5] + length, a);

  c = start + letter_step[first_roll] * DIGITS + digit_step[first_roll];
  o = rolled[0][first_roll];
  r = MOST_ROLLS - 1;
  printf(" %c%c", 'a' + c / DIGITS, '1' + c % DIGITS);
  while (!(c == end && best[r][c][o] == 0)) {
    for (d = 0; d < 4; ++d) {
      int l = c / DIGITS + letter_step[d], g = c % DIGITS + digit_step[d];
      if (l < 0 || l >= LETTERS || g < 0 || g >= DIGITS) continue;
      int n = rolled[o][d];
      int rest = best[r - 1][l * DIGITS + g][n];
      if (rest < NONE && face[dice[n][0]] + rest == best[r][c][o]) {
        c = l * DIGITS + g;
        o = n;
        break;
      }
    }
    --r;
    printf(" %c%c", 'a' + c / DIGITS, '1' + c % DIGITS);
  }
  printf("\n");
  return 0;
}
