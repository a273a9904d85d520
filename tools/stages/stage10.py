#!/usr/bin/env python3
"""Stage 10: the coast at full speed."""
from stagekit import *

# ---------------------------------------------------------------- the plan
# Two bands of open coast, scrolling right with nothing overhead. The scroll
# climbs to 4 along the first stretch of coast, eases to 1 over the headland
# and the bay where the fan launcher waits, then runs at 5, the fastest yet,
# along the long shore (on into band 1) and eases once more as the land ends
# at the cliffs; the warship comes over the open sea beyond.
HEADLAND = 366          # the floor climbs to the headland
CLIFF = HEADLAND + 31   # ... and drops into the bay
SHORE = CLIFF + 72      # the far shore of the bay
JUMP = 1000             # the long shore goes on in band 1
END_CLIFF = 300         # band 1: the land ends at the cliffs
STOP = END_CLIFF + 25   # band 1: the view settles just past them, over open sea
WIDTH = JUMP + 4

s = Stage(10, width=WIDTH, bands=2, about="""\
the coast at full speed: low over the open coast with nothing overhead,
the scroll climbing to the fastest yet.  Swooping fighters and flights
overtaking from behind harry the ship along the first stretch of shore;
the scroll eases over the headland into the bay, where the fan launcher
drifts among the sea stacks; then the long shore at full speed, fighters
from every side, gun bunkers flashing past, until the land ends at the
cliffs and the rushing warship comes in over the open sea (boss 11).""")

# ---------------------------------------------------------------- terrain
# The floor rises and falls a row at a time (never steeply at speed).
HEIGHTS = [2, 1, 2, 3, 2, 1, 2, 3, 2]
RUNS = [14, 12, 16, 10, 14, 18, 12, 14, 16, 12]


def shore(c0, c1, k=0):
    """Rolling ground from c0 to c1: heights 1..3 in runs of 10..18 columns."""
    out, c = [], c0
    while c < c1:
        out.append((c, HEIGHTS[k % len(HEIGHTS)]))
        c += RUNS[k % len(RUNS)]
        k += 1
    return out


s.floor([
    # the meadows and the first stretch of coast
    *shore(0, HEADLAND - 8),
    # the headland and its cliff
    (HEADLAND - 8, 2), *ramp(HEADLAND, HEADLAND + 10, 2, 5), (HEADLAND + 11, 5), (CLIFF - 6, 4),
    # the bay: open water to the bottom edge, three sea stacks
    (CLIFF, 0), (CLIFF + 15, 3), (CLIFF + 17, 0), (CLIFF + 39, 4), (CLIFF + 41, 0),
    (CLIFF + 57, 2), (CLIFF + 60, 0),
    # the far shore and the long shore
    *ramp(SHORE, SHORE + 4, 0, 2), *shore(SHORE + 5, JUMP + 1, 3),
])
# band 1 starts with a copy of the 22 columns before the jump
s.floor([*shore(22, END_CLIFF - 10, 5), (END_CLIFF - 10, 3), (END_CLIFF - 4, 4), (END_CLIFF, 0)],
        band=1)

# Grey boulders strewn on the meadows and the shore.
for col, w in [(40, 2), (76, 1), (126, 2), (178, 1), (232, 2), (286, 1), (330, 2),
               (SHORE + 22, 2), (560, 1), (630, 2), (700, 1), (770, 2), (840, 1), (910, 2), (970, 1)]:
    s.block(s.surface(col) - 1, col, w, 1, ROCK)
for col, w in [(70, 2), (120, 1), (170, 2), (222, 1)]:
    s.block(s.surface(col, 1) - 1, col, w, 1, ROCK, band=1)
# The watchtower on the headland, and the sea stacks' weathered tops.
s.block(s.surface(HEADLAND + 20) - 4, HEADLAND + 20, 2, 4, METAL)
for col in (CLIFF + 15, CLIFF + 39, CLIFF + 57):
    s.block(s.surface(col) - 1, col, 2, 1, ROCK)


