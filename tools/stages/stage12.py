#!/usr/bin/env python3
"""Stage 12: the living cave."""
import math

from stagekit import *

# ---------------------------------------------------------------- the plan
# One band, scrolling right at the base speed: rounded chambers joined by
# writhing throats, like the inside of a living thing.
GUT = 44                # the first chamber
THROAT1 = 120           # a narrow throat that writhes up and down
HEART = 142             # the great chamber, where the vertical tracker waits
THROAT2 = 232           # the second throat, winding
NEST = 254              # the blob nest, the hardest stretch
EXIT = 372              # the cave opens into the void
STOP = 430              # the view settles with its left edge near STOP - 20
WIDTH = STOP + 4

s = Stage(12, width=WIDTH, about="""\
the living cave: an organic cavern of rounded chambers joined by writhing
throats.  Blobs drift through it and split into smaller blobs when shot,
armoured blobs no shot can stop float among them, spinning mines roll in,
and sprinklers on the floor and the roof spray the chambers with slow
shots.  The vertical tracker waits in the great chamber at its heart; at
the far end the cave opens into the void where the drifting gun core
waits (boss 13).""")


# ---------------------------------------------------------------- terrain
def arch(c, c0, c1):
    """0 at the ends of c0..c1, 1 in the middle: a rounded swell."""
    if not c0 <= c <= c1:
        return 0.0
    return math.sin(math.pi * (c - c0) / (c1 - c0))


def wave(c, c0, period, amp):
    return amp * math.sin(2 * math.pi * (c - c0) / period)


def tube(c):
    """(middle row, open rows) of the cave at a column."""
    if c < GUT:                                    # the mouth
        return 7.5 + wave(c, 0, 40, 0.6), 10
    if c < THROAT1:                                # the gut: a rounded chamber
        return 7.5 + wave(c, GUT, 38, 0.8), 8 + 4 * arch(c, GUT, THROAT1)
    if c < HEART:                                  # the first throat: it writhes
        return 7.5 + wave(c, THROAT1, 22, 2), 6
    if c < THROAT2:                                # the heart
        return 7.5, 7 + 5 * arch(c, HEART, THROAT2)
    if c < NEST:                                   # the second throat
        return 7.5 - wave(c, THROAT2, 22, 2), 6
    if c < EXIT:                                   # the nest: two swells
        return 7.5 + wave(c, NEST, 30, 0.8), 7 + 3 * arch(c, NEST, NEST + 58) \
            + 3 * arch(c, NEST + 58, EXIT)
    return 7.5, 7 + (c - EXIT) / 3                 # the mouth of the void


def roof(c):
    middle, gap = tube(c)
    return max(2 if c < EXIT else 0, round(middle - gap / 2))


def bed(c):
    middle, gap = tube(c)
    return max(1 if c < EXIT else 0, BAND_ROWS - round(middle + gap / 2))


s.ceiling([(c, roof(c)) for c in range(WIDTH)])
s.floor([(c, bed(c)) for c in range(WIDTH)])

# Polyps: knobs of living rock hanging from the roof and standing on the
# floor of the chambers, (column, width, rows); crystal eggs floating in
# clusters, (row, column, width).
for col, w, h in [(60, 3, 1), (76, 2, 2), (96, 3, 1), (158, 3, 1), (176, 2, 2), (204, 3, 1),
                  (268, 2, 2), (286, 3, 1), (318, 2, 2), (338, 3, 1), (352, 2, 1)]:
    s.block(roof(col + 1), col, w, h, GROUND)
for col, w, h in [(68, 2, 1), (88, 3, 2), (166, 3, 1), (190, 2, 1), (216, 3, 1), (276, 3, 1),
                  (300, 2, 2), (330, 3, 1), (360, 2, 1)]:
    s.block(BAND_ROWS - bed(col + 1) - h, col, w, h, GROUND)
for row, col, w in [(5, 84, 2), (6, 86, 1), (9, 184, 2), (10, 186, 1), (4, 196, 1), (5, 197, 2),
                    (7, 292, 2), (8, 294, 1), (9, 344, 2), (8, 346, 1)]:
    s.island(row, col, w, 1)


