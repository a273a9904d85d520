#!/usr/bin/env python3
"""Stage 1: the wide cavern. Open and fast: the scroll speeds up through a
huge cave under a roof of stalactites while flocks of fliers sweep in from
every side; the fan-launching mid-boss waits in the great vault; boss 2."""
from stagekit import *

s = Stage(1, width=840, about="""\
the wide cavern: open and fast.  The scroll speeds up through a huge
cave under a roof of stalactites while flocks of fliers sweep in from
every side (ahead, above, below and behind).  The fan-launching mid-boss
drifts through the great vault halfway; then the fastest run, past falling
mines and carriers, slows into the hall where the sweeping carrier (boss 2)
comes.  About three and a half minutes before the boss.""")


# ---------------------------------------------------------------- terrain
def spikes(base, tips):
    """A profile of per-column heights: `base` is a list of (col, height)
    steps, `tips` a list of (centre col, extra height, half width) spikes
    added on top, tapering evenly from the centre to their ends."""
    steps = sorted(base)
    prof = {}
    for i, (c, h) in enumerate(steps):
        end = steps[i + 1][0] if i + 1 < len(steps) else s.width
        for x in range(c, end):
            prof[x] = h
    for centre, extra, half in tips:
        for x in range(centre - half, centre + half + 1):
            if x in prof:
                prof[x] += int(extra * (1 - abs(x - centre) / (half + 1)) + 0.5)
    return sorted(prof.items())


def forest(c0, c1, gaps, extras, halves, shift=0):
    """Spikes from c0 to c1: spacing, extra height and half width cycle
    through the given lists."""
    out, c, k = [], c0, shift
    while c < c1:
        out.append((c, extras[k % len(extras)], halves[k % len(halves)]))
        c += gaps[k % len(gaps)]
        k += 1
    return out


# The roof: a thin vault with stalactites hanging from it; the great vault
# (VAULT..RUN2) and the carrier's hall at the end have a high, nearly flat roof.
RUN1, VAULT, RUN2, HALL = 40, 300, 372, 760
roof_base = [
    (0, 0), (6, 1), (12, 2), (60, 1), (110, 2), (170, 1), (230, 2), (296, 2),
    (378, 2), (470, 1), (540, 2), (620, 1), (680, 2), (760, 1),
]
roof_tips = (forest(18, 36, [14], [3], [2])
             + forest(RUN1 + 6, VAULT - 8, [13, 16, 12, 15, 14], [4, 3, 5, 3, 4, 5], [2, 1, 2, 2, 1])
             + [(322, 3, 1), (346, 3, 1)]
             + forest(RUN2 + 10, HALL - 14, [15, 13, 16, 14], [4, 2, 3, 4, 3], [2, 1, 2, 1, 2], shift=1)
             + [(HALL - 4, 2, 1)])
floor_base = [
    (0, 2), (24, 1), (52, 2), (96, 1), (150, 2), (200, 1), (250, 2), (296, 1),
    (378, 2), (430, 1), (500, 2), (560, 1), (640, 2), (700, 1), (HALL, 1),
]
floor_tips = (forest(RUN1 + 12, VAULT - 10, [31, 37, 29], [2, 3, 2], [2, 3])
              + forest(RUN2 + 20, HALL - 20, [33, 29, 37], [3, 2, 3], [3, 2], shift=1))
roof = dict(spikes(roof_base, roof_tips))
# floor humps give way under long stalactites
base = dict(spikes(floor_base, []))
floor = {c: min(h, max(base[c], 15 - 8 - roof[c])) for c, h in spikes(floor_base, floor_tips)}
s.ceiling(sorted(roof.items()))
s.floor(sorted(floor.items()))

# violet crystal at the tips of the long stalactites (the fast run keeps them short)
for col, extra, half in roof_tips:
    if extra >= 4 and s.underside(col) <= 5:
        s.block(s.underside(col), col, 1, 1, ROCK)
# crystal ledges on the vault's floor
s.block(12, 314, 5, 2, ROCK)
s.block(12, 352, 4, 2, ROCK)


def spot(ch, near):
    """Roofs of one row hide behind the score panel: ceiling guns hang from
    deeper ones."""
    return s.spot(ch, near, reach=8, shallow=(0, 1, 15))


