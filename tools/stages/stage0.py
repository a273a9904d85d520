#!/usr/bin/env python3
"""Stage 0: the first flight. Over the plains, through a cave and the
narrowing fortress passage, out at speed into open sky where the spinning
gun waits, back over the land at speed and into boss 1's open sky."""
from stagekit import *

s = Stage(0, width=490, about="""\
the first flight: over the plains, through a cave and the narrowing
fortress passage, out at speed into open sky where the spinning gun
(the mid-boss) waits, back over the land at speed, then boss 1 (the
bouncing battleship) in open sky where the scroll ends.  Waves from
ahead, above, below and behind that overlap but never crowd; turrets and
walkers on the ground and under the roofs.  About three minutes and
twenty seconds before the boss; enough shot, missile and armour items
to reach the middle weapon levels.""")

# ---------------------------------------------------------------- terrain
CAVE, FORT, SKY, LAND, SHORE = 92, 142, 198, 318, 440   # where each stretch begins

s.floor([
    # the plains: rolling hills
    (0, 2), *ramp(24, 28, 2, 4), (29, 4), *ramp(36, 39, 4, 2), (40, 2), (46, 3), *ramp(54, 57, 3, 5),
    (58, 5), (64, 4), *ramp(70, 73, 4, 2), (74, 2), (80, 3), (86, 3),
    # the cave
    (CAVE, 3), (100, 4), (108, 3), (116, 2), (122, 3), (130, 4), (136, 3),
    # the fortress passage: the floor rises
    (FORT, 3), (150, 4), (160, 5), (170, 4), (178, 5), (188, 4),
    # the floor falls away into open sky
    *ramp(194, SKY, 4, 0),
    # the land again
    *ramp(LAND, LAND + 4, 0, 2), (LAND + 5, 2), (330, 3), *ramp(338, 341, 3, 5), (342, 5), (350, 4),
    (358, 3), (366, 2), (374, 3), *ramp(382, 385, 3, 5), (386, 5), (394, 4), (402, 3), (410, 2),
    (418, 3), (426, 2), *ramp(432, SHORE, 2, 0),
])
s.ceiling([
    (0, 0),
    # the cave roof comes down
    *ramp(CAVE - 4, CAVE, 0, 3), (CAVE + 1, 3), (100, 4), (108, 3), (116, 4), (124, 3), (132, 4),
    # the fortress roof: lower and lower
    (FORT, 4), (152, 5), (176, 4), (186, 4),
    *ramp(192, SKY, 4, 0),
])
s.material(METAL, FORT, SKY)
# floating rock in the open sky
for row, col, w, h in [(4, 214, 3, 1), (10, 226, 4, 2), (3, 246, 2, 1), (11, 262, 3, 1),
                       (5, 280, 3, 1), (10, 296, 2, 1)]:
    s.island(row, col, w, h)


spot = s.spot           # the level place for an installation nearest a column


# Installations: single turrets on the hills; the cave's roof guns and
# walkers; the fortress batteries above and below the passage; long guns and
# walkers on the land again. (A, M aimed turrets; I, U walkers firing
# straight up / down; H walker firing ahead; G long gun; B, N burst when hurt;
# J spray gun.)
for ch, col in [('A', 30), ('A', 58), ('I', 66), ('G', 84),
                ('M', 98), ('A', 102), ('U', 110), ('M', 118), ('H', 124), ('M', 133),
                ('M', 146), ('A', 150), ('B', 156), ('M', 160), ('N', 168), ('A', 172), ('M', 180),
                ('A', 184),
                # walkers keep the cave and the passage busy
                ('D', 104), ('P', 114), ('I', 128), ('T', 138),
                ('E', 154), ('U', 164), ('D', 176), ('P', 188),
                ('A', 332), ('G', 343), ('I', 352), ('B', 360), ('A', 376), ('J', 388), ('G', 396),
                ('I', 404), ('A', 420)]:
    s.place(ch, spot(ch, col))

# ---------------------------------------------------------------- scroll
s.faster(SKY + 6)        # out of the passage: speed 2
s.slower(SKY + 36)       # 1 again for the mid-boss
s.faster(LAND + 24)      # over the land again at 2
s.slower(SHORE - 12)     # 1 for the last stretch
s.stop(SHORE + 26)       # open sky: the view settles near column SHORE + 6

# The frame the view's left edge reaches a column, from the game's own scroll.
_route = Route(s.grid())


def at(col):
    for f, (row, c, fx, fy, d) in enumerate(_route.frames):
        if c >= col:
            return f
    raise StageError('the view never reaches column %d' % col)