# ---------------------------------------------------------------- installations
spot = s.spot           # the level place for an installation nearest a column


# Sprinklers: C and O spray at random, J and V in bursts, F and R walk and
# spray; a few aimed guns, and tough fan turrets (B, N) in the nest.
GUNS = [
    # the mouth and the gut: one sprinkler alone, then more
    ('A', 30), ('C', 52), ('M', 64), ('O', 72), ('C', 82), ('F', 92), ('V', 104), ('J', 112),
    # the first throat: aimed guns only
    ('M', 126), ('A', 136),
    # the heart: sprinklers at its edges
    ('C', 148), ('O', 152), ('R', 170), ('J', 198), ('V', 210), ('C', 222),
    # the second throat
    ('A', 240), ('M', 246),
    # the nest
    ('C', 258), ('O', 262), ('B', 270), ('V', 276), ('F', 282), ('N', 290), ('J', 296),
    ('R', 304), ('C', 312), ('O', 316), ('A', 322), ('V', 328), ('J', 336), ('N', 342),
    ('C', 348), ('R', 354), ('F', 362),
]
for ch, col in GUNS:
    s.place(ch, spot(ch, col))

s.stop(STOP)

# ---------------------------------------------------------------- timing
route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


END = route.end_frame
TOP_MARGIN = 8


def Y(frame, frac, h=32, behind=False):
    """A height inside the open way where an enemy of height h comes in from
    the right edge (or the left one) in this frame: frac 0 at the roof, 1 at
    the floor. In the throats (frac None) the middle row, which stays open
    however the throat turns."""
    if frac is None:
        return 240 - h // 2
    _, left = route.view(frame)
    col = left + (1 if behind else SCREEN_COLS)
    y0 = max(TOP_MARGIN + TILE * s.underside(col), 40)
    y1 = TILE * s.surface(col) - h - 8
    return int(y0 + (y1 - y0) * frac)


# ---------------------------------------------------------------- waves
FLIER, LINE, WEAVER, MINE, DIVER, RINGER, GHOST = 0, 1, 7, 164, 168, 169, 173
LOOPER, TURNER, CLIMBER, BOBBER = 180, 181, 182, 193
BLOB, HARD_BLOB, HARD_MID, HARD_SMALL = 185, 188, 189, 190
W_LEFT, W_RIGHT = 144, 324      # weavers keep to their mean course
HEIGHT = {FLIER: 32, LINE: 32, WEAVER: 24, MINE: 47, RINGER: 63, GHOST: 56, LOOPER: 39,
          TURNER: 38, BOBBER: 43, BLOB: 86, HARD_BLOB: 86, HARD_MID: 66, HARD_SMALL: 46}


def ahead(frame, type, frac, item=NO_ITEM, **kw):
    if type == WEAVER:
        kw.setdefault('angle', W_LEFT)
    s.spawn(frame, type, y=Y(frame, frac, HEIGHT[type]), item=item, **kw)


def line(frame, frac, item=NO_ITEM):
    """Five fliers in a line, the last with the item."""
    s.spawn(frame, LINE, y=Y(frame, frac), item=item, speed=30)


def weavers(frame, fracs, items=None, every=12):
    its = Stage._items(items, len(fracs))
    for k, (fr, it) in enumerate(zip(fracs, its)):
        ahead(frame + every * k, WEAVER, fr, it)


def behind(frame, type, frac, item=NO_ITEM):
    s.spawn(frame, type, x=-48, y=Y(frame, frac, HEIGHT[type], behind=True),
            angle=W_RIGHT if type == WEAVER else 0, item=item)


def mines(frame, fracs, every=40, items=None):
    """Spinning mines rolling in, one after the other."""
    its = Stage._items(items, len(fracs))
    for k, (fr, it) in enumerate(zip(fracs, its)):
        ahead(frame + every * k, MINE, fr, it)


