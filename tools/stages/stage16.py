#!/usr/bin/env python3
"""Stage 16: the sky fortress."""

from stagekit import *

# ---------------------------------------------------------------- the plan
# One band, scrolling right at the slowest speed the whole way: a tactical
# stage. Small metal outposts in open sky, then the field of gun platforms
# (guns on top, guns hanging beneath, pods moored between them), open sky
# where the spinning gun wanders, the fortress itself (a metal hull from the
# top of the screen to the bottom with one passage through it: a corridor, a
# hall, a climb and a drop), its outer batteries, and open sky again, open
# below as well, where the charging carrier rises (boss 17).
OUTPOSTS = 24           # first map column of the outposts
FIELD = 56              # ... of the platform field
SKY = 148               # ... of the open sky of the spinning gun
FORT = SKY + 44         # ... of the fortress's near wall
FORT_END = FORT + 72    # ... just past its far wall
BATTERY = FORT_END + 6  # ... of the outer batteries
CALM = BATTERY + 68     # ... of the last open sky
STOP = CALM + 44        # the view settles with its left edge near CALM + 24
WIDTH = STOP + 4

s = Stage(16, width=WIDTH, about="""\
the sky fortress: metal platforms float in the open sky with guns on top
and guns hanging beneath, gun pods moored between them and carriers
working the lanes.  The scroll goes slowly the whole way: every platform
is a fight.  The spinning gun wanders the open sky before the fortress;
the fortress itself fills the sky from top to bottom, and its one passage
leads through a corridor, a hall, a climb and a drop.  Past its outer
batteries the sky opens, below as well, and the charging carrier rises
from beneath (boss 17).""")


# ---------------------------------------------------------------- platforms
def gun(ch, row, col):
    """An installation at a row of the band."""
    s.place(ch, col, row=row)


def platform(row, col, w, h=2, top=(), under=(), tower=None):
    """A metal platform: rows row..row+h-1, columns col..col+w-1; guns on
    top and hanging beneath at the given column offsets; a tower (offset,
    width, height) standing on it."""
    s.block(row, col, w, h, METAL)
    if tower:
        off, tw, th = tower
        s.block(row - th, col + off, tw, th, METAL)
    for ch, off in top:
        gun(ch, row - (1 if ch == 'L' else 2), col + off)
    for ch, off in under:
        gun(ch, row + h, col + off)


# Outposts: lone small platforms, one gun each.
platform(9, OUTPOSTS + 10, 5, top=[('A', 1)])
platform(4, OUTPOSTS + 22, 5, under=[('M', 1)])
platform(11, OUTPOSTS + 27, 6, top=[('A', 2)])
platform(3, OUTPOSTS + 32, 6, under=[('M', 2)])
# clouds drifting past
for row, col, w in [(6, 8, 3), (12, 20, 2), (2, 44, 2), (7, 50, 3), (12, 58, 3)]:
    s.island(row, col, w, 1, ROCK)

# The platform field: (top row, first column, width, height, guns on top,
# guns beneath, tower).
FIELD_PLATFORMS = [
    (10, 0, 10, 2, [('A', 1), ('C', 6)], [], None),
    (3, 8, 8, 2, [], [('M', 1), ('O', 5)], None),
    (7, 20, 12, 2, [('D', 1), ('A', 8)], [('N', 4)], None),
    (11, 34, 8, 2, [('G', 3)], [], (0, 2, 1)),
    (3, 38, 10, 2, [], [('S', 1), ('M', 6)], None),
    (8, 52, 7, 2, [('B', 2)], [('U', 2)], None),
    (11, 62, 12, 2, [('E', 3), ('A', 8)], [], (0, 2, 1)),
    (2, 64, 8, 2, [], [('P', 1)], None),
    (6, 76, 9, 2, [('J', 3)], [('M', 1), ('M', 5)], None),
    (11, 88, 8, 2, [('K', 2)], [], None),
    (3, 90, 6, 2, [], [('V', 2)], None),
]
for row, off, w, h, top, under, tower in FIELD_PLATFORMS:
    platform(row, FIELD + off, w, h, top, under, tower)
for row, col, w in [(5, FIELD + 33, 2), (13, FIELD + 48, 3), (1, FIELD + 78, 3)]:
    s.island(row, col, w, 1, ROCK)

# The open sky of the spinning gun: only clouds.
for row, col, w in [(2, SKY + 8, 3), (12, SKY + 20, 2), (1, SKY + 34, 3), (13, SKY + 44, 3)]:
    s.island(row, col, w, 1, ROCK)

