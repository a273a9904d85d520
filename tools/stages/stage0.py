#!/usr/bin/env python3
"""Builds data/map/0_map.dat and 0_events.dat (stage 0) from a terrain
profile, a placement list and a wave list.  Run: python3 tools/stages/stage0.py data/map"""
import sys

W = 400          # columns written in every line
ROWS = 16        # 15 visible rows and the row below (scanned, kept empty)
STOP_COL = 352   # `!` and `5`: the view settles for the boss fight

# ---------------------------------------------------------------- terrain
# mat[r][c]: None (air), 'g' ground, 'm' metal, 'r' rock
mat = [[None] * W for _ in range(ROWS)]


def fill(r0, r1, c0, c1, m):
    for r in range(r0, r1 + 1):
        for c in range(c0, c1 + 1):
            if 0 <= r < 15 and 0 <= c < W:
                mat[r][c] = m


def profile(points, c_end):
    """points: [(col, height)], step-wise held until the next point."""
    out = {}
    for i, (c, h) in enumerate(points):
        nxt = points[i + 1][0] if i + 1 < len(points) else c_end
        for x in range(c, nxt):
            out[x] = h
    return out


# floor heights (solid rows from the bottom), ceiling depths (rows from the top)
floor_pts = [
    (0, 2), (30, 3), (36, 4), (41, 3), (47, 2), (52, 3), (56, 5), (61, 4),
    (66, 3), (72, 2),
    # the cave
    (78, 3), (90, 4), (97, 3), (106, 2), (112, 3),
    # the fortress passage (metal from 124)
    (124, 3), (132, 4), (140, 5), (150, 4), (158, 5), (166, 4),
    # the opening into open sky: the floor falls away
    (174, 3), (177, 2), (179, 1), (181, 0),
    # open sky
    (262, 0),
    # the land again
    (262, 1), (264, 2), (268, 3), (276, 2), (284, 3), (290, 4), (296, 3),
    (304, 2), (312, 3), (318, 2), (322, 1), (325, 0),
]
ceil_pts = [
    (0, 0),
    (78, 2), (81, 3), (88, 4), (96, 3), (102, 4), (110, 3),
    (124, 4), (140, 5), (158, 4), (166, 3),
    (172, 2), (175, 1), (178, 0),
]
floor = profile(floor_pts, W)
ceil = profile(ceil_pts, W)

METAL = range(124, 174)
for c in range(W):
    m = 'm' if c in METAL else 'g'
    f = floor.get(c, 0)
    if f:
        fill(15 - f, 14, c, c, m)
    k = ceil.get(c, 0)
    if k:
        fill(0, k - 1, c, c, m)

# floating rock islands in the open sky: (row, col, width, height)
ISLANDS = [
    (4, 200, 3, 1), (10, 212, 4, 2), (3, 228, 2, 1), (11, 240, 3, 1),
    (6, 252, 2, 1),
]
for (r, c, w, h) in ISLANDS:
    fill(r, r + h - 1, c, c + w - 1, 'r')


def air(r, c):
    if r < 0:
        r = 0
    if r > 14:
        r = 14
    c = min(max(c, 0), W - 1)
    return mat[r][c] is None


def tile(r, c):
    m = mat[r][c]
    if m is None:
        return ' '
    n, s, w, e = air(r - 1, c), air(r + 1, c), air(r, c - 1), air(r, c + 1)
    if r == 0:
        n = False          # terrain goes on above the screen
    if r == 14:
        s = False          # and below it
    if m == 'r':
        if n and s:
            return 'w'
        if n:
            return 'y'
        if s:
            return 'z'
        return 'x'
    base = 'a' if m == 'g' else 'n'
    t = lambda k: chr(ord(base) + k)
    if n:
        return t(0) if w else t(2) if e else t(1)
    if s:
        return t(6) if w else t(8) if e else t(7)
    if w:
        return t(3)
    if e:
        return t(5)
    if m == 'g':
        if air(r - 1, c - 1) and r > 0:
            return 'j'
        if air(r - 1, c + 1) and r > 0:
            return 'k'
        if air(r + 1, c - 1) and r < 14:
            return 'l'
        if air(r + 1, c + 1) and r < 14:
            return 'm'
    return t(4)


grid = [[tile(r, c) if r < 15 else ' ' for c in range(W)] for r in range(ROWS)]


def surface(c):
    """Top row of the floor at column c (15 when none)."""
    return 15 - floor.get(c, 0)


def underside(c):
    """First open row below the ceiling at column c."""
    return ceil.get(c, 0)


def place(ch, c, where):
    """Puts a map enemy on the floor ('f') or under the ceiling ('c')."""
    if where == 'f':
        r = surface(c) - 2
        for x in (c, c + 1, c + 2):
            assert surface(x) >= surface(c), (ch, c)
    else:
        r = underside(c)
        for x in (c, c + 1, c + 2):
            assert underside(x) <= underside(c), (ch, c)
    assert grid[r][c] == ' ', (ch, c, r)
    grid[r][c] = ch


# floor turrets A (aimed), walkers I (fire straight up), G (long gun),
# B (bursts when hurt), ceiling turrets M
PLACEMENTS = [
    ('A', 38, 'f'), ('A', 57, 'f'), ('I', 67, 'f'),
    ('M', 89, 'c'), ('A', 92, 'f'), ('U', 98, 'c'), ('M', 103, 'c'), ('I', 113, 'f'),
    ('A', 126, 'f'), ('M', 129, 'c'), ('B', 133, 'f'), ('M', 166, 'c'),
    ('A', 270, 'f'), ('G', 286, 'f'), ('I', 298, 'f'), ('B', 292, 'f'),
    ('J', 305, 'f'), ('A', 313, 'f'),
]
for ch, c, where in PLACEMENTS:
    place(ch, c, where)

