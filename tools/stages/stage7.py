#!/usr/bin/env python3
"""Stage 7: the diagonal descent."""
from stagekit import *

# ---------------------------------------------------------------- the route
# The view runs right through band 0, turns down-right (direction 3) and
# slides 15 rows down a sloping cave into the landing hall of band 1, runs
# right through it, slides 45 rows down the terraced slope into band 4 and
# runs right along the river bed to the tank's arena.
A = 70                  # left edge of the view where the first slope begins
DROP1 = 15              # rows of the first slope (band 0 -> band 1)
LAND = 82               # columns of the landing hall
B = A + DROP1 + LAND    # left edge where the second slope begins
DROP2 = 45              # rows of the second slope (band 1 -> band 4)
R0 = B + DROP2          # left edge where the river bed begins
RIVER = 166             # columns of the river bed up to the arena
STOP = R0 + RIVER + 20  # the view settles with its left edge near R0 + RIVER
WIDTH = STOP + 4

# On a slope the cave is a stripe at 45 degrees that stands still on the
# screen: open where i - CUT < j < i + FALL (screen column i, row j).
CUT, FALL = 9, 9

s = Stage(7, width=WIDTH, bands=5, about="""\
the diagonal descent: the scroll turns down-right and slides along a
sloping cave, levels out in a landing hall where the hop-and-burst gunner
waits, slides again down a long terraced slope past boulders rolling from
behind, and levels out onto the long flat underground river bed where the
jumping tank waits (boss 8).  Missiles reach the turrets on the treads
below; the ceiling guns hang in the line of fire.""")


def flat(points, default):
    """A step profile from (column, row) points."""
    return step_profile(points, default, WIDTH)


# band 0: the entrance cave (first open row / first solid row, map rows)
top0 = flat([(0, 1), (14, 2), (22, 3), (24, 2), (36, 4), (38, 2), (48, 3), (52, 2),
             (60, 4), (62, 2), (66, 3)], 2)
bot0 = flat([(0, 14), (12, 13), (28, 12), (34, 13), (44, 12), (50, 13), (56, 12), (62, 13)], 13)
# band 1: the landing hall
top1 = flat([(0, 17), (A + 40, 16), (A + 88, 17), (A + 92, 18)], 17)
bot1 = flat([(0, 28), (A + 40, 29), (A + 88, 28), (A + 94, 27)], 28)
# band 4: the river bed, then the arena (no floor in sight, the roof opens)
top4 = flat([(0, 62), (R0 + 20, 61), (R0 + 30, 63), (R0 + 32, 61), (R0 + 58, 62), (R0 + 60, 64),
             (R0 + 62, 62), (R0 + 90, 61), (R0 + 120, 62), (R0 + 122, 64), (R0 + 124, 62),
             (R0 + 150, 61), (R0 + RIVER - 6, 58)], 62)
bot4 = flat([(0, 73), (R0 + 40, 72), (R0 + 46, 73), (R0 + 96, 72), (R0 + 100, 73),
             (R0 + 134, 72), (R0 + 140, 73), (R0 + RIVER - 6, 76)], 73)


def slope_top(c, left, top):
    """Ceiling of a slope that starts with the view at (top, left)."""
    return c - left + top - CUT + 1


def slope_bot(c, left, top):
    return c - left + top + FALL


