#!/usr/bin/env python3
"""Stage 2: the shaft that scrolls downward. Tight and tactical: armed
galleries, then a long fall down a shaft lined with gun ledges, then the
dark lake cavern where the serpent waits (boss 3)."""
from stagekit import *

s = Stage(2, width=400, bands=5, about="""\
the shaft that scrolls downward: tight and tactical.  Armed galleries
lead sideways to a hole in the floor; the scroll turns down a long shaft
with ledges on both walls (guns on the right, launching pods on the left)
and fliers climbing up at the ship; at its foot the scroll turns sideways
again over a deep, dark lake with bobbing gun buoys, and the serpent
(boss 3) rises out of the water in the last cavern.  A little over three
minutes before the boss.""")

SHAFT = 140           # the view turns down when its left edge reaches this column
LAKE = 4              # the band of the lake
WALL = 3              # shaft walls, in columns
WAY0, WAY1 = SHAFT + WALL, SHAFT + SCREEN_COLS - WALL - 1   # the open columns of the shaft
SHORE = SHAFT + 20    # the lake band goes on from here
DOME = SHORE + 120    # the serpent's cavern

# ---------------------------------------------------------------- the galleries (band 0)
s.floor([
    (0, 2), (16, 3), (30, 4), (34, 3), (48, 4), (52, 5), (60, 4), (66, 3),
    (72, 2), (98, 3), (108, 4), (120, 3), (SHAFT, 3),
])
s.ceiling([
    (0, 2), (12, 3), (26, 4), (38, 5), (42, 4), (50, 4), (54, 5), (62, 4), (68, 3),
    (72, 2), (98, 3), (112, 4), (124, 3), (SHAFT, 3),
])
# stalactites and stalagmites; crystal where the galleries narrow
for row, col, w, h in [(3, 20, 1, 1), (4, 34, 2, 1), (2, 78, 2, 2), (2, 96, 1, 2), (3, 104, 2, 1),
                       (3, 130, 2, 1)]:
    s.block(row, col, w, h, GROUND)
for row, col, w, h in [(11, 8, 2, 2), (12, 86, 1, 1), (11, 134, 2, 1)]:
    s.block(row, col, w, h, GROUND)
s.block(4, 44, 2, 2, ROCK)
s.block(2, 84, 2, 2, ROCK)
s.block(11, 90, 2, 2, ROCK)

# ---------------------------------------------------------------- the lake (band 4)
s.floor([(SHAFT, 3), (SHORE + 4, 2), (SHORE + 10, 1), (SHORE + 16, 0)], band=LAKE)
s.ceiling([(SHAFT, 3), (SHORE + 20, 4), (SHORE + 44, 3), (SHORE + 70, 4), (SHORE + 96, 3),
           (SHORE + 122, 2), (DOME, 1)], band=LAKE)
# rocks standing out of the water
for col, h in [(SHORE + 30, 2), (SHORE + 58, 3), (SHORE + 86, 2), (SHORE + 114, 3)]:
    s.block(15 - h, col, 2, h, ROCK, band=LAKE)

# ---------------------------------------------------------------- the shaft
s.shaft(SHAFT, 0, LAKE, walls=(WALL, WALL))
# ledges jutting from the walls, left and right in turn (map rows: band b
# row r is 15*b + r); the right ones carry guns, two left ones pods
LEDGES = []   # (map row, first col, width, side)
for k, mrow in enumerate(range(19, 58, 5)):
    left = k % 2 == 0
    w = 4 + k % 3
    c0 = WAY0 if left else WAY1 - w + 1
    LEDGES.append((mrow, c0, w, 'left' if left else 'right'))
