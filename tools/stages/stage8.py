#!/usr/bin/env python3
"""Stage 8: the cavern of floating rocks."""
from stagekit import *

# ---------------------------------------------------------------- the plan
# One wide cavern, band 0, scrolling right. The scroll speeds up through two
# fields of floating rock and slows for the spinning gun's hall and for the
# gunship's arena at the end.
FIELD1 = 45             # left edge of the view where the first field speeds up
HALL = 219              # ... where the scroll slows for the spinning gun's hall
FIELD2 = 290            # ... where the second, denser field speeds up
CALM = 480              # ... where it slows again before the arena
ARENA = 532             # the view settles with its left edge near here
STOP = ARENA + 20
WIDTH = STOP + 4

s = Stage(8, width=WIDTH, about="""\
the cavern of floating rocks: a wide cave full of rock islands to weave
between, guns on their tops and hanging under them.  The scroll runs fast
through two fields of rocks, slows for the spinning gun in the open hall
between them and for the wandering gunship's arena at the end (boss 9).
Carriers drop their drones among the rocks, gun pods bob moored between
them, and twice a swarm of darts comes from behind (a lone dart first).""")

# ---------------------------------------------------------------- terrain
def laid(col):
    """The hall's far edge and the second field are laid out from column 300
    and moved to FIELD2."""
    return col - 300 + FIELD2 if col >= 280 else col


# a thin roof and floor, missing where the cavern falls away into the dark
s.ceiling([(laid(c), h) for c, h in [
    (0, 2), (14, 3), (16, 2), (22, 1), (40, 0), (52, 1), (70, 2), (72, 1), (96, 0), (112, 1),
    (130, 3), (132, 1), (150, 0), (170, 1), (200, 2), (202, 1), (HALL, 1), (262, 2), (264, 1),
    (300, 0), (318, 1), (350, 3), (352, 1), (368, 0), (392, 1), (420, 2), (422, 1), (446, 0),
    (470, 1)]])
s.floor([(laid(c), h) for c, h in [
    (0, 2), (18, 1), (30, 0), (60, 1), (84, 0), (104, 1), (124, 2), (126, 1), (140, 0), (176, 1),
    (210, 1), (HALL + 4, 1), (302, 0), (330, 1), (358, 0), (384, 1), (410, 0), (436, 1),
    (462, 0), (478, 1)]] + [(ARENA - 6, 0)])

# Rock islands: (top row, first column, width, height, material). Earth
# islands carry guns; violet crystal floats on its own.
E, C = GROUND, ROCK
ISLANDS = [
    # the entrance: the first rocks
    (8, 26, 5, 2, E), (4, 34, 2, 1, C), (10, 40, 2, 1, C),
    # the first field
    (6, 48, 6, 2, E), (11, 55, 3, 1, C), (3, 59, 3, 1, C), (9, 64, 5, 2, E), (4, 70, 2, 2, C),
    (7, 76, 3, 1, C), (11, 80, 6, 2, E), (3, 84, 4, 2, E), (7, 91, 2, 1, C), (5, 96, 6, 2, E),
    (11, 100, 2, 1, C), (9, 106, 3, 1, C), (3, 110, 3, 1, C), (8, 114, 6, 2, E), (4, 121, 2, 1, C),
    (11, 126, 3, 1, C), (6, 128, 5, 2, E), (3, 136, 3, 1, C), (10, 138, 6, 2, E), (6, 146, 2, 1, C),
    (3, 151, 5, 2, E), (9, 154, 2, 1, C), (7, 160, 6, 2, E), (11, 166, 3, 1, C), (3, 169, 2, 1, C),
    (9, 174, 5, 2, E), (5, 180, 3, 1, C), (11, 185, 2, 1, C), (4, 188, 6, 2, E), (8, 195, 3, 1, C),
    (10, 200, 5, 2, E), (5, 206, 2, 1, C),
    # the hall's edges
    (4, 224, 3, 1, C), (10, 228, 2, 1, C), (9, 286, 3, 1, C), (4, 292, 4, 2, E),
    # the second field, closer together
    (9, 302, 6, 2, E), (4, 308, 2, 1, C), (7, 312, 3, 1, C), (11, 316, 5, 1, E), (3, 318, 5, 2, E),
    (7, 324, 2, 1, C), (9, 328, 6, 2, E), (3, 333, 2, 1, C), (6, 337, 3, 1, C), (11, 340, 2, 1, C),
    (3, 343, 6, 2, E), (8, 347, 2, 1, C), (10, 352, 6, 2, E), (5, 358, 2, 1, C), (3, 362, 2, 1, C),
    (7, 364, 6, 2, E), (11, 370, 3, 1, C), (4, 373, 3, 1, C), (9, 377, 5, 2, E), (5, 383, 2, 1, C),
    (3, 388, 6, 2, E), (8, 390, 2, 1, C), (11, 395, 3, 1, C), (6, 398, 5, 2, E), (3, 405, 2, 1, C),
    (10, 406, 6, 2, E), (7, 412, 2, 1, C), (4, 416, 6, 2, E), (9, 420, 3, 1, C), (11, 425, 2, 1, C),
    (6, 428, 6, 2, E), (3, 434, 3, 1, C), (9, 438, 2, 1, C), (11, 442, 6, 1, E), (5, 444, 3, 1, C),
    (3, 450, 6, 2, E), (8, 452, 2, 1, C), (10, 458, 5, 2, E), (6, 462, 2, 1, C), (3, 467, 3, 1, C),
    (7, 470, 6, 2, E), (11, 476, 2, 1, C),
    # the field thins out before the arena
    (4, 482, 3, 1, C), (9, 490, 2, 1, C), (5, 500, 3, 1, C), (8, 510, 2, 1, C),
]
for row, col, w, h, mat in ISLANDS:
    s.island(row, laid(col), w, h, mat=mat)

