#!/usr/bin/env python3
"""Stage 14: the climb to the plateau."""
from stagekit import *

# ---------------------------------------------------------------- the plan
# The map is one picture of the land seen from the side: low meadows at the
# bottom of band 5, a first hillside up to a high meadow (band 4), a long
# second hillside up to the plateau at the top of the map, whose far edge
# drops away into the sky. At frame 0 the view drops unseen from band 0 to
# band 5 (a chain of `%` in the first columns, all bands alike there). It
# runs right over the meadows, turns up-right (direction 9) and climbs 45
# degrees along the first hillside, levels out over the high meadow, climbs
# again along the second hillside and levels out over the plateau.
#
# On a 45-degree climb a slope of one row per column stands still on the
# screen: the hillsides below follow the line G(c) = K - c (G: the first
# solid map row of column c), cut into grassy terraces, so that the ground
# fills the lower right of the screen and the sky stays open above and
# behind.
MEADOW_ROW = 75         # the view's top row over the low meadows (band 5)
SHELF_ROW = 60          # over the high meadow (band 4)
PLATEAU_ROW = 1         # over the plateau: rows 1..15 (the top of the map)
L1 = 72                 # the view's left edge where the first climb begins
D1 = MEADOW_ROW - SHELF_ROW
L2 = 171                # where the second climb begins
D2 = SHELF_ROW - PLATEAU_ROW
P0 = L2 + D2            # the view's left edge where the plateau begins
EDGE = 356              # the plateau's far edge
STOP = 384              # the view settles with its left edge near STOP - 20
WIDTH = STOP + 4

# The hillsides: the view's window top is at MEADOW_ROW - (v - L1) with its
# left edge at column v on the first climb, so a surface G(c) = K1 - c is
# OFF rows below the window top at screen column 0 and OFF - 19 at the
# right edge.
OFF = 25
K1 = OFF + MEADOW_ROW + L1
K2 = OFF + SHELF_ROW + L2
MEADOW_G, SHELF_G, PLATEAU_G = 86, 73, 12

s = Stage(14, width=WIDTH, bands=6, about="""\
the climb to the plateau: over the low meadows the scroll turns up-right
and climbs along a hillside cut into grassy terraces, guns on every step,
while fliers pour down the slope from above and divers rise from the valley
behind; it levels out over a high meadow where the hop-and-burst gunner
waits, climbs again along the long second hillside, and runs out over the
high plateau to its far edge, where the sky opens and the chained hands
come down from above (boss 15).""")

# ---------------------------------------------------------------- terrain
# terrace shapes: the rise (rows) from each column to the next over one
# period of 8 columns; every period rises 8 rows, as the line does
TERRACE = [0, 0, 0, 1, 2, 2, 2, 1]      # a ledge of four columns, then a face
KNOLL = [0, 0, 1, 1, 2, 2, 1, 1]        # a rounder rise
HILLSIDE1 = [TERRACE, KNOLL]
HILLSIDE2 = [TERRACE, TERRACE, TERRACE, KNOLL, TERRACE, TERRACE, TERRACE, TERRACE]


