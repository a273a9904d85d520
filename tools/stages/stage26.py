#!/usr/bin/env python3
"""Stage 26: the gauntlet at full speed."""
import math
import os
import sys

from stagekit import *

# ---------------------------------------------------------------- the plan
# Two bands laid end to end (the view jumps seamlessly from the first to the
# second), scrolling right through the wreckage of a battle fought in the
# deep. The scroll runs faster than anywhere else in the game: 3 through the
# outskirts of the debris field, 5 through the first gauntlet, where
# islands of rock and wreck leave only narrow passages, down to 2 through a
# hollowed asteroid lined with guns (the set piece), then 6, the fastest of
# all, through the long gauntlet, until the field thins out and the
# rotating giant fades in over open space.
#
# Terrain is laid in "virtual" columns: v < JUMP is column v of band 0, and
# from the jump on column v - (JUMP - 21) of band 1.
JUMP = 1000              # the `%` in band 0
OFFSET = JUMP - 21       # band 1 column = v - OFFSET
ARENA = 1600             # the view settles with its left edge near here
STOP = ARENA + 20
WIDTH0 = JUMP + 2
WIDTH = max(WIDTH0, STOP - OFFSET + 4)

ABOUT = """\
the gauntlet at full speed: the fastest scroll of the game, through the
debris field of a battle fought in the deep.  The scroll runs at 3 through
the outskirts and at 5 through the first gauntlet, where islands of rock and
wreck leave only narrow passages: funnels, forks and a slalom, with loose
debris and darts rushing down them and fighters overtaking from behind.  It
slows to 2 through a hollowed asteroid whose walls are lined with guns and
pods, then runs at 6, the fastest of all, through the long gauntlet and the
graveyard of wrecks, until the field thins out and the rotating giant fades
in over open space (boss 27).  The last column: no mercy."""

# Target speed changes by the frame they should come in: (frame, change).
SPEED_TIMES = [
    (600, +2),               # 3: the outskirts
    (1500, +2),              # 5: the first gauntlet
    (4050, -3),              # 2: the hollow rock
    (6000, +3),              # 5: out of it
    (6600, +1),              # 6: the long gauntlet
    (11000, -5),             # 1: the field thins out
]


