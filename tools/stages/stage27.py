#!/usr/bin/env python3
"""Stage 27: the last citadel."""
import math
import os
import sys

from stagekit import *

# ---------------------------------------------------------------- the plan
# One band, scrolling right, mostly at 1: the enemy's home is taken room by
# room. Gun platforms moored in the void guard the approach; the outer wall
# fills the screen above and below, its glacis stepped with batteries, and
# the one way in is its gate. Inside: the outer ward under a roof of metal,
# towers and hanging bastions with guns, walkers on every surface; the inner
# gate; the twin galleries either side of a deck; the heart, a great round
# hall of glowing circuitry where the fan launcher waits; then the keep at
# 2, the hardest stretch (the armoury, the twin galleries again, the spray
# halls, the zig-zag, the last hall), and out through the breach in its far
# wall into the void, where the last rotating giant fades in (boss 28).
APPROACH = 22           # the first gun platforms
GLACIS = 84             # the outer wall's glacis climbs from GLACIS - 8
WALL = 96               # the outer wall: the gate passage
WARD = 114              # the outer ward
INNER = 182             # the inner gate
GALLERY = 202           # the twin galleries
HEART = 252             # the heart
KEEP = 316              # the keep
BREACH = 476            # the breach in the keep's far wall
OPEN = 496              # the void beyond it
ARENA = 522             # the view settles with its left edge near here
STOP = ARENA + 20
WIDTH = STOP + 4

s = Stage(27, width=WIDTH, about="""\
the last citadel: the enemy's home, a fortress of metal taken room by room,
and everything met on the way in its hardest form.  Gun platforms moored in
the void guard the approach; the outer wall fills the screen, its stepped
glacis crowned with batteries, and the one way in is its gate.  Inside, the
outer ward under a roof of steel, towers and hanging bastions, walkers on
every surface, carriers and gunners in the air; the inner gate; the twin
galleries either side of a deck; the heart, a great round hall of glowing
circuitry where the fan launcher waits (the mid-boss); then the keep, faster,
the hardest stretch: the armoury, the galleries, the spray halls, the
zig-zag, the last hall, and out through the breach in its far wall into the
void, where the last rotating giant fades in (boss 28).  The game's last
word.""")

# ---------------------------------------------------------------- terrain
roof = {}      # depth of the roof (rows) by column, where there is one
floor = {}     # height of the floor (rows) by column


def run(table, points, c_end):
    """Fills a profile from a list of (column, rows), each held to the next
    point, the last one to c_end."""
    points = sorted(points)
    for k, (c, h) in enumerate(points):
        nxt = points[k + 1][0] if k + 1 < len(points) else c_end
        for x in range(c, nxt):
            table[x] = h


def steps(c0, h0, h1, width=2):
    """A stepped slope from h0 to h1 rows, a step every `width` columns."""
    out, h, c = [], h0, c0
    d = 1 if h1 > h0 else -1
    while h != h1:
        h += d
        out.append((c, h))
        c += width
    return out


# --- the outer wall: a stepped glacis up to the wall, the gate through it
run(floor, [(GLACIS - 8, 0), *steps(GLACIS - 8, 0, 5, 3), (WARD, 2)], WARD + 1)
run(roof, [(GLACIS - 8, 0), *steps(GLACIS - 8, 0, 5, 3), (WARD, 3)], WARD + 1)
# --- the outer ward under its roof
run(floor, [(WARD, 2), (WARD + 30, 3), (WARD + 36, 2), (INNER - 6, 2)], INNER)
run(roof, [(WARD, 3), (WARD + 22, 2), (WARD + 44, 3), (INNER - 6, 3)], INNER)
# --- the inner gate and the twin galleries (a deck splits the way)
run(floor, [(INNER, 3), (INNER + 2, 4), (INNER + 16, 3), (GALLERY, 1)], GALLERY + 1)
run(roof, [(INNER, 4), (INNER + 16, 3), (GALLERY, 2)], GALLERY + 1)
run(floor, [(GALLERY, 1), (HEART - 4, 3)], HEART)
run(roof, [(GALLERY, 2), (HEART - 4, 4)], HEART)
# --- the heart: a round hall
HALL = [(HEART, 4), *steps(HEART + 2, 4, 2, 3), (KEEP - 8, 2), *steps(KEEP - 8, 2, 4, 3), (KEEP, 4)]
run(floor, HALL, KEEP)
run(roof, HALL, KEEP)
# the hall's ribs: buttresses of circuitry along its floor and its vault
for c in range(HEART + 12, KEEP - 10, 8):
    for k in range(2):
        floor[c + k] += 1
        roof[c + 4 + k] += 1
# --- the keep
ARMOURY, TWINS, SPRAY, ZIGZAG, LAST = KEEP, KEEP + 32, KEEP + 62, KEEP + 96, KEEP + 130
run(floor, [(ARMOURY, 3), (ARMOURY + 8, 2), (ARMOURY + 16, 3), (ARMOURY + 24, 2), (TWINS, 1),
            (SPRAY, 2), (SPRAY + 10, 3), (SPRAY + 20, 2)], ZIGZAG)