# ---------------------------------------------------------------- waves
SPAWNER, WEAVER, FIGHTER, GUNSHIP = 1, 7, 9, 19
DART, CARRIER, DIVER, RINGER = 156, 157, 168, 169
LOOPER, SHOOTER, ZIGZAG, FAST = 180, 181, 182, 184
# weavers turn 1.25 rad one way, then the other: start 36 degrees off the mean
W_LEFT, W_DOWN, W_UP, W_RIGHT = 144, 54, 234, 324

# --- the plains: one kind at a time, then from above and behind
s.column(120, WEAVER, [200, 260], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(330, SPAWNER, y=120, item=SHOT)
s.column(560, WEAVER, [220, 265, 310], every=12, angle=W_LEFT, items=[SHOT, -1, -1])
s.spawn(700, SPAWNER, y=300, item=MISSILE)
s.from_above(900, WEAVER, [420, 500, 580], every=12, angle=W_DOWN, items=[-1, -1, -1])
s.column(1080, DART, [150, 210, 270], every=14, items=[-1, -1, SHOT])
s.spawn(1250, SHOOTER, y=260, item=ARMOUR)
s.column(1350, WEAVER, [120, 170, 220], every=12, angle=W_LEFT, items=[-1, -1, -1])
s.spawn(1480, SPAWNER, y=80, item=SHOT)
s.from_above(1600, WEAVER, [300, 370, 440, 510], every=10, angle=W_DOWN, items=[-1, -1, -1, MISSILE])
s.column(1700, FIGHTER, [250, 290], every=20)                         # fighters from ahead first ...
s.spawn(1820, SHOOTER, y=150, item=SHOT)
s.from_above(1900, WEAVER, [360, 440, 520], every=10, angle=W_DOWN)
s.from_behind(2000, FIGHTER, [48, 78], every=24, angle=4)              # ... then from behind, high
s.column(2060, WEAVER, [200, 245, 290], every=12, angle=W_LEFT, items=[-1, -1, ARMOUR])
s.spawn(2180, LOOPER, y=110, item=SHOT)
s.spawn(2210, LOOPER, y=300)
s.spawn(2250, SPAWNER, y=250, item=SHOT)

# --- the cave: all from ahead, the roof guns matter
CAVE_F = at(CAVE - 20)
s.column(CAVE_F + 60, WEAVER, [180, 230, 280], every=12, angle=W_LEFT, items=[-1, -1, SHOT])
s.spawn(CAVE_F + 200, SHOOTER, y=170, item=MISSILE)
s.spawn(CAVE_F + 230, SHOOTER, y=290)
s.stream(CAVE_F + 380, DART, y=240, count=4, every=14, items=SHOT)
s.spawn(CAVE_F + 520, SHOOTER, y=220, item=ARMOUR)
s.column(CAVE_F + 650, WEAVER, [160, 205, 250, 295], every=10, angle=W_LEFT, items=[-1, -1])
s.spawn(CAVE_F + 780, SPAWNER, y=220, item=SHOT)
s.column(CAVE_F + 900, WEAVER, [170, 300], every=14, angle=W_LEFT)
s.spawn(CAVE_F + 1000, SHOOTER, y=150, item=SHOT)
s.spawn(CAVE_F + 1030, SHOOTER, y=300, item=MISSILE)
s.column(CAVE_F + 1150, FAST, [200, 270], every=30, items=[SHOT, -1])
s.spawn(CAVE_F + 1300, SHOOTER, y=270)
s.stream(CAVE_F + 1420, DART, y=200, count=4, every=14, items=ARMOUR)

# --- the fortress passage: streams along the narrowing way, few shots
FORT_F = at(FORT - 20)
s.column(FORT_F + 40, WEAVER, [200, 250], every=12, angle=W_LEFT, items=[-1, SHOT])
s.stream(FORT_F + 200, DART, y=230, count=5, every=14, items=SHOT)
s.spawn(FORT_F + 360, SHOOTER, y=220, item=MISSILE)
s.spawn(FORT_F + 480, SPAWNER, y=230, item=SHOT)
s.column(FORT_F + 640, FIGHTER, [250])
s.stream(FORT_F + 700, DART, y=210, count=4, every=14, items=ARMOUR)
s.stream(FORT_F + 860, FAST, y=230, count=2, every=30, items=SHOT)
s.column(FORT_F + 1000, WEAVER, [190, 230, 270], every=12, angle=W_LEFT, items=[-1, -1, MISSILE])
s.spawn(FORT_F + 1150, SHOOTER, y=200)
s.stream(FORT_F + 1300, FAST, y=230, count=2, every=30, items=SHOT)
s.spawn(FORT_F + 1450, SPAWNER, y=240, item=ARMOUR)
s.column(FORT_F + 1600, SHOOTER, [190, 250], every=30, items=[-1, SHOT])
s.stream(FORT_F + 1760, DART, y=220, count=5, every=14)
s.column(FORT_F + 1900, WEAVER, [190, 230, 270], every=12, angle=W_LEFT)

# --- out into open sky at speed 2: the first peak, from every side; with
# no floor below, fliers rise out of the open sky beneath the ship
SKY_F = at(SKY - 6)
s.from_above(SKY_F + 0, WEAVER, [400, 470, 540, 610], every=8, angle=W_DOWN, items=[-1, -1, -1, SHOT])
s.from_below(SKY_F + 70, WEAVER, [400, 470, 540, 610], every=8, angle=W_UP, items=[-1, -1, -1, -1])
s.from_behind(SKY_F + 150, FIGHTER, [60, 90, 120], every=18, angle=6)
s.vee(SKY_F + 220, WEAVER, 230, count=5, angle=W_LEFT, items=[MISSILE])
s.from_below(SKY_F + 300, DIVER, [440, 540, 620], every=20, items=[-1, SHOT, -1])
s.from_above(SKY_F + 400, WEAVER, [360, 430, 500, 570], every=8, angle=W_DOWN, items=[-1, ARMOUR])
s.from_behind(SKY_F + 480, WEAVER, [400, 430, 400], every=12, angle=W_RIGHT, items=[-1, -1, -1])

# --- the mid-boss in open sky, with small flocks around it
MID_F = at(SKY + 26)
s.midboss(MID_F, 177)
s.from_above(MID_F + 300, WEAVER, [200, 260], every=12, angle=W_DOWN, items=SHOT)
s.from_below(MID_F + 560, WEAVER, [200, 260], every=12, angle=W_UP, items=ARMOUR)
s.from_behind(MID_F + 820, FIGHTER, [430, 410], every=24, angle=354)
s.from_above(MID_F + 1060, WEAVER, [240, 300], every=12, angle=W_DOWN, items=MISSILE)
s.from_below(MID_F + 1300, DIVER, [560], items=SHOT)

# --- the sky after it: carriers and gunners between the rocks
AFTER_F = MID_F + 1500
s.column(AFTER_F, WEAVER, [140, 190, 240], every=12, angle=W_LEFT, items=[-1, -1, -1])
s.spawn(AFTER_F + 60, GUNSHIP, y=300, item=SHOT)                        # a big slow gunship
s.spawn(AFTER_F + 150, CARRIER, y=230, item=BOMB)
s.from_above(AFTER_F + 300, WEAVER, [420, 480, 540], every=10, angle=W_DOWN)
s.spawn(AFTER_F + 420, RINGER, y=120, item=MISSILE, speed=10)
s.from_below(AFTER_F + 460, ZIGZAG, [560], items=SHOT)                # it climbs across in steps
s.from_below(AFTER_F + 540, WEAVER, [420, 480, 540], every=10, angle=W_UP, items=[-1, -1, -1])
s.spawn(AFTER_F + 660, SPAWNER, y=330, item=SHOT)
s.from_behind(AFTER_F + 780, FIGHTER, [40, 70, 100], every=16, angle=6)
s.column(AFTER_F + 880, SHOOTER, [150, 310], every=30, items=[ARMOUR, SHOT])
s.spawn(AFTER_F + 1000, GUNSHIP, y=260)                                  # the rocks' last guard
s.spawn(AFTER_F + 1300, CARRIER, y=140)

# --- over the land again at speed 2: the hardest stretch
LAND_F = at(LAND + 3)
s.column(LAND_F, FAST, [150, 300], every=24, items=[-1, SHOT])
s.column(LAND_F + 120, WEAVER, [100, 150, 200, 250], every=10, angle=W_LEFT, items=[-1, -1, -1, MISSILE])
s.from_above(LAND_F + 260, WEAVER, [380, 440, 500, 560], every=8, angle=W_DOWN, items=[-1, -1])
s.spawn(LAND_F + 360, GUNSHIP, y=120, item=ARMOUR)
s.from_behind(LAND_F + 460, WEAVER, [60, 90, 60], every=12, angle=W_RIGHT + 20, items=[-1, -1, SHOT])
s.spawn(LAND_F + 560, CARRIER, y=150, item=MISSILE)
s.column(LAND_F + 660, FAST, [100, 290], every=24, items=[-1, SHOT])
s.vee(LAND_F + 780, WEAVER, 200, count=5, angle=W_LEFT, items=[ARMOUR])
s.spawn(LAND_F + 900, RINGER, y=110, item=SHOT, speed=10)
s.from_above(LAND_F + 1000, WEAVER, [300, 360, 420, 480, 540], every=8, angle=W_DOWN, items=[-1, -1, MISSILE])
s.spawn(LAND_F + 1100, LOOPER, y=300, item=SHOT)
s.spawn(LAND_F + 1130, LOOPER, y=120)
s.column(LAND_F + 1240, SHOOTER, [140, 300], every=30, items=[-1, ARMOUR])
s.stream(LAND_F + 1340, DART, y=160, count=4, every=12, items=None)
s.from_behind(LAND_F + 1440, FIGHTER, [110, 140, 170], every=16, angle=356)
s.spawn(LAND_F + 1520, GUNSHIP, y=160, item=MISSILE)
s.from_above(LAND_F + 1640, WEAVER, [360, 420, 480, 540], every=8, angle=W_DOWN, items=[-1, -1, -1, SCORE])

# --- the last stretch at speed 1: a short calm before the warning
CALM_F = at(SHORE - 33)
s.column(CALM_F, WEAVER, [140, 200, 260, 320], every=12, angle=W_LEFT, items=[SHOT, -1, BOMB, -1])
s.spawn(CALM_F + 200, SPAWNER, y=160, item=SCORE)
s.from_above(CALM_F + 380, WEAVER, [460, 520], every=12, angle=W_DOWN)
s.spawn(CALM_F + 520, SHOOTER, y=260, item=ARMOUR)
s.spawn(CALM_F + 660, SPAWNER, y=300, item=SHOT)

# ---------------------------------------------------------------- the flocks
# Between the set waves small flocks keep the sky busy: each stretch sends
# one every `every` frames, the patterns taken in turn from its list.
def flock(kind, f, k, room):
    """One small flock of a kind, the k-th of its stretch, kept inside the
    open rows `room` (top and bottom y of the fliers' top-left corners)."""
    top, bottom = room
    hi, lo = top + 20 * (k % 3), bottom - 20 * (k % 3)
    if kind == 'ahead':
        s.column(f, WEAVER, [hi, hi + 50] if k % 2 else [lo - 50, lo], every=12, angle=W_LEFT)
    elif kind == 'above':
        s.from_above(f, WEAVER, [560 - 40 * (k % 4) - 60 * i for i in range(3)], every=10, angle=W_DOWN)
    elif kind == 'below':
        s.from_below(f, WEAVER, [560 - 40 * (k % 4) - 60 * i for i in range(3)], every=10, angle=W_UP)
    elif kind == 'darts':
        s.stream(f, DART, y=hi + 20 if k % 2 else lo - 20, count=3, every=14)
    elif kind == 'line':
        s.spawn(f, SPAWNER, y=hi if k % 2 else lo)
    elif kind == 'shooter':
        s.spawn(f, SHOOTER, y=hi + 30 if k % 2 else lo - 30)
    elif kind == 'behind':
        # fighters (met from behind over the plains) overtaking slowly along
        # the roof or the floor of the way
        s.from_behind(f, FIGHTER, [top + 8] * 3 if k % 2 else [bottom + 16] * 3, every=24)
    elif kind == 'looper':
        s.spawn(f, LOOPER, y=hi + 10 if k % 2 else lo - 10)


def swarm(f0, f1, every, kinds, room=(90, 270)):
    for k, f in enumerate(range(f0, f1, every)):
        flock(kinds[k % len(kinds)], f, k, room)


OPEN_SKY, CAVE_ROOM, PASSAGE = (80, 370), (150, 300), (180, 270)
swarm(220, CAVE_F - 60, 150, ['ahead', 'above', 'darts', 'line'])
swarm(CAVE_F + 100, FORT_F - 40, 60, ['behind', 'ahead', 'looper', 'behind', 'darts', 'shooter'], CAVE_ROOM)
swarm(FORT_F + 100, SKY_F - 60, 60, ['behind', 'darts', 'ahead', 'behind', 'looper', 'shooter'], PASSAGE)
swarm(MID_F + 160, AFTER_F, 140, ['above', 'below', 'line'], OPEN_SKY)
swarm(AFTER_F + 80, at(LAND - 24), 110, ['below', 'ahead', 'above'], OPEN_SKY)
swarm(at(LAND - 24) + 120, LAND_F - 40, 100, ['above', 'below', 'ahead'], OPEN_SKY)
swarm(LAND_F + 60, CALM_F - 100, 110, ['ahead', 'above', 'behind', 'darts', 'line'])
swarm(CALM_F + 100, CALM_F + 760, 180, ['ahead', 'darts'])

s.boss(CALM_F + 1000)
s.main()