for mrow, c0, w, side in LEDGES:
    s.block(mrow % 15, c0, w, 1, GROUND, band=mrow // 15)
# crystal outcrops in the middle of the shaft, armed on top and below
OUTCROPS = [(28, WAY0 + 6), (38, WAY0 + 5), (48, WAY0 + 6)]
for mrow, c0 in OUTCROPS:
    s.block(mrow % 15, c0, 3, 1, ROCK, band=mrow // 15)


# ---------------------------------------------------------------- installations
spot = s.spot           # the level place for an installation nearest a column


# the galleries: a floor turret alone, then one under the ceiling, then both,
# a launching pod, walkers in the chamber, bursting turrets before the hole
for ch, col in [('A', 24), ('M', 30), ('A', 40), ('M', 48), ('K', 58), ('U', 64), ('M', 70),
                ('D', 76), ('P', 80), ('O', 88), ('A', 94), ('H', 99), ('B', 104), ('N', 110),
                ('I', 116), ('S', 119), ('A', 126), ('M', 133)]:
    s.place(ch, spot(ch, col))

# the shaft: guns on top of and under the right ledges, pods on the left ones
for k, (mrow, c0, w, side) in enumerate(LEDGES):
    band, row = mrow // 15, mrow % 15
    if side == 'right':
        top, under = [('A', 'O'), ('C', 'M'), ('J', 'S'), ('A', 'V')][(k // 2) % 4]
        s.place(top, c0 + 1, band=band, row=row - 2)
        s.place(under, c0 + 1, band=band, row=row + 1)
    elif k in (2, 6):
        s.place('K', c0 + 1, band=band, row=row - 2)
for k, (mrow, c0) in enumerate(OUTCROPS):
    band, row = mrow // 15, mrow % 15
    top, under = [('C', 'M'), ('A', 'U'), ('G', 'O')][k]
    s.place(top, c0, band=band, row=row - 2)
    s.place(under, c0, band=band, row=row + 1)

# the lake: turrets under the roof and on the rocks in the water
for ch, col in [('M', SHORE + 10), ('O', SHORE + 36), ('S', SHORE + 50), ('M', SHORE + 66),
                ('V', SHORE + 80), ('O', SHORE + 100)]:
    s.place(ch, spot(ch, col, LAKE), band=LAKE)
for col in (SHORE + 58, SHORE + 114):
    s.place('A', col, band=LAKE)

s.stop(DOME + 40, band=LAKE)

# ---------------------------------------------------------------- waves
SPAWNER, WEAVER, DART, LOOPER, GUNNER, ZIGZAG = 1, 7, 156, 180, 181, 182
FASTDART, DIVER, RINGER, FANNER, BACKFAN, GHOST = 184, 168, 169, 170, 171, 173
HOMER, DASHER, BUOY, GIANT = 159, 162, 193, 19
W_LEFT, W_UP = 144, 234      # weavers: start 36 degrees off the mean heading

# --- the galleries: one kind at a time, then in pairs
s.column(150, WEAVER, [200, 250], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(420, GUNNER, y=220, item=SHOT)
s.column(700, WEAVER, [160, 210, 260], every=12, angle=W_LEFT, items=[SHOT])
s.spawn(900, FANNER, y=180, speed=10, item=MISSILE)            # stops to fire a fan
s.stream(1150, DART, y=230, count=4, every=16, items=SHOT)
s.spawn(1350, SPAWNER, y=200, item=ARMOUR)
s.stream(1700, DART, y=200, count=3, every=16)                  # the narrows: no gunfire
s.column(1950, WEAVER, [180, 230], every=14, angle=W_LEFT, items=[SHOT])
s.spawn(2150, GUNNER, y=200, item=SHOT)
# the chamber: pause-shooters and a ring gunner
s.column(2400, FANNER, [120, 300], every=40, speed=10, items=[SHOT, MISSILE])
s.column(2600, WEAVER, [200, 250, 300], every=12, angle=W_LEFT)
s.spawn(2800, RINGER, y=210, speed=10, item=ARMOUR)
s.spawn(2950, LOOPER, y=150, item=SHOT)
s.spawn(2980, LOOPER, y=300)
s.column(3150, GHOST, [160], x=540, items=SHOT)                 # fades in, then rushes
s.stream(3300, DART, y=160, count=4, every=16, items=MISSILE)
s.spawn(3450, SPAWNER, y=280, item=SHOT)
s.column(3650, GHOST, [120, 300], x=540, every=30, items=[-1, ARMOUR])
s.spawn(3850, GUNNER, y=140, item=SHOT)
s.spawn(3880, GUNNER, y=300)
s.column(4100, WEAVER, [180, 230, 280], every=12, angle=W_LEFT, items=[SHOT])

# --- the shaft (4480..6400): the view falls; fliers climb at the ship from below
s.from_below(4560, DIVER, [420, 520], every=24, items=[-1, SHOT])
s.from_below(4750, ZIGZAG, [470], items=MISSILE)                # climbs in steps
s.from_below(4950, WEAVER, [300, 360, 420], every=12, angle=W_UP, items=SHOT)
s.spawn(5100, GUNNER, y=200, item=ARMOUR)
s.from_below(5250, DIVER, [380, 460, 540], every=20, items=[-1, SHOT, -1])
s.from_below(5450, ZIGZAG, [480], items=SHOT)
s.spawn(5600, HOMER, y=120, item=MISSILE)
s.from_below(5750, WEAVER, [320, 380, 440, 500], every=12, angle=W_UP, items=[-1, -1, -1, ARMOUR])
s.spawn(5900, GUNNER, y=300, item=SHOT)
s.column(5950, FANNER, [140, 320], every=40, speed=10, items=[-1, SHOT])
s.from_below(6050, DIVER, [420, 520], every=24, items=SHOT)
s.spawn(6150, SPAWNER, y=220, item=MISSILE)
s.from_below(6250, ZIGZAG, [440], items=SHOT)

# --- the lake (6400..): gun buoys bobbing on the water, fliers rising out of it
for k, f in enumerate(range(6500, 10900, 330)):
    s.spawn(f, BUOY, y=380 - 20 * (k % 3), item=[SHOT, -1, MISSILE, -1, ARMOUR, -1][k % 6])
s.column(6600, WEAVER, [150, 200, 250], every=12, angle=W_LEFT, items=SHOT)
s.from_below(6800, WEAVER, [360, 420, 480, 540], every=10, angle=W_UP, items=[-1, -1, -1, SHOT])
s.spawn(7000, LOOPER, y=130, item=MISSILE)
s.spawn(7030, LOOPER, y=260)
s.spawn(7200, DASHER, y=160, item=ARMOUR)                       # its drone dashes at the ship
s.from_below(7400, DIVER, [400, 500, 600], every=20, items=[-1, SHOT, -1])
s.stream(7600, FASTDART, y=150, count=3, every=20, items=SHOT)
s.spawn(7800, BACKFAN, y=200, speed=10, item=MISSILE)           # its shots start backwards
s.from_below(8000, WEAVER, [300, 360, 420, 480, 540], every=10, angle=W_UP, items=[-1, -1, SHOT])
s.spawn(8200, GIANT, y=190, item=ARMOUR)                       # a gunship crossing the lake
s.column(8400, WEAVER, [140, 190, 240], every=12, angle=W_LEFT, items=SHOT)
s.from_below(8600, DIVER, [380, 480, 580], every=20, items=[-1, BOMB, -1])
s.spawn(8800, DASHER, y=140, item=SHOT)
s.spawn(8830, DASHER, y=280)
s.spawn(9000, SPAWNER, y=180, item=MISSILE)
s.from_below(9200, ZIGZAG, [520], items=SHOT)
s.column(9400, FANNER, [130, 290], every=30, speed=10, items=[SHOT, ARMOUR])
s.from_below(9600, WEAVER, [320, 380, 440, 500, 560], every=10, angle=W_UP, items=[-1, -1, -1, -1, SHOT])
s.spawn(9800, LOOPER, y=120, item=SHOT)
s.spawn(9830, LOOPER, y=300, item=MISSILE)
s.stream(10000, FASTDART, y=230, count=3, every=20, items=ARMOUR)
s.spawn(10200, BACKFAN, y=160, speed=10, item=SHOT)
s.from_below(10400, DIVER, [420, 520], every=24, items=SHOT)
# a short calm in the serpent's cavern
s.column(10800, WEAVER, [200, 260], every=14, angle=W_LEFT, items=[SCORE])
s.spawn(11100, SPAWNER, y=150, item=SCORE)

# ---------------------------------------------------------------- the swarm
# Small flocks between the waves above, one every `every` frames, the kinds
# taken in turn (positions vary with the count).
def flock(kind, f, k):
    hi, lo = 110 + 30 * (k % 3), 260 + 30 * (k % 3)
    if kind == 'ahead':
        s.column(f, WEAVER, [hi, hi + 50] if k % 2 else [lo, lo + 50], every=12, angle=W_LEFT)
    elif kind == 'darts':
        s.stream(f, DART, y=hi + 40 if k % 2 else lo, count=3, every=16)
    elif kind == 'line':
        s.spawn(f, SPAWNER, y=hi + 30 if k % 2 else lo)
    elif kind == 'rise':
        s.from_below(f, WEAVER, [520 - 40 * (k % 3), 460 - 40 * (k % 3)], every=12, angle=W_UP)
    elif kind == 'divers':
        s.from_below(f, DIVER, [560 - 40 * (k % 3)])
    elif kind == 'gunner':
        s.spawn(f, GUNNER, y=hi if k % 2 else lo)
    elif kind == 'loop':
        s.spawn(f, LOOPER, y=hi if k % 2 else lo + 40)
    elif kind == 'pause':
        s.spawn(f, FANNER, y=hi if k % 2 else lo, speed=10)
    elif kind == 'zig':
        s.from_below(f, ZIGZAG, [560 - 40 * (k % 3)])
    elif kind == 'buoy':
        s.spawn(f, BUOY, y=370 - 20 * (k % 3))


def swarm(f0, f1, every, kinds):
    for k, f in enumerate(range(f0, f1, every)):
        flock(kinds[k % len(kinds)], f, k)


swarm(400, 1500, 160, ['ahead', 'line', 'darts', 'gunner'])
swarm(1500, 2200, 220, ['darts', 'line'])              # the narrows: nothing that shoots much
swarm(2250, 4400, 130, ['line', 'gunner', 'ahead', 'pause', 'loop', 'darts'])
swarm(4560, 6350, 100, ['rise', 'gunner', 'zig', 'divers', 'line'])
swarm(6500, 10550, 100, ['buoy', 'line', 'rise', 'gunner', 'divers', 'loop', 'pause', 'darts', 'buoy', 'zig'])
swarm(10600, 11300, 300, ['ahead', 'line'])

s.boss(11500)
s.main()