# -- the mouth: a quiet start, and the first blob drifting in alone
line(150, 0.5, SHOT)
weavers(400, [0.3, 0.6], items=SHOT)
ahead(640, BLOB, 0.4, SHOT, note='a blob, alone: it splits when shot, and splits again')
ahead(900, TURNER, 0.7, MISSILE)
line(1100, 0.2, SHOT)

# -- the gut: blobs, the first mines and sprinklers
ahead(1300, BLOB, 0.6, ARMOUR)
mines(1450, [0.3], items=SHOT)
weavers(1560, [0.1, 0.25])
ahead(1700, HARD_SMALL, 0.2, note='a small armoured blob: no shot stops it')
ahead(1800, BLOB, 0.15, SHOT)
mines(1900, [0.7, 0.4])
ahead(2050, GHOST, 0.5, MISSILE, x=470)
line(2150, 0.8, SHOT)
ahead(2300, BLOB, 0.3)
ahead(2330, BLOB, 0.8, SHOT)
behind(2450, WEAVER, 0.6)
ahead(2550, HARD_MID, 0.5)
mines(2650, [0.2, 0.5, 0.8], every=30, items=[-1, -1, ARMOUR])
ahead(2800, RINGER, 0.4, BOMB, speed=10)
weavers(2900, [0.6, 0.75, 0.9])
ahead(3000, BLOB, 0.5, MISSILE)
line(3150, 0.3, SHOT)

# -- the first throat: mines roll through it, fliers keep to its middle row
f = at(104)
mines(f, [None] * 3, every=50, items=[SHOT])
ahead(f + 60, HARD_SMALL, None, note='armoured blobs squeeze through the throat')
ahead(f + 120, TURNER, None)
ahead(f + 200, TURNER, None, SHOT)
line(f + 330, None, MISSILE)
mines(f + 500, [None] * 2, every=40)
ahead(f + 400, BOBBER, None, note='a bobbing gun drifting in the throat')
ahead(f + 560, FLIER, None)
ahead(f + 640, HARD_SMALL, None)
ahead(f + 620, TURNER, None)
weavers(f + 700, [None] * 3, items=SHOT)
mines(f + 820, [None] * 3, every=40, items=[-1, -1, ARMOUR])
ahead(f + 960, TURNER, None)
ahead(f + 1000, HARD_SMALL, None)
line(f + 1050, None, SHOT)
behind(f + 1150, FLIER, None)
ahead(f + 1200, TURNER, None)

# -- the heart: a breather, then the vertical tracker drops in; armoured
# blobs drift across the chamber while it fights
g = at(HEART)
weavers(g, [0.3, 0.7], items=SHOT)
s.midboss(g + 280, 178, x=500, y=-127)
ahead(g + 700, HARD_BLOB, 0.1, angle=170)
ahead(g + 1100, HARD_MID, 0.9, angle=190)
ahead(g + 1300, TURNER, 0.2, SHOT)
ahead(g + 1500, HARD_BLOB, 0.5)
weavers(g + 1560, [0.1, 0.2, 0.3], items=[ARMOUR])
ahead(g + 1650, RINGER, 0.8, SHOT, speed=10)
line(g + 1700, 0.85, ARMOUR)
behind(g + 1780, WEAVER, 0.4)
ahead(g + 1850, GHOST, 0.3, x=480)
ahead(g + 1900, BLOB, 0.2, SHOT)
ahead(g + 2000, BLOB, 0.7, MISSILE)
mines(g + 2150, [0.3, 0.6], items=SHOT)

# -- the second throat
f = at(THROAT2 - 20)
weavers(f, [None] * 2, items=SHOT)
ahead(f + 60, HARD_SMALL, None)
mines(f + 150, [None] * 3, every=40)
ahead(f + 330, TURNER, None, MISSILE)
ahead(f + 400, BOBBER, None, SHOT)
mines(f + 480, [None] * 2, every=40, items=[SHOT])
line(f + 620, None, ARMOUR)
ahead(f + 700, HARD_SMALL, None)
ahead(f + 800, GHOST, None, SHOT, x=480)
mines(f + 960, [None] * 3, every=40)