# Gun bunkers: metal blocks two rows high dug into the shore, guns on their
# roofs: (first column, the guns on its left and right halves).
def bunker(col, guns, band=0):
    top = min(s.surface(c, band) for c in range(col, col + 7))
    low = max(s.surface(c, band) for c in range(col, col + 7))
    s.block(top - 2, col, 7, low - top + 2, METAL, band=band)
    for k, ch in enumerate(guns):
        if ch:
            s.place(ch, col + 4 * k, band=band)


for col, *guns in [(104, 'A', 'G'), (156, 'B', None), (210, 'J', 'A'), (262, 'A', 'C'),
                   (314, 'G', 'A'), (SHORE + 40, 'G', 'A'), (600, 'B', 'J'), (666, 'A', 'G'),
                   (736, 'C', 'A'), (806, 'G', 'B'), (876, 'A', 'J'), (946, 'B', 'A')]:
    bunker(col, guns)
for col, *guns in [(48, 'A', 'G'), (104, 'J', 'A'), (150, 'B', 'G'), (200, 'A', 'C')]:
    bunker(col, guns, band=1)


def spot(ch, near, band=0):
    """The column nearest `near` with level ground under the three columns
    of the installation's body."""
    for d in sorted(range(-8, 9), key=abs):
        c = near + d
        h = s.surface(c, band)
        if h < 15 and h == s.surface(c + 1, band) == s.surface(c + 2, band):
            return c
    raise StageError("no place for '%s' near column %d" % (ch, near))


# Walkers on the open meadow and the shore; guns on the headland.
for ch, col in [('I', 62), ('H', 138), ('I', 240), ('H', 290), ('A', HEADLAND + 13),
                ('G', HEADLAND + 24), ('H', 580), ('I', 646), ('H', 720), ('I', 790), ('H', 860),
                ('I', 930)]:
    s.place(ch, spot(ch, col))
for ch, col in [('I', 80), ('H', 180)]:
    s.place(ch, spot(ch, col, 1), band=1)

# ---------------------------------------------------------------- scroll
s.faster(30)                    # 2 off the meadow
s.faster(60)                    # 3 along the coast
s.faster(120)                   # 4
s.slower(HEADLAND - 8, times=3)  # 1 over the headland and the bay
s.faster(SHORE - 4, times=4)    # 5 along the long shore
s.next_band(JUMP)
s.slower(END_CLIFF - 18, band=1, times=4)    # 1 at the land's end
s.stop(STOP, band=1)            # open sea: the warship's arena

route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column of a band


# ---------------------------------------------------------------- waves
FLIER, SPAWNER, WEAVER, FIGHTER, ROCKET, BARGE = 0, 1, 7, 9, 15, 19
DART, SPINNER, DIVER, RINGER, FANNER = 156, 164, 168, 169, 170
SWOOPER, TURNER, FAST = 180, 181, 184
# weavers turn 1.25 rad one way, then the other: start 36 degrees off the mean
W_LEFT, W_DOWN, W_UP = 144, 114, 234     # W_DOWN slants down and to the left
# swooping fighters loop back toward the middle: high ones dive, low ones
# climb, and from these heights their loops stay clear of the ground
SWOOP_HIGH, SWOOP_LOW = [45, 50, 55], [270, 285, 300]


