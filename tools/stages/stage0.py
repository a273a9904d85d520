#!/usr/bin/env python3
"""Stage 0: the plains, a cave, the fortress passage, open sky with the
mid-boss, the land again, boss 1."""
from stagekit import *

s = Stage(0, width=400, about="""\
the plains, a cave, the narrowing fortress passage, open sky
with the spinning-gun mid-boss, the land again, then boss 1 (the bouncing
battleship) where the scroll ends.  About three minutes before the boss.
Enough shot, missile and armour items to reach the middle weapon levels.""")

# ---------------------------------------------------------------- terrain
s.floor([
    (0, 2), (30, 3), (36, 4), (41, 3), (47, 2), (52, 3), (56, 5), (61, 4), (66, 3), (72, 2),
    # the cave
    (78, 3), (90, 4), (97, 3), (106, 2), (112, 3),
    # the fortress passage (metal from 124)
    (124, 3), (132, 4), (140, 5), (150, 4), (158, 5), (166, 4),
    # the opening into open sky: the floor falls away
    (174, 3), (177, 2), (179, 1), (181, 0),
    # the land again
    (262, 1), (264, 2), (268, 3), (276, 2), (284, 3), (290, 4), (296, 3),
    (304, 2), (312, 3), (318, 2), (322, 1), (325, 0),
])
s.ceiling([
    (0, 0),
    (78, 2), (81, 3), (88, 4), (96, 3), (102, 4), (110, 3),
    (124, 4), (140, 5), (158, 4), (166, 3),
    (172, 2), (175, 1), (178, 0),
])
s.material(METAL, 124, 174)
# floating rock in the open sky
for row, col, w, h in [(4, 200, 3, 1), (10, 212, 4, 2), (3, 228, 2, 1), (11, 240, 3, 1), (6, 252, 2, 1)]:
    s.island(row, col, w, h)

# floor turrets A (aimed), walkers I (fire straight up), G (long gun),
# B (bursts when hurt), J (spray gun); ceiling turrets M, U
for ch, col in [('A', 38), ('A', 57), ('I', 67), ('M', 89), ('A', 92), ('U', 98), ('M', 103),
                ('I', 113), ('A', 126), ('M', 129), ('B', 133), ('M', 166), ('A', 270), ('G', 286),
                ('I', 298), ('B', 292), ('J', 305), ('A', 313)]:
    s.place(ch, col)

s.stop(352)   # the boss arena: open sky

# ---------------------------------------------------------------- waves
FLIER, WEAVER, DART, DART2 = 1, 7, 156, 184   # flier spawner, weaving flier, darts
TURNER, DIVER, GUNNER, CARRIER = 181, 168, 169, 157

# the plains
s.spawn(200, FLIER, y=120, item=SHOT)
s.spawn(420, FLIER, y=300, item=SHOT)
s.column(540, DART, [200, 260], every=16)
s.column(640, WEAVER, [110, 170], every=12, angle=144, items=SHOT)
s.spawn(820, FLIER, y=80, item=MISSILE)
s.column(1000, WEAVER, [230, 290, 350], every=12, angle=144, items=[SHOT, -1, ARMOUR])
s.spawn(1200, FLIER, y=250, item=MISSILE)
s.spawn(1100, TURNER, y=90, item=MISSILE)
s.spawn(1400, 0, y=130, angle=190, item=SHOT)
s.spawn(1430, 0, y=300, angle=170, item=SHOT)
s.column(1600, WEAVER, [140, 200], every=12, angle=144, items=[SHOT, -1])

# the cave
s.spawn(1800, TURNER, y=170, item=SHOT)
s.spawn(1950, TURNER, y=260, item=MISSILE)
s.spawn(2100, FLIER, y=210, item=SHOT)
s.column(2000, WEAVER, [150, 330], every=12, angle=144)
s.column(2300, DART, [160, 220, 280], every=16, items=[-1, SHOT, -1])
s.spawn(2500, TURNER, y=140, item=ARMOUR)
s.spawn(2520, TURNER, y=290, item=SHOT)
s.column(2700, WEAVER, [200, 250, 300], every=12, angle=144, items=[SHOT, -1, SHOT])
s.spawn(2900, FLIER, y=230, item=MISSILE)
s.column(3100, DART, [190, 240, 290], every=16, items=[SHOT, -1, ARMOUR])

# the fortress passage
s.stream(3350, DART, y=215, count=4, every=16, items=SHOT)
s.spawn(3600, TURNER, y=215, item=ARMOUR)
s.stream(3900, DART, y=200, count=4, every=16, items=SHOT)
s.spawn(4200, FLIER, y=205, item=SHOT)
s.spawn(4500, TURNER, y=215, item=MISSILE)
s.stream(4800, DART, y=220, count=4, every=16, items=ARMOUR)

# open sky and the mid-boss
s.column(5150, WEAVER, [120, 180, 300, 360], every=12, angle=144, items=[-1, SHOT, SHOT, -1])
s.midboss(5600, 177)
s.spawn(5900, 0, y=60, item=ARMOUR)
s.spawn(6250, 0, y=400, item=MISSILE)
s.column(6420, DART, [150, 330], every=16, items=[-1, MISSILE])
s.from_below(6600, DIVER, [320, 440, 560], every=30, angle=260, items=[SHOT, -1, SHOT])
s.spawn(6900, GUNNER, y=110, item=MISSILE, speed=10)
s.spawn(6960, GUNNER, y=320, item=ARMOUR, speed=10)
s.column(7250, DART2, [100, 240, 380], every=16, items=[-1, SHOT, -1])
s.spawn(7500, CARRIER, y=230, item=BOMB)

# the land again
s.column(7650, WEAVER, [200, 280], every=12, angle=144)
s.spawn(7800, FLIER, y=100, item=SHOT)
s.column(8000, WEAVER, [150, 210, 270], every=12, angle=144, items=[-1, ARMOUR, SHOT])
s.spawn(8200, TURNER, y=120, item=SHOT)
s.spawn(8230, TURNER, y=280, item=MISSILE)
s.spawn(8500, FLIER, y=190, item=MISSILE)
s.spawn(8700, GUNNER, y=140, item=ARMOUR, speed=10)
s.spawn(8760, TURNER, y=300)
s.column(8900, DART, [90, 150], every=16, items=[SHOT, -1])
s.spawn(9100, CARRIER, y=110, item=SCORE)
s.spawn(9140, CARRIER, y=300, item=ARMOUR)
s.column(9400, DART2, [100, 220, 340], every=16, items=[MISSILE, -1, SHOT])
s.spawn(9600, FLIER, y=160, item=ARMOUR)
s.column(9800, WEAVER, [120, 180, 240, 300], every=12, angle=144, items=[SHOT, -1, BOMB, -1])
s.spawn(10000, TURNER, y=130, item=SCORE)
s.spawn(10030, TURNER, y=300, item=SHOT)

s.boss(10650)
s.main()