def speed_columns():
    """The virtual column at the view's left edge at each speed change."""
    speed = target = 1.0
    x, out, k = 0.0, [], 0
    for frame in range(20000):
        while k < len(SPEED_TIMES) and SPEED_TIMES[k][0] == frame:
            out.append((int(x // TILE), SPEED_TIMES[k][1]))
            target += SPEED_TIMES[k][1]
            k += 1
        if speed != target:
            speed += SPEED_STEP if target > speed else -SPEED_STEP
        x += speed
    return out


s = Stage(26, width=WIDTH, bands=2, about=ABOUT)


def where(v):
    """(band, column) of virtual column v."""
    return (0, v) if v <= JUMP else (1, v - OFFSET)


class Wobble:
    """A small fixed pseudo-random sequence: the field comes out the same on
    every run."""

    def __init__(self, seed):
        self.v = seed

    def __call__(self, n):
        self.v = (self.v * 1103515245 + 12345) % 2147483648
        return (self.v >> 16) % n


rnd = Wobble(2626)

# ---------------------------------------------------------------- terrain
# cells[(v, row)] = material; laid into the map at the end.
cells = {}


def put(v, row, mat=ROCK):
    if 0 <= row < BAND_ROWS and 0 <= v < STOP:
        cells[(v, row)] = mat


def clear(v, row):
    cells.pop((v, row), None)


def solid(v, row):
    return (v, row) in cells


def rect(v, row, w, h, mat=ROCK):
    for c in range(v, v + w):
        for r in range(row, row + h):
            put(c, r, mat)


def piece(v, row, w, h, mat=ROCK):
    """A loose piece of debris, its corners knocked off when it is big."""
    rect(v, row, w, h, mat)
    if w >= 3 and h >= 2:
        for c, r in ((v, row), (v + w - 1, row), (v, row + h - 1), (v + w - 1, row + h - 1)):
            if rnd(2):
                clear(c, r)


PIECES = []     # (v, row) of loose pieces flat enough to carry a gun


def scatter(v0, v1, gap, big=False, rows=(1, 13), mats=(ROCK, ROCK, ROCK, METAL)):
    """Loose debris from v0 to v1: a piece every `gap` columns or so, kept
    clear of other terrain by a column and two rows."""
    v = v0 + rnd(gap)
    while v < v1:
        w = 1 + rnd(4 if big else 3)
        h = 1 + rnd(2 if not big else 3)
        row = rows[0] + rnd(rows[1] - rows[0] - h + 2)
        mat = mats[rnd(len(mats))]
        free = all(not solid(c, r) for c in range(v - 1, v + w + 1) for r in range(row - 2, row + h + 2))
        if free and v + w < v1:
            piece(v, row, w, h, mat)
            if w >= 3 and h == 1:
                PIECES.append((v, row))
        v += max(2, gap - 1 + rnd(3))


def wall_top(v, row_to, mat):
    """Rock from the band's top (or a row or two below it) down to row_to-1."""
    for r in range(0, row_to):
        put(v, r, mat)


def wall_bottom(v, row_from, mat):
    for r in range(row_from + 1, BAND_ROWS):
        put(v, r, mat)


def passage(v0, v1, top, bottom, taper=8, mats=(ROCK,)):
    """A narrow passage from v0 to v1 between walls of packed islands: the
    open rows at column v are top(v)..bottom(v). Before and after it the
    walls shrink one row every two columns, a funnel that leads the ship in
    (and out) without a sheer face."""
    chunk_mat, chunk_end = mats[0], v0 - taper * 2
    dent_top = dent_bottom = 0
    for v in range(v0 - taper * 2, v1 + taper * 2):
        crack = False
        if v >= chunk_end:
            crack = v > v0 - taper * 2
            chunk_mat = mats[rnd(len(mats))]
            chunk_end = v + 4 + rnd(6)
            dent_top, dent_bottom = (0, 0, 1)[rnd(3)], (0, 0, 1)[rnd(3)]
        if v < v0:
            k = (v0 - v + 1) // 2
            t, b = top(v0) - k, bottom(v0) + k
        elif v >= v1:
            k = (v - v1 + 2) // 2
            t, b = top(v1 - 1) - k, bottom(v1 - 1) + k
        else:
            t, b = top(v), bottom(v)
        top_edge[v], bottom_edge[v] = t, b
        if t > 0:
            wall_top(v, t, chunk_mat)
            for r in range(dent_top if t >= 4 else 0):
                clear(v, r)
            if crack and t >= 4:        # two rocks side by side: a crack between them
                for r in range(0, t - 1):
                    clear(v, r)
        if b < BAND_ROWS - 1:
            wall_bottom(v, b, chunk_mat)
            for r in range(BAND_ROWS - (dent_bottom if b <= BAND_ROWS - 5 else 0), BAND_ROWS):
                clear(v, r)
            if crack and b <= BAND_ROWS - 5:
                for r in range(b + 2, BAND_ROWS):
                    clear(v, r)


top_edge, bottom_edge = {}, {}     # the open rows of the passages by column


def straight(row):
    return lambda v: row


def shifting(v0, v1, r0, r1):
    """A row that goes from r0 at v0 to r1 at v1 in even steps."""
    def f(v):
        if v <= v0:
            return r0
        if v >= v1:
            return r1
        return round(r0 + (r1 - r0) * (v - v0) / (v1 - v0))
    return f


def split(v0, v1, row, h, mat=ROCK, taper=True):
    """A big island in the middle of the way: the ship takes the way above
    or below it. Its ends are pointed so the fork comes gently."""
    for v in range(v0, v1):
        k = min(v - v0, v1 - 1 - v)
        cut = max(0, (h - 1) // 2 - k) if taper else 0
        for r in range(row + cut, row + h - cut):
            put(v, r, mat)


def slalom(v, upper, reach=8, mat=ROCK):
    """One pillar of the slalom, from the top down to row `reach` (upper) or
    from the bottom up to row 14 - reach: broad at its root, a flat end four
    columns wide with a gun on it. Returns the gun's place."""
    for r in range(0, reach + 1):
        c0, c1 = (v - 1, v + 5) if r <= reach - 3 else (v, v + 4)
        for c in range(c0, c1):
            put(c, r if upper else BAND_ROWS - 1 - r, mat)
    return ('M', v, reach + 1) if upper else ('A', v, BAND_ROWS - 1 - reach - 2)


# --- the outskirts (speed 1, then 3)
scatter(26, 60, 7)
scatter(60, 128, 5)
rect(72, 10, 6, 2)           # the first rock big enough to carry a gun
rect(96, 3, 5, 2)
rect(112, 9, 4, 1, METAL)

# --- the first gauntlet (speed 5)
passage(142, 172, straight(4), straight(10), mats=(ROCK, ROCK, METAL))       # passage A
scatter(190, 206, 5)
split(212, 236, 6, 4)                                                         # the first fork
scatter(246, 262, 5)
passage(276, 316, shifting(280, 310, 2, 7), shifting(280, 310, 8, 12))       # passage B
SLALOM_GUNS = []
for k, v in enumerate((338, 352, 366, 380)):                                  # the slalom
    SLALOM_GUNS.append(slalom(v, k % 2 == 0))
passage(402, 444, straight(2), straight(12), mats=(ROCK, METAL))              # passage C
split(410, 436, 7, 1, METAL, taper=False)                                     # ... and its bar
scatter(462, 486, 4)
rect(470, 9, 6, 2)
rect(480, 3, 5, 2)

# --- the hollow rock (speed 2): a great asteroid, tunnelled through by the
# miners' works (dark hull) with bays in roof and floor
ROCK0, ROCK1 = 520, 616
ROOF = [(0, 3), (14, 2), (24, 3), (40, 2), (56, 3), (72, 2), (84, 3)]     # (offset, depth)
FLOOR = [(0, 3), (10, 4), (22, 3), (36, 4), (50, 3), (66, 4), (80, 3)]    # (offset, height)


def profile(points, v):
    d = points[0][1]
    for off, h in points:
        if v - ROCK0 >= off:
            d = h
    return d


passage(ROCK0, ROCK1, lambda v: profile(ROOF, v), lambda v: BAND_ROWS - 1 - profile(FLOOR, v), taper=7)
for v in range(ROCK0, ROCK1):
    t, f = profile(ROOF, v), profile(FLOOR, v)
    for r in (t - 1, t - 2):
        put(v, r, GROUND)
    for r in (BAND_ROWS - f, BAND_ROWS - f + 1):
        put(v, r, GROUND)
rect(ROCK0 + 44, 7, 3, 1)        # a boulder adrift in the great bay

# --- out into the field again (speed 5, then 6)
scatter(630, 660, 5)
passage(668, 700, shifting(672, 696, 6, 3), shifting(672, 696, 12, 9))       # the field closes in
scatter(716, 760, 4, big=True)

# --- the long gauntlet (speed 6)
passage(776, 850, shifting(790, 836, 3, 7), shifting(790, 836, 9, 13),       # passage D
        mats=(ROCK, ROCK, METAL))
scatter(866, 890, 5)
split(898, 930, 5, 5)                                                         # the second fork
scatter(942, 1010, 5, mats=(METAL, METAL, GROUND, ROCK))                     # the graveyard of wrecks
scatter(1022, 1060, 5, big=True, mats=(METAL, GROUND, ROCK))
passage(1074, 1140, shifting(1084, 1130, 7, 2), shifting(1084, 1130, 12, 7)) # the eye of the needle
for k, v in enumerate((1162, 1180, 1198)):                                    # the second slalom
    SLALOM_GUNS.append(slalom(v, k % 2 == 1, reach=7))
scatter(1216, 1246, 4)
passage(1258, 1330, straight(2), straight(12), mats=(ROCK, METAL))            # passage E
split(1266, 1290, 6, 2, METAL)                                                # its two bars
split(1302, 1324, 6, 2, ROCK)
scatter(1346, 1380, 4, big=True)
passage(1392, 1450, shifting(1398, 1444, 3, 6), shifting(1398, 1444, 9, 12), # the last passage
        mats=(ROCK, METAL))
scatter(1466, 1530, 6)
scatter(1530, 1570, 9)

# ---------------------------------------------------------------- installations
GUNS = []     # (letter, v, row); row None: on a passage wall, found where it is level


def gun(ch, v, row):
    GUNS.append((ch, v, row))


for g in SLALOM_GUNS:
    gun(*g)
# the big rocks of the outskirts and at the end of the first gauntlet: on
# top of them or hanging under them
gun('A', 73, 8)
gun('M', 97, 5)
gun('A', 471, 7)
gun('M', 481, 5)
# the hollow rock: its roof and floor are lined with guns, crawlers and pods
for ch, off in [('M', 4), ('A', 8), ('K', 16), ('U', 18), ('J', 26), ('M', 30), ('P', 41),
                ('A', 38), ('N', 50), ('K', 54), ('G', 60), ('V', 58), ('A', 68), ('R', 73),
                ('M', 80), ('B', 84), ('M', 88)]:
    gun(ch, ROCK0 + off, None)


def body_open(v, row):
    return all(not solid(v + k, r) for k in range(3) for r in (row, row + 1))


def arm(v0, v1, every, floor='A', roof='M'):
    """Guns along the walls of a passage, every `every` columns, taking the
    lower and the upper wall in turn (where the wall is level under them)."""
    taken = {g[1] for g in GUNS}
    for k, v in enumerate(range(v0, v1, every)):
        ch = floor[k // 2 % len(floor)] if k % 2 == 0 else roof[k // 2 % len(roof)]
        edge = bottom_edge if INSTALLATIONS[ch][1] == 'floor' else top_edge
        for d in (0, 1, -1, 2, -2):
            c = v + d
            if edge.get(c) is None or not edge.get(c) == edge.get(c + 1) == edge.get(c + 2):
                continue
            row = edge[c] - 1 if INSTALLATIONS[ch][1] == 'floor' else edge[c]
            if body_open(c, row) and not any(abs(c - x) < 4 for x in taken):
                GUNS.append((ch, c, row))
                taken.add(c)
                break


def arm_pieces(v0, v1, letters, every=2):
    """Guns on every other flat piece of loose debris, standing on it or
    hanging under it."""
    n = 0
    for v, row in PIECES:
        if not v0 <= v < v1:
            continue
        n += 1
        if n % every:
            continue
        ch = letters[n // every % len(letters)]
        r = row - 2 if INSTALLATIONS[ch][1] == 'floor' else row + 1
        if 0 <= r and r + 1 < BAND_ROWS and body_open(v, r) and all(solid(v + k, row) for k in range(3)):
            GUNS.append((ch, v, r))


# the long gauntlet: guns flash past on the passage walls and the debris
arm(140, 176, 7)                     # passage A
arm(276, 320, 7, 'AJ', 'MO')         # passage B
arm(400, 446, 6)                     # passage C
arm(664, 704, 6, 'AG', 'MS')         # the field closing in
arm(770, 856, 6, 'AJA', 'MOM')       # passage D
arm(1070, 1144, 6, 'AGA', 'MSM')     # the eye of the needle
arm(1256, 1332, 6, 'AJ', 'MV')       # passage E
arm(1390, 1452, 6, 'AG', 'MO')       # the last passage
arm(ROCK0 + 2, ROCK1 - 2, 5, 'AJAB', 'MVMN')     # the hollow rock's works
arm_pieces(20, 500, 'AMCO')
arm_pieces(620, 1560, 'AMJVGS')

# ---------------------------------------------------------------- the scroll
for v, change in speed_columns():
    band, col = where(v + 21)
    if change > 0:
        s.faster(col, band=band, times=change)
    else:
        s.slower(col, band=band, times=-change)

# ---------------------------------------------------------------- laying it
for (v, row), mat in cells.items():
    band, col = where(v)
    if band == 0 or col > 21:
        s.block(row, col, 1, 1, mat, band=band)

for ch, v, row in GUNS:
    if JUMP - 24 <= v <= JUMP + 2:
        continue        # (nothing is placed where the view jumps)
    band, col = where(v)
    if row is None:     # on a passage wall, where it is level under the body
        edge = bottom_edge if INSTALLATIONS[ch][1] == 'floor' else top_edge
        for d in (0, 1, -1, 2, -2, 3, -3, 4, -4):
            if edge.get(v + d) == edge.get(v + d + 1) == edge.get(v + d + 2) is not None:
                v += d
                break
        else:
            raise StageError("no level place for '%s' near %d" % (ch, v))
        band, col = where(v)
        row = edge[v] - 1 if INSTALLATIONS[ch][1] == 'floor' else edge[v]
    s.place(ch, col, band=band, row=row)

s.next_band(JUMP)
band, col = where(STOP)
s.stop(col, band=band)

route = Route(s.grid())



def at(v):
    """The frame in which the view's left edge reaches virtual column v."""
    for f in range(len(route.frames)):
        row, c = route.view(f)
        if (row >= BAND_ROWS and c + OFFSET >= v) or (row < BAND_ROWS and c >= v):
            return f
    return len(route.frames) - 1


if os.environ.get('STAGE_TIMES'):
    for v in range(0, STOP, 20):
        print('v %4d  frame %5d' % (v, at(v)), file=sys.stderr)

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
          181: (7, 6, 29, 25), 182: (10, 6, 40, 6), 184: (32, 6, 18, 18)}
SIZE = {0: (32, 32), 7: (43, 24), 9: (67, 15), 14: (22, 12), 15: (48, 10), 19: (179, 55),
        156: (50, 30), 157: (46, 33), 159: (46, 33), 162: (46, 33), 164: (47, 47), 169: (58, 63),
        170: (58, 63), 171: (58, 63), 173: (58, 56), 180: (39, 39), 181: (50, 38), 182: (60, 17),
        184: (83, 31)}
SPEED = {0: 4.6, 7: 4.4, 9: 2.6, 14: 3.0, 156: 4.6, 164: 3.0, 180: 3.95, 181: 2.2, 184: 6.8, 19: 1.3}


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
SPAWNER, WEAVER, FIGHTER, DEBRIS, ROCKET, BARGE = 1, 7, 9, 14, 15, 19
DART, RING_CARRIER, HOMING_CARRIER, DASH_CARRIER, SPINNER = 156, 157, 159, 162, 164
RINGER, FANNER, BACKSHOT, RAMMER, SWOOPER, TURNER, FAST = 169, 170, 171, 173, 180, 181, 184
W_LEFT = 144       # weavers swing 37 degrees about their mean heading

# --- the outskirts (speed 1, then 3): loose debris and the first fliers,
# one kind at a time
stream(120, DEBRIS, 200, 3, 24, items=SHOT)
spawner(300, 120, SHOT)
column(430, DEBRIS, [90, 330, 250], every=14, items=[-1, -1, SHOT])
column(520, WEAVER, [160, 210, 260], every=12, angle=W_LEFT, items=[-1, -1, MISSILE])
stream(680, DART, 330, 3, 14, items=SHOT)
spawner(820, 90, ARMOUR)
column(900, DEBRIS, [140, 300], every=10)
spawn(980, TURNER, y=230, item=SHOT)
from_behind(1080, FIGHTER, [390], items=SHOT)        # the first one from behind, alone
vee(1160, WEAVER, 220, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
spawn(1220, ROCKET, y=110)                            # the first rocket, alone
column(1260, DEBRIS, [60, 120, 180], every=8)
stream(1320, DART, 330, 3, 12, items=MISSILE)
from_behind(1390, FIGHTER, [330, 360, 390], every=14, items=[-1, -1, SHOT])
column(1460, TURNER, [120, 330], every=20, items=[ARMOUR, -1])

# --- the first gauntlet (speed 5)
spawn(1540, FAST, y=80, item=SHOT)                    # the first fast flier, alone
stream(1600, DEBRIS, 230, 4, 10)
spawn(1650, SWOOPER, y=50, item=SHOT)
# passage A: down the channel
stream(1720, DART, lane(1740), 4, 12, items=SHOT)
column(1800, DEBRIS, [lane(1820) - 50, lane(1820), lane(1820) + 50], every=10)
from_behind(1860, FIGHTER, [lane(1860, 40) - 30, lane(1860, 40) + 30], every=16, items=[-1, MISSILE])
stream(1920, DART, lane(1940), 4, 12)
column(1990, DEBRIS, [lane(2000) - 60, lane(2000), lane(2000) + 60, lane(2000) - 20], every=8,
       items=[-1, -1, -1, SHOT])
column(2060, FAST, [100, 340], every=24, items=[ARMOUR, -1])
spawner(2090, 380, SHOT)
# the first fork: a lane above and a lane below
stream(2150, DART, lane(2170, pick=-1), 3, 12)
stream(2190, DART, lane(2210, pick=1), 3, 12, items=SHOT)
from_behind(2250, FIGHTER, [lane(2250, 40, -1) - 15, lane(2250, 40, -1) + 15], every=14)
from_behind(2290, FIGHTER, [lane(2290, 40, 1) - 15, lane(2290, 40, 1) + 15], every=14, items=[-1, SHOT])
column(2330, DEBRIS, [lane(2340, pick=-1), lane(2340, pick=1)] * 2, every=10)
column(2400, SWOOPER, [50, 300], every=20, items=[MISSILE, -1])
vee(2460, WEAVER, 230, 5, angle=W_LEFT, items=[-1, -1, -1, -1, ARMOUR])
column(2500, ROCKET, [120, 330], every=24)
# passage B: the channel slides down
stream(2570, DART, lane(2590), 4, 12)
from_behind(2640, FIGHTER, [lane(2640, 40) - 20, lane(2640, 40) + 20], every=16, items=[-1, SHOT])
stream(2720, DEBRIS, lane(2740), 5, 8)
stream(2800, DART, lane(2820), 4, 12, items=MISSILE)
from_behind(2870, DART, [lane(2870, 40) - 15, lane(2870, 40) + 15], every=14)
# the slalom: guns on the ends of the pillars, rammers in the gaps
column(2950, FAST, [200, 300], every=30)
rammer(3060, 540, 100)
rammer(3140, 540, 330)
spawn(3200, TURNER, y=240, item=SHOT)
rammer(3230, 520, 120)
stream(3280, DEBRIS, 240, 4, 10, items=ARMOUR)
# passage C: two lanes either side of the bar
stream(3360, DART, lane(3380, pick=-1), 4, 12)
stream(3400, DART, lane(3420, pick=1), 4, 12, items=SHOT)
from_behind(3480, FIGHTER, [lane(3480, 40, -1) - 15, lane(3480, 40, -1) + 15], every=14)
from_behind(3520, FIGHTER, [lane(3520, 40, 1) - 15, lane(3520, 40, 1) + 15], every=14,
            items=[-1, MISSILE])
column(3600, DEBRIS, [lane(3610, pick=-1), lane(3610, pick=1)] * 2, every=10)
stream(3660, DART, lane(3680, pick=-1), 3, 12, items=SHOT)
stream(3700, DART, lane(3720, pick=1), 3, 12)
# guns on the last rocks as the scroll slows
column(3780, SWOOPER, [55, 290], every=20, items=[SHOT, -1])
spawner(3850, 220, MISSILE)
spawn(3950, TURNER, y=130, item=ARMOUR)

# --- a breather, then the hollow rock (speed 2)
column(4150, WEAVER, [180, 240], every=14, angle=W_LEFT, items=[-1, SHOT])
spawn(4300, TURNER, y=220, item=SCORE)
spawn(4420, DASH_CARRIER, y=200, item=SHOT)          # a carrier alone
column(4560, WEAVER, [150, 210, 270], every=12, angle=W_LEFT)
spawner(4520, 290, SHOT)
spawn(4650, RINGER, y=180, speed=12, item=MISSILE)
s.spawn(4700, 193, SCREEN_W, 150, 180, NO_ITEM, 0, note='a gun pod moored in the great bay')
rammer(4760, 520, 150)
rammer(4790, 500, 280)
spawn(4850, HOMING_CARRIER, y=150, item=SHOT)
from_behind(4940, FIGHTER, [200, 240, 280], every=12)
spawn(5020, FANNER, y=200, speed=12, item=ARMOUR)
spawner(5100, 150, SHOT)
spawn(5200, RING_CARRIER, y=220, item=MISSILE)
column(5280, DART, [140, 300], every=16)
spawn(5350, BACKSHOT, y=170, speed=12, item=SHOT)
s.spawn(5380, 193, SCREEN_W, 260, 180, MISSILE, 0, note='and another')
rammer(5440, 540, 120)
rammer(5470, 520, 300)
spawn(5520, DASH_CARRIER, y=250, item=ARMOUR)
vee(5600, WEAVER, 220, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
from_behind(5650, FIGHTER, [160, 190, 220], every=12)
spawn(5700, RINGER, y=150, speed=14, item=SHOT)
column(5780, TURNER, [130, 300], every=20, items=[-1, BOMB])

# --- out into the field again (speed 5, then 6)
stream(5950, DEBRIS, 200, 4, 10)
spawn(6000, FAST, y=100, item=SHOT)
column(6080, SWOOPER, [50, 300], every=20)
from_behind(6150, FIGHTER, [150, 180, 210], every=12, items=[-1, -1, MISSILE])
stream(6300, DART, lane(6320), 4, 10)
stream(6420, DEBRIS, lane(6440), 5, 8, items=SHOT)
from_behind(6500, DART, [lane(6500, 40) - 15, lane(6500, 40) + 15], every=14)
column(6580, FAST, [100, 340], every=20, items=[ARMOUR, -1])


# --- the long gauntlet (speed 6): a wave every `every` frames, the kinds
# taken in turn; every other wave's last enemy carries the next item.
def wave(kind, f, k, item):
    last = [NO_ITEM] * 6 + [item]
    side = -1 if k % 2 else 1
    if kind == 'darts':
        stream(f, DART, lane(f + 20, pick=side), 3, 10, items=item)
    elif kind == 'debris':
        y = lane(f + 20)
        column(f, DEBRIS, [y - 40, y + 40, y, y - 20], every=8, items=last[-4:])
    elif kind == 'barge':
        spawn(f, BARGE, y=lane(f + 60) - 28, item=item)
    elif kind == 'gunner':
        spawn(f, (RINGER, FANNER, BACKSHOT)[k % 3], y=lane(f + 40) - 32, speed=20, item=item)
    elif kind == 'behind':
        y = lane(f, 40, side)
        from_behind(f, FIGHTER, [y - 20, y + 20, y], every=12, items=last[-3:])
    elif kind == 'dartsback':
        y = lane(f, 40, side)
        from_behind(f, DART, [y - 15, y + 15], every=14, items=last[-2:])
    elif kind == 'fast':
        column(f, FAST, [lane(f + 10, pick=-1), lane(f + 10, pick=1)], every=24, items=last[-2:])
    elif kind == 'swoop':
        column(f, SWOOPER, [50, 300] if k % 2 else [300, 50], every=20, items=last[-2:])
    elif kind == 'rockets':
        column(f, ROCKET, [lane(f + 30, pick=-1) - 30, lane(f + 30, pick=1) - 30], every=24, items=last[-2:])
    elif kind == 'rammers':
        rammer(f, 520, lane(f, 540, -1) - 28)
        rammer(f + 30, 480, lane(f + 30, 500, 1) - 28)
    elif kind == 'spinner':
        spawn(f, SPINNER, y=lane(f + 20) - 24, item=item)
    elif kind == 'weavers':
        vee(f, WEAVER, lane(f + 20), 5, spread=30, angle=W_LEFT, items=[item])
    elif kind == 'turners':
        column(f, TURNER, [lane(f + 20, pick=-1), lane(f + 20, pick=1)], every=20, items=last[-2:])
    elif kind == 'line':
        spawner(f, lane(f + 20, pick=side) - 16, item)


ITEMS = [SHOT, NO_ITEM, MISSILE, NO_ITEM, SHOT, NO_ITEM, ARMOUR, NO_ITEM, SHOT, NO_ITEM, SHOT, NO_ITEM]


def stretch(f0, f1, every, kinds, first=0):
    for k, f in enumerate(range(f0, f1, every)):
        wave(kinds[k % len(kinds)], f, k + first, ITEMS[(k + first) % len(ITEMS)])


stretch(6680, 7400, 60, ['darts', 'behind', 'line', 'debris', 'fast', 'dartsback', 'gunner',
                         'darts'])                                                          # passage D
stretch(7420, 7760, 56, ['darts', 'dartsback', 'line', 'behind', 'debris', 'fast'], 2)     # the fork
stretch(7780, 8420, 64, ['swoop', 'rammers', 'barge', 'weavers', 'spinner', 'fast', 'rockets',
                         'line', 'turners', 'rammers'], 4)                                   # the graveyard
stretch(8440, 8900, 56, ['darts', 'debris', 'behind', 'debris', 'dartsback', 'darts', 'debris',
                         'darts'], 6)                                                     # the needle
stretch(8920, 9300, 64, ['fast', 'rammers', 'spinner', 'rammers', 'fast', 'rammers'], 1)  # slalom
stretch(9320, 9460, 70, ['weavers', 'gunner'], 3)
stretch(9460, 9920, 54, ['darts', 'line', 'dartsback', 'debris', 'behind', 'darts', 'line',
                         'dartsback'], 5)                                                  # passage E
stretch(9940, 10160, 56, ['rammers', 'barge', 'line', 'fast'], 7)
stretch(10170, 10600, 54, ['darts', 'behind', 'line', 'debris', 'dartsback', 'darts', 'behind',
                           'line'], 9)                                                     # the last passage
stretch(10620, 10960, 70, ['swoop', 'gunner', 'weavers', 'turners', 'line'], 2)

# --- the field thins out: a short calm before the giant
column(11050, WEAVER, [180, 280], every=20, angle=W_LEFT, items=[SCORE, SHOT])
spawner(11120, 120, MISSILE)
spawn(11250, TURNER, y=230, item=ARMOUR)
spawn(11330, FANNER, y=300, speed=16, item=SHOT)

if os.environ.get('STAGE_LINT'):
    for m in MISFITS:
        print('no clear path: frame %d type %d at (%d, %d)' % m, file=sys.stderr)

s.boss(route.end_frame - 320)
s.main()