def sea(frame, n):
    """n x positions, right to left and 60 px apart, where enemies can rise
    out of the bay without coming up through a sea stack: the bottom rows
    under them stay open for the next 60 frames."""
    xs = []
    for x in range(600, 200, -10):
        if xs and xs[-1] - x < 60:
            continue
        ok = True
        for f in (frame, frame + 30, frame + 60):
            row, col, fx, _, _ = route.frames[f]
            for px in (x, x + 40):
                c = int((col * TILE + fx + px) // TILE)
                if any(s.solid(r, c) for r in range(9, 15)):
                    ok = False
        if ok:
            xs.append(x)
        if len(xs) == n:
            return xs
    raise StageError('no room in the bay at frame %d' % frame)


def overtake(frame, ys, every=14, items=None):
    """A flight of fighters overtaking from behind (they fly level at 2.6)."""
    s.from_behind(frame, FIGHTER, ys, x=-67, every=every, items=items)


def chase(frame, ys, every=20, items=None):
    """Fast fighters from behind, one aimed shot each as they pass."""
    s.from_behind(frame, FAST, ys, x=-83, every=every, items=items)


def rockets(frame, ys, every=30, items=None):
    """Rockets coming in from the right: they sink a little, then streak left."""
    s.column(frame, ROCKET, ys, x=SCREEN_W + 8, every=every, items=items)


# --- the meadows, speeding up: one kind at a time
s.column(100, WEAVER, [180, 240], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(280, SPAWNER, y=110, item=SHOT)
s.spawn(460, SWOOPER, y=50, item=SHOT, note='the first swooping fighter, alone')
s.stream(640, DART, y=320, count=3, every=14, items=SHOT)
s.column(780, WEAVER, [120, 170, 220], every=12, angle=W_LEFT, items=[-1, -1, MISSILE])
overtake(900, [60, 80, 100], items=[-1, -1, ARMOUR])
s.column(1050, SWOOPER, [45, 290], every=30, items=[-1, SHOT])
s.spawn(1200, TURNER, y=100, item=SHOT)
s.stream(1260, DART, y=300, count=3, every=14)
overtake(1350, [260, 280, 300])
s.vee(1450, WEAVER, 220, count=5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
s.spawn(1560, SPAWNER, y=330, item=MISSILE)

# --- the first stretch of coast at 4: the first peak
chase(1640, [50], items=SHOT)                       # the first fast fighter, high and alone
s.column(1720, SWOOPER, [45, 280, 55], every=16, items=[-1, SHOT, -1])
overtake(1820, [200, 230, 260], every=12)
s.spawn(1900, FANNER, y=130, speed=18, item=MISSILE)
s.stream(1960, DART, y=340, count=4, every=12)
s.from_above(2050, WEAVER, [420, 480, 540], every=10, angle=W_DOWN)
chase(2120, [320, 60], every=30, items=[SHOT, -1])
s.column(2200, SWOOPER, [60, 300], every=20)
s.column(2300, TURNER, [90, 300], every=20, items=[ARMOUR, -1])
rockets(2380, [90, 300])
s.vee(2450, WEAVER, 240, count=5, angle=W_LEFT)
overtake(2550, [100, 130, 160, 190], every=10, items=[-1, -1, -1, SHOT])
s.spawn(2620, RINGER, y=200, speed=18, item=SHOT)
s.column(2700, SWOOPER, [270, 50, 290], every=14)
s.stream(2800, FAST, y=110, count=3, every=20, items=MISSILE)
chase(2880, [300, 250], every=20)
s.spawn(2950, SPAWNER, x=600, y=-32, angle=125, item=MISSILE)
s.column(3050, WEAVER, [150, 200, 250, 300], every=8, angle=W_LEFT, items=[-1, -1, -1, ARMOUR])
s.column(3150, SWOOPER, [55, 280], every=20, items=[SHOT, -1])
s.stream(3200, DART, y=120, count=3, every=14)

# --- easing over the headland: a breather
s.column(3380, WEAVER, [150, 200], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(3560, TURNER, y=110, item=SCORE)
s.spawn(3720, SPAWNER, y=150, item=ARMOUR)
s.from_above(3900, WEAVER, [420, 480], every=12, angle=W_DOWN)
overtake(4050, [130, 150], every=16)

# --- the bay at 1: the fan launcher among the sea stacks, then flocks
# rising out of the sea and dropping from the sky
s.midboss(4300, 175)
s.from_above(4450, WEAVER, [300, 360], every=12, angle=W_DOWN, items=SHOT)
s.from_below(4700, DIVER, sea(4700, 2), every=30, items=[MISSILE, -1])   # out of the sea
overtake(4850, [60, 80], every=20)
s.from_below(5000, WEAVER, sea(5000, 3), every=10, angle=W_UP, items=[-1, -1, ARMOUR])
s.from_above(5120, SPINNER, [560], angle=100, items=SHOT)
s.from_below(5240, DIVER, sea(5240, 3), every=24)
s.from_above(5330, WEAVER, [420, 480, 540], every=10, angle=W_DOWN)
overtake(5420, [260, 280, 300], every=16)
s.column(5500, TURNER, [100, 300], every=30, items=[SHOT, -1])
s.from_below(5600, WEAVER, sea(5600, 4), every=8, angle=W_UP, items=[-1, -1, -1, SHOT])
s.from_above(5700, SPINNER, [600, 480], every=40, angle=100)
s.from_below(5800, DIVER, sea(5800, 2), every=24, items=[-1, MISSILE])
s.column(5880, SWOOPER, [50, 300], every=20, items=[-1, SHOT])
s.from_above(5980, WEAVER, [360, 420, 480, 540], every=8, angle=W_DOWN, items=[-1, -1, -1, ARMOUR])
overtake(6080, [200, 230, 260], every=12)
s.from_below(6160, DIVER, sea(6160, 3), every=20, items=[-1, SHOT, BOMB])
s.column(6250, WEAVER, [180, 240, 300], every=12, angle=W_LEFT)
s.spawn(6330, FANNER, y=140, speed=18, item=MISSILE)
s.column(6420, SWOOPER, [45, 290], every=20)
s.stream(6520, DART, y=260, count=4, every=12, items=SHOT)

# --- the long shore at 5: fighters from every side, the hardest stretch.
# A wave every `every` frames, the patterns taken in turn; the last enemy of
# every other wave carries the next item of the list.
def wave(kind, f, k, item):
    hi, lo = 60 + 30 * (k % 3), 220 + 30 * (k % 3)
    last = [-1, -1, -1, -1, -1, -1, item]
    if kind == 'swoop':
        s.column(f, SWOOPER, [SWOOP_HIGH[k % 3], SWOOP_LOW[k % 3], SWOOP_HIGH[(k + 1) % 3]], every=14,
                 items=last[-3:])
    elif kind == 'chase':
        chase(f, [hi, lo] if k % 2 else [lo, hi], every=24, items=last[-2:])
    elif kind == 'pack':
        chase(f, [hi + 40 * i for i in range(4)] if k % 2 else [lo - 40 * i for i in range(4)], every=12,
              items=last[-4:])
    elif kind == 'barge':
        s.spawn(f, BARGE, y=hi + 40 if k % 2 else lo - 30, item=item)
    elif kind == 'overtake':
        overtake(f, [hi + 30 * i for i in range(4)] if k % 2 else [lo - 30 * i for i in range(4)], every=10,
                 items=last[-4:])
    elif kind == 'fast':
        s.stream(f, FAST, y=hi + 30 if k % 2 else lo, count=3, every=16, items=item)
    elif kind == 'ringer':
        s.spawn(f, RINGER, y=hi + 40 if k % 2 else lo - 60, speed=20, item=item)
    elif kind == 'fanner':
        s.spawn(f, FANNER, y=hi + 30 if k % 2 else lo - 50, speed=22, item=item)
    elif kind == 'rockets':
        rockets(f, [hi, lo] if k % 2 else [lo, hi], every=24, items=last[-2:])
    elif kind == 'vee':
        s.vee(f, WEAVER, 195, count=7, spread=30, angle=W_LEFT, items=[item])
    elif kind == 'darts':
        s.stream(f, DART, y=lo if k % 2 else hi, count=4, every=12, x=-50, angle=0, items=item)
    elif kind == 'line':
        s.spawn(f, SPAWNER, x=600, y=-32, angle=125, item=item) if k % 2 else \
            s.spawn(f, SPAWNER, y=lo, angle=200, item=item)
    elif kind == 'turners':
        s.column(f, TURNER, [hi, lo], every=20, items=last[-2:])


ITEMS = [SHOT, -1, MISSILE, -1, SHOT, -1, ARMOUR, -1, SHOT, -1, SHOT, -1, MISSILE, -1, ARMOUR, -1]


def stretch(f0, f1, every, kinds, first=0):
    for k, f in enumerate(range(f0, f1, every)):
        wave(kinds[k % len(kinds)], f, k + first, ITEMS[(k + first) % len(ITEMS)])


# the first half, along band 0
stretch(6650, 9300, 75, ['swoop', 'chase', 'barge', 'overtake', 'fast', 'ringer', 'swoop', 'rockets',
                           'pack', 'vee', 'fanner', 'darts', 'swoop', 'line', 'chase', 'turners'])
# a short lull as the shore bends, then the hardest run into band 1
s.column(9380, WEAVER, [180, 240, 300], every=12, angle=W_LEFT, items=[-1, -1, BOMB])
s.spawn(9500, TURNER, y=120, item=SHOT)
s.spawn(9560, TURNER, y=320)
stretch(9700, 11500, 58, ['pack', 'swoop', 'barge', 'chase', 'fast', 'ringer', 'overtake', 'swoop',
                           'fanner', 'darts', 'chase', 'rockets', 'vee', 'pack', 'line', 'turners'],
        first=5)

# --- the land's end: a short calm before the warship
s.column(11620, WEAVER, [180, 300], every=20, angle=W_LEFT, items=[SCORE, SHOT])
s.spawn(11760, TURNER, y=230, item=ARMOUR)

# ---------------------------------------------------------------- the flocks
# Under the set waves small flocks keep the sky busy: each stretch sends one
# every `every` frames, the patterns taken in turn.
def flock(kind, f, k):
    hi, lo = 60 + 30 * (k % 3), 220 + 30 * (k % 3)
    if kind == 'line':
        s.spawn(f, SPAWNER, y=hi + 30 if k % 2 else lo)
    elif kind == 'ahead':
        s.column(f, WEAVER, [hi + 20, hi + 70, hi + 120] if k % 2 else [lo - 80, lo - 40, lo],
                 every=10, angle=W_LEFT)
    elif kind == 'above':
        s.from_above(f, WEAVER, [560 - 40 * (k % 4) - 60 * i for i in range(3)], every=10, angle=W_DOWN)
    elif kind == 'below':
        s.from_below(f, WEAVER, sea(f, 3), every=10, angle=W_UP)
    elif kind == 'gunner':
        s.spawn(f, RINGER if k % 2 else FANNER, y=hi + 40 if k % 2 else lo - 50, speed=16)
    elif kind == 'swoop':
        s.spawn(f, SWOOPER, y=SWOOP_HIGH[k % 3] if k % 2 else SWOOP_LOW[k % 3])


def flocks(f0, f1, every, kinds):
    for k, f in enumerate(range(f0, f1, every)):
        flock(kinds[k % len(kinds)], f, k)


flocks(560, 1600, 260, ['line', 'ahead'])
flocks(1680, 3260, 160, ['line', 'above', 'swoop', 'ahead', 'gunner'])
flocks(4600, 6600, 220, ['line', 'below', 'above'])
flocks(6700, 9300, 140, ['line', 'ahead', 'swoop', 'above', 'gunner', 'line', 'swoop'])
flocks(9700, 11500, 120, ['line', 'swoop', 'ahead', 'gunner', 'above', 'swoop'])

s.boss(route.end_frame - 250)
s.main()