# ---------------------------------------------------------------- installations
# Guns stand on top of the earth islands (floor letters) or hang under them
# (roof letters): (letter, the island's top row, column).
def on_island(ch, row, col, h=2):
    """A gun on (or under) an island of height h whose top row is `row`."""
    if INSTALLATIONS[ch][1] == 'floor':
        s.place(ch, col, row=row - (1 if ch == 'L' else 2))
    else:
        s.place(ch, col, row=row + h)


GUNS = [
    ('A', 8, 27), ('M', 6, 49), ('A', 9, 65), ('D', 11, 81), ('N', 3, 85), ('M', 5, 97),
    ('H', 8, 115), ('O', 6, 129), ('A', 10, 139), ('S', 3, 152), ('B', 7, 161), ('T', 9, 175),
    ('M', 4, 189), ('J', 10, 201),
    ('M', 4, 292),
    ('C', 9, 303), ('P', 3, 318), ('A', 9, 329), ('N', 3, 344), ('E', 10, 353), ('M', 7, 365),
    ('G', 9, 378), ('V', 3, 389), ('A', 6, 399), ('I', 10, 407), ('U', 4, 417), ('B', 6, 429),
    ('S', 3, 451), ('A', 10, 459), ('R', 7, 471),
    # second guns: on top of the rocks that have one underneath, and under
    # the rocks that have one on top
    ('A', 6, 51), ('M', 9, 66), ('A', 5, 99), ('M', 8, 116), ('A', 6, 130), ('M', 7, 162),
    ('A', 9, 176), ('M', 9, 304), ('O', 9, 330), ('A', 7, 366), ('M', 9, 379), ('M', 6, 400),
    ('M', 6, 430), ('A', 11, 444), ('A', 7, 472),
]
for ch, row, col in GUNS:
    on_island(ch, row, laid(col))

# ---------------------------------------------------------------- the scroll
s.faster(FIELD1 + 21)
s.slower(HALL + 21)
s.faster(FIELD2 + 21)
s.slower(CALM + 21)
s.stop(STOP)

route = Route(s.grid())


reach = route.at       # the first frame the view's left edge reaches a column


F1, H, F2, CL = reach(FIELD1), reach(HALL), reach(FIELD2), reach(CALM)
END = route.end_frame

# ---------------------------------------------------------------- waves
FLIER_LINE, WEAVER, DART, DART2 = 1, 7, 156, 184
TURNER, LOOPER, PAUSER, GHOST = 181, 180, 169, 173
BURSTER, HOMER, DASHER = 157, 159, 162       # carriers and the drones they drop
MOORED = 193                                 # a bobbing gun pod