def cave_top(c):
    d1 = slope_top(c, A, 0)
    d2 = slope_top(c, B, DROP1)
    d2 = DROP1 + 3 * ((d2 - DROP1 + 1) // 3)     # the second slope is cut in treads
    return max(top0(c), min(d1, max(top1(c), min(d2, top4(c)))))


def cave_bot(c):
    d1 = slope_bot(c, A, 0)
    d2 = slope_bot(c, B, DROP1)
    d2 = DROP1 + 3 * ((d2 - DROP1 + 1) // 3)
    return max(bot0(c), min(d1, max(bot1(c), min(d2, bot4(c)))))


ROWS = 15 * 5
for c in range(WIDTH):
    t, b = cave_top(c), cave_bot(c)
    if t > 0:
        s.block(0, c, 1, t, mat=GROUND)
    if b < ROWS:
        s.block(b, c, 1, ROWS - b, mat=GROUND)
# every band edge shows the band beyond it: the cave is one piece
for band in range(1, 5):
    for c in range(WIDTH):
        s.see_through.add((15 * band, c))

# ---------------------------------------------------------------- installations
def on_slope(ch, col):
    """An installation on a step of a slope: on the floor, or under the roof."""
    if INSTALLATIONS[ch][1] == 'floor':
        s.place(ch, col, row=cave_bot(col) - (1 if ch == 'L' else 2))
    else:
        s.place(ch, col, row=cave_top(col))


# band 0: turrets A and M, walker I firing up, armoured pod K, walker H
# firing ahead and up, ceiling spray O, ceiling walker U firing down
for ch, col in [('M', 30), ('A', 34), ('I', 24), ('A', 40), ('M', 44), ('K', 46), ('H', 52),
                ('O', 56), ('U', 63)]:
    s.place(ch, col)
# the first slope: turrets on its steps (missiles fall onto them)
for ch, col in [('A', 78), ('C', 82), ('A', 86)]:
    on_slope(ch, col)
# the landing hall: guns at its ends, a few along the gunner's hall
for ch, col in [('M', 96), ('A', 100), ('G', 105), ('A', 118), ('M', 128), ('D', 136),
                ('N', 146), ('J', 152), ('B', 159), ('S', 166)]:
    s.place(ch, col, band=1)
# the terraced slope: a gun on almost every tread (floor treads begin at
# 172 + 3k, roof treads at 180 + 3k)
for ch, col in [('A', 175), ('A', 178), ('K', 181), ('M', 183), ('A', 184), ('N', 186),
                ('C', 187), ('S', 189), ('A', 190), ('M', 192), ('B', 193), ('O', 195),
                ('A', 196), ('M', 198), ('J', 199), ('V', 201), ('A', 202), ('M', 204),
                ('A', 205), ('S', 207)]:
    on_slope(ch, col)
# the river: crystal rocks in the stream, guns along both banks
s.island(6, 286, 4, 2, band=4)
s.island(5, 322, 3, 2, band=4)
s.place('A', 287, band=4, row=4)       # on the first rock
s.place('M', 323, band=4, row=7)       # under the second
for ch, col in [('A', 226), ('M', 230), ('D', 236), ('U', 248), ('A', 254), ('I', 262),
                ('M', 265), ('G', 278), ('P', 292), ('K', 297), ('E', 302), ('A', 310),
                ('T', 316), ('J', 328), ('M', 334), ('S', 340), ('I', 348), ('V', 356),
                ('D', 362)]:
    s.place(ch, col, band=4)

# ---------------------------------------------------------------- the scroll
s.turn('3', A + 21)                                        # down the first slope
s.turn('6', A + DROP1 + 10, row=DROP1 + 15, hidden=True)   # level out in band 1
s.turn('3', B + 21, band=1)                                # down the terraced slope
s.turn('6', R0 + 10, row=60 + 15, hidden=True)             # onto the river bed
s.stop(STOP, band=4)

route = Route(s.grid())


reach = route.at       # the first frame the view's left edge reaches a column


SLOPE1, HALL, SLOPE2, RIVER_F = reach(A), reach(A + DROP1), reach(B), reach(R0)
END = route.end_frame

# ---------------------------------------------------------------- waves
FLIER_LINE, FLIER, WEAVER, DART, DART2 = 1, 0, 7, 156, 184
TURNER, DIVER, LOOPER, GHOST = 181, 168, 180, 173
BOULDER, DEBRIS, TORPEDO, BARGE = 164, 97, 15, 19
PAUSER, CLIMBER = 170, 182
UP_SLOPE = 225          # heading up the slope, toward the ship
DOWN_SLOPE = 45         # rolling down the slope


def rockfall(frame, xs, every=14, items=None):
    """Loose rock tumbling from the roof."""
    s.from_above(frame, DEBRIS, xs, every=every, y=-16, angle=90, items=items)


def boulders(frame, starts, every=40, items=None):
    """Boulders rolling down the slope from behind (top-left)."""
    its = Stage._items(items, len(starts))
    for k, ((x, y), it) in enumerate(zip(starts, its)):
        s.spawn(frame + every * k, BOULDER, x=x, y=y, angle=DOWN_SLOPE, item=it)


# -- the entrance cave: a quiet start, then the first peak
s.spawn(120, FLIER_LINE, y=170, item=SHOT)
s.column(300, WEAVER, [300, 350], every=12, angle=160)
s.spawn(420, FLIER_LINE, y=310, item=MISSILE)
s.column(520, DART, [240, 300], every=16)
s.spawn(560, TURNER, y=130, item=SHOT)
s.spawn(660, FLIER_LINE, y=220)
s.column(700, DART, [110, 190], every=16)
s.spawn(820, TURNER, y=300, item=SHOT)
s.column(880, WEAVER, [140, 190, 240], every=12, angle=160)
s.column(950, DART, [130, 210, 290], every=16, items=[-1, ARMOUR, -1])
s.spawn(1060, TURNER, y=110)
s.spawn(1090, TURNER, y=320, item=SHOT)
s.spawn(1150, FLIER_LINE, y=260)
rockfall(1180, [430])                                # the roof begins to crumble
s.spawn(1250, FLIER_LINE, y=200)
rockfall(1300, [330, 520], every=30)
s.vee(1380, WEAVER, y=230, count=5, items=[-1, -1, -1, -1, MISSILE])
s.spawn(1450, FLIER_LINE, y=360)
s.column(1520, DART2, [100, 180, 260, 340], every=14, items=[-1, -1, SHOT, -1])
s.spawn(1640, FLIER_LINE, y=120)
s.spawn(1660, FLIER_LINE, y=330, item=ARMOUR)
s.vee(1720, WEAVER, y=250, count=5, spread=40)
s.column(1800, TURNER, [160, 290], every=20, items=[SHOT, -1])
s.spawn(1860, FLIER_LINE, y=200)
rockfall(1900, [260, 400, 540], every=20)
s.column(1980, TURNER, [110, 350], every=20)
s.stream(2050, DART, y=210, count=4, every=14, items=SHOT)
s.column(2100, WEAVER, [300, 350], every=12, angle=160)
s.spawn(2160, TURNER, y=130)
s.column(2200, WEAVER, [200, 260], every=12, angle=160)

# -- the first slope: a boulder alone, then the slope comes alive
boulders(SLOPE1 + 20, [(-40, 70)], items=SHOT)
s.stream(SLOPE1 + 30, DART, y=150, count=3, every=14)
s.spawn(SLOPE1 + 60, FLIER_LINE, x=600, y=470, angle=UP_SLOPE, item=MISSILE)
rockfall(SLOPE1 + 160, [200])
s.from_below(SLOPE1 + 220, DIVER, [260, 340, 420], every=30, items=[-1, SHOT, -1])
s.spawn(SLOPE1 + 260, FLIER_LINE, x=560, y=480, angle=UP_SLOPE)
boulders(SLOPE1 + 330, [(-40, 40), (30, -40)], every=50)
s.spawn(SLOPE1 + 380, FLIER_LINE, x=470, y=480, angle=UP_SLOPE - 10)
rockfall(SLOPE1 + 420, [60, 160, 240], every=16)
s.column(SLOPE1 + 500, TURNER, [480, 440], x=560, every=24, angle=UP_SLOPE, items=[ARMOUR, -1])
s.from_below(SLOPE1 + 560, WEAVER, [330, 400], every=14, angle=240, items=[-1, SHOT])
boulders(SLOPE1 + 590, [(-40, 90)])
s.stream(SLOPE1 + 640, DART, x=600, y=470, count=3, every=14, angle=UP_SLOPE)

# -- the landing hall: a breather, the hop-and-burst gunner, then guns
s.spawn(HALL + 40, TURNER, y=250, item=SHOT)
s.spawn(HALL + 140, FLIER_LINE, y=380)
s.column(HALL + 220, WEAVER, [150, 210], every=12, angle=160, items=[MISSILE, -1])
s.midboss(HALL + 380, 176)
s.spawn(HALL + 500, TURNER, y=360, item=ARMOUR)
s.stream(HALL + 600, DART, y=90, count=3, every=16)
s.column(HALL + 760, WEAVER, [330, 380], every=12, angle=200, items=[-1, SHOT])
s.spawn(HALL + 850, FLIER_LINE, y=400)
s.column(HALL + 980, TURNER, [110, 360], every=20, items=[-1, SHOT])
s.spawn(HALL + 1060, PAUSER, y=240, item=SHOT)
s.column(HALL + 1130, DART2, [120, 220, 320], every=14)
s.spawn(HALL + 1200, FLIER_LINE, y=90)
s.spawn(HALL + 1280, GHOST, x=420, y=250, item=MISSILE)
s.spawn(HALL + 1380, FLIER_LINE, y=130)
s.column(HALL + 1480, WEAVER, [300, 360], every=12, angle=200, items=[SHOT, -1])
s.column(HALL + 1560, PAUSER, [120, 330], every=30, items=[-1, ARMOUR])
s.column(HALL + 1630, TURNER, [150, 300], every=20)
s.stream(HALL + 1780, DART, y=380, count=4, every=14)
s.spawn(HALL + 1850, FLIER_LINE, y=240)
s.vee(HALL + 1930, WEAVER, y=240, count=5, items=[BOMB, -1, -1, SHOT, -1])
s.spawn(HALL + 2080, FLIER_LINE, y=200, item=SHOT)
s.spawn(HALL + 2150, PAUSER, y=300)
s.column(HALL + 2230, DART2, [120, 220, 320], every=14, items=[-1, MISSILE, -1])
s.spawn(HALL + 2380, TURNER, y=300)
s.spawn(HALL + 2300, FLIER_LINE, y=120)
s.column(HALL + 2500, WEAVER, [180, 240], every=12, angle=160)

# -- the terraced slope: the hardest stretch
boulders(SLOPE2 + 40, [(-40, 60), (-40, 140), (40, -40)], every=36, items=[SHOT, -1, -1])
s.spawn(SLOPE2 + 150, FLIER_LINE, x=600, y=470, angle=UP_SLOPE)
s.from_below(SLOPE2 + 220, DIVER, [250, 330, 410], every=25, items=[-1, MISSILE, -1])
s.spawn(SLOPE2 + 280, FLIER_LINE, x=520, y=480, angle=UP_SLOPE - 5)
s.spawn(SLOPE2 + 340, FLIER_LINE, x=470, y=480, angle=UP_SLOPE - 10, item=SHOT)
rockfall(SLOPE2 + 410, [40, 120, 200, 270], every=15, items=[-1, -1, -1, SCORE])
s.from_below(SLOPE2 + 510, WEAVER, [300, 380, 460], every=14, angle=240, items=[-1, ARMOUR, -1])
boulders(SLOPE2 + 610, [(-40, 40), (20, -40)], every=30)
s.column(SLOPE2 + 700, TURNER, [470, 470, 470], x=560, every=30, angle=UP_SLOPE, items=[-1, -1, MISSILE])
s.from_below(SLOPE2 + 810, DIVER, [280, 380], every=30, items=[SHOT, -1])
s.spawn(SLOPE2 + 860, FLIER_LINE, x=600, y=470, angle=UP_SLOPE)
s.spawn(SLOPE2 + 900, GHOST, x=330, y=250, item=SHOT)
s.stream(SLOPE2 + 960, DART, x=600, y=470, count=4, every=14, angle=UP_SLOPE)
s.from_below(SLOPE2 + 1040, WEAVER, [320, 400], every=14, angle=240)
boulders(SLOPE2 + 1100, [(-40, 100), (-40, 30), (60, -40)], every=30, items=[-1, -1, ARMOUR])
rockfall(SLOPE2 + 1200, [80, 180], every=20)
s.spawn(SLOPE2 + 1260, FLIER_LINE, x=600, y=470, angle=UP_SLOPE)
s.spawn(SLOPE2 + 1300, FLIER_LINE, x=500, y=480, angle=UP_SLOPE - 8)
s.from_below(SLOPE2 + 1360, WEAVER, [360, 430], every=14, angle=240, items=[SHOT, -1])
s.from_below(SLOPE2 + 1460, DIVER, [260, 340, 420], every=25)
boulders(SLOPE2 + 1560, [(-40, 60), (30, -40)], every=30, items=[MISSILE, -1])
s.column(SLOPE2 + 1660, TURNER, [470, 440], x=580, every=30, angle=UP_SLOPE, items=[-1, SHOT])
s.stream(SLOPE2 + 1760, DART, x=600, y=470, count=3, every=14, angle=UP_SLOPE)
s.spawn(SLOPE2 + 1880, FLIER_LINE, x=600, y=460, angle=UP_SLOPE, item=ARMOUR)
s.from_below(SLOPE2 + 1960, WEAVER, [380, 450], every=14, angle=240)

# -- the river bed: torpedoes skim the water, barges cruise, the banks shoot
s.spawn(RIVER_F - 60, FLIER_LINE, y=180)
s.spawn(RIVER_F + 60, TURNER, y=200, item=SHOT)
s.column(RIVER_F + 170, WEAVER, [120, 180], every=12, angle=160)
s.spawn(RIVER_F + 260, TORPEDO, y=320, item=SCORE)            # one alone first
s.spawn(RIVER_F + 300, FLIER_LINE, y=160)
s.spawn(RIVER_F + 370, FLIER_LINE, y=250)
s.spawn(RIVER_F + 450, CLIMBER, x=560, y=370, item=SHOT)      # climbs out of the river
s.column(RIVER_F + 520, WEAVER, [110, 170], every=12, angle=160)
s.spawn(RIVER_F + 600, BARGE, y=170, item=ARMOUR)
s.column(RIVER_F + 720, DART2, [90, 300], every=20, items=[-1, SHOT])
s.spawn(RIVER_F + 800, CLIMBER, x=600, y=370)
s.spawn(RIVER_F + 870, FLIER_LINE, y=120)
s.column(RIVER_F + 980, TORPEDO, [330, 250], every=40)
s.vee(RIVER_F + 1080, WEAVER, y=220, count=5, items=[-1, MISSILE, -1, -1, -1])
s.spawn(RIVER_F + 1180, FLIER_LINE, y=330)
s.spawn(RIVER_F + 1330, FLIER_LINE, y=140)
s.column(RIVER_F + 1270, TURNER, [110, 330], every=30, items=[SHOT, -1])
s.column(RIVER_F + 1420, LOOPER, [140, 300], every=40, items=[-1, SHOT])
s.spawn(RIVER_F + 1500, CLIMBER, x=580, y=370)
s.spawn(RIVER_F + 1560, FLIER_LINE, y=200)
s.spawn(RIVER_F + 1680, GHOST, x=420, y=120, item=ARMOUR)
s.spawn(RIVER_F + 1710, GHOST, x=460, y=320)
s.stream(RIVER_F + 1820, DART, y=240, count=4, every=14)
s.spawn(RIVER_F + 1900, FLIER_LINE, y=100)
s.spawn(RIVER_F + 1960, BARGE, y=90, item=MISSILE)
s.spawn(RIVER_F + 2060, TORPEDO, y=330)
s.column(RIVER_F + 2170, DART2, [110, 200, 290], every=14, items=[SHOT, -1, -1])
s.spawn(RIVER_F + 2250, CLIMBER, x=600, y=370, item=SHOT)
s.spawn(RIVER_F + 2320, FLIER_LINE, y=300, item=ARMOUR)
s.column(RIVER_F + 2440, WEAVER, [150, 210, 270], every=12, angle=160)
# the hardest stretch of the river
s.spawn(RIVER_F + 2600, BARGE, y=230, item=SHOT)
s.column(RIVER_F + 2700, TORPEDO, [340, 300], every=50)
s.spawn(RIVER_F + 2740, CLIMBER, x=600, y=370)
s.column(RIVER_F + 2800, LOOPER, [110, 330], every=20, items=[MISSILE, -1])
s.spawn(RIVER_F + 2860, FLIER_LINE, y=160)
s.vee(RIVER_F + 2950, WEAVER, y=180, count=7, items=[-1, -1, -1, -1, -1, -1, SHOT])
s.spawn(RIVER_F + 3030, CLIMBER, x=560, y=370)
s.column(RIVER_F + 3100, DART2, [100, 180, 260, 340], every=12, items=[-1, SHOT, -1, -1])
s.spawn(RIVER_F + 3180, FLIER_LINE, y=330)
s.spawn(RIVER_F + 3250, GHOST, x=380, y=220)
s.spawn(RIVER_F + 3350, BARGE, y=110, item=BOMB)
s.column(RIVER_F + 3450, TORPEDO, [330, 280, 330], every=40)
s.spawn(RIVER_F + 3560, FLIER_LINE, y=300, item=SHOT)
s.column(RIVER_F + 3620, CLIMBER, [370, 370], x=600, every=60)
s.column(RIVER_F + 3700, TURNER, [110, 220, 330], every=20, items=[-1, MISSILE, -1])
s.stream(RIVER_F + 3860, DART, y=160, count=4, every=14, items=ARMOUR)
s.spawn(RIVER_F + 3920, FLIER_LINE, y=260)
s.column(RIVER_F + 3980, LOOPER, [200, 280], every=20)
s.spawn(RIVER_F + 4100, FLIER_LINE, y=120)
s.column(RIVER_F + 4200, WEAVER, [250, 310], every=12, angle=200, items=[-1, SHOT])
s.spawn(RIVER_F + 4300, TORPEDO, y=320)
# the calm before the arena
s.spawn(RIVER_F + 4450, TURNER, y=200, item=SHOT)
s.spawn(RIVER_F + 4700, TURNER, y=280, item=SCORE)
s.spawn(RIVER_F + 4900, TURNER, y=150)

s.boss(END - 120)
s.main()
