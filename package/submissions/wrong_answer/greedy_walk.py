# Wrong: walks straight to the end, at each cell taking the roll toward the
# end that brings the smallest number down.
import sys

# A die as the faces at the bottom, top, south, north, west and east.
START = (5, 3, 1, 2, 6, 4)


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
    l, d = ord(start[0]) - ord('a'), int(start[1])
    el, ed = ord(end[0]) - ord('a'), int(end[1])
    die = START
    total = number[die[0]]
    cells = [(l, d)]
    first = True
    while first or (l, d) != (el, ed):
        moves = []
        if el != l:
            moves.append((1 if el > l else -1, 0))
        if ed != d:
            moves.append((0, 1 if ed > d else -1))
        if not moves:
            # The start is the end: any neighbour, and back next time.
            moves = [(dl, dd) for dl, dd in ((1, 0), (-1, 0), (0, 1), (0, -1))
                     if 0 <= l + dl < 26 and 1 <= d + dd <= 9]
        dl, dd = min(moves, key=lambda m: number[roll(die, *m)[0]])
        die = roll(die, dl, dd)
        l, d = l + dl, d + dd
        total += number[die[0]]
        cells.append((l, d))
        first = False
    print(total)
    print(' '.join(chr(ord('a') + l) + str(d) for l, d in cells))


main()
