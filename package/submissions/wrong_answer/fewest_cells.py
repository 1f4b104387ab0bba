# Wrong: looks only at the paths of the fewest cells, every roll toward the
# end, and takes the least length among them; a longer path can be shorter.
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
    sl, sd = ord(start[0]) - ord('a'), int(start[1])
    el, ed = ord(end[0]) - ord('a'), int(end[1])
    # layer: (cell, die) -> (length, path)
    layer = {((sl, sd), START): (number[START[0]], [(sl, sd)])}
    same = (sl, sd) == (el, ed)
    if same:
        # Out to a neighbour and straight back.
        moves = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        steps = 2
    else:
        moves = []
        if el != sl:
            moves.append((1 if el > sl else -1, 0))
        if ed != sd:
            moves.append((0, 1 if ed > sd else -1))
        steps = abs(el - sl) + abs(ed - sd)
    for step in range(steps):
        following = {}
        for ((l, d), die), (length, path) in layer.items():
            for dl, dd in moves:
                nl, nd = l + dl, d + dd
                if not (0 <= nl < 26 and 1 <= nd <= 9):
                    continue
                if same and step == 1:
                    nl, nd, dl, dd = sl, sd, sl - l, sd - d
                if abs(el - nl) + abs(ed - nd) > steps - step - 1:
                    continue
                rolled = roll(die, dl, dd)
                key = ((nl, nd), rolled)
                total = length + number[rolled[0]]
                if key not in following or total < following[key][0]:
                    following[key] = (total, path + [(nl, nd)])
        layer = following
    length, path = min(v for k, v in layer.items() if k[0] == (el, ed))
    print(length)
    print(' '.join(chr(ord('a') + l) + str(d) for l, d in path))


main()
