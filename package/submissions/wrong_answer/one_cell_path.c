/* Wrong: looks at the end after every cell, the first one too, so when the
   start is the end it answers with a path of that one cell. */
#include <stdio.h>
#include <string.h>

#define LETTERS 26
#define DIGITS 9
#define CELLS (LETTERS * DIGITS)
#define MOST_CELLS 999
#define NONE 1000000000

/* A die: the faces at the bottom, top, south, north, west and east. */
static int dice[24][6], count;
static int rolled[24][4];
static int length[2][CELLS][24];
static signed char came[MOST_CELLS + 1][CELLS][24];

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
  int face[7], i, d, k, c, o;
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
    for (o = 0; o < 24; ++o) length[1][c][o] = NONE;
  length[1][start][0] = face[dice[0][0]];
  int best = NONE, best_cells = 0, best_o = 0;
  if (start == end) {
    best = length[1][start][0];
    best_cells = 1;
  }
  for (k = 2; k <= MOST_CELLS; ++k) {
    int (*from)[24] = length[(k - 1) % 2], (*to)[24] = length[k % 2];
    for (c = 0; c < CELLS; ++c)
      for (o = 0; o < 24; ++o) to[c][o] = NONE;
    for (c = 0; c < CELLS; ++c)
      for (o = 0; o < 24; ++o) {
        if (from[c][o] == NONE) continue;
        for (d = 0; d < 4; ++d) {
          int l = c / DIGITS + letter_step[d], g = c % DIGITS + digit_step[d];
          if (l < 0 || l >= LETTERS || g < 0 || g >= DIGITS) continue;
          int n = rolled[o][d], there = l * DIGITS + g;
          int sum = from[c][o] + face[dice[n][0]];
          if (sum < to[there][n]) {
            to[there][n] = sum;
            came[k][there][n] = (signed char)d;
          }
        }
      }
    for (o = 0; o < 24; ++o)
      if (to[end][o] < best) {
        best = to[end][o];
        best_cells = k;
        best_o = o;
      }
  }

  /* Back from the end: the cell before, and the die before the roll. */
  static int path[MOST_CELLS + 1];
  c = end;
  o = best_o;
  for (k = best_cells; k >= 1; --k) {
    path[k] = c;
    if (k == 1) break;
    d = came[k][c][o];
    c -= letter_step[d] * DIGITS + digit_step[d];
    for (i = 0; i < 24; ++i)
      if (rolled[i][d] == o) break;
    o = i;
  }
  printf("%d\n", best);
  for (k = 1; k <= best_cells; ++k)
    printf("%c%c%c", 'a' + path[k] / DIGITS, '1' + path[k] % DIGITS, k < best_cells ? ' ' : '\n');
  return 0;
}