run(roof, [(ARMOURY, 3), (ARMOURY + 12, 2), (ARMOURY + 20, 3), (TWINS, 2),
           (SPRAY, 3), (SPRAY + 14, 2), (SPRAY + 24, 3)], ZIGZAG)
# the zig-zag: a passage six rows high that climbs and falls a row every
# two columns
ZIG = [(0, 6), (6, 6), (12, 4), (16, 4), (22, 7), (26, 7), (32, 5)]     # (offset, floor height)
for k in range(len(ZIG) - 1):
    (o0, h0), (o1, h1) = ZIG[k], ZIG[k + 1]
    for c in range(ZIGZAG + o0, ZIGZAG + o1):
        f = h0 + (h1 - h0) * (c - ZIGZAG - o0) // max(1, o1 - o0) if h0 != h1 else h0
        floor[c] = f
        roof[c] = BAND_ROWS - f - 6 - 1 + 1
run(floor, [(LAST - 2, 4), (LAST, 2), (LAST + 12, 3), (LAST + 22, 2)], BREACH)
run(roof, [(LAST - 2, 4), (LAST, 3), (LAST + 16, 2), (LAST + 26, 3)], BREACH)
# --- the breach: the far wall, torn open, and the void
run(floor, [(BREACH, 4), (BREACH + 3, 5), (BREACH + 14, 4), *steps(BREACH + 16, 4, 0, 1)], OPEN)
run(roof, [(BREACH, 4), (BREACH + 3, 5), (BREACH + 14, 4), *steps(BREACH + 16, 4, 0, 1)], OPEN)

s.floor(sorted(floor.items()), mat=METAL)
s.ceiling(sorted(roof.items()), mat=METAL)

# Towers standing on the ward's floor and bastions hanging from its roof:
# (first column, width, rows high); guns go on top of them / under them.
TOWERS = [(WARD + 8, 4, 3), (WARD + 24, 3, 4), (WARD + 42, 5, 3), (WARD + 56, 4, 5)]
BASTIONS = [(WARD + 16, 4, 3), (WARD + 34, 3, 2), (WARD + 50, 4, 3)]
for c, w, h in TOWERS:
    s.block(BAND_ROWS - floor[c] - h, c, w, h, METAL)
for c, w, h in BASTIONS:
    s.block(roof[c], c, w, h, METAL)
# the deck of the twin galleries, and the keep's twin galleries
DECK = (GALLERY + 4, HEART - 8, 7, 2)      # first and last column, top row, rows
s.block(DECK[2], DECK[0], DECK[1] - DECK[0], DECK[3], METAL)
KEEP_DECK = (TWINS + 2, SPRAY - 2, 6, 3)
s.block(KEEP_DECK[2], KEEP_DECK[0], KEEP_DECK[1] - KEEP_DECK[0], KEEP_DECK[3], METAL)
# moored gun platforms in the void before the wall: (top row, column, width)
PLATFORMS = [(9, APPROACH + 8, 6), (4, APPROACH + 18, 7), (10, APPROACH + 29, 5), (3, APPROACH + 38, 6),
             (7, APPROACH + 47, 7)]
for row, c, w in PLATFORMS:
    s.island(row, c, w, 2, METAL)
# the heart: its walls are the enemy's circuitry
s.material(GROUND, HEART, KEEP)
# the breach: torn plates adrift beyond the far wall
for row, c, w, h in [(3, OPEN + 2, 2, 1), (11, OPEN + 5, 3, 1), (6, OPEN + 12, 1, 1), (12, OPEN + 18, 2, 1)]:
    s.island(row, c, w, h, METAL)

# ---------------------------------------------------------------- installations
def on_top(ch, c, top):
    """A floor letter standing on a block whose top row is `top`."""
    s.place(ch, c, row=top - (1 if ch == 'L' else 2))


def under(ch, c, bottom):
    """A ceiling letter hanging under a block whose lowest row is `bottom`."""
    s.place(ch, c, row=bottom + 1)


# the platforms: a gun on top and one beneath
for (row, c, w), (a, b) in zip(PLATFORMS, [('A', 'M'), ('G', 'N'), ('B', 'M'), ('A', 'S'), ('J', 'M')]):
    on_top(a, c + 1, row)
    under(b, c + w - 4, row + 1)
# the glacis: a battery on every step
for c, ch in [(GLACIS - 8, 'A'), (GLACIS - 5, 'B'), (GLACIS - 2, 'A'), (GLACIS + 1, 'G'), (GLACIS + 4, 'J')]:
    s.place(ch, c)
for c, ch in [(GLACIS - 8, 'M'), (GLACIS - 5, 'N'), (GLACIS - 2, 'M'), (GLACIS + 1, 'S'), (GLACIS + 4, 'V')]:
    s.place(ch, c)
# the gate: gallery guns
for c, ch in [(WALL, 'M'), (WALL + 6, 'V'), (WALL + 12, 'M')]:
    s.place(ch, c)
for c, ch in [(WALL + 3, 'A'), (WALL + 9, 'J'), (WALL + 15, 'A')]:
    s.place(ch, c)