# ---------------------------------------------------------------- the fortress
# Its hull fills the band; the passage is cut by a roof and a floor profile
# (depth and height in rows) over the fortress's columns.
ROOF = [
    (FORT, 5),                                           # the corridor
    (FORT + 17, 3),                                      # the hall
    (FORT + 36, 2),                                      # the climb
    (FORT + 50, 3), (FORT + 51, 4), (FORT + 52, 5),      # the drop and the way out
    (FORT_END, 0),
]
FLOOR = [
    (FORT, 4),                                           # the corridor
    (FORT + 17, 2),                                      # the hall
    *ramp(FORT + 34, FORT + 39, 2, 7), (FORT + 40, 7),   # the climb
    (FORT + 50, 6), (FORT + 51, 5), (FORT + 52, 4),      # the drop and the way out
    (FORT_END, 0),
]
s.ceiling(ROOF, mat=METAL)
s.floor(FLOOR, mat=METAL)

# guns in the passage: never two facing each other in one column
for ch, col in [('M', FORT + 4), ('A', FORT + 9), ('N', FORT + 20), ('B', FORT + 24), ('O', FORT + 28),
                ('A', FORT + 31), ('H', FORT + 41), ('U', FORT + 46), ('A', FORT + 56), ('S', FORT + 61),
                ('A', FORT + 66)]:
    s.place(ch, col)

# ---------------------------------------------------------------- the outer batteries
BATTERY_PLATFORMS = [
    (9, 2, 10, 2, [('A', 1), ('J', 6)], [('M', 3)], None),
    (3, 12, 9, 2, [], [('O', 1), ('M', 5)], None),
    (10, 22, 12, 2, [('F', 1), ('G', 8)], [], (5, 2, 1)),
    (2, 34, 10, 3, [], [('T', 1), ('N', 6)], None),
    (7, 42, 8, 2, [('C', 2)], [('M', 1), ('S', 5)], None),
    (12, 50, 10, 2, [('H', 1), ('A', 7)], [], None),
    (3, 56, 8, 2, [], [('R', 1)], None),
    (11, 60, 8, 2, [('K', 2)], [], None),
    (2, 66, 6, 2, [], [('M', 2)], None),
]
for row, off, w, h, top, under, tower in BATTERY_PLATFORMS:
    platform(row, BATTERY + off, w, h, top, under, tower)

# the last open sky: a few clouds far from the arena
for row, col, w in [(12, CALM - 4, 2), (3, CALM + 6, 3)]:
    s.island(row, col, w, 1, ROCK)

# ---------------------------------------------------------------- the scroll
s.stop(STOP)
route = Route(s.grid())

at = route.first_at    # the first frame the view's left edge stands at a column


# ---------------------------------------------------------------- lanes
GRID = s.grid()


def solid(row, col):
    return 0 <= row < BAND_ROWS and 0 <= col < WIDTH and GRID[row][col].islower()