# Installations: turrets under the roof and on the floor of the first run and
# the vault, a few in the fast run where the roof is flat between stalactites.
for ch, col in [('M', 22), ('A', 44), ('M', 54), ('C', 92), ('O', 118), ('A', 130), ('M', 150),
                ('H', 176), ('O', 238), ('A', 232), ('M', 256), ('G', 270),
                ('V', 318), ('J', 326), ('M', 338), ('A', 344), ('V', 360),
                ('O', 420), ('G', 470), ('M', 550), ('A', 566), ('O', 600), ('G', 660), ('M', 706)]:
    s.place(ch, spot(ch, col))

# ---------------------------------------------------------------- scroll
s.faster(RUN1 + 22)       # out of the cave mouth: speed 2
s.slower(VAULT + 4)       # into the great vault: speed 1 for the mid-boss
s.faster(RUN2 + 4)        # the fast run: speed 2 ...
s.faster(RUN2 + 30)       # ... and 3
s.slower(HALL - 30)       # the last stalactites: 2
s.slower(HALL + 10)       # the hall: 1
s.stop(HALL + 50)         # the carrier's hall: the view settles near column HALL + 30


# ---------------------------------------------------------------- waves
SPAWNER, WEAVER, FIGHTER, DART = 1, 7, 9, 156
LOOPER, GUNNER, ZIGZAG, FASTDART, DIVER = 180, 181, 182, 184, 168
RINGER, FANNER, MINE, GIANT = 169, 170, 164, 19
CARRIER, HOMER = 157, 159

# weavers turn 1.25 rad one way, then the other: start 36 degrees off the mean
W_LEFT, W_DOWN, W_UP, W_RIGHT = 144, 54, 234, 324