# the ward: towers and bastions armed, walkers on the floor and the roof
for (c, w, h), ch in zip(TOWERS, 'AGJB'):
    on_top(ch, c + (w - 3) // 2, BAND_ROWS - floor[c] - h)
for (c, w, h), ch in zip(BASTIONS, 'MNV'):
    under(ch, c + (w - 3) // 2, roof[c] + h - 1)
for c, ch in [(WARD + 2, 'D'), (WARD + 14, 'H'), (WARD + 30, 'K'), (WARD + 36, 'E'), (WARD + 48, 'I'),
              (WARD + 61, 'F')]:
    s.place(ch, c)
for c, ch in [(WARD + 4, 'P'), (WARD + 10, 'M'), (WARD + 24, 'T'), (WARD + 40, 'U'), (WARD + 46, 'O'),
              (WARD + 58, 'R')]:
    s.place(ch, c)
# the inner gate
for c, ch in [(INNER + 3, 'A'), (INNER + 8, 'B'), (INNER + 13, 'A')]:
    s.place(ch, c)
for c, ch in [(INNER + 1, 'M'), (INNER + 6, 'N'), (INNER + 11, 'M')]:
    s.place(ch, c)
# the twin galleries: guns on the deck and under it, walkers on both
for c, ch in [(GALLERY + 8, 'A'), (GALLERY + 16, 'H'), (GALLERY + 26, 'C'), (GALLERY + 36, 'D')]:
    on_top(ch, c, DECK[2])
for c, ch in [(GALLERY + 6, 'M'), (GALLERY + 14, 'T'), (GALLERY + 24, 'O'), (GALLERY + 34, 'P')]:
    under(ch, c, DECK[2] + DECK[3] - 1)
for c, ch in [(GALLERY + 2, 'M'), (GALLERY + 12, 'U'), (GALLERY + 22, 'M'), (GALLERY + 32, 'S'),
              (GALLERY + 42, 'M')]:
    s.place(ch, c)
for c, ch in [(GALLERY + 4, 'A'), (GALLERY + 18, 'I'), (GALLERY + 28, 'K'), (GALLERY + 40, 'A')]:
    s.place(ch, c)
# the heart: a few guns in its corners (the fan launcher is the danger)
for c, ch in [(HEART + 15, 'A'), (KEEP - 16, 'A')]:
    s.place(ch, c)
for c, ch in [(HEART + 12, 'M'), (KEEP - 20, 'M')]:
    s.place(ch, c)
# the keep: the armoury
for c, ch in [(ARMOURY + 2, 'K'), (ARMOURY + 9, 'B'), (ARMOURY + 17, 'J'), (ARMOURY + 25, 'K')]:
    s.place(ch, c)
for c, ch in [(ARMOURY + 1, 'N'), (ARMOURY + 7, 'M'), (ARMOURY + 13, 'V'), (ARMOURY + 21, 'M'),
              (ARMOURY + 27, 'Q')]:
    s.place(ch, c)
# the keep's twin galleries
for c, ch in [(TWINS + 6, 'E'), (TWINS + 16, 'A'), (TWINS + 22, 'F')]:
    on_top(ch, c, KEEP_DECK[2])
for c, ch in [(TWINS + 4, 'R'), (TWINS + 12, 'M'), (TWINS + 20, 'Q')]:
    under(ch, c, KEEP_DECK[2] + KEEP_DECK[3] - 1)
for c, ch in [(TWINS + 2, 'M'), (TWINS + 10, 'O'), (TWINS + 18, 'M'), (TWINS + 26, 'S')]:
    s.place(ch, c)
for c, ch in [(TWINS + 4, 'A'), (TWINS + 12, 'H'), (TWINS + 20, 'C'), (TWINS + 25, 'A')]:
    s.place(ch, c)
# the spray halls
for c, ch in [(SPRAY + 2, 'J'), (SPRAY + 6, 'C'), (SPRAY + 12, 'J'), (SPRAY + 22, 'C'), (SPRAY + 28, 'J')]:
    s.place(ch, c)
for c, ch in [(SPRAY + 4, 'V'), (SPRAY + 10, 'O'), (SPRAY + 16, 'V'), (SPRAY + 26, 'O')]:
    s.place(ch, c)
# the zig-zag: guns on its level stretches
for c, ch in [(ZIGZAG + 1, 'A'), (ZIGZAG + 12, 'G'), (ZIGZAG + 22, 'A')]:
    s.place(ch, c)
for c, ch in [(ZIGZAG + 3, 'M'), (ZIGZAG + 13, 'M'), (ZIGZAG + 23, 'S')]:
    s.place(ch, c)
# the last hall: everything at once
for c, ch in [(LAST + 2, 'D'), (LAST + 8, 'K'), (LAST + 14, 'F'), (LAST + 20, 'B'), (LAST + 24, 'H')]:
    s.place(ch, c)
for c, ch in [(LAST + 4, 'P'), (LAST + 10, 'N'), (LAST + 16, 'R'), (LAST + 22, 'T')]:
    s.place(ch, c)
# the breach
for c, ch in [(BREACH + 4, 'A'), (BREACH + 10, 'J')]:
    s.place(ch, c)
for c, ch in [(BREACH + 6, 'M'), (BREACH + 12, 'V')]:
    s.place(ch, c)

# ---------------------------------------------------------------- the scroll
s.faster(APPROACH + 8 + 21)             # 2 across the approach
s.slower(GLACIS - 24 + 21)              # 1 up to the wall
s.faster(KEEP - 2 + 21)                 # 2 through the keep
s.slower(BREACH - 6 + 21)               # 1 out through the breach
s.stop(STOP)

route = Route(s.grid())


def at(col):
    """The frame in which the view's left edge reaches map column col."""
    for f in range(len(route.frames)):
        if route.view(f)[1] >= col:
            return f
    return len(route.frames) - 1


if os.environ.get('STAGE_TIMES'):
    for c in range(0, STOP, 10):
        print('col %4d  frame %5d' % (c, at(c)), file=sys.stderr)

# ---------------------------------------------------------------- paths
# Waves are laid through the passages: every enemy that flies a set path
# (below) is checked against the terrain as it scrolls by, and its height
# (or, for enemies from above and below, its x) is moved to the nearest one
# whose path stays in the open while it is on screen.
GRID = s.grid()
SOLID = [bytes(1 if 'a' <= ch <= 'z' else 0 for ch in line) for line in GRID]
VIEW = [(row, col * TILE + fx, fy) for row, col, fx, fy, _ in route.frames]
HITBOX = {0: (7, 7, 18, 18), 7: (13, 3, 18, 18), 9: (28, 2, 11, 11), 14: (5, 3, 12, 6),
          15: (1, 1, 46, 8), 19: (45, 11, 71, 34), 156: (12, 2, 26, 26), 157: (6, 9, 31, 20),
          159: (6, 9, 31, 20), 162: (6, 9, 31, 20), 164: (9, 9, 31, 31), 169: (16, 14, 25, 44),
          170: (16, 14, 25, 44), 171: (16, 14, 25, 44), 173: (19, 21, 20, 20), 180: (7, 8, 25, 28),
          181: (7, 6, 29, 25), 182: (10, 6, 40, 6), 184: (32, 6, 18, 18), 188: (14, 2, 122, 78),
          189: (10, 2, 96, 59), 190: (7, 0, 68, 42), 193: (11, 8, 24, 28), 194: (5, 4, 22, 22)}
SIZE = {0: (32, 32), 7: (43, 24), 9: (67, 15), 14: (22, 12), 15: (48, 10), 19: (179, 55),
        156: (50, 30), 157: (46, 33), 159: (46, 33), 162: (46, 33), 164: (47, 47), 169: (58, 63),
        170: (58, 63), 171: (58, 63), 173: (58, 56), 180: (39, 39), 181: (50, 38), 182: (60, 17),
        184: (83, 31), 188: (150, 86), 189: (114, 66), 190: (80, 46), 193: (44, 43), 194: (32, 32)}
SCROLLING = {188: 0.3, 189: 0.5, 190: 0.7, 193: 0.0}     # they move with the map: their drift
SPEED = {0: 4.6, 7: 4.4, 9: 2.6, 14: 3.0, 156: 4.6, 164: 3.0, 180: 3.95, 181: 2.2, 184: 6.8, 19: 1.3,
         194: 1.0}


def path(typ, x, y, angle, speed):
    """The top-left corner of an enemy frame by frame while it is on screen
    (rank 0), for the enemies that fly a set path."""
    a = math.radians(angle)
    w, h = SIZE[typ]
    v = 0.0 if typ == 15 else SPEED.get(typ, speed / 10)
    if typ == 180:
        a = PI
    state, fr, turn, dy, k = 0, 0, 0.0, 2.4, 0
    for t in range(400):
        if typ == 0:
            v -= 0.06
            if v < 0.143:
                v = 3.6
        elif typ == 7:
            a += 0.05 if state == 0 else -0.05
            if fr > 24:
                fr, state = 0, 1 - state
        elif typ == 180:
            if state == 0 and x < 140:
                state, turn = 1, (-0.032 if y + h / 2 < 240 else 0.032)
            elif state == 1:
                a += turn
                if a > 2 * PI or a < 0:
                    a, state = 0.0, 2
        elif typ == 164:
            v = min(v + 0.008, 10)
        elif typ in (157, 159, 162):
            if state == 0:
                v -= 0.05
                if v <= 0.01:
                    state, fr = 1, 0
            elif state == 1:
                if fr > 47:
                    state = 2
            else:
                v = min(v + 0.035, 5)
        elif typ in (169, 170, 171):
            moving = (k == 0 and fr < 30) or (k > 0 and fr < 170)
            if not moving and fr >= (30 if k == 0 else 170) + 41:
                fr, k = 0, k + 1
        elif typ == 173:
            v = 0
            if t > 64:
                return
        if typ == 15:
            if dy > 0:
                dy = max(0.0, dy - 0.07)
                y += dy
            else:
                v += 0.024
                x -= v
        elif typ in (169, 170, 171):
            if (k == 0 and fr < 30) or (k > 0 and fr < 170):
                x += v * math.cos(a)
                y += v * math.sin(a)
        else:
            x += v * math.cos(a)
            y += v * math.sin(a)
        fr += 1
        if x < -w - 8 or x > SCREEN_W + 40 or y < -h - 8 or y > SCREEN_H + 8:
            return
        yield t, x, y


def hits_terrain(frame, typ, x, y, angle, speed):
    """The first frame in which the enemy's hit box meets terrain, or None."""
    ox, oy, bw, bh = HITBOX[typ]
    if typ in SCROLLING:
        return scrolling_hits(frame, typ, x, y, angle)
    xs = (ox + 2, ox + bw / 2, ox + bw - 2)
    ys = (oy + 2, oy + bh / 2, oy + bh - 2)
    for t, px, py in path(typ, x, y, angle, speed):
        f = frame + t
        if f >= len(VIEW):
            return None
        row, vx, fy = VIEW[f]
        for sy in ys:
            if 0 <= py + sy < SCREEN_H:
                line = SOLID[row + int((fy + py + sy) // TILE)]
                for sx in xs:
                    if 0 <= px + sx < SCREEN_W:
                        c = int((vx + px + sx) // TILE)
                        if c < len(line) and line[c]:
                            return f
    return None


def scrolling_hits(frame, typ, x, y, angle):
    """The same for an enemy carried by the map: it only drifts over it
    (slowly), so its spot in the map is checked along 300 frames of drift."""
    ox, oy, bw, bh = HITBOX[typ]
    row, col, fx, fy, _ = route.frames[min(frame, len(route.frames) - 1)]
    mx, my = col * TILE + fx + x, row * TILE + fy + y
    a = math.radians(angle)
    for t in range(0, 300, 10):
        d = SCROLLING[typ] * t
        for sx in (ox + 2, ox + bw / 2, ox + bw - 2):
            for sy in (oy + 2, oy + bh / 2, oy + bh - 2):
                r = int((my + d * math.sin(a) + sy) // TILE)
                c = int((mx + d * math.cos(a) + sx) // TILE)
                if 0 <= r < BAND_ROWS and 0 <= c < len(GRID[r]) and 'a' <= GRID[r][c] <= 'z':
                    return frame + t
    return None


MISFITS = []


def fit(frame, typ, x, y, angle, speed=0):
    """(x, y) moved to the nearest start whose path stays clear of terrain."""
    if typ not in SIZE:
        return frame, x, y
    across = abs(math.sin(math.radians(angle))) > 0.9 and typ not in (180, 15)
    for df in (0, 12, -12, 24, -24, 36, -36, 48, -48):
        for d in (0, 12, -12, 24, -24, 36, -36, 48, -48, 64, -64, 80, -80, 96, -96, 128, -128, 160, -160):
            nx, ny = (x + d, y) if across else (x, y + d)
            if across and not 0 <= nx <= SCREEN_W - 40:
                continue
            if not across and not -20 <= ny <= SCREEN_H - 20:
                continue
            if frame + df >= 0 and hits_terrain(frame + df, typ, nx, ny, angle, speed) is None:
                return frame + df, nx, ny
    MISFITS.append((frame, typ, x, y))
    return None


def spawn(frame, typ, x=SCREEN_W, y=200, angle=180, item=NO_ITEM, speed=0):
    start = fit(frame, typ, x, y, angle, speed)
    if start:       # (an enemy with no clear way is left out)
        s.spawn(start[0], typ, start[1], start[2], angle, item, speed)


def items_of(items, n):
    if items is None:
        return [NO_ITEM] * n
    if isinstance(items, int):
        return [NO_ITEM] * (n - 1) + [items]
    return (list(items) + [NO_ITEM] * n)[:n]


def column(frame, typ, ys, x=SCREEN_W, every=0, angle=180, items=None, speed=0):
    for k, (y, it) in enumerate(zip(ys, items_of(items, len(ys)))):
        spawn(frame + every * k, typ, x, y, angle, it, speed)


def stream(frame, typ, y, count, every, x=SCREEN_W, angle=180, items=None, speed=0):
    column(frame, typ, [y] * count, x, every, angle, items, speed)


def from_behind(frame, typ, ys, every=0, items=None):
    x = -SIZE[typ][0] + 1
    column(frame, typ, ys, x, every, 0, items)


def from_above(frame, typ, xs, every=0, angle=90, items=None, speed=0):
    for k, (x, it) in enumerate(zip(xs, items_of(items, len(xs)))):
        spawn(frame + every * k, typ, x, -SIZE[typ][1] + 1, angle, it, speed)


def from_below(frame, typ, xs, every=0, angle=270, items=None, speed=0):
    for k, (x, it) in enumerate(zip(xs, items_of(items, len(xs)))):
        spawn(frame + every * k, typ, x, SCREEN_H - 1, angle, it, speed)


def vee(frame, typ, y, count=5, spread=40, every=10, angle=180, items=None):
    order, k = [(0, 0)], 1
    while len(order) < count:
        order.append((k, -k))
        if len(order) < count:
            order.append((k, k))
        k += 1
    for (step, side), it in zip(order, items_of(items, count)):
        spawn(frame + every * step, typ, SCREEN_W, y + spread * side, angle, it)


def spawner(frame, y, item=NO_ITEM, x=SCREEN_W, angle=180):
    """Five surging fliers in a line (the spawner itself stays put): the
    line is fitted as its first flier."""
    for df in (0, 20, -20, 40, -40):
        for d in (0, 16, -16, 32, -32, 48, -48, 64, -64):
            f, ny = frame + df, y + d
            if 0 <= ny <= SCREEN_H - 32 and all(hits_terrain(f + 45 * k, 0, x, ny, angle, 0) is None
                                                for k in range(5)):
                s.spawn(f, 1, x, ny, angle, item)
                return
    MISFITS.append((frame, 1, x, y))


def rammer(frame, x, y):
    """A rammer fading in where it can be seen, clear of the rocks."""
    start = fit(frame, 173, x, y, 180)
    if start:
        s.spawn(start[0], 173, start[1], start[2], 180)


def runs(frame, x):
    """The open runs of rows (top, bottom in pixels) at screen x in a frame."""
    row, col, fx, fy, _ = route.frames[min(frame, len(route.frames) - 1)]
    c = col + int((fx + x) // TILE)
    out, start = [], None
    for r in range(BAND_ROWS):
        open_ = not ('a' <= GRID[row + r][c] <= 'z') if c < len(GRID[row + r]) else True
        if open_ and start is None:
            start = r
        if not open_ and start is not None:
            out.append((start * TILE - fy, r * TILE - fy))
            start = None
    if start is not None:
        out.append((start * TILE - fy, BAND_ROWS * TILE - fy))
    return out


def lane(frame, x=600, pick=0):
    """The middle of an open run at screen x: the widest (pick 0), or the
    upper (-1) or lower (+1) one where the way forks."""
    rs = [r for r in runs(frame, x) if r[1] - r[0] >= 96]
    if not rs:
        return 240
    if pick < 0:
        r = rs[0]
    elif pick > 0:
        r = rs[-1]
    else:
        r = max(rs, key=lambda r: r[1] - r[0])
    return int((max(r[0], 48) + r[1]) / 2)


# ---------------------------------------------------------------- waves

SPAWNER, WEAVER, FIGHTER, ROCKET, BARGE = 1, 7, 9, 15, 19
DART, RING_CARRIER, HOMING_CARRIER, DASH_CARRIER, SPINNER = 156, 157, 159, 162, 164
RINGER, FANNER, BACKSHOT, RAMMER, SWOOPER, TURNER, FAST = 169, 170, 171, 173, 180, 181, 184
BIG_SHELL, SHELL, SMALL_SHELL, BOBBER, PENALTY = 188, 189, 190, 193, 194
W_LEFT = 144       # weavers swing 37 degrees about their mean heading


def blob(frame, typ, y):
    """An armoured blob drifting in with the map."""
    spawn(frame, typ, x=SCREEN_W, y=y, angle=180)


def bobber(frame, y, item=NO_ITEM):
    """A gun pod moored in the air: it bobs where it is and goes by with the map."""
    spawn(frame, BOBBER, x=SCREEN_W, y=y, angle=180, item=item)


def penalty(frame, y, item=NO_ITEM):
    """A drone that costs points when shot, and fires back every 50 frames."""
    start = fit(frame, PENALTY, SCREEN_W, y, 180)
    if start:
        s.spawn(start[0], PENALTY, start[1], start[2], 180, item, 0, 50)


# --- the void before the citadel: a quiet start
spawner(120, 200, SHOT)
column(300, WEAVER, [140, 200, 260], every=12, angle=W_LEFT, items=[-1, -1, SHOT])
spawn(480, TURNER, y=320, item=MISSILE)
from_behind(600, FIGHTER, [380, 410], every=16, items=[-1, SHOT])

# --- the approach: gun platforms moored in the void
column(760, SWOOPER, [50, 300], every=20, items=[SHOT, -1])
spawn(880, RING_CARRIER, y=200, item=SHOT)
column(1000, FAST, [90, 350], every=24, items=[ARMOUR, -1])
vee(1100, WEAVER, 240, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
spawner(1220, 120, MISSILE)
stream(1300, DART, 330, 3, 12)
spawn(1400, RINGER, y=180, speed=14, item=SHOT)
column(1520, ROCKET, [100, 330], every=24)
spawn(1600, HOMING_CARRIER, y=300, item=ARMOUR)
column(1700, FAST, [150, 250], every=24)
column(1800, TURNER, [120, 330], every=20, items=[SHOT, -1])

# --- the glacis and the gate: the batteries open up, darts down the gate
stream(1950, DART, lane(1970), 3, 12, items=SHOT)
rammer(2100, 540, lane(2100, 560) - 28)
rammer(2130, 480, lane(2130, 500) - 28)
from_behind(2250, FIGHTER, [lane(2250, 40) - 15, lane(2250, 40) + 15], every=16)
spawner(2400, lane(2420) - 16, MISSILE)
stream(2550, DART, lane(2570), 3, 12)
rammer(2650, 520, lane(2650, 540) - 28)
from_behind(2750, FIGHTER, [lane(2750, 40) - 20, lane(2750, 40), lane(2750, 40) + 20], every=14,
            items=[-1, -1, ARMOUR])
stream(2900, DART, lane(2920), 4, 12, items=SHOT)
rammer(3030, 540, lane(3030, 560) - 28)
rammer(3060, 500, lane(3060, 520) - 28)

# --- the outer ward: carriers and gunners in the air, armoured blobs
# drifting through, walkers and pods below
column(3200, WEAVER, [180, 230, 280], every=12, angle=W_LEFT)
spawn(3300, DASH_CARRIER, y=200, item=SHOT)
blob(3420, SHELL, 200)
spawn(3500, FANNER, y=150, speed=14, item=MISSILE)
spawner(3620, 300, SHOT)
from_behind(3750, FIGHTER, [150, 180, 210], every=12)
spawn(3850, HOMING_CARRIER, y=140, item=ARMOUR)
spawn(3950, BACKSHOT, y=280, speed=14)
vee(4050, WEAVER, 220, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
blob(4150, SMALL_SHELL, 130)
blob(4170, SMALL_SHELL, 300)
column(4250, FAST, [120, 330], every=24, items=[SHOT, -1])
spawn(4350, RING_CARRIER, y=250, item=MISSILE)
column(4450, FAST, [150, 330], every=24)
spawn(4550, RINGER, y=200, speed=14, item=SHOT)
spawner(4650, 150, ARMOUR)
from_behind(4750, DART, [250, 280], every=14)
spawn(4850, DASH_CARRIER, y=300, item=SHOT)
column(4950, TURNER, [130, 300], every=20)
column(5050, WEAVER, [160, 210, 260], every=12, angle=W_LEFT, items=[-1, -1, SHOT])
spawn(5150, FANNER, y=240, speed=14, item=BOMB)

# --- the inner gate: a breather
spawner(5400, lane(5420) - 16, SHOT)
spawn(5600, TURNER, y=lane(5620) - 19, item=ARMOUR)
stream(5800, DART, lane(5820), 3, 12)

# --- the twin galleries, either side of the deck
stream(6000, DART, lane(6020, pick=-1), 3, 12)
stream(6080, DART, lane(6100, pick=1), 3, 12, items=SHOT)
from_behind(6200, FIGHTER, [lane(6200, 40, -1) - 10, lane(6200, 40, -1) + 10], every=16)
rammer(6300, 520, lane(6300, 540, 1) - 28)
spawn(6400, HOMING_CARRIER, y=lane(6420, pick=-1) - 16, item=MISSILE)
from_behind(6500, FIGHTER, [lane(6500, 40, 1) - 15, lane(6500, 40, 1), lane(6500, 40, 1) + 15], every=12,
            items=[-1, -1, SHOT])
spawner(6600, lane(6620, pick=-1) - 16, ARMOUR)
stream(6700, DART, lane(6720, pick=1), 3, 12)
rammer(6800, 520, lane(6800, 540, -1) - 28)
rammer(6830, 480, lane(6830, 500, 1) - 28)
spawn(6900, DASH_CARRIER, y=lane(6920, pick=1) - 16, item=SHOT)
from_behind(7000, FIGHTER, [lane(7000, 40, -1) - 15, lane(7000, 40, -1), lane(7000, 40, -1) + 15], every=12)
spawner(7100, lane(7120, pick=1) - 16, SHOT)
stream(7200, DART, lane(7220, pick=-1), 3, 12, items=MISSILE)
column(7300, FAST, [lane(7310, pick=-1) - 15, lane(7310, pick=1) - 15], every=24)
column(7420, TURNER, [lane(7440, pick=-1) - 19, lane(7440, pick=1) - 19], every=20, items=[ARMOUR, -1])

# --- the heart: the fan launcher, and its escorts from every side
s.midboss(at(HEART + 2), 175)
column(7760, WEAVER, [120, 170, 220], every=12, angle=W_LEFT, items=[-1, -1, SHOT])
from_behind(7860, FIGHTER, [380, 410], every=14)
spawner(7950, 380, SHOT)
spawn(8030, BACKSHOT, y=90, speed=14, item=MISSILE)
column(8100, TURNER, [100, 360], every=20, items=[-1, SHOT])
rammer(8220, 520, 100)
rammer(8250, 480, 330)
from_behind(8320, DART, [120, 150], every=14)
spawner(8400, 90, SHOT)
spawn(8480, RINGER, y=300, speed=14, item=ARMOUR)
vee(8550, WEAVER, 240, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
from_behind(8700, FIGHTER, [330, 360, 390], every=12, items=[-1, -1, SHOT])
spawn(8780, HOMING_CARRIER, y=120, item=MISSILE)
spawn(8850, TURNER, y=200, item=SHOT)
spawner(9000, 330, MISSILE)
column(9080, FAST, [100, 340], every=24)
column(9150, WEAVER, [140, 190, 240], every=12, angle=W_LEFT, items=[-1, -1, SHOT])
rammer(9250, 520, 220)
column(9300, FAST, [120, 330], every=24)
spawn(9450, RING_CARRIER, y=220, item=ARMOUR)


# --- the keep (speed 2): the hardest stretch. A wave every `every` frames,
# the kinds taken in turn; every other wave's last enemy carries the next
# item.
def wave(kind, f, k, item):
    last = [NO_ITEM] * 6 + [item]
    side = -1 if k % 2 else 1
    if kind == 'darts':
        stream(f, DART, lane(f + 20, pick=side), 3, 10, items=item)
    elif kind == 'behind':
        y = lane(f, 40, side)
        from_behind(f, FIGHTER, [y - 15, y + 15, y], every=12, items=last[-3:])
    elif kind == 'dartsback':
        y = lane(f, 40, side)
        from_behind(f, DART, [y - 15, y + 15], every=14, items=last[-2:])
    elif kind == 'fast':
        column(f, FAST, [lane(f + 10, pick=-1) - 15, lane(f + 10, pick=1) - 15], every=24, items=last[-2:])
    elif kind == 'rammers':
        rammer(f, 520, lane(f, 540, -1) - 28)
        rammer(f + 30, 480, lane(f + 30, 500, 1) - 28)
    elif kind == 'gunner':
        spawn(f, (RINGER, FANNER, BACKSHOT)[k % 3], y=lane(f + 40) - 32, speed=16, item=item)
    elif kind == 'carrier':
        spawn(f, (HOMING_CARRIER, DASH_CARRIER, RING_CARRIER)[k % 3], y=lane(f + 30, pick=side) - 16,
              item=item)
    elif kind == 'line':
        spawner(f, lane(f + 20, pick=side) - 16, item)
    elif kind == 'blob':
        blob(f, (SHELL, SMALL_SHELL)[k % 2], lane(f, 600) - 30)
    elif kind == 'bobber':
        bobber(f, lane(f, 600, side) - 40, item)
    elif kind == 'penalty':
        for j in range(3):
            penalty(f + 16 * j, lane(f + 16 * j, 600, side) - 16 + 24 * (j - 1), item if j == 2 else NO_ITEM)
    elif kind == 'spinner':
        spawn(f, SPINNER, y=lane(f + 20) - 24, item=item)
    elif kind == 'weavers':
        vee(f, WEAVER, lane(f + 20), 5, spread=30, angle=W_LEFT, items=[item])
    elif kind == 'turners':
        column(f, TURNER, [lane(f + 20, pick=-1) - 19, lane(f + 20, pick=1) - 19], every=20, items=last[-2:])
    elif kind == 'rockets':
        column(f, ROCKET, [lane(f + 30, pick=-1) - 30, lane(f + 30, pick=1) - 30], every=24, items=last[-2:])


ITEMS = [SHOT, NO_ITEM, MISSILE, NO_ITEM, SHOT, NO_ITEM, ARMOUR, NO_ITEM, SHOT, NO_ITEM, SHOT, NO_ITEM]


def stretch(f0, f1, every, kinds, first=0):
    for k, f in enumerate(range(f0, f1, every)):
        wave(kinds[k % len(kinds)], f, k + first, ITEMS[(k + first) % len(ITEMS)])


stretch(at(ARMOURY - 18), at(TWINS - 10), 70, ['gunner', 'darts', 'carrier', 'behind', 'penalty', 'rammers',
                                              'line'])                                 # the armoury
stretch(at(TWINS - 10), at(SPRAY - 12), 60, ['darts', 'behind', 'line', 'dartsback', 'carrier', 'darts',
                                             'rammers'], 3)                            # the galleries
stretch(at(SPRAY - 12), at(ZIGZAG - 14), 80, ['bobber', 'weavers', 'blob', 'turners', 'spinner', 'bobber',
                                              'line'], 5)                              # the spray halls
stretch(at(ZIGZAG - 14), at(LAST - 12), 56, ['darts', 'behind', 'dartsback', 'rammers', 'darts', 'line',
                                             'behind', 'darts'], 7)                    # the zig-zag
stretch(at(LAST - 12), at(BREACH - 4), 62, ['gunner', 'carrier', 'blob', 'fast', 'penalty', 'gunner',
                                            'rockets', 'bobber', 'carrier'], 9)        # the last hall
s.spawn(at(LAST + 6), BACKSHOT, SCREEN_W, 150, 180, EXTRA_SHIP, 16, note='a ship for the last fight')

# --- through the breach into the void: the last defenders, then a short calm
stretch(at(BREACH - 4), at(OPEN + 2), 64, ['line', 'weavers', 'gunner', 'turners', 'fast', 'line',
                                           'weavers', 'carrier'], 2)
column(at(OPEN + 2), WEAVER, [180, 280], every=20, angle=W_LEFT, items=[SCORE, SHOT])
spawner(at(OPEN + 6), 120, MISSILE)
spawn(at(OPEN + 10), TURNER, y=230, item=ARMOUR)
spawn(at(OPEN + 14), FANNER, y=300, speed=16, item=SHOT)

if os.environ.get('STAGE_LINT'):
    for m in MISFITS:
        print('no clear path: frame %d type %d at (%d, %d)' % m, file=sys.stderr)

s.boss(route.end_frame - 320)
s.main()
