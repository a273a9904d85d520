#!/usr/bin/env python3
"""Stage 9: the climb to daylight."""
from stagekit import *

# ---------------------------------------------------------------- the plan
# The stage starts at the bottom of the map: in the first frame the view
# drops unseen from band 0 to band 5 (a chain of `%` in the first columns,
# where all bands are alike). Band 5 is the deep gallery; the first chimney
# climbs one band to the hollow (band 4); the great chimney climbs three
# bands to the upper gallery (band 1), which opens into the cave mouth.
DEEP, HOLLOW, TOP = 5, 4, 1
CHIMNEY1 = 124          # the view turns up here: band 5 to band 4
CHIMNEY2 = 252          # the view turns up here: band 4 to band 1
MOUTH = 318             # the roof lifts and the floor drops away from here
STOP = 352              # the view settles with its left edge near STOP - 20
WIDTH = STOP + 4

s = Stage(9, width=WIDTH, bands=6, about="""\
the climb to daylight: deep in the caverns the scroll turns upward.  A low
gallery at the bottom of the world, armoured pods nesting on its floor,
leads to a first chimney; the hollow above it, a tall chamber crossed by
gunships, leads to the great chimney, three bands of climbing past gun
ledges while pods, carriers and their drones pour down on the ship; at its
top the last gallery opens into a high cave mouth, where the rushing
warship waits (boss 10).  The hard one of the cavern stages.""")


# ---------------------------------------------------------------- terrain
def gallery(way, band):
    """A gallery as (column, ceiling depth, open rows) points; each holds to
    the next."""
    s.ceiling([(c, top) for c, top, _ in way], band=band)
    s.floor([(c, BAND_ROWS - top - gap) for c, top, gap in way], band=band)


# The deep gallery (band 5): the dark at the bottom, the pod galleries, the
# crystal grotto, the narrows at the chimney's foot.
DEEP_WAY = [
    (0, 3, 9), (22, 3, 8), (28, 4, 7), (36, 3, 7), (44, 2, 8), (52, 3, 7), (60, 4, 6), (66, 5, 6),
    (72, 4, 7), (78, 3, 8),
    # the crystal grotto
    (84, 2, 11), (106, 3, 8),
    # the narrows
    (110, 4, 7), (116, 5, 6), (CHIMNEY1, 4, 7),
]
# The first 22 columns are the same in every band: the view starts in band 0
# and falls through them all in the first frame. Each `%` sits one row lower
# than the one above it, so the cell the jump blanks is never the next one.
for band in range(DEEP):
    gallery([p for p in DEEP_WAY if p[0] < 22], band)
    s.carve(0, 22, WIDTH - 22, BAND_ROWS, band=band)
    s.command('%', 21, 3 + band, band=band)
gallery(DEEP_WAY, DEEP)

# The hollow (band 4): a ledge gallery after the first chimney, the tall
# hollow, the pod shelf before the great chimney.
HOLLOW_WAY = [
    (CHIMNEY1, 4, 8), (CHIMNEY1 + 28, 3, 9),
    # the hollow
    (160, 2, 12), (214, 3, 9),
    # the pod shelf
    (222, 4, 7), (232, 3, 7), (240, 4, 7), (CHIMNEY2, 4, 8),
]
gallery(HOLLOW_WAY, HOLLOW)

# The upper gallery (band 1): from the great chimney to the cave mouth,
# where the roof lifts away and the floor drops into the dark; a lip of
# roof and floor stays on the left of the warship's arena.
TOP_WAY = [
    (CHIMNEY2, 3, 9), (CHIMNEY2 + 26, 3, 8), (286, 2, 9), (296, 3, 8), (306, 2, 10),
    (MOUTH - 4, 2, 11),
]
gallery(TOP_WAY, TOP)
s.carve(0, MOUTH, WIDTH - MOUTH, BAND_ROWS, band=TOP)
s.ceiling([(MOUTH, 2), (STOP - 17, 1), (STOP - 15, 0)], band=TOP)
s.floor([(MOUTH, 2), (STOP - 18, 1), (STOP - 16, 0)], band=TOP)

s.shaft(CHIMNEY1, DEEP, HOLLOW, walls=(2, 2))
s.shaft(CHIMNEY2, HOLLOW, TOP, walls=(2, 2))

# Crystal: stalactites in the deep gallery, floating in the grotto and the
# hollow. (row, column, width, height)
for row, col, w, h in [(3, 40, 2, 1), (6, 90, 3, 1), (10, 97, 2, 1), (4, 102, 2, 2)]:
    s.island(row, col, w, h, band=DEEP)
