# Too slow: tries every path, cutting one off as soon as even the smallest
# face on each remaining cell could not bring it below the best found. Exact
# when it ends, but with negative faces almost nothing can be cut.
import sys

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
    sys.setrecursionlimit(10000)
    data = sys.stdin.read().split()
    start, end = data[0], data[1]
    number = [0] + [int(x) for x in data[2:8]]
    least = min(number[1:])
    sl, sd = ord(start[0]) - ord('a'), int(start[1])
    el, ed = ord(end[0]) - ord('a'), int(end[1])
    best = [None, None]
    path = [(sl, sd)]

    def search(l, d, die, length):
        cells = len(path)
        if cells >= 2 and (l, d) == (el, ed) and (best[0] is None or length < best[0]):
            best[0], best[1] = length, list(path)
        if cells == 999:
            return
        if best[0] is not None:
            if least >= 0:
                bound = length + (abs(el - l) + abs(ed - d)) * least
            else:
                bound = length + (999 - cells) * least
            if bound >= best[0]:
                return
        for dl, dd in sorted(MOVES, key=lambda m: number[roll(die, *m)[0]]):
            nl, nd = l + dl, d + dd
            if 0 <= nl < 26 and 1 <= nd <= 9:
                rolled = roll(die, dl, dd)
                path.append((nl, nd))
                search(nl, nd, rolled, length + number[rolled[0]])
                path.pop()

    search(sl, sd, START, number[START[0]])
    print(best[0])
    print(' '.join(chr(ord('a') + l) + str(d) for l, d in best[1]))


main()