def moored(frame, ys, every=0, items=None):
    """Gun pods moored among the rocks: they come in with the cavern."""
    s.column(frame, MOORED, ys, x=650, every=every, items=items)


def swarm(frame, ys, every=8, items=None):
    """Darts from behind, one lone dart first as the warning; the swarm
    leaves one wide lane open."""
    s.from_behind(frame, DART, [ys[0]])
    s.from_behind(frame + 90, DART, ys, every=every, items=items)


# -- the entrance: the first rocks and the first carrier
s.spawn(100, FLIER_LINE, y=200, item=SHOT)
s.column(330, WEAVER, [110, 160], every=12, angle=160)
s.spawn(450, FLIER_LINE, y=360, item=SHOT)
s.spawn(600, TURNER, y=120, item=MISSILE)
s.column(720, WEAVER, [300, 350, 400], every=12, angle=200, items=[-1, -1, SHOT])
s.spawn(880, BURSTER, y=200, item=SHOT)                  # one carrier alone first
s.spawn(1000, FLIER_LINE, y=90, item=SHOT)
s.column(1120, DART, [150, 250, 350], every=14, items=[-1, ARMOUR, -1])
s.spawn(1230, TURNER, y=330, item=SHOT)
s.spawn(1330, FLIER_LINE, y=260)

# -- the first field at speed: carriers, flocks, pods among the rocks
s.vee(F1 + 60, WEAVER, y=230, count=5, items=[SHOT, -1, -1, -1, -1])
moored(F1 + 140, [250])
s.spawn(F1 + 220, BURSTER, y=110, item=MISSILE)
s.spawn(F1 + 300, FLIER_LINE, y=370, item=SHOT)
s.spawn(F1 + 330, FLIER_LINE, y=90)
s.column(F1 + 380, DART, [120, 200, 280, 360], every=12, items=[-1, -1, SHOT, -1])
s.spawn(F1 + 470, TURNER, y=250, item=ARMOUR)
s.spawn(F1 + 540, HOMER, y=300, item=SHOT)
s.column(F1 + 620, WEAVER, [100, 150, 200], every=12, angle=160)
moored(F1 + 680, [150, 330], every=40, items=[SHOT, -1])
s.spawn(F1 + 760, FLIER_LINE, y=200)
s.spawn(F1 + 800, PAUSER, y=120, item=SHOT)
s.column(F1 + 850, LOOPER, [130, 330], every=30, items=[-1, MISSILE])
s.spawn(F1 + 950, BURSTER, y=260)
s.spawn(F1 + 1000, BURSTER, y=120, item=SHOT)
s.column(F1 + 1100, DART2, [90, 190, 290, 390], every=14, items=[-1, SHOT, -1, -1])
s.spawn(F1 + 1180, FLIER_LINE, y=300, item=ARMOUR)
s.vee(F1 + 1280, WEAVER, y=200, count=5, spread=40)
moored(F1 + 1360, [280])
s.spawn(F1 + 1420, DASHER, y=150, item=MISSILE)
s.spawn(F1 + 1460, PAUSER, y=330)
s.column(F1 + 1520, TURNER, [120, 360], every=20, items=[SHOT, -1])
s.spawn(F1 + 1600, FLIER_LINE, y=220, item=SHOT)
s.column(F1 + 1700, DART, [140, 220, 300], every=12)
s.spawn(F1 + 1780, HOMER, y=350)
s.spawn(F1 + 1820, BURSTER, y=150, item=SHOT)
s.column(F1 + 1920, WEAVER, [280, 330, 380], every=12, angle=200, items=[-1, ARMOUR, -1])
moored(F1 + 2000, [200, 360], every=30)
s.spawn(F1 + 2080, FLIER_LINE, y=120, item=SHOT)
s.column(F1 + 2180, LOOPER, [200, 300], every=30)
s.spawn(F1 + 2280, PAUSER, y=250, item=MISSILE)
s.column(F1 + 2380, DART2, [110, 230, 350], every=14, items=[SHOT, -1, -1])
s.spawn(F1 + 2480, TURNER, y=200)
s.spawn(F1 + 2580, FLIER_LINE, y=330)
s.column(F1 + 2680, WEAVER, [150, 200], every=12, angle=160, items=[-1, SHOT])
s.spawn(F1 + 2720, BURSTER, y=330)