# --- the cave mouth: quiet, one kind at a time
s.column(120, WEAVER, [200, 260], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(330, SPAWNER, y=110, item=SHOT)
s.column(560, WEAVER, [300, 350, 400], every=12, angle=W_LEFT, items=[SHOT, -1, -1])
s.from_above(760, WEAVER, [420, 500, 580], every=10, angle=W_DOWN, items=[-1, -1, SHOT])
s.column(900, DART, [150, 210, 270], every=14)
s.from_below(1080, DIVER, [470, 560], every=24, items=[-1, MISSILE])
s.spawn(1200, SPAWNER, y=320, item=SHOT)

# --- the first run at speed 2: flocks from every side
s.from_above(1400, WEAVER, [360, 420, 480, 540], every=8, angle=W_DOWN, items=[-1, -1, -1, -1])
s.from_behind(1480, FIGHTER, [40, 60, 80], every=20, angle=8)       # the carrier's scouts overtake
s.column(1560, WEAVER, [140, 200, 260, 320], every=10, angle=W_LEFT, items=[-1, -1, -1, ARMOUR])
s.spawn(1700, LOOPER, y=300, item=SHOT)
s.spawn(1730, LOOPER, y=120)
s.from_below(1820, WEAVER, [380, 440, 500, 560], every=8, angle=W_UP, items=[-1, -1, -1, -1])
s.stream(1950, DART, y=230, count=4, every=14, items=SHOT)
s.spawn(2050, SPAWNER, x=600, y=-32, angle=125, item=MISSILE)        # a line diving from the roof
s.from_behind(2150, WEAVER, [400, 430, 400], every=12, angle=W_RIGHT, items=[-1, -1, SHOT])
s.column(2250, GUNNER, [100, 360], every=30, items=[SHOT, MISSILE])
s.from_above(2400, WEAVER, [300, 360, 420, 480, 540], every=8, angle=W_DOWN, items=[-1, -1, -1, -1, -1])
s.from_below(2480, DIVER, [420, 520, 600], every=20, items=[-1, SHOT, -1])
s.vee(2600, WEAVER, 220, count=5, angle=W_LEFT, items=[ARMOUR])
s.spawn(2720, LOOPER, y=80, item=SHOT)
s.spawn(2750, LOOPER, y=340)
s.from_behind(2800, FIGHTER, [420, 440, 400, 430], every=16, angle=352)
s.spawn(2880, SPAWNER, y=180, item=SHOT)
s.stream(3000, FASTDART, y=380, count=3, every=20, items=SHOT)
s.from_above(3100, WEAVER, [400, 460, 520, 580], every=8, angle=W_DOWN, items=[-1, MISSILE])
s.column(3200, WEAVER, [100, 150, 200, 250, 300], every=8, angle=W_LEFT, items=[-1, -1, -1])
s.spawn(3300, GIANT, y=200, item=ARMOUR)                             # a big slow gunship
s.from_below(3450, WEAVER, [300, 360, 420, 480], every=8, angle=W_UP, items=[-1, -1, -1, -1])
s.from_above(3560, WEAVER, [360, 420, 480, 540], every=8, angle=W_DOWN)
s.spawn(3700, LOOPER, y=130, item=SHOT)
s.spawn(3720, LOOPER, y=300, item=MISSILE)
s.from_behind(3800, WEAVER, [40, 70, 40], every=12, angle=W_RIGHT + 20, items=[-1, -1, SHOT])
s.stream(3900, DART, y=150, count=5, every=12, items=[-1, -1, -1, -1, -1])
s.from_below(4000, DIVER, [380, 480, 580], every=20, items=[-1, ARMOUR, -1])
s.spawn(4100, SPAWNER, x=560, y=480, angle=235, item=SHOT)          # a line rising from below
s.column(4200, GUNNER, [120, 300], every=20, items=[MISSILE, SHOT])
s.vee(4350, WEAVER, 260, count=5, angle=W_LEFT, items=[SHOT])

# --- a breather into the vault
s.column(4650, WEAVER, [160, 220], every=14, angle=W_LEFT)
s.spawn(4800, SPAWNER, y=300, item=SCORE)
s.from_above(5000, WEAVER, [480, 560], every=12, angle=W_DOWN, items=-1)
s.spawn(5200, GUNNER, y=150, item=ARMOUR)
s.from_below(5400, DIVER, [520], items=MISSILE)

# --- the great vault: the mid-boss, with small flocks around it
s.midboss(5750, 175)
s.from_behind(5900, FIGHTER, [30, 50], every=24, angle=6)
s.from_above(6150, WEAVER, [240, 300], every=12, angle=W_DOWN, items=SHOT)
s.from_below(6450, WEAVER, [200, 260], every=12, angle=W_UP, items=ARMOUR)
s.from_behind(6750, FIGHTER, [430, 410], every=24, angle=354)
s.from_above(7000, WEAVER, [260, 320], every=12, angle=W_DOWN, items=SHOT)
s.from_below(7250, DIVER, [560], items=SHOT)
s.column(7450, WEAVER, [180, 240, 300], every=12, angle=W_LEFT, items=[-1, BOMB])

# --- the fast run: the hardest stretch, at speed 3 from about 8100
s.spawn(7650, SPAWNER, y=100, item=SHOT)
s.from_above(7800, MINE, [520], angle=100, items=SHOT)                        # the first mine falls alone
s.from_above(7900, WEAVER, [380, 440, 500, 560], every=8, angle=W_DOWN, items=[-1, SHOT])
s.spawn(8050, CARRIER, y=240, item=MISSILE)
s.from_below(8200, WEAVER, [340, 400, 460, 520], every=8, angle=W_UP, items=[-1, -1, -1, -1])
s.from_above(8300, MINE, [400, 600], every=40, angle=100)
s.from_behind(8400, WEAVER, [60, 90, 60, 90], every=10, angle=W_RIGHT + 20, items=[-1, -1, -1, ARMOUR])
s.column(8500, RINGER, [110, 330], every=30, speed=12, items=[SHOT, SHOT])
s.stream(8650, FASTDART, y=260, count=3, every=18, items=MISSILE)
s.from_below(8800, ZIGZAG, [560], items=SHOT)                     # it climbs across in steps
s.from_above(8900, WEAVER, [300, 360, 420, 480, 540], every=8, angle=W_DOWN, items=[-1, -1, -1])
s.spawn(9000, HOMER, y=120, item=ARMOUR)
s.spawn(9100, LOOPER, y=330, item=SHOT)
s.spawn(9130, LOOPER, y=100)
s.from_above(9200, MINE, [360, 480, 600], every=30, angle=100)
s.from_below(9300, DIVER, [420, 520, 600], every=18, items=[-1, -1, -1])
s.spawn(9400, SPAWNER, x=600, y=-32, angle=125, item=MISSILE)
s.from_behind(9500, FIGHTER, [40, 60, 80, 100], every=14, angle=10)
s.column(9600, FANNER, [140, 300], every=40, speed=12, items=[SHOT, ARMOUR])
s.vee(9750, WEAVER, 240, count=7, angle=W_LEFT, items=[SHOT])
s.spawn(9900, GIANT, y=210, item=MISSILE)                            # the second gunship
s.from_above(10000, WEAVER, [420, 480, 540], every=8, angle=W_DOWN, items=-1)
s.from_below(10100, WEAVER, [420, 480, 540], every=8, angle=W_UP)
s.spawn(10250, CARRIER, y=100, item=SHOT)
s.spawn(10280, CARRIER, y=360, item=ARMOUR)
s.from_above(10400, MINE, [420, 540], every=30, angle=100)
s.from_behind(10500, WEAVER, [380, 410, 380, 410], every=10, angle=W_RIGHT - 20, items=[-1, -1, -1, -1])
s.stream(10600, DART, y=170, count=5, every=12, items=MISSILE)
s.from_below(10700, ZIGZAG, [520], items=ARMOUR)
s.spawn(10800, SPAWNER, x=560, y=480, angle=235, item=SHOT)
s.column(10900, RINGER, [90, 350], every=24, speed=12, items=[MISSILE, SHOT])
s.from_above(11000, WEAVER, [300, 360, 420, 480, 540], every=8, angle=W_DOWN, items=[-1, -1])
s.spawn(11150, HOMER, y=300, item=SHOT)
s.from_below(11250, DIVER, [380, 480, 580], every=18, items=[-1, ARMOUR, -1])
s.from_above(11350, MINE, [480, 600], every=30, angle=100)
s.stream(11450, FASTDART, y=120, count=3, every=18, items=-1)
s.column(11550, WEAVER, [100, 160, 220, 280, 340, 400], every=8, angle=W_LEFT, items=[-1, -1, -1, -1, -1, BOMB])

# --- the hall: a short calm before the carrier
s.from_behind(11900, FIGHTER, [60, 80, 100], every=20, angle=8)
s.spawn(12100, SPAWNER, y=200, item=SCORE)
s.column(12400, WEAVER, [150, 300], every=20, angle=W_LEFT, items=[-1, MISSILE])
s.spawn(12600, LOOPER, y=240, item=SCORE)

# ---------------------------------------------------------------- the swarm
# Between the set waves above, small flocks keep the cave alive: each
# stretch of the stage sends one every `every` frames, the patterns taken in
# turn from its list (positions vary with the count).
def flock(kind, f, k):
    hi, lo = 60 + 40 * (k % 3), 300 + 40 * (k % 3)
    if kind == 'ahead':
        s.column(f, WEAVER, [hi + 60, hi + 110, hi + 160] if k % 2 else [lo - 60, lo - 10, lo + 40],
                 every=10, angle=W_LEFT)
    elif kind == 'above':
        s.from_above(f, WEAVER, [560 - 40 * (k % 4) - 60 * i for i in range(3)], every=10, angle=W_DOWN)
    elif kind == 'below':
        s.from_below(f, WEAVER, [560 - 40 * (k % 4) - 60 * i for i in range(3)], every=10, angle=W_UP)
    elif kind == 'line':
        s.spawn(f, SPAWNER, y=hi if k % 2 else lo)
    elif kind == 'darts':
        s.stream(f, DART, y=hi + 40 if k % 2 else lo, count=3, every=14)
    elif kind == 'divers':
        s.from_below(f, DIVER, [600 - 50 * (k % 3), 500 - 50 * (k % 3)], every=20)
    elif kind == 'loop':
        s.spawn(f, LOOPER, y=hi + 20 if k % 2 else lo + 40)
    elif kind == 'scouts':
        s.from_behind(f, FIGHTER, [30, 50, 70] if k % 2 else [440, 420, 400], every=18,
                      angle=8 if k % 2 else 352)
    elif kind == 'gunner':
        s.spawn(f, GUNNER, y=hi + 30 if k % 2 else lo)
    elif kind == 'mine':
        s.from_above(f, MINE, [600 - 60 * (k % 3)], angle=100)
    elif kind == 'dive-line':
        s.spawn(f, SPAWNER, x=600, y=-32, angle=125) if k % 2 else s.spawn(f, SPAWNER, x=600, y=480, angle=235)


def swarm(f0, f1, every, kinds):
    for k, f in enumerate(range(f0, f1, every)):
        flock(kinds[k % len(kinds)], f, k)


swarm(420, 1300, 300, ['ahead', 'darts', 'above'])
swarm(1330, 4400, 170, ['above', 'line', 'below', 'loop', 'ahead', 'divers', 'scouts', 'darts', 'gunner',
                        'dive-line'])
swarm(5850, 7400, 280, ['above', 'line', 'below', 'scouts'])
swarm(7700, 11750, 100, ['above', 'mine', 'line', 'below', 'loop', 'ahead', 'divers', 'scouts', 'darts',
                         'gunner', 'dive-line', 'ahead'])
swarm(11800, 12800, 220, ['line', 'ahead', 'above', 'line'])

s.boss(13050)
s.main()