# -- the nest: the hardest stretch, blobs everywhere
f = at(NEST - 14)
ahead(f, BLOB, 0.3, SHOT)
ahead(f + 60, HARD_SMALL, 0.8)
mines(f + 160, [0.2, 0.6], items=[MISSILE])
ahead(f + 200, BOBBER, 0.5)
ahead(f + 280, BLOB, 0.7)
ahead(f + 320, RINGER, 0.2, SHOT, speed=10)
behind(f + 400, WEAVER, 0.4)
behind(f + 412, WEAVER, 0.5)
ahead(f + 500, HARD_BLOB, 0.45, angle=175)
line(f + 600, 0.1, SHOT)
ahead(f + 700, BLOB, 0.2, ARMOUR)
ahead(f + 730, BLOB, 0.8)
mines(f + 850, [0.4, 0.6, 0.3], every=30, items=[SHOT])
ahead(f + 1000, GHOST, 0.3, MISSILE, x=440)
ahead(f + 1040, GHOST, 0.7, SHOT, x=500)
ahead(f + 1150, HARD_MID, 0.6, angle=185)
weavers(f + 1250, [0.1, 0.2, 0.3], items=SHOT)
ahead(f + 1300, BOBBER, 0.2)
ahead(f + 1350, BLOB, 0.5, SHOT)
ahead(f + 1450, RINGER, 0.8, MISSILE, speed=10)
mines(f + 1550, [0.2, 0.5, 0.8], every=25)
ahead(f + 1700, HARD_BLOB, 0.2, angle=185)
ahead(f + 1750, BLOB, 0.75, ARMOUR)
line(f + 1880, 0.4, SHOT)
behind(f + 1950, FLIER, 0.7)
ahead(f + 2050, BLOB, 0.3, SHOT)
ahead(f + 2150, HARD_SMALL, 0.7)
ahead(f + 2200, GHOST, 0.5, SHOT, x=460)
mines(f + 2300, [0.3, 0.7], items=[BOMB])
ahead(f + 2450, BLOB, 0.6, MISSILE)
ahead(f + 2480, HARD_MID, 0.15)
weavers(f + 2600, [0.6, 0.75, 0.9], items=SHOT)
ahead(f + 2700, RINGER, 0.3, ARMOUR, speed=10)
ahead(f + 2850, BLOB, 0.2, SHOT)
ahead(f + 2880, BLOB, 0.8, ARMOUR)
mines(f + 3000, [0.5, 0.3, 0.7], every=30, items=[SHOT])
ahead(f + 3150, HARD_BLOB, 0.5)
line(f + 3300, 0.2, MISSILE)
ahead(f + 3380, BLOB, 0.7)
ahead(f + 3460, RINGER, 0.3, SHOT, speed=10)
behind(f + 3540, WEAVER, 0.6)
behind(f + 3552, WEAVER, 0.7)
mines(f + 3620, [0.2, 0.8, 0.5], every=30)
ahead(f + 3700, GHOST, 0.4, ARMOUR, x=470)

# -- into the void: the last blobs drift out, then a short calm before
# the core
f = at(EXIT - 16)
weavers(f, [0.3, 0.6], items=SCORE)
ahead(f + 80, BLOB, 0.2)
mines(f + 200, [0.5, 0.7], items=[SHOT])
ahead(f + 300, TURNER, 0.3, ARMOUR)
ahead(f + 330, TURNER, 0.7)
ahead(f + 420, HARD_SMALL, 0.3, angle=190)
ahead(f + 480, BLOB, 0.5, SHOT)
line(f + 600, 0.3, MISSILE)
behind(f + 680, FLIER, 0.7)
weavers(f + 760, [0.5, 0.65, 0.8])
ahead(f + 860, RINGER, 0.4, SHOT, speed=10)
mines(f + 940, [0.3, 0.6])
weavers(f + 1140, [0.4, 0.6], items=[SHOT])
ahead(f + 1200, HARD_SMALL, 0.6, angle=170, note='the last blob drifts out into the void')

s.boss(END - 200)
s.main()