# -- the hall: a breather, the spinning gun, then the hive wakes
s.spawn(H + 80, TURNER, y=260, item=SHOT)
s.spawn(H + 200, FLIER_LINE, y=140, item=SHOT)
s.midboss(H + 320, 177)
s.spawn(H + 500, TURNER, y=380, item=ARMOUR)
s.column(H + 700, WEAVER, [80, 130], every=12, angle=160)
s.column(H + 800, WEAVER, [340, 390], every=12, angle=200)
s.spawn(H + 900, FLIER_LINE, y=400, item=SHOT)
s.column(H + 1100, DART, [100, 380], every=20, items=[MISSILE, -1])
s.spawn(H + 1300, TURNER, y=90)
s.spawn(H + 1400, FLIER_LINE, y=330, item=SHOT)
s.column(H + 1480, PAUSER, [150, 330], every=40, items=[SHOT, -1])
s.spawn(H + 1500, FLIER_LINE, y=250, item=SHOT)
s.column(H + 1650, WEAVER, [200, 250, 300], every=12, angle=160, items=[-1, -1, ARMOUR])
s.spawn(H + 1720, HOMER, y=120)
s.spawn(H + 1760, FLIER_LINE, y=380)
s.spawn(H + 1800, BURSTER, y=240, item=BOMB)
s.column(H + 1950, TURNER, [130, 330], every=20, items=[-1, SHOT])
#s.spawn(H + 2150, FLIER_LINE, y=200)
s.spawn(H + 2200, BURSTER, y=330, item=SHOT)
s.column(H + 2300, DART, [160, 240, 320], every=12, items=[-1, SHOT, -1])
s.spawn(H + 2420, PAUSER, y=150)
s.column(H + 2500, WEAVER, [280, 330], every=12, angle=200)

# -- the second field: the hardest stretch
moored(F2 + 40, [230])
s.spawn(F2 + 60, PAUSER, y=330)
s.spawn(F2 + 100, BURSTER, y=120, item=SHOT)
s.spawn(F2 + 140, HOMER, y=330)
moored(F2 + 260, [120, 360], every=40)
s.vee(F2 + 240, WEAVER, y=240, count=5, items=[-1, -1, MISSILE, -1, -1])
s.spawn(F2 + 340, FLIER_LINE, y=380, item=SHOT)
s.column(F2 + 420, DART2, [100, 180, 260, 340], every=12, items=[-1, -1, SHOT, -1])
moored(F2 + 500, [160, 320], every=30, items=[-1, ARMOUR])
s.spawn(F2 + 580, DASHER, y=250, item=SHOT)
s.spawn(F2 + 610, BURSTER, y=380)
s.column(F2 + 660, TURNER, [110, 250, 390], every=20, items=[-1, SHOT, -1])
s.spawn(F2 + 760, FLIER_LINE, y=160)
s.column(F2 + 860, LOOPER, [150, 320], every=30, items=[MISSILE, -1])
s.spawn(F2 + 880, PAUSER, y=240)
swarm(F2 + 950, [70, 130, 190, 310, 370, 430], items=[-1, -1, SHOT, -1, -1, -1])
s.spawn(F2 + 1180, BURSTER, y=300)
s.spawn(F2 + 1220, BURSTER, y=140, item=ARMOUR)
s.column(F2 + 1320, WEAVER, [90, 140, 190], every=12, angle=160)
moored(F2 + 1400, [260])
s.spawn(F2 + 1460, PAUSER, y=360, item=SHOT)
s.spawn(F2 + 1500, PAUSER, y=110)
s.spawn(F2 + 1540, FLIER_LINE, y=230, item=SHOT)
s.spawn(F2 + 1620, HOMER, y=120)
s.column(F2 + 1700, DART, [200, 280, 360], every=12, items=[SHOT, -1, -1])
s.spawn(F2 + 1800, GHOST, x=420, y=200, item=MISSILE)
s.spawn(F2 + 1840, PAUSER, y=370)
moored(F2 + 1900, [240])
s.column(F2 + 1880, TURNER, [130, 330], every=20)
s.spawn(F2 + 1960, DASHER, y=200, item=SHOT)
s.spawn(F2 + 1990, BURSTER, y=100)
moored(F2 + 2040, [140, 340], every=30)
s.vee(F2 + 2120, WEAVER, y=250, count=7, spread=40, items=[ARMOUR, -1, -1, -1, -1, -1, -1])
s.spawn(F2 + 2240, FLIER_LINE, y=100)
swarm(F2 + 2320, [430, 370, 190, 130, 70], every=10, items=[-1, -1, MISSILE, -1, -1])
s.spawn(F2 + 2520, BURSTER, y=220, item=SHOT)
s.column(F2 + 2600, LOOPER, [120, 360], every=30)
s.spawn(F2 + 2700, PAUSER, y=200, item=ARMOUR)
s.spawn(F2 + 2740, BURSTER, y=340)
moored(F2 + 2760, [120])
s.column(F2 + 2800, DART2, [120, 200, 280, 360], every=12, items=[-1, SHOT, -1, -1])
moored(F2 + 2880, [300])
s.spawn(F2 + 2960, HOMER, y=160, item=MISSILE)
s.spawn(F2 + 2990, PAUSER, y=320)
s.spawn(F2 + 3040, FLIER_LINE, y=330, item=SHOT)
s.column(F2 + 3140, TURNER, [100, 250, 400], every=20, items=[SHOT, -1, -1])

