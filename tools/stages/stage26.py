#!/usr/bin/env python3
"""Stage 26: the gauntlet at full speed."""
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
# Waves are laid through the passages: every enemy that flies a set path is
# fitted to the terrain as it scrolls by (see Flights in the kit).
fly = Flights(s, route)

# ---------------------------------------------------------------- waves
SPAWNER, WEAVER, FIGHTER, DEBRIS, ROCKET, BARGE = 1, 7, 9, 14, 15, 19
DART, RING_CARRIER, HOMING_CARRIER, DASH_CARRIER, SPINNER = 156, 157, 159, 162, 164
RINGER, FANNER, BACKSHOT, RAMMER, SWOOPER, TURNER, FAST = 169, 170, 171, 173, 180, 181, 184
W_LEFT = 144       # weavers swing 37 degrees about their mean heading

# --- the outskirts (speed 1, then 3): loose debris and the first fliers,
# one kind at a time
fly.stream(120, DEBRIS, 200, 3, 24, items=SHOT)
fly.spawner(300, 120, SHOT)
fly.column(430, DEBRIS, [90, 330, 250], every=14, items=[-1, -1, SHOT])
fly.column(520, WEAVER, [160, 210, 260], every=12, angle=W_LEFT, items=[-1, -1, MISSILE])
fly.stream(680, DART, 330, 3, 14, items=SHOT)
fly.spawner(820, 90, ARMOUR)
fly.column(900, DEBRIS, [140, 300], every=10)
fly.spawn(980, TURNER, y=230, item=SHOT)
fly.from_behind(1080, FIGHTER, [390], items=SHOT)        # the first one from behind, alone
fly.vee(1160, WEAVER, 220, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
fly.spawn(1220, ROCKET, y=110)                            # the first rocket, alone
fly.column(1260, DEBRIS, [60, 120, 180], every=8)
fly.stream(1320, DART, 330, 3, 12, items=MISSILE)
fly.from_behind(1390, FIGHTER, [330, 360, 390], every=14, items=[-1, -1, SHOT])
fly.column(1460, TURNER, [120, 330], every=20, items=[ARMOUR, -1])

# --- the first gauntlet (speed 5)
fly.spawn(1540, FAST, y=80, item=SHOT)                    # the first fast flier, alone
fly.stream(1600, DEBRIS, 230, 4, 10)
fly.spawn(1650, SWOOPER, y=50, item=SHOT)
# passage A: down the channel
fly.stream(1720, DART, fly.lane(1740), 4, 12, items=SHOT)
fly.column(1800, DEBRIS, [fly.lane(1820) - 50, fly.lane(1820), fly.lane(1820) + 50], every=10)
fly.from_behind(1860, FIGHTER, [fly.lane(1860, 40) - 30, fly.lane(1860, 40) + 30], every=16, items=[-1, MISSILE])
fly.stream(1920, DART, fly.lane(1940), 4, 12)
fly.column(1990, DEBRIS, [fly.lane(2000) - 60, fly.lane(2000), fly.lane(2000) + 60, fly.lane(2000) - 20], every=8,
       items=[-1, -1, -1, SHOT])
fly.column(2060, FAST, [100, 340], every=24, items=[ARMOUR, -1])
fly.spawner(2090, 380, SHOT)
# the first fork: a lane above and a lane below
fly.stream(2150, DART, fly.lane(2170, pick=-1), 3, 12)
fly.stream(2190, DART, fly.lane(2210, pick=1), 3, 12, items=SHOT)
fly.from_behind(2250, FIGHTER, [fly.lane(2250, 40, -1) - 15, fly.lane(2250, 40, -1) + 15], every=14)
fly.from_behind(2290, FIGHTER, [fly.lane(2290, 40, 1) - 15, fly.lane(2290, 40, 1) + 15], every=14, items=[-1, SHOT])
fly.column(2330, DEBRIS, [fly.lane(2340, pick=-1), fly.lane(2340, pick=1)] * 2, every=10)
fly.column(2400, SWOOPER, [50, 300], every=20, items=[MISSILE, -1])
fly.vee(2460, WEAVER, 230, 5, angle=W_LEFT, items=[-1, -1, -1, -1, ARMOUR])
fly.column(2500, ROCKET, [120, 330], every=24)
# passage B: the channel slides down
fly.stream(2570, DART, fly.lane(2590), 4, 12)
fly.from_behind(2640, FIGHTER, [fly.lane(2640, 40) - 20, fly.lane(2640, 40) + 20], every=16, items=[-1, SHOT])
fly.stream(2720, DEBRIS, fly.lane(2740), 5, 8)
fly.stream(2800, DART, fly.lane(2820), 4, 12, items=MISSILE)
fly.from_behind(2870, DART, [fly.lane(2870, 40) - 15, fly.lane(2870, 40) + 15], every=14)
# the slalom: guns on the ends of the pillars, rammers in the gaps
fly.column(2950, FAST, [200, 300], every=30)
fly.rammer(3060, 540, 100)
fly.rammer(3140, 540, 330)
fly.spawn(3200, TURNER, y=240, item=SHOT)
fly.rammer(3230, 520, 120)
fly.stream(3280, DEBRIS, 240, 4, 10, items=ARMOUR)
# passage C: two lanes either side of the bar
fly.stream(3360, DART, fly.lane(3380, pick=-1), 4, 12)
fly.stream(3400, DART, fly.lane(3420, pick=1), 4, 12, items=SHOT)
fly.from_behind(3480, FIGHTER, [fly.lane(3480, 40, -1) - 15, fly.lane(3480, 40, -1) + 15], every=14)
fly.from_behind(3520, FIGHTER, [fly.lane(3520, 40, 1) - 15, fly.lane(3520, 40, 1) + 15], every=14,
            items=[-1, MISSILE])
fly.column(3600, DEBRIS, [fly.lane(3610, pick=-1), fly.lane(3610, pick=1)] * 2, every=10)
fly.stream(3660, DART, fly.lane(3680, pick=-1), 3, 12, items=SHOT)
fly.stream(3700, DART, fly.lane(3720, pick=1), 3, 12)
# guns on the last rocks as the scroll slows
fly.column(3780, SWOOPER, [55, 290], every=20, items=[SHOT, -1])
fly.spawner(3850, 220, MISSILE)
fly.spawn(3950, TURNER, y=130, item=ARMOUR)

# --- a breather, then the hollow rock (speed 2)
fly.column(4150, WEAVER, [180, 240], every=14, angle=W_LEFT, items=[-1, SHOT])
fly.spawn(4300, TURNER, y=220, item=SCORE)
fly.spawn(4420, DASH_CARRIER, y=200, item=SHOT)          # a carrier alone
fly.column(4560, WEAVER, [150, 210, 270], every=12, angle=W_LEFT)
fly.spawner(4520, 290, SHOT)
fly.spawn(4650, RINGER, y=180, speed=12, item=MISSILE)
s.spawn(4700, 193, SCREEN_W, 150, 180, NO_ITEM, 0, note='a gun pod moored in the great bay')
fly.rammer(4760, 520, 150)
fly.rammer(4790, 500, 280)
fly.spawn(4850, HOMING_CARRIER, y=150, item=SHOT)
fly.from_behind(4940, FIGHTER, [200, 240, 280], every=12)
fly.spawn(5020, FANNER, y=200, speed=12, item=ARMOUR)
fly.spawner(5100, 150, SHOT)
fly.spawn(5200, RING_CARRIER, y=220, item=MISSILE)
fly.column(5280, DART, [140, 300], every=16)
fly.spawn(5350, BACKSHOT, y=170, speed=12, item=SHOT)
s.spawn(5380, 193, SCREEN_W, 260, 180, MISSILE, 0, note='and another')
fly.rammer(5440, 540, 120)
fly.rammer(5470, 520, 300)
fly.spawn(5520, DASH_CARRIER, y=250, item=ARMOUR)
fly.vee(5600, WEAVER, 220, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
fly.from_behind(5650, FIGHTER, [160, 190, 220], every=12)
fly.spawn(5700, RINGER, y=150, speed=14, item=SHOT)
fly.column(5780, TURNER, [130, 300], every=20, items=[-1, BOMB])

# --- out into the field again (speed 5, then 6)
fly.stream(5950, DEBRIS, 200, 4, 10)
fly.spawn(6000, FAST, y=100, item=SHOT)
fly.column(6080, SWOOPER, [50, 300], every=20)
fly.from_behind(6150, FIGHTER, [150, 180, 210], every=12, items=[-1, -1, MISSILE])
fly.stream(6300, DART, fly.lane(6320), 4, 10)
fly.stream(6420, DEBRIS, fly.lane(6440), 5, 8, items=SHOT)
fly.from_behind(6500, DART, [fly.lane(6500, 40) - 15, fly.lane(6500, 40) + 15], every=14)
fly.column(6580, FAST, [100, 340], every=20, items=[ARMOUR, -1])


# --- the long gauntlet (speed 6): a wave every `every` frames, the kinds
# taken in turn; every other wave's last enemy carries the next item.
def wave(kind, f, k, item):
    last = [NO_ITEM] * 6 + [item]
    side = -1 if k % 2 else 1
    if kind == 'darts':
        fly.stream(f, DART, fly.lane(f + 20, pick=side), 3, 10, items=item)
    elif kind == 'debris':
        y = fly.lane(f + 20)
        fly.column(f, DEBRIS, [y - 40, y + 40, y, y - 20], every=8, items=last[-4:])
    elif kind == 'barge':
        fly.spawn(f, BARGE, y=fly.lane(f + 60) - 28, item=item)
    elif kind == 'gunner':
        fly.spawn(f, (RINGER, FANNER, BACKSHOT)[k % 3], y=fly.lane(f + 40) - 32, speed=20, item=item)
    elif kind == 'behind':
        y = fly.lane(f, 40, side)
        fly.from_behind(f, FIGHTER, [y - 20, y + 20, y], every=12, items=last[-3:])
    elif kind == 'dartsback':
        y = fly.lane(f, 40, side)
        fly.from_behind(f, DART, [y - 15, y + 15], every=14, items=last[-2:])
    elif kind == 'fast':
        fly.column(f, FAST, [fly.lane(f + 10, pick=-1), fly.lane(f + 10, pick=1)], every=24, items=last[-2:])
    elif kind == 'swoop':
        fly.column(f, SWOOPER, [50, 300] if k % 2 else [300, 50], every=20, items=last[-2:])
    elif kind == 'rockets':
        fly.column(f, ROCKET, [fly.lane(f + 30, pick=-1) - 30, fly.lane(f + 30, pick=1) - 30],
                   every=24, items=last[-2:])
    elif kind == 'rammers':
        fly.rammer(f, 520, fly.lane(f, 540, -1) - 28)
        fly.rammer(f + 30, 480, fly.lane(f + 30, 500, 1) - 28)
    elif kind == 'spinner':
        fly.spawn(f, SPINNER, y=fly.lane(f + 20) - 24, item=item)
    elif kind == 'weavers':
        fly.vee(f, WEAVER, fly.lane(f + 20), 5, spread=30, angle=W_LEFT, items=[item])
    elif kind == 'turners':
        fly.column(f, TURNER, [fly.lane(f + 20, pick=-1), fly.lane(f + 20, pick=1)], every=20, items=last[-2:])
    elif kind == 'line':
        fly.spawner(f, fly.lane(f + 20, pick=side) - 16, item)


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
fly.column(11050, WEAVER, [180, 280], every=20, angle=W_LEFT, items=[SCORE, SHOT])
fly.spawner(11120, 120, MISSILE)
fly.spawn(11250, TURNER, y=230, item=ARMOUR)
fly.spawn(11330, FANNER, y=300, speed=16, item=SHOT)

fly.report()

s.boss(route.end_frame - 320)
s.main()
