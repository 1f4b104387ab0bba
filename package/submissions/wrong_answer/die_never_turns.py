# Wrong: takes the die for a counter that never turns, so every cell scores
# face 5 and only the number of cells matters: as few as possible, or as
# many as allowed when face 5 is negative.
import sys


def main():
    data = sys.stdin.read().split()
    start, end = data[0], data[1]
    face5 = int(data[2 + 4])
    sl, sd = ord(start[0]) - ord('a'), int(start[1])
    el, ed = ord(end[0]) - ord('a'), int(end[1])
    # The shortest way: letters first, then digits.
    walk = [(sl, sd)]
    l, d = sl, sd
    while l != el:
        l += 1 if el > l else -1
        walk.append((l, d))
    while d != ed:
        d += 1 if ed > d else -1
        walk.append((l, d))
    if len(walk) == 1:
        # A path has two cells at least: out to a neighbour and back.
        other = (sl + 1, sd) if sl < 25 else (sl - 1, sd)
        walk += [other, (sl, sd)]
    if face5 < 0:
        # Back and forth on the last step, two cells at a time.
        last, before = walk[-1], walk[-2]
        while len(walk) + 2 <= 999:
            walk += [before, last]
    print(face5 * len(walk))
    print(' '.join(chr(ord('a') + l) + str(d) for l, d in walk))


main()