# -- the field thins out: a short calm before the gunship
s.spawn(CL + 100, TURNER, y=220, item=SHOT)
s.column(CL + 300, WEAVER, [150, 200], every=12, angle=160)
s.spawn(CL + 520, BURSTER, y=180, item=ARMOUR)
s.column(CL + 600, PAUSER, [120, 340], every=40)
s.spawn(CL + 700, FLIER_LINE, y=300, item=SHOT)
moored(CL + 760, [220])
s.column(CL + 900, DART, [140, 340], every=20, items=[-1, SHOT])
s.spawn(CL + 1100, TURNER, y=260, item=SCORE)
s.column(CL + 1260, WEAVER, [180, 230], every=12, angle=160)

# -- a second layer: flocks from above and below where the cavern is open
# (no roof or floor in sight), and more of them in the second field
s.from_below(F1 + 180, WEAVER, [420, 470, 520], every=12, angle=250)
s.from_above(F1 + 560, WEAVER, [380, 430, 480], every=12, angle=110, items=[-1, -1, MISSILE])
s.column(F1 + 900, WEAVER, [250, 300, 350, 400], every=10, angle=170)
s.from_below(F1 + 1240, WEAVER, [400, 450, 500], every=12, angle=250, items=[-1, -1, SHOT])
s.spawn(F1 + 1560, BURSTER, y=250)
s.from_above(F1 + 1860, WEAVER, [420, 480, 540], every=12, angle=110)
s.column(F1 + 2300, WEAVER, [120, 170, 220, 270], every=10, angle=170)
s.column(H + 1000, WEAVER, [150, 200, 250], every=12, angle=160)
s.column(H + 2000, WEAVER, [330, 380], every=12, angle=200)
s.from_below(F2 + 180, WEAVER, [400, 450, 500, 550], every=10, angle=250)
s.column(F2 + 540, WEAVER, [260, 310, 360], every=12, angle=190)
s.from_above(F2 + 900, WEAVER, [380, 440, 500], every=12, angle=110)
s.spawn(F2 + 1100, FLIER_LINE, y=330)
s.from_below(F2 + 1250, WEAVER, [380, 440, 500], every=12, angle=250, items=[-1, -1, SHOT])
s.column(F2 + 1600, WEAVER, [260, 310, 360, 410], every=10, angle=190)
s.spawn(F2 + 1850, FLIER_LINE, y=250)
s.from_above(F2 + 2050, WEAVER, [400, 460, 520], every=12, angle=110)
s.spawn(F2 + 2180, HOMER, y=380)
s.from_below(F2 + 2450, WEAVER, [380, 440, 500, 560], every=10, angle=250)
s.column(F2 + 2650, WEAVER, [150, 200, 250], every=12, angle=170)
s.spawn(F2 + 2900, FLIER_LINE, y=150)
s.column(CL + 200, DART, [110, 370], every=16)
s.from_below(CL + 420, WEAVER, [420, 480], every=12, angle=250)

s.boss(END - 120)
s.main()