def hillside(c0, g0, g1, shapes):
    """Surface rows of a hillside from column c0 (row g0) up to row g1:
    {column: row}, and the first column of each ledge."""
    out, ledges = {}, []
    c, g, k = c0, g0, 0
    while g > g1:
        shape = shapes[(k // 8) % len(shapes)]
        if k % 8 == 0 and shape is TERRACE:
            ledges.append(c)
        out[c] = g
        g -= shape[k % 8]
        c += 1
        k += 1
    return out, ledges, c


def flat(points, default):
    """A step profile from (column, row) points."""
    return step_profile(points, default, WIDTH)


# where each hillside meets the level below it
H1_FOOT = K1 - MEADOW_G
H2_FOOT = K2 - SHELF_G
slope1, ledges1, H1_TOP = hillside(H1_FOOT, MEADOW_G, SHELF_G, HILLSIDE1)
slope2, ledges2, H2_TOP = hillside(H2_FOOT, SHELF_G, PLATEAU_G, HILLSIDE2)

# the levels: the low meadows with their mounds, the high meadow, the plateau
meadow = flat([(0, 86), (12, 85), (18, 86), (30, 85), (34, 84), (38, 85), (44, 86),
               (54, 85), (60, 86)], MEADOW_G)
shelf = flat([(0, 73), (H1_TOP + 10, 72), (H1_TOP + 16, 73), (130, 74), (156, 73),
              (166, 72)], SHELF_G)
plateau = flat([(0, 12), (H2_TOP + 14, 11), (H2_TOP + 20, 12), (300, 11), (312, 12),
                (330, 11), (336, 12), (EDGE - 4, 13)], PLATEAU_G)


def surface(c):
    """The first solid map row of column c (90: none)."""
    if c < H1_FOOT:
        return meadow(c)
    if c in slope1:
        return slope1[c]
    if c < H2_FOOT:
        return shelf(c)
    if c in slope2:
        return slope2[c]
    if c < EDGE:
        return plateau(c)
    return 90


ROWS = BAND_ROWS * 6
for c in range(WIDTH):
    g = surface(c)
    if g < ROWS:
        s.block(g, c, 1, ROWS - g, mat=GROUND)
# the map is one piece: every band edge shows the band beyond it
for band in range(1, 6):
    for c in range(WIDTH):
        s.see_through.add((BAND_ROWS * band, c))

# grey boulders lying on the ground: mounds on the meadows, crags on the
# high meadow and the plateau (column, width, rows high)
for col, w, h in [(24, 2, 1), (48, 3, 1), (64, 2, 1), (120, 2, 1), (146, 3, 2), (160, 2, 1),
                  (262, 2, 2), (290, 3, 1), (322, 2, 2), (344, 2, 1)]:
    s.block(min(surface(c) for c in range(col, col + w)) - h, col, w, h, mat=ROCK)
# the ruined fort on the plateau: a stone wall with a gun deck
s.block(8, 304, 6, 3, mat=METAL)
s.block(7, 308, 2, 1, mat=METAL)

# The first 22 columns are the same in every band: the view starts in band 0
# and falls through them all in the first frame.
for band in range(5):
    s.copy(0, 22, 0, 5, band)
    s.command('%', 21, 3 + band, band=band)

# ---------------------------------------------------------------- installations
def top_row(col):
    """The first solid map row of a column, rocks and walls included."""
    return next(r for r in range(ROWS) if s.mat[r][col] is not None)


def on_ground(ch, col):
    """A floor installation on the ground at a column (map rows)."""
    s.place(ch, col, row=top_row(col) - (1 if ch == 'L' else 2))


# the low meadows
for ch, col in [('A', 26), ('I', 40), ('A', 55), ('G', 58), ('H', 66), ('A', 78)]:
    on_ground(ch, col)
# guns on the ledges of the hillsides
for col, ch in zip(ledges1, ['A', 'C']):
    on_ground(ch, col)
for col, ch in zip(ledges2, ['A', 'G', 'C', 'A', 'J', 'B', 'A', 'G']):
    on_ground(ch, col)
# the high meadow
for ch, col in [('A', H1_TOP + 3), ('D', 126), ('B', 137), ('A', 152), ('I', 168)]:
    on_ground(ch, col)
# the plateau and the fort
for ch, col in [('A', H2_TOP + 4), ('H', 270), ('A', 282), ('I', 296), ('J', 304), ('A', 308),
                ('D', 316), ('B', 326), ('A', 340)]:
    on_ground(ch, col)

# ---------------------------------------------------------------- the scroll
# up along the first hillside, level over the high meadow; a turn met by
# the climbing view comes in at the window's top row, one row above the
# view's first visible row once the view levels out
s.turn('9', L1 + 21, row=MEADOW_ROW + 2)
s.turn('6', L1 + D1 + 10, row=SHELF_ROW - 1)
s.turn('9', L2 + 21, row=SHELF_ROW + 2)
s.turn('6', P0 + 10, row=PLATEAU_ROW - 1)
# the stop: `!` and `5` in rows the plateau's window reads (its top row 0
# is above it)
s.command('!', STOP, PLATEAU_ROW + 1)
s.command('5', STOP, PLATEAU_ROW + 2)

route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


CLIMB1, SHELF, CLIMB2, PLATEAU = at(L1), at(L1 + D1), at(L2), at(P0)
END = route.end_frame

# ---------------------------------------------------------------- waves
FLIER, FLIER_LINE, WEAVER, DART, FAST = 0, 1, 7, 156, 184
TURNER, DIVER, LOOPER, ROCKET, BARGE = 181, 168, 180, 15, 19
GUNNER8, GUNNER3, GUNNER5, DEBRIS = 169, 170, 171, 14
# On a climb the hillside is the line x + y = 800 on the screen (it stands
# still there): whatever enters at the top edge left of x = 620 heading
# down the slope (135 degrees) keeps clear of it, and the lower left, the
# valley the ship has left, is open sky.
DOWN_SLOPE = 135


def down_slope(frame, type, xs, every=12, items=None, speed=0):
    """A file of fliers pouring down the hillside from the top edge."""
    s.from_above(frame, type, xs, every=every, angle=DOWN_SLOPE, items=items, speed=speed)


def from_valley(frame, xs, every=30, items=None):
    """Divers rising from the valley below and behind the ship."""
    s.from_below(frame, DIVER, xs, every=every, items=items)


# -- the low meadows: a quiet start, then the first peak as the hills rise
s.spawn(150, FLIER_LINE, y=160, item=SHOT)
s.column(400, WEAVER, [120, 180], every=12, angle=170)
s.spawn(560, TURNER, y=100, item=SHOT)
s.spawn(700, FLIER_LINE, y=260, item=SHOT)
s.column(880, DART, [140, 220], every=16, items=[-1, MISSILE])
s.spawn(1000, TURNER, y=240, item=ARMOUR)
s.column(1120, WEAVER, [100, 160, 220], every=12, angle=180, items=[-1, -1, SHOT])
s.spawn(1240, GUNNER8, y=130, speed=15, item=SHOT, note='an eight-way gunner, alone')
s.spawn(1360, FLIER_LINE, y=90)
s.from_behind(1460, WEAVER, [200, 250], every=12, angle=350)
s.stream(1560, DART, y=180, count=4, every=14)
s.spawn(1660, TURNER, y=80, item=MISSILE)
s.spawn(1700, TURNER, y=280)
s.column(1800, LOOPER, [120, 260], every=24, items=[SHOT, -1])
s.spawn(1900, FLIER_LINE, y=200, item=ARMOUR)
s.vee(2000, WEAVER, y=170, count=5, items=[-1, -1, -1, -1, SHOT])
s.spawn(2120, GUNNER8, y=90, speed=15)
s.stream(2200, DART, y=250, count=3, every=14)

# -- the first hillside: fliers pour down the slope, divers rise from the
# valley behind
c1 = CLIMB1
down_slope(c1 + 40, WEAVER, [420, 470, 520], items=[-1, -1, SHOT])
s.spawn(c1 + 120, FLIER_LINE, y=60)
from_valley(c1 + 200, [140])
down_slope(c1 + 280, DART, [380, 440, 500, 560], every=14, items=[-1, -1, -1, MISSILE])
s.spawn(c1 + 360, TURNER, y=70, item=SHOT)
from_valley(c1 + 420, [100, 200], every=30)
down_slope(c1 + 500, WEAVER, [300, 360, 420], items=[-1, ARMOUR, -1])
s.from_behind(c1 + 580, WEAVER, [300, 360], every=12, angle=330)
down_slope(c1 + 640, FAST, [460, 540], every=20, items=[SHOT, -1])

# -- the high meadow: a breather, the hop-and-burst gunner, then the meadow
# fills again
m = SHELF
s.spawn(m + 60, TURNER, y=160, item=SHOT)
s.spawn(m + 160, TURNER, y=260, item=MISSILE)
s.midboss(m + 300, 176, y=150)
s.spawn(m + 520, FLIER_LINE, y=60)
s.from_behind(m + 700, WEAVER, [90, 140], every=12, angle=10)
s.spawn(m + 860, FLIER_LINE, y=320, item=ARMOUR)
s.spawn(m + 1020, TURNER, y=80, item=SHOT)
s.column(m + 1160, DART, [110, 300], every=20, items=[-1, MISSILE])
s.spawn(m + 1300, FLIER_LINE, y=200)
s.column(m + 1420, LOOPER, [100, 300], every=24, items=[-1, SHOT])
s.spawn(m + 1540, GUNNER3, y=120, speed=18, item=ARMOUR)
s.vee(m + 1660, WEAVER, y=200, count=5, items=[-1, SHOT, -1, -1, -1])
s.spawn(m + 1780, FLIER_LINE, y=280)
s.spawn(m + 1880, GUNNER8, y=100, speed=15, item=MISSILE)
s.from_behind(m + 1960, WEAVER, [250, 300], every=12, angle=350)
s.stream(m + 2040, FAST, y=150, count=3, every=18, items=SHOT)
s.spawn(m + 2140, TURNER, y=280)
s.spawn(m + 2180, TURNER, y=90, item=ARMOUR)
s.column(m + 2280, WEAVER, [130, 190, 250], every=12, angle=170)
s.spawn(m + 2380, FLIER_LINE, y=150, item=SHOT)
s.spawn(m + 2480, GUNNER5, y=220, speed=18)
s.stream(m + 2580, DART, y=100, count=4, every=14, items=MISSILE)

# -- the second hillside: the hardest stretch
c2 = CLIMB2
down_slope(c2 + 40, WEAVER, [400, 460, 520, 580], items=[-1, -1, -1, SHOT])
s.spawn(c2 + 100, FLIER_LINE, y=60)
from_valley(c2 + 180, [120, 220], every=24, items=[-1, -1])
down_slope(c2 + 240, DART, [300, 360, 420, 480, 540], every=12)
s.spawn(c2 + 320, GUNNER3, y=60, speed=18, item=MISSILE)
s.from_behind(c2 + 400, WEAVER, [280, 340, 400], every=12, angle=330, items=[-1, -1, ARMOUR])
down_slope(c2 + 480, FAST, [420, 500, 580], every=16, items=[SHOT, -1, -1])
s.spawn(c2 + 540, FLIER_LINE, y=120)
from_valley(c2 + 620, [80, 160, 240], every=20)
s.from_above(c2 + 680, DEBRIS, [500, 560, 610], every=18, angle=DOWN_SLOPE)
down_slope(c2 + 760, WEAVER, [320, 380, 440], items=[-1, SHOT, -1])
s.spawn(c2 + 840, TURNER, y=70, item=SHOT)
s.spawn(c2 + 870, TURNER, x=520, y=-40, angle=DOWN_SLOPE)
s.column(c2 + 940, LOOPER, [40, 100], every=24, items=[-1, MISSILE])
down_slope(c2 + 1020, DART, [360, 420, 480, 540], every=12, items=[-1, -1, -1, ARMOUR])
from_valley(c2 + 1100, [120, 200], every=24, items=[-1, -1])
s.spawn(c2 + 1160, GUNNER8, y=90, speed=15)
s.from_behind(c2 + 1240, WEAVER, [320, 380], every=12, angle=330)
down_slope(c2 + 1300, FAST, [460, 540], every=16, items=[-1, SHOT])
s.spawn(c2 + 1380, FLIER_LINE, y=80, item=MISSILE)
s.from_above(c2 + 1460, DEBRIS, [480, 540, 600], every=16, angle=DOWN_SLOPE)
down_slope(c2 + 1520, WEAVER, [340, 400, 460, 520], items=[-1, -1, SHOT, -1])
from_valley(c2 + 1600, [100, 180, 260], every=20, items=[-1, ARMOUR, -1])
s.spawn(c2 + 1680, GUNNER3, y=70, speed=18, item=SHOT)
down_slope(c2 + 1760, DART, [380, 440, 500, 560], every=12)
s.from_behind(c2 + 1840, WEAVER, [250, 310, 370], every=12, angle=330, items=[-1, -1, -1])
s.spawn(c2 + 1920, FLIER_LINE, y=120)
down_slope(c2 + 2000, FAST, [420, 500, 580], every=16, items=[-1, -1, MISSILE])
from_valley(c2 + 2080, [140, 220], every=24)
s.column(c2 + 2160, TURNER, [40, 100], every=24, items=[ARMOUR, -1])
down_slope(c2 + 2240, WEAVER, [380, 440, 500], items=[SHOT, -1, -1])
s.from_above(c2 + 2320, DEBRIS, [520, 580], every=18, angle=DOWN_SLOPE)
s.spawn(c2 + 2400, GUNNER8, y=80, speed=15, item=SHOT)
down_slope(c2 + 2500, DART, [400, 460, 520], every=12, items=[-1, -1, SHOT])
from_valley(c2 + 2580, [120, 200], every=24)

# -- the plateau: rockets sink from the sky, barges and gunners over the
# high ground, the ruined fort; then it eases off toward the far edge
p = PLATEAU
s.spawn(p + 60, FLIER_LINE, y=120, item=ARMOUR)
s.spawn(p + 160, ROCKET, y=40, note='a sinking rocket, alone')
s.column(p + 260, WEAVER, [150, 210], every=12, angle=170)
s.spawn(p + 360, TURNER, y=250, item=MISSILE)
s.column(p + 460, ROCKET, [60, 140], every=40)
s.spawn(p + 540, FLIER_LINE, y=220, item=SHOT)
s.from_behind(p + 640, WEAVER, [100, 160], every=12, angle=10)
s.spawn(p + 720, BARGE, y=120, item=SHOT, note='a gun barge over the plateau')
s.stream(p + 860, DART, y=200, count=4, every=14, items=ARMOUR)
s.spawn(p + 960, GUNNER5, y=150, speed=18)
s.column(p + 1060, ROCKET, [40, 100, 160], every=30, items=[-1, -1, SHOT])
s.spawn(p + 1140, FLIER_LINE, y=80)
s.column(p + 1240, LOOPER, [120, 240], every=24, items=[MISSILE, -1])
s.spawn(p + 1340, GUNNER8, y=100, speed=15)
s.vee(p + 1440, WEAVER, y=170, count=5, items=[-1, -1, ARMOUR, -1, -1])
s.spawn(p + 1560, TURNER, y=60)
s.spawn(p + 1600, TURNER, y=240, item=SHOT)
s.spawn(p + 1700, BARGE, y=60, item=MISSILE)
s.stream(p + 1820, FAST, y=140, count=3, every=18, items=SHOT)
s.column(p + 1920, ROCKET, [50, 120], every=30)
s.from_behind(p + 2000, WEAVER, [180, 240], every=12, angle=350)
s.spawn(p + 2080, FLIER_LINE, y=150, item=ARMOUR)
s.spawn(p + 2180, GUNNER3, y=230, speed=18, item=SHOT)
s.column(p + 2280, DART, [50, 100, 150], every=14)
s.spawn(p + 2380, FLIER_LINE, y=260, item=BOMB)
s.column(p + 2500, LOOPER, [100, 220], every=24, items=[-1, -1])
s.spawn(p + 2600, ROCKET, y=80, item=MISSILE)
s.spawn(p + 2720, TURNER, y=180, item=SHOT)
s.column(p + 2840, WEAVER, [80, 140, 200], every=12, angle=180)
s.spawn(p + 2960, FLIER_LINE, y=100, item=ARMOUR)
s.spawn(p + 3100, TURNER, y=240, item=SHOT)
s.spawn(p + 3250, TURNER, y=120, item=SCORE)
s.spawn(p + 3420, FLIER_LINE, y=200, item=SHOT)

# -- a second layer through the whole stage: lines of fliers and turners
# that keep the sky busy between the waves
for frame, y in [(300, 230), (820, 60), (1300, 230), (1760, 140), (2080, 60)]:
    s.spawn(frame, FLIER_LINE, y=y)
for frame, x in [(c1 + 80, 560), (c1 + 460, 500)]:
    s.spawn(frame, FLIER_LINE, x=x, y=-32, angle=DOWN_SLOPE)
from_valley(c1 + 340, [180, 260], every=20)
for frame, y, item in [(m + 420, 300, -1), (m + 620, 90, SHOT), (m + 960, 200, -1),
                       (m + 1240, 60, -1), (m + 1600, 320, MISSILE), (m + 2060, 300, -1),
                       (m + 2440, 60, SHOT)]:
    s.spawn(frame, TURNER, y=y, item=item)
for frame, x in [(c2 + 140, 560), (c2 + 700, 600), (c2 + 1200, 520), (c2 + 1700, 580),
                 (c2 + 2200, 540)]:
    s.spawn(frame, FLIER_LINE, x=x, y=-32, angle=DOWN_SLOPE)
for frame, y in [(c2 + 430, 40), (c2 + 980, 40), (c2 + 1560, 40), (c2 + 2120, 40)]:
    s.spawn(frame, GUNNER8 if frame % 2 else GUNNER3, y=y, speed=16)
for frame, y, item in [(p + 200, 200, -1), (p + 580, 60, SHOT), (p + 900, 300, -1),
                       (p + 1200, 180, -1), (p + 1500, 90, MISSILE), (p + 1860, 140, -1),
                       (p + 2220, 100, -1), (p + 2560, 260, SHOT), (p + 2900, 200, -1)]:
    s.spawn(frame, FLIER_LINE, y=y, item=item)
s.spawn(m + 1100, FLIER_LINE, y=330)
s.column(m + 900, WEAVER, [300, 340], x=-48, angle=0, every=12, items=[-1, ARMOUR])
for frame, y in [(500, 120), (1050, 180), (1580, 60)]:
    s.column(frame, DART, [y, y + 60], every=16)
s.spawn(640, FLIER_LINE, y=40)
s.spawn(1180, TURNER, y=250, item=SHOT)
down_slope(c2 + 2640, WEAVER, [420, 480, 540], items=[-1, SHOT, -1])
s.spawn(c2 + 2700, FLIER_LINE, y=60)
s.spawn(p + 20, GUNNER8, y=80, speed=15, item=SHOT)
s.column(p + 110, DART, [180, 260], every=16)
s.spawn(p + 300, TURNER, y=100)
s.spawn(p + 420, FLIER_LINE, y=40)
for frame, y, item in [(p + 3080, 100, -1), (p + 3180, 260, -1), (p + 3320, 60, -1),
                       (p + 3500, 240, MISSILE), (p + 3600, 140, -1)]:
    s.spawn(frame, FLIER_LINE, y=y, item=item)
s.column(p + 3380, WEAVER, [80, 140, 200], every=12, angle=180, items=[-1, -1, ARMOUR])
s.spawn(p + 3540, GUNNER3, y=90, speed=16)
s.column(p + 3700, LOOPER, [120, 260], every=24, items=[SHOT, -1])
# the second hillside's third layer: the slope never empties
for frame, x in [(c2 + 330, 600), (c2 + 900, 560), (c2 + 1440, 600), (c2 + 1980, 560)]:
    s.spawn(frame, FLIER_LINE, x=x, y=-32, angle=DOWN_SLOPE)
s.spawn(c2 + 2460, FLIER_LINE, y=40)
for frame in (c2 + 560, c2 + 1160, c2 + 1820, c2 + 2300):
    down_slope(frame, WEAVER, [200, 250, 300], every=10)
for frame, y in [(c2 + 760, 380), (c2 + 1380, 420), (c2 + 2040, 380)]:
    s.column(frame, WEAVER, [y, y + 40], x=-48, angle=320, every=12)
for frame, y, item in [(p + 2700, 60, -1), (p + 2780, 220, SHOT), (p + 2980, 180, -1)]:
    s.spawn(frame, TURNER, y=y, item=item)
s.spawn(p + 2640, GUNNER8, y=200, speed=15, item=ARMOUR)
s.column(p + 3000, DART, [90, 170], every=16)

s.boss(END - 200)
s.main()