def lane_y(frame, want, depth=22, height=40):
    """A height near `want` (screen y) that is open sky from the right edge
    `depth` columns inwards at this frame: a flier coming in level there
    meets no platform. Falls back to `want`."""
    left = route.view(min(frame, len(route.frames) - 1))[1]
    rows = []
    for r in range(BAND_ROWS):
        if all(not solid(rr, c) for rr in (r, r + (height - 1) // 32)
               for c in range(left + SCREEN_COLS - depth, left + SCREEN_COLS + 2)):
            rows.append(r)
    if not rows:
        return want
    best = min(rows, key=lambda r: abs(32 * r + 4 - want))
    return 32 * best + 4


def open_y(frame, x, want, height=56):
    """A height near `want` where a box `height` tall at screen x (and the
    two columns right of it) is open sky at this frame."""
    left = route.view(min(frame, len(route.frames) - 1))[1]
    col = left + x // 32
    rows = [r for r in range(BAND_ROWS)
            if all(not solid(rr, c) for rr in range(r, r + (height + 31) // 32) for c in range(col, col + 3))]
    if not rows:
        return want
    return 32 * min(rows, key=lambda r: abs(32 * r - want)) + 2


def moor_y(frame, want):
    """A height near `want` for a gun pod moored in the column coming in at
    the right edge: open sky two rows around it."""
    left = route.view(min(frame, len(route.frames) - 1))[1]
    col = left + SCREEN_COLS
    rows = [r for r in range(1, BAND_ROWS - 2)
            if all(not solid(rr, c) for rr in range(r - 1, r + 3) for c in (col - 1, col, col + 1, col + 2))]
    if not rows:
        return want
    return 32 * min(rows, key=lambda r: abs(32 * r - want)) + 2


# ---------------------------------------------------------------- waves
FLIER, LINE, WEAVER, ROCKET, BARGE = 0, 1, 7, 15, 19
DART, BURSTER, HOMER, DASHER = 156, 157, 159, 162
DIVER, RINGER, FANNER, BACKFIRE, GHOST = 168, 169, 170, 171, 173
SWOOPER, TURNER, FAST, POD = 180, 181, 184, 193
W_LEFT, W_DOWN, W_UP = 144, 64, 214

F_FIELD, F_SKY, F_FORT, F_BATTERY, F_CALM = at(FIELD - 10), at(SKY - 4), at(FORT - 20), at(BATTERY), \
    at(CALM)


# ---- keeping the flight paths off the platforms: a formation is moved up
# or down (or sideways, for those from below) to where its members meet the
# least metal in their first seconds
SIZE = {FLIER: (32, 32), WEAVER: (43, 24), ROCKET: (48, 10), BARGE: (179, 55), DART: (50, 30),
        BURSTER: (46, 33), HOMER: (46, 33), DASHER: (46, 33), DIVER: (75, 33), RINGER: (58, 63),
        FANNER: (58, 63), BACKFIRE: (58, 63), GHOST: (58, 56), SWOOPER: (39, 39), TURNER: (50, 38),
        FAST: (83, 31), POD: (44, 43)}
PACE = {FLIER: 3, WEAVER: 4.4, ROCKET: 0, BARGE: 1.3, DART: 4.6, BURSTER: 1.5, HOMER: 1.5, DASHER: 1.5,
        DIVER: 9, SWOOPER: 3.95, TURNER: 2.2, FAST: 6.8, GHOST: 0, POD: 0}
straights = Straights(s, route, SIZE, PACE, carried=POD, step=8)
settle = straights.settle


def moored(frame, want, item=NO_ITEM):
    """A gun pod moored in the sky, coming in with the platforms."""
    s.spawn(frame, POD, x=SCREEN_W + 8, y=moor_y(frame, want), item=item)


def wave(kind, f, k, item):
    """One formation of a kind in the lanes between the platforms; k varies
    it, the last enemy carries the item."""
    hi, lo, mid = 70 + 30 * (k % 3), 330 - 30 * (k % 3), 190 + 30 * (k % 3)
    if kind == 'burster':
        s.spawn(f, BURSTER, y=lane_y(f, mid), item=item)
    elif kind == 'homer':
        s.spawn(f, HOMER, y=lane_y(f, hi if k % 2 else lo), item=item)
    elif kind == 'dasher':
        s.spawn(f, DASHER, y=lane_y(f, lo if k % 2 else hi), item=item)
    elif kind == 'pod':
        moored(f, hi + 60 if k % 2 else lo - 30, item)
    elif kind == 'ringer':
        s.spawn(f, RINGER, y=lane_y(f, mid, height=63), speed=14, item=item)
    elif kind == 'fanner':
        s.spawn(f, FANNER, y=lane_y(f, hi + 40, height=63), speed=14, item=item)
    elif kind == 'backfire':
        s.spawn(f, BACKFIRE, y=lane_y(f, lo - 40, height=63), speed=14, item=item)
    elif kind == 'darts':
        y = lane_y(f, mid)
        s.stream(f, DART, y=y, count=3, every=14, items=item)
    elif kind == 'fast':
        s.stream(f, FAST, y=lane_y(f, hi if k % 2 else lo), count=2, every=20, items=item)
    elif kind == 'turners':
        s.column(f, TURNER, [lane_y(f, hi), lane_y(f + 20, lo)], every=20, items=item)
    elif kind == 'swoop':
        s.column(f, SWOOPER, [lane_y(f, hi), lane_y(f + 16, mid + 40)], every=16, items=item)
    elif kind == 'weavers':
        s.column(f, WEAVER, [hi + 20, hi + 70, hi + 120], every=12, angle=W_LEFT, items=item)
    elif kind == 'line':
        s.spawn(f, LINE, y=lane_y(f, mid), item=item)
    elif kind == 'barge':
        s.spawn(f, BARGE, y=lane_y(f, hi + 30 if k % 2 else lo - 20, depth=8, height=55), item=item)
    elif kind == 'rockets':
        s.column(f, ROCKET, [lane_y(f, hi), lane_y(f + 26, lo - 40)], x=SCREEN_W + 8, every=26, items=item)
    elif kind == 'ghosts':        # fade in on screen before they ram
        s.column(f, GHOST, [open_y(f, 540, hi + 30), open_y(f + 40, 540, lo - 30)], x=540, every=40,
                 items=item)
    elif kind == 'divers':
        s.from_below(f, DIVER, [600, 520], every=24, items=item)
    else:
        raise StageError('no wave %r' % kind)


ITEMS = [SHOT, -1, MISSILE, -1, -1, SHOT, -1, ARMOUR, -1, -1, SHOT, -1, -1, -1]
counter = [0]


def stretch(f0, f1, every, kinds):
    """Waves every `every` frames from f0 to f1, the kinds in turn."""
    for f in range(f0, f1, every):
        k = counter[0]
        counter[0] += 1
        first = len(s.events)
        wave(kinds[k % len(kinds)], f, k, ITEMS[k % len(ITEMS)])
        settle(first, each=kinds[k % len(kinds)] in ('ghosts', 'turners', 'rockets', 'swoop'))


# -- the outposts: a quiet approach, one kind at a time
s.column(160, WEAVER, [150, 200], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(340, LINE, y=230, item=SHOT)
s.spawn(540, TURNER, y=110, item=SHOT)
s.column(720, WEAVER, [260, 310, 360], every=12, angle=W_LEFT, items=[-1, -1, MISSILE])
s.spawn(900, BURSTER, y=200, item=SHOT, note='the first carrier, alone')
s.spawn(1080, LINE, y=330, item=ARMOUR)
moored(1260, 220, SHOT)                                # the first gun pod, alone
s.spawn(1400, TURNER, y=300, item=SHOT)
s.column(1520, WEAVER, [100, 150, 200], every=12, angle=W_LEFT)
s.spawn(1640, HOMER, y=260, item=MISSILE)

# -- the platform field: carriers in the lanes, pods moored between the
# platforms (first peak)
stretch(F_FIELD, F_SKY - 300, 60, ['burster', 'weavers', 'pod', 'darts', 'ringer', 'turners',
                                    'homer', 'swoop', 'pod', 'line', 'dasher', 'fast', 'fanner',
                                    'weavers', 'pod', 'burster'])
stretch(F_SKY - 280, F_SKY + 40, 70, ['weavers', 'line', 'turners', 'swoop', 'darts'])

# -- open sky: the spinning gun, a few escorts, then a breather
s.midboss(F_SKY + 140, 177)
for k, f in enumerate(range(F_SKY + 400, F_SKY + 1100, 110)):
    if k % 3 == 0:
        s.from_above(f, WEAVER, [300, 360], every=12, angle=W_DOWN, items=[-1, SHOT])
    elif k % 3 == 1:
        s.from_below(f, WEAVER, [320, 380], every=12, angle=W_UP, items=[-1, ARMOUR if k == 1 else -1])
    else:
        s.spawn(f, TURNER, y=90 if k % 2 else 360, item=SHOT)
stretch(F_SKY + 1100, F_FORT, 80, ['weavers', 'line', 'swoop', 'burster', 'pod', 'turners'])

# -- the fortress: the passage, tight; fliers come down it along the lane
s.spawn(F_FORT + 60, TURNER, y=lane_y(F_FORT + 60, 240), item=SHOT)
stretch(F_FORT + 200, F_BATTERY - 100, 56, ['darts', 'ghosts', 'turners', 'pod', 'darts', 'homer',
                                            'swoop', 'ghosts', 'line', 'fast', 'pod', 'turners',
                                            'darts', 'ghosts', 'burster', 'swoop'])

# -- the outer batteries: the hardest stretch
stretch(F_BATTERY - 60, F_CALM - 120, 46, ['barge', 'burster', 'pod', 'fast', 'ringer', 'rockets',
                                           'dasher', 'swoop', 'pod', 'backfire', 'darts', 'homer',
                                           'divers', 'fanner', 'turners', 'pod', 'ghosts', 'burster',
                                           'line', 'ringer', 'barge', 'weavers'])

# -- the last open sky: a short calm before the carrier
s.column(F_CALM + 40, WEAVER, [150, 200], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(F_CALM + 160, LINE, y=300)
s.spawn(F_CALM + 240, TURNER, y=120, item=SCORE)
s.column(F_CALM + 320, WEAVER, [260, 310], every=14, angle=W_LEFT)
s.spawn(F_CALM + 400, TURNER, y=330, item=ARMOUR)

s.boss(route.end_frame - 250)
s.main()