# the boss arena: the scroll runs down and ends
grid[0][STOP_COL] = '!'
grid[1][STOP_COL] = '5'

# ---------------------------------------------------------------- events
ev = []


def E(frame, typ, x, y, angle, item=-1, speed=0, code=0, note=None):
    ev.append((frame, typ, x, y, angle, item, speed, code, note))


def line(frame, y, item, angle=180):
    """Five surging fliers 45 frames apart; the last carries the item."""
    E(frame, 1, 640, y, angle, item)


def weavers(frame, ys, items):
    for k, (y, it) in enumerate(zip(ys, items)):
        E(frame + 12 * k, 7, 640, y, 144, it)


def darts(frame, ys, items, typ=156):
    for k, (y, it) in enumerate(zip(ys, items)):
        E(frame + 16 * k, typ, 640, y, 180, it)


E(0, 0, 0, 0, 0, -1, 0, 19000, 'stage theme')

# the plains
line(200, 120, 0)
line(420, 300, 0)
darts(540, [200, 260], [-1, -1])
weavers(640, [110, 170], [-1, 0])
line(820, 80, 1)
weavers(1000, [230, 290, 350], [0, -1, 2])
line(1200, 250, 1)
E(1100, 181, 640, 90, 180, 1)
E(1400, 0, 640, 130, 190, 0)
E(1430, 0, 640, 300, 170, 0)
weavers(1600, [140, 200], [0, -1])

# the cave
E(1800, 181, 640, 170, 180, 0)
E(1950, 181, 640, 260, 180, 1)
line(2100, 210, 0)
weavers(2000, [150, 330], [-1, -1])
darts(2300, [160, 220, 280], [-1, 0, -1])
E(2500, 181, 640, 140, 180, 2)
E(2520, 181, 640, 290, 180, 0)
weavers(2700, [200, 250, 300], [0, -1, 0])
line(2900, 230, 1)
darts(3100, [190, 240, 290], [0, -1, 2])

# the fortress passage
darts(3350, [215, 215, 215, 215], [-1, -1, -1, 0])
E(3600, 181, 640, 215, 180, 2)
darts(3900, [200, 200, 200, 200], [-1, -1, -1, 0])
line(4200, 205, 0)
E(4500, 181, 640, 215, 180, 1)
darts(4800, [220, 220, 220, 220], [-1, -1, -1, 2])

# open sky and the mid-boss
weavers(5150, [120, 180, 300, 360], [-1, 0, 0, -1])
E(5600, 177, 640, 188, 180, -1, 0, 0, 'mid-boss: the spinning gun')
E(5900, 0, 640, 60, 180, 2)
E(6250, 0, 640, 400, 180, 1)
darts(6420, [150, 330], [-1, 1])
E(6600, 168, 320, 480, 260, 0)
E(6630, 168, 440, 480, 260, -1)
E(6660, 168, 560, 480, 260, 0)
E(6900, 169, 640, 110, 180, 1, 10)
E(6960, 169, 640, 320, 180, 2, 10)
darts(7250, [100, 240, 380], [-1, 0, -1], 184)
E(7500, 157, 640, 230, 180, 3)

# the land again
weavers(7650, [200, 280], [-1, -1])
line(7800, 100, 0)
weavers(8000, [150, 210, 270], [-1, 2, 0])
E(8200, 181, 640, 120, 180, 0)
E(8230, 181, 640, 280, 180, 1)
line(8500, 190, 1)
E(8700, 169, 640, 140, 180, 2, 10)
E(8760, 181, 640, 300, 180, -1)
darts(8900, [90, 150], [0, -1])
E(9100, 157, 640, 110, 180, 5)
E(9140, 157, 640, 300, 180, 2)
darts(9400, [100, 220, 340], [1, -1, 0], 184)
line(9600, 160, 2)
weavers(9800, [120, 180, 240, 300], [0, -1, 3, -1])
E(10000, 181, 640, 130, 180, 5)
E(10030, 181, 640, 300, 180, 0)

# the boss
E(10650, 0, 0, 0, 0, -1, 0, 19005, 'boss theme')
E(10650, 0, 0, 0, 0, -1, 0, 10001, 'boss 1: the bouncing battleship')

# ---------------------------------------------------------------- output
HEADER = """\
/ Stage 0: the plains, a cave, the narrowing fortress passage, open sky
/ with the spinning-gun mid-boss, the land again, then boss 1 (the bouncing
/ battleship) where the scroll ends.  About three minutes before the boss.
/ Enough shot, missile and armour items to reach the middle weapon levels.
/ frame,type,x,y,angle,angle2,item,speed,code
"""


def num(v):
    return str(int(v)) if float(v).is_integer() else str(v)


def write(outdir):
    with open(outdir + '/0_map.dat', 'wb') as f:
        f.write(b'\r\n'.join(''.join(row).encode() for row in grid) + b'\r\n')
    ev.sort(key=lambda e: e[0])
    lines = [HEADER]
    for (frame, typ, x, y, angle, item, speed, code, note) in ev:
        if note:
            lines.append('/ ' + note + '\n')
        lines.append(','.join(num(v) for v in (frame, typ, x, y, angle, 0, item, speed, code)) + '\n')
    with open(outdir + '/0_events.dat', 'wb') as f:
        f.write(''.join(lines).replace('\n', '\r\n').encode())
    counts = {}
    for e in ev:
        if e[1] != 0 or e[7] == 0:
            if e[5] >= 0:
                counts[e[5]] = counts.get(e[5], 0) + 1
    print('items by kind:', dict(sorted(counts.items())), 'events:', len(ev))


write(sys.argv[1] if len(sys.argv) > 1 else '.')
