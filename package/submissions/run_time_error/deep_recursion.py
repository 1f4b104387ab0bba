# Crashes: the least length from each cell, die and number of cells left,
# by recursion with a memo; every path goes 999 cells deep, past the
# interpreter's own limit on nested calls.
import sys
from functools import lru_cache

# A die as the faces at the bottom, top, south, north, west and east.
START = (5, 3, 1, 2, 6, 4)
MOVES = ((1, 0), (-1, 0), (0, 1), (0, -1))


def roll(die, dl, dd):
    b, t, s, n, w, e = die
    if dd == 1:
        return (n, s, b, t, w, e)
    if dd == -1:
        return (s, n, t, b, w, e)
    if dl == 1:
        return (e, w, s, n, b, t)
    return (w, e, s, n, t, b)


def main():
    data = sys.stdin.read().split()
    start, end = data[0], data[1]
    number = [0] + [int(x) for x in data[2:8]]
    sl, sd = ord(start[0]) - ord('a'), int(start[1])
    el, ed = ord(end[0]) - ord('a'), int(end[1])
    none = float('inf')

    def after_roll(l, d, die, dl, dd, left):
        nl, nd = l + dl, d + dd
        if not (0 <= nl < 26 and 1 <= nd <= 9):
            return none
        rolled = roll(die, dl, dd)
        return number[rolled[0]] + rest(nl, nd, rolled, left - 1)

    # The least the cells after this one can add, with at most left more.
    @lru_cache(maxsize=None)
    def rest(l, d, die, left):
        best = 0 if (l, d) == (el, ed) else none
        if left > 0:
            for dl, dd in MOVES:
                best = min(best, after_roll(l, d, die, dl, dd, left))
        return best

    length = number[START[0]] + min(after_roll(sl, sd, START, dl, dd, 998)
                                    for dl, dd in MOVES)
    path = [(sl, sd)]
    l, d, die, left, need = sl, sd, START, 998, length - number[START[0]]
    while True:
        for dl, dd in MOVES:
            if after_roll(l, d, die, dl, dd, left) == need:
                die = roll(die, dl, dd)
                l, d, left = l + dl, d + dd, left - 1
                need -= number[die[0]]
                break
        path.append((l, d))
        if (l, d) == (el, ed) and need == 0:
            break
    print(length)
    print(' '.join(chr(ord('a') + l) + str(d) for l, d in path))


main()