for row, col, w, h in [(6, 170, 2, 2), (10, 182, 3, 1), (4, 194, 3, 1), (8, 204, 2, 2)]:
    s.island(row, col, w, h, band=HOLLOW)


# The chimneys: ledges of two rows from the left and the right wall in turn,
# never wider than 7 of the 16 columns of the way, so that a channel stays
# open in the middle for what falls; crystal veins in the walls.
def way(chimney):
    return chimney + 2, chimney + SCREEN_COLS - 3


def ledge(chimney, mrow, side, w):
    """A ledge at a map row; returns its first column."""
    w0, w1 = way(chimney)
    c0 = w0 if side == 'left' else w1 - w + 1
    for r in range(mrow, mrow + 2):
        s.block(r % BAND_ROWS, c0, w, 1, GROUND, band=r // BAND_ROWS)
    return c0


# What stands on a ledge and hangs under it: (map row, side, width, on top,
# under it).
LEDGES1 = [(72, 'left', 7, 'K', None), (67, 'right', 7, None, 'M')]
LEDGES2 = [
    (58, 'right', 7, 'C', None), (53, 'left', 6, 'K', 'M'), (48, 'right', 6, 'A', 'O'),
    (43, 'left', 7, 'K', None), (38, 'right', 7, 'J', 'M'), (33, 'left', 6, 'K', 'U'),
    (28, 'right', 7, 'A', None), (23, 'left', 6, 'K', 'M'),
]
for chimney, ledges in [(CHIMNEY1, LEDGES1), (CHIMNEY2, LEDGES2)]:
    for mrow, side, w, on, under in ledges:
        c0 = ledge(chimney, mrow, side, w)
        if on:
            s.place(on, c0 + 1, band=mrow // BAND_ROWS, row=mrow % BAND_ROWS - 2)
        if under:
            s.place(under, c0 + 1, band=(mrow + 2) // BAND_ROWS, row=(mrow + 2) % BAND_ROWS)
for chimney, veins in [(CHIMNEY1, [(69, 'right'), (77, 'left')]),
                       (CHIMNEY2, [(55, 'left'), (45, 'right'), (40, 'left'), (30, 'left'), (20, 'right')])]:
    for mrow, side in veins:
        col = chimney if side == 'left' else chimney + SCREEN_COLS - 2
        s.block(mrow % BAND_ROWS, col, 1, 2, ROCK, band=mrow // BAND_ROWS)


# ---------------------------------------------------------------- installations
def spot(ch, near, band):
    return s.spot(ch, near, band, reach=5)


# the deep gallery: a turret alone, then the first pod alone; pods nest on
# the floor of the galleries, guns hang from the roof between them
DEEP_GUNS = [
    ('A', 26), ('K', 34), ('M', 41), ('K', 47), ('A', 53), ('M', 57), ('K', 62), ('D', 66),
    ('U', 72), ('K', 76), ('M', 80),
    # the grotto
    ('K', 87), ('O', 95), ('C', 100), ('K', 104),
    # the narrows
    ('P', 108), ('K', 113), ('M', 117),
]
for ch, col in DEEP_GUNS:
    s.place(ch, spot(ch, col, DEEP), band=DEEP)
# guns on the grotto's crystal
s.place('A', 90, band=DEEP, row=4)
s.place('M', 91, band=DEEP, row=7)

# the hollow: heavy guns on its floor and roof, a gun on the crystal
HOLLOW_GUNS = [
    ('M', 148), ('A', 154), ('B', 166), ('N', 176), ('J', 190), ('S', 198), ('G', 208),
    # the pod shelf
    ('K', 218), ('M', 222), ('K', 227), ('O', 231), ('K', 236), ('A', 240), ('K', 245),
]
for ch, col in HOLLOW_GUNS:
    s.place(ch, spot(ch, col, HOLLOW), band=HOLLOW)
s.place('A', 183, band=HOLLOW, row=8)

# the upper gallery
TOP_GUNS = [('M', 276), ('A', 281), ('U', 287), ('D', 292), ('N', 299), ('B', 304), ('M', 310)]
for ch, col in TOP_GUNS:
    s.place(ch, spot(ch, col, TOP), band=TOP)

s.stop(STOP, band=TOP)

# ---------------------------------------------------------------- timing
route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


def up(mrow):
    """The first frame in which the screen's top row reaches map row mrow
    (in the chimneys)."""
    for f in range(len(route.frames)):
        if route.view(f)[0] <= mrow:
            return f
    return len(route.frames) - 1


CLIMB1, HOLLOW_F, CLIMB2, TOP_F = at(CHIMNEY1), up(60), at(CHIMNEY2), up(TOP * BAND_ROWS)
END = route.end_frame


def band_at(frame):
    return route.view(frame)[0] // BAND_ROWS


def Y(frame, frac, h=32, behind=False):
    """A height inside the open way where an enemy of height h comes in from
    the right edge (or the left one) in this frame: frac 0 at the roof, 1 at
    the floor."""
    top, left = route.view(frame)
    row, _, _, fy, _ = route.frames[frame]
    band = top // BAND_ROWS
    col = left + (1 if behind else SCREEN_COLS - 1)
    shift = TILE * (row - BAND_ROWS * band) + fy      # the band's top row is this far above the screen
    y0 = max(TOP_MARGIN + TILE * s.underside(col, band) - shift, 40)
    y1 = min(TILE * s.surface(col, band) - h - 8 - shift, SCREEN_H - h)
    return int(y0 + (y1 - y0) * frac)


TOP_MARGIN = 8
X0, X1 = 80, 540        # the chimneys' way on screen, for enemies from above and below

# ---------------------------------------------------------------- waves
FLIER, LINE, WEAVER, DART, FASTDART = 0, 1, 7, 156, 184
RING_CARRIER, HOMING_CARRIER, DASH_CARRIER = 157, 159, 162
MINE, DIVER, RINGER, FANNER, BACKFAN, GHOST = 164, 168, 169, 170, 171, 173
LOOPER, TURNER, CLIMBER, POD, BARGE, DEBRIS = 180, 181, 182, 183, 19, 14


def ahead(frame, type, frac, item=NO_ITEM, h=32, **kw):
    s.spawn(frame, type, y=Y(frame, frac, h), item=item, **kw)


def line(frame, frac, item=NO_ITEM):
    """Five fliers in a line, the last with the item."""
    s.spawn(frame, LINE, y=Y(frame, frac), item=item, speed=30)


# A weaver's heading swings 72 degrees to one side of its start and back:
# started 36 degrees off, it keeps to its mean course.
W_LEFT, W_RIGHT, W_DOWN = 144, 324, 54


def weavers(frame, fracs, items=None, every=12):
    its = Stage._items(items, len(fracs))
    for k, (fr, it) in enumerate(zip(fracs, its)):
        f = frame + every * k
        s.spawn(f, WEAVER, y=Y(f, fr, 24), angle=W_LEFT, item=it)


def darts(frame, frac, count=3, every=16, items=None, type=DART):
    its = Stage._items(items, count)
    for k in range(count):
        f = frame + every * k
        s.spawn(f, type, y=Y(frame, frac, 30), item=its[k])


def behind(frame, type, frac, item=NO_ITEM):
    s.spawn(frame, type, x=-48, y=Y(frame, frac, behind=True), angle=W_RIGHT if type == WEAVER else 0,
            item=item)


def clear_x(frame, x, box, reach=11):
    """The x nearest the one asked for (inside the chimney's way) where a
    body falls past no ledge: the columns under its box (offset, width) are
    open from a few rows above the screen down to `reach` rows into it."""
    top, left = route.view(frame)
    fx = route.frames[frame][2]
    ox, w = box

    def open_at(x):
        c0, c1 = left + int((x + ox + fx) // TILE), left + int((x + ox + w + fx) // TILE)
        return all(s.mat[r][c] is None for r in range(top - 2, top + reach)
                   for c in range(c0, c1 + 1))

    for d in sorted(range(-X1, X1, 8), key=abs):
        if X0 <= x + ox + d and x + ox + w + d <= X1 + 40 and open_at(x + d):
            return x + d
    raise StageError('frame %d: no open way down for x %d' % (frame, x))


# The falling bodies: (offset, width) of what must pass the ledges. Pods
# move with the rock until they launch, so they only need a clear place.
BOXES = {WEAVER: (0, 43), MINE: (0, 47), POD: (20, 60), DEBRIS: (0, 22), RING_CARRIER: (0, 46),
         HOMING_CARRIER: (0, 46), DASH_CARRIER: (0, 46)}


def pour(frame, type, xs, every=20, items=None, angle=90, y=-48, speed=0):
    """Enemies falling in from the top of the chimney, each where its way
    down is clear of ledges."""
    if type == WEAVER and angle == 90:
        angle = W_DOWN
    its = Stage._items(items, len(xs))
    for k, (x, it) in enumerate(zip(xs, its)):
        f = frame + every * k
        s.spawn(f, type, x=clear_x(f, x, BOXES[type], 2 if type == POD else 11), y=y, angle=angle,
                item=it, speed=speed)


def rockfall(frame, xs, every=10):
    pour(frame, DEBRIS, xs, every=every, y=-16)


# -- the deep gallery: a quiet start at the bottom of the world
line(150, 0.5, SHOT)
weavers(420, [0.3, 0.6], items=SHOT)
ahead(640, TURNER, 0.5, SHOT)
line(860, 0.3, MISSILE)
darts(1020, 0.6)
ahead(1180, RING_CARRIER, 0.4, ARMOUR, h=33, note='a carrier: its drone bursts into a ring')
weavers(1330, [0.2, 0.5, 0.8], items=[-1, -1, SHOT])
ahead(1480, TURNER, 0.3)
ahead(1510, TURNER, 0.8, SHOT)
line(1640, 0.6, SHOT)
ahead(1760, HOMING_CARRIER, 0.3, MISSILE, h=33)
behind(1860, FLIER, 0.5)
darts(1920, 0.4)
# the crystal grotto: the first peak
ahead(2060, FANNER, 0.2, SHOT, h=63, speed=10)
weavers(2120, [0.5, 0.7, 0.9])
ahead(2260, LOOPER, 0.2, h=39)
ahead(2290, LOOPER, 0.8, h=39)
ahead(2400, RING_CARRIER, 0.5, SHOT, h=33)
line(2480, 0.9, ARMOUR)
darts(2560, 0.2, count=4, every=14, items=MISSILE)
ahead(2660, RINGER, 0.5, SHOT, h=63, speed=10)
behind(2720, WEAVER, 0.8)
weavers(2800, [0.1, 0.3, 0.5])
ahead(2900, TURNER, 0.7)
ahead(2990, GHOST, 0.4, SHOT, h=56, x=480)
line(3060, 0.2, SHOT)
ahead(3160, HOMING_CARRIER, 0.6, MISSILE, h=33)
darts(3240, 0.5, type=FASTDART)
# the narrows: a gunship squeezes through, then a short calm below the
# first chimney
ahead(3300, BARGE, 0.4, ARMOUR, h=55)
weavers(3400, [0.2, 0.4])
ahead(3460, FANNER, 0.7, h=63, speed=10)
ahead(3540, TURNER, 0.5, SHOT)
ahead(3590, LOOPER, 0.3, h=39)
line(3660, 0.5, SCORE)

# -- the first chimney: the first drones come down
pour(CLIMB1 + 20, HOMING_CARRIER, [300], items=SHOT)
pour(CLIMB1 + 90, WEAVER, [200, 420], every=14, items=SHOT)
rockfall(CLIMB1 + 160, [150, 330, 470])
pour(CLIMB1 + 220, RING_CARRIER, [440], items=MISSILE)
s.from_below(CLIMB1 + 300, DIVER, [300, 420], every=24, items=[-1, SHOT])
weavers(CLIMB1 + 380, [0.1, 0.4, 0.7], items=[-1, -1, ARMOUR])

# -- the hollow: a breather on the ledge gallery, then gunships cross it
f = HOLLOW_F
ahead(f + 60, TURNER, 0.4, SHOT)
weavers(f + 200, [0.3, 0.5])
line(f + 360, 0.6, MISSILE)
ahead(f + 520, TURNER, 0.2, SHOT)
ahead(f + 560, TURNER, 0.8)
f = at(150)
ahead(f, BARGE, 0.45, ARMOUR, h=55, note='a gunship crossing the hollow')
weavers(f + 140, [0.1, 0.25])
s.from_below(f + 200, CLIMBER, [540], items=SHOT)
ahead(f + 300, FANNER, 0.15, MISSILE, h=63, speed=10)
ahead(f + 330, FANNER, 0.85, h=63, speed=10)
darts(f + 440, 0.5, count=4, every=14, items=SHOT)
ahead(f + 560, GHOST, 0.2, h=56, x=460)
ahead(f + 600, GHOST, 0.8, h=56, x=500)
ahead(f + 700, BARGE, 0.3, SHOT, h=55)
behind(f + 760, WEAVER, 0.8)
behind(f + 772, WEAVER, 0.9)
ahead(f + 860, LOOPER, 0.8, h=39)
ahead(f + 890, LOOPER, 0.2, h=39)
ahead(f + 980, RINGER, 0.5, ARMOUR, h=63, speed=10)
line(f + 1080, 0.1, SHOT)
line(f + 1100, 0.9, MISSILE)
ahead(f + 1200, DASH_CARRIER, 0.4, SHOT, h=33, note='its drone dashes at the ship')
s.from_below(f + 1260, CLIMBER, [500], items=SHOT)
ahead(f + 1340, BARGE, 0.65, MISSILE, h=55)
weavers(f + 1400, [0.1, 0.2, 0.3])
ahead(f + 1500, BACKFAN, 0.3, SHOT, h=63, speed=10, note='its shots start backwards')
darts(f + 1560, 0.8, count=4, every=14, type=FASTDART)
ahead(f + 1660, GHOST, 0.5, ARMOUR, h=56, x=480)
ahead(f + 1700, TURNER, 0.2)
ahead(f + 1730, TURNER, 0.8)
ahead(f + 1840, HOMING_CARRIER, 0.4, SHOT, h=33)
ahead(f + 1900, BARGE, 0.3, h=55)
line(f + 1960, 0.85)
# the pod shelf: pods on the floor, a few fliers, a calm before the climb
f = at(214)
weavers(f, [0.3, 0.5], items=SHOT)
ahead(f + 160, TURNER, 0.4, MISSILE)
darts(f + 300, 0.5)
ahead(f + 460, RING_CARRIER, 0.5, ARMOUR, h=33)
line(f + 600, 0.4, SHOT)
ahead(f + 760, TURNER, 0.5, BOMB)
weavers(f + 900, [0.4, 0.6])

# -- the great chimney: pods, carriers and their drones pour down; fliers
# and divers climb from below; loose rock falls between the ledges
f = CLIMB2
pour(f + 10, HOMING_CARRIER, [420], items=SHOT)
pour(f + 60, WEAVER, [140, 260, 380], every=12)
pour(f + 150, POD, [430], y=-100, items=MISSILE)
rockfall(f + 200, [120, 240, 500])
s.from_below(f + 250, DIVER, [340, 460], every=24, items=[SHOT, -1])
pour(f + 300, RING_CARRIER, [200], items=ARMOUR)
pour(f + 340, DASH_CARRIER, [460])
pour(f + 420, MINE, [300, 420], every=30)
pour(f + 470, POD, [150], y=-100)
s.from_below(f + 520, CLIMBER, [470], items=SHOT)
pour(f + 560, WEAVER, [420, 300, 180], every=12)
rockfall(f + 620, [360, 220, 100], every=12)
pour(f + 660, HOMING_CARRIER, [180], items=BOMB)
pour(f + 700, HOMING_CARRIER, [460])
s.from_below(f + 760, DIVER, [260, 380, 500], every=20, items=[-1, SHOT, -1])
pour(f + 820, POD, [300], y=-100, items=SHOT)
pour(f + 880, MINE, [150, 480], every=24)
pour(f + 930, RING_CARRIER, [360])
pour(f + 990, WEAVER, [120, 240, 360, 480], every=10, items=[-1, -1, -1, ARMOUR])
rockfall(f + 1060, [200, 420])
pour(f + 1080, DASH_CARRIER, [260], items=SHOT)
pour(f + 1120, POD, [460], y=-100)
pour(f + 1160, HOMING_CARRIER, [340], items=SHOT)
pour(f + 1200, WEAVER, [160, 300, 440], every=12)
s.from_below(f + 1240, CLIMBER, [420], items=MISSILE)
s.from_below(f + 1360, DIVER, [320, 440], every=24)

# -- the upper gallery: the way to the mouth, easing off, then the calm
f = TOP_F
weavers(f + 40, [0.3, 0.6], items=SHOT)
ahead(f + 140, FANNER, 0.3, MISSILE, h=63, speed=10)
behind(f + 200, WEAVER, 0.8)
darts(f + 260, 0.6, count=4, every=14)
ahead(f + 380, DASH_CARRIER, 0.5, ARMOUR, h=33)
line(f + 460, 0.2, SHOT)
ahead(f + 560, GHOST, 0.7, SHOT, h=56, x=480)
ahead(f + 640, TURNER, 0.3, MISSILE)
ahead(f + 670, TURNER, 0.8)
weavers(f + 760, [0.2, 0.4, 0.6])
ahead(f + 860, RINGER, 0.5, SHOT, h=63, speed=10)
darts(f + 960, 0.3, items=ARMOUR, type=FASTDART)
line(f + 1040, 0.7, SHOT)
ahead(f + 1140, HOMING_CARRIER, 0.5, h=33)
weavers(f + 1240, [0.3, 0.7])
ahead(f + 1360, LOOPER, 0.3, h=39)
ahead(f + 1390, LOOPER, 0.7, h=39)
# the cave mouth opens: a short calm before the warship
ahead(f + 1520, TURNER, 0.5, SCORE)
weavers(f + 1660, [0.4, 0.6], items=ARMOUR)

# ---------------------------------------------------------------- the swarm
# Small flocks between the waves above, one every `every` frames, the kinds
# taken in turn (heights and places vary with the count).
def flock(kind, f, k):
    a, b = (0.15, 0.55) if k % 2 else (0.45, 0.85)
    if kind == 'ahead':
        weavers(f, [a, a + 0.15])
    elif kind == 'darts':
        darts(f, b, count=3)
    elif kind == 'line':
        line(f, a + 0.1)
    elif kind == 'turner':
        ahead(f, TURNER, b)
    elif kind == 'loop':
        ahead(f, LOOPER, a, h=39)
    elif kind == 'pause':
        ahead(f, FANNER if k % 3 else RINGER, b, h=63, speed=10)
    elif kind == 'carrier':
        ahead(f, [RING_CARRIER, HOMING_CARRIER, DASH_CARRIER][k % 3], a, h=33)
    elif kind == 'behind':
        behind(f, FLIER, b)
    elif kind == 'ghost':
        ahead(f, GHOST, a, h=56, x=440 + 40 * (k % 3))
    elif kind == 'fast':
        darts(f, a, count=2, every=20, type=FASTDART)
    # the chimneys
    elif kind == 'rain':
        pour(f, WEAVER, [X0 + 60 * (k % 5), X1 - 60 * (k % 4)], every=14)
    elif kind == 'rock':
        rockfall(f, [X0 + 37 * (k % 7), 300, X1 - 37 * (k % 5)])
    elif kind == 'mine':
        pour(f, MINE, [X0 + 40 * (k % 8)])
    elif kind == 'drop':
        pour(f, [HOMING_CARRIER, RING_CARRIER, DASH_CARRIER][k % 3], [X1 - 50 * (k % 6)])
    elif kind == 'dive':
        s.from_below(f, DIVER, [X0 + 120 + 50 * (k % 5)])
    elif kind == 'pod':
        pour(f, POD, [X0 + 70 * (k % 6)], y=-100)
    elif kind == 'climb':
        s.from_below(f, CLIMBER, [X1 - 40 * (k % 3)])
    else:
        raise StageError('no flock %r' % kind)


def swarm(f0, f1, every, kinds):
    for k, f in enumerate(range(f0, f1, every)):
        flock(kinds[k % len(kinds)], f, k)


swarm(300, 1000, 170, ['darts', 'ahead', 'turner'])
swarm(1000, 3350, 100, ['ahead', 'turner', 'darts', 'line', 'carrier', 'loop', 'behind', 'pause',
                        'fast'])
swarm(3350, 3660, 100, ['darts', 'ahead', 'turner'])
swarm(CLIMB1 + 40, CLIMB1 + 260, 60, ['rain', 'dive', 'drop', 'rock', 'mine', 'rain', 'pod'])
swarm(CLIMB1 + 300, HOLLOW_F, 70, ['ahead', 'turner'])
swarm(HOLLOW_F + 100, at(150) - 40, 150, ['ahead', 'darts', 'turner'])
swarm(at(150) + 50, at(214), 95, ['line', 'turner', 'ahead', 'pause', 'loop', 'darts', 'ghost',
                                  'carrier', 'fast'])
swarm(at(214) + 50, CLIMB2 - 80, 120, ['ahead', 'darts', 'turner', 'line', 'behind'])
swarm(CLIMB2 + 30, TOP_F - 200, 55, ['rain', 'drop', 'dive', 'rock', 'mine', 'rain', 'climb', 'pod',
                                    'drop', 'dive'])
swarm(TOP_F - 180, TOP_F, 60, ['ahead', 'turner'])
swarm(TOP_F + 80, END - 420, 90, ['ahead', 'turner', 'darts', 'loop', 'carrier', 'line', 'pause',
                                  'behind', 'fast', 'ghost'])

s.boss(END - 200)
s.main()
