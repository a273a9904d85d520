#!/usr/bin/env python3
"""Stage 3: the fortress you fly into through its gate."""
from stagekit import *

s = Stage(3, width=480, about="""\
the fortress you fly into through its gate.
Over the outskirts to the outer ramparts, whose cannons and sprinklers
guard the wall; through the gate under its gallery guns into the halls,
where walkers patrol floor and ceiling and carriers launch their drones;
the stepping diver waits in the great hall; the inner keep is the hardest
stretch, and the back gate lets out into the courtyard where the gun
carriage patrols its line.""")

# ---------------------------------------------------------------- terrain
# columns: outskirts 0..56, outer ramparts 56..146, the gate 146..172,
# halls 172..250, great hall 250..332, inner keep 332..420, back gate
# 420..434, courtyard 434.. (the boss arena). Outside is steel, the gate,
# the halls and the back gate are brass, the keep is steel again.
s.floor([
    # the outskirts
    (0, 2), (20, 1), (26, 2), (38, 3), (44, 2),
    # the first rampart, its ditch and the tower
    *ramp(56, 60, 2, 5), (61, 5), (84, 4), (86, 2), (98, 8), (105, 3),
    # the second rampart
    *ramp(112, 116, 3, 6), (117, 6), (140, 5),
    # the gate
    (146, 4),
    # the halls
    (172, 3), (196, 4), (204, 3), (228, 2),
    # the great hall
    *ramp(246, 250, 2, 1), (251, 1),
    # the inner keep
    *ramp(328, 332, 1, 3), (333, 3), (350, 4), (366, 3), (384, 4), (400, 3),
    # the back gate and the courtyard
    (420, 4), (434, 2), (444, 1),
])
s.ceiling([
    (0, 0),
    # the gallery over the gate, then the wall
    (142, 3), (146, 5),
    # the halls
    (172, 3), (188, 2), (204, 3), (216, 2),
    # the great hall
    *ramp(246, 250, 2, 1), (251, 1),
    # the inner keep
    *ramp(328, 332, 1, 3), (333, 3), (350, 4), (358, 3), (374, 4), (392, 3), (406, 4),
    # the back gate, then open sky
    (420, 5), (434, 0),
])
s.material(METAL, 142, 332)
s.material(METAL, 420, 434)


def beam(col, w=2):
    """A beam under the ceiling: one row of metal below its underside."""
    s.block(s.underside(col), col, w, 1, METAL)


# merlons on the ramparts
for col in (61, 65, 72, 76, 83, 117, 121, 128, 132, 139):
    s.block(s.surface(col) - 1, col, 1, 1, METAL)
# the portcullis teeth at the gate and the back gate
for col in (146, 149, 424):
    beam(col, 1)
# beams of the halls and the keep
for col in (180, 200, 210, 236, 342, 362, 388, 416):
    beam(col)
# the great hall: roof beams, and pillars carrying gun platforms
for col in range(254, 330, 6):
    beam(col, 1)
for col in (262, 290, 316):
    s.block(12, col, 2, 2, METAL)

# installations: the outskirts and the ramparts
for ch, col in [('A', 28), ('A', 40), ('I', 47),
                ('A', 62), ('C', 68), ('A', 73), ('C', 79),
                ('D', 88), ('K', 93),
                ('J', 100),
                ('A', 107),
                ('G', 118), ('C', 124), ('A', 129), ('J', 135),
                ('M', 143),
                ]:
    s.place(ch, col)
# tough guns on the gate's sill and under its vault
s.place('B', 154)
s.place('N', 162)
# the halls: walkers on floor and ceiling
for ch, col in [('D', 176), ('I', 184), ('H', 192), ('E', 198), ('D', 206), ('H', 214),
                ('I', 222), ('H', 232), ('D', 240),
                ('P', 174), ('U', 183), ('T', 190), ('Q', 196), ('P', 205), ('T', 213),
                ('U', 220), ('T', 228), ('Q', 240)]:
    s.place(ch, col)
# the great hall: guns on the pillars and under the roof
for ch, col in [('A', 262), ('M', 278), ('C', 290), ('M', 302), ('A', 316)]:
    s.place(ch, col)
# the inner keep
for ch, col in [('E', 336), ('P', 338), ('T', 344), ('D', 345), ('A', 356), ('M', 366), ('H', 370),
                ('T', 378), ('I', 386), ('D', 390), ('J', 404), ('P', 410), ('B', 414),
                ('U', 395), ('D', 408)]:
    s.place(ch, col)
s.place('A', 436)   # the last gun, in the courtyard

s.stop(466)   # the courtyard: open sky over a low floor

# ---------------------------------------------------------------- waves
SPAWNER, WEAVER, DART, FASTDART = 1, 7, 156, 184
TURNER, LOOPER, DIVER, ROCKET = 181, 180, 168, 15
PAUSE8, PAUSE3 = 169, 170
CARRIER_BURST, CARRIER_HOMING, CARRIER_DASH = 157, 159, 162
GUNSHIP, PLATFORM = 19, 193


def rockets(frame, ys, every=40, items=None):
    """Rockets launched from the fortress: they drop a little, then speed
    off to the left."""
    s.column(frame, ROCKET, ys, every=every, items=items)


# the outskirts: a quiet opening
s.column(120, WEAVER, [150, 210], every=14, angle=150, items=[SHOT, -1])
s.spawn(330, SPAWNER, y=110, item=SHOT)
s.column(520, DART, [300, 360], every=18, items=[-1, SHOT])
s.spawn(700, TURNER, y=180, item=MISSILE)
s.spawn(820, SPAWNER, y=300)
s.column(950, WEAVER, [110, 170, 230], every=12, angle=150, items=[-1, -1, ARMOUR])
s.from_below(1080, DIVER, [360, 480], every=40, items=[SHOT, -1])

# the outer ramparts: the first peak
s.spawn(1250, SPAWNER, y=70, item=SHOT)
s.column(1350, LOOPER, [120, 200], every=20, items=[-1, MISSILE])
rockets(1500, [40, 110])
s.from_above(1600, WEAVER, [420, 520], every=16, angle=120)
s.spawn(1720, TURNER, y=90)
s.spawn(1780, TURNER, y=200, item=ARMOUR)
s.column(1900, DART, [60, 130, 200], every=14)
s.from_behind(2100, WEAVER, [80, 140, 200], every=16, angle=30, items=[SHOT, -1, -1])
rockets(2200, [60, 130, 30])
s.spawn(2300, SPAWNER, y=150, item=MISSILE)
s.column(2420, FASTDART, [100, 220], every=24, items=[-1, SHOT])
s.spawn(2520, PAUSE3, y=40, speed=20, item=ARMOUR)
s.from_above(2600, WEAVER, [300, 380, 460], every=14, angle=110)
s.column(2700, LOOPER, [60, 120, 180], every=18, items=[-1, -1, SHOT])
s.from_above(2880, WEAVER, [360, 460, 560], every=14, angle=110)
rockets(2950, [50, 120], items=[-1, MISSILE])
s.spawn(3050, TURNER, y=110)
s.spawn(3110, TURNER, y=180)
s.column(3200, DART, [70, 130, 190], every=14)
s.spawn(3300, SPAWNER, y=130, item=ARMOUR)
s.from_behind(3400, WEAVER, [100, 180, 260], every=16, angle=30)
s.column(3500, FASTDART, [60, 140], every=24, items=[-1, SHOT])
s.spawn(3560, PAUSE8, y=120, speed=20, item=MISSILE)
rockets(3650, [40, 100, 160], every=30)
s.spawn(3850, TURNER, y=150, item=SHOT)

# a breather before the gate; the gallery guns and the gate sill gun
s.stream(4020, DART, y=210, count=3, every=18)
s.spawn(4150, TURNER, y=210, item=SHOT)
s.spawn(4300, PAUSE3, y=210, speed=20, item=ARMOUR)
s.column(4380, WEAVER, [220, 290], every=14, angle=180)
s.stream(4450, DART, y=230, count=3, every=20)
s.spawn(4600, TURNER, y=200)

# the halls: walkers, then carriers with their drones
s.column(4750, WEAVER, [200, 260], every=14, angle=180)
s.spawn(4900, TURNER, y=240)
s.spawn(5000, CARRIER_BURST, y=200, item=SHOT)
s.stream(5150, DART, y=180, count=3, every=16)
s.column(5250, WEAVER, [180, 280], every=14, angle=180, items=[-1, MISSILE])
s.from_behind(5350, DART, [200, 260], every=24)
s.spawn(5650, TURNER, y=220)
s.stream(5750, DART, y=160, count=3, every=16, items=SHOT)
s.spawn(5850, CARRIER_DASH, y=240)
s.spawn(5900, GUNSHIP, y=170, item=SHOT)
s.column(6000, WEAVER, [150, 210, 270], every=12, angle=180)
s.spawn(6080, CARRIER_HOMING, y=150, item=ARMOUR)
s.spawn(6130, CARRIER_DASH, y=290)
s.column(6150, TURNER, [150, 300], every=30, items=[MISSILE, -1])
s.spawn(6300, CARRIER_HOMING, y=200, item=ARMOUR)
s.from_behind(6400, DART, [180, 280], every=20)
s.spawn(6500, PAUSE3, y=230, speed=20)
s.spawn(6600, CARRIER_DASH, y=150)
s.spawn(6650, CARRIER_BURST, y=300)
s.column(6750, WEAVER, [160, 220, 280], every=12, angle=180, items=[-1, SHOT, -1])
s.stream(6850, DART, y=250, count=3, every=16)
s.spawn(6900, GUNSHIP, y=140)
s.spawn(6950, TURNER, y=200, item=ARMOUR)
s.spawn(7050, CARRIER_BURST, y=180)
s.column(7150, WEAVER, [120, 200, 280, 360], every=12, angle=180, items=[-1, SHOT, -1, -1])
s.spawn(7300, TURNER, y=150)
s.spawn(7450, TURNER, y=300, item=MISSILE)

# the great hall: the stepping diver, gun platforms, divers from below
s.midboss(7850, 174)
s.spawn(8000, PLATFORM, y=90)
s.spawn(8040, PLATFORM, y=330, item=SHOT)
s.from_below(8250, DIVER, [420, 540], every=50, items=[ARMOUR, -1])
s.from_above(8400, WEAVER, [380, 480, 580], every=14, angle=120)
s.spawn(8550, PLATFORM, y=210)
s.spawn(8650, SPAWNER, y=60)
s.from_below(8800, DIVER, [380, 500], every=50)
s.spawn(8900, GUNSHIP, y=300, item=MISSILE)
s.from_behind(9050, WEAVER, [100, 180, 260], every=16, angle=20, items=[-1, SHOT, -1])
s.spawn(9150, PLATFORM, y=80, item=SHOT)
s.spawn(9190, PLATFORM, y=340)
s.spawn(9280, PLATFORM, y=200)
s.spawn(9380, CARRIER_DASH, y=140)
s.from_below(9350, DIVER, [440, 560], every=40)
s.column(9450, LOOPER, [80, 360], every=24, items=[ARMOUR, -1])
s.spawn(9550, GUNSHIP, y=120, item=ARMOUR)
s.spawn(9600, SPAWNER, y=340)
s.from_above(9700, WEAVER, [420, 520], every=16, angle=120)
s.column(9800, WEAVER, [100, 180, 260, 340], every=12, angle=180, items=[-1, SHOT, -1, -1])

# the inner keep: the hardest stretch
s.spawn(9900, PLATFORM, y=220)
s.spawn(9950, CARRIER_HOMING, y=220)
s.stream(10050, DART, y=170, count=3, every=16)
s.column(10150, FASTDART, [160, 260], every=20, items=[-1, MISSILE])
s.spawn(10200, GUNSHIP, y=140)
s.spawn(10120, PLATFORM, y=280, item=SHOT)
s.vee(10300, DART, y=210, count=5, spread=40)
s.spawn(10250, PAUSE3, y=220, speed=20, item=ARMOUR)
s.from_behind(10350, WEAVER, [170, 250], every=16, angle=0)
s.spawn(10450, CARRIER_DASH, y=170, item=SHOT)
s.spawn(10500, CARRIER_BURST, y=280)
s.spawn(10550, PAUSE8, y=130, speed=20)
s.column(10600, WEAVER, [160, 220, 280], every=12, angle=180)
s.spawn(10650, PLATFORM, y=150)
s.spawn(10750, CARRIER_BURST, y=250)
s.column(10850, TURNER, [150, 280], every=24, items=[SHOT, -1])
s.from_behind(10950, DART, [190, 250], every=20)
s.spawn(10980, CARRIER_HOMING, y=300)
s.spawn(11000, PLATFORM, y=260, item=MISSILE)
s.spawn(11050, PAUSE8, y=190, speed=20, item=ARMOUR)
s.stream(11150, DART, y=220, count=4, every=16)
s.spawn(11250, GUNSHIP, y=200)
s.spawn(11300, CARRIER_HOMING, y=160, item=SHOT)
s.spawn(11350, CARRIER_DASH, y=280)
s.column(11450, WEAVER, [170, 230, 290], every=12, angle=180)
s.from_behind(11520, WEAVER, [200, 260], every=14, angle=0)
s.spawn(11500, PLATFORM, y=130)
s.column(11600, FASTDART, [170, 250], every=20)
s.from_behind(11700, DART, [160, 260], every=20)
s.spawn(11800, CARRIER_BURST, y=200, item=ARMOUR)
s.spawn(11850, TURNER, y=300)
s.spawn(11880, CARRIER_HOMING, y=170)
s.spawn(11950, PAUSE3, y=220, speed=20, item=SHOT)
s.spawn(12000, PLATFORM, y=270)
s.stream(12050, DART, y=160, count=3, every=16)
s.spawn(12100, GUNSHIP, y=240)
s.column(12150, TURNER, [160, 280], every=24, items=[MISSILE, -1])
s.spawn(12250, CARRIER_DASH, y=220)
s.spawn(12300, CARRIER_HOMING, y=300)
s.column(12350, WEAVER, [170, 230, 290], every=12, angle=180, items=[-1, SHOT, -1])
s.stream(12500, DART, y=200, count=4, every=16, items=ARMOUR)
s.spawn(12600, PAUSE8, y=180, speed=20)
s.vee(12700, DART, y=220, count=3, spread=40)

# the back gate and the courtyard: a short calm
s.spawn(12850, TURNER, y=200, item=SHOT)
s.column(13000, WEAVER, [140, 220], every=14, angle=170)
s.spawn(13080, PAUSE3, y=220, speed=20, item=MISSILE)
s.spawn(13150, SPAWNER, y=200, item=SCORE)
s.spawn(13250, PAUSE8, y=200, speed=20)
s.column(13400, WEAVER, [140, 220, 300], every=12, angle=170, items=[-1, BOMB, -1])
s.from_behind(13300, WEAVER, [200, 260, 320], every=14, angle=10)
s.spawn(13500, TURNER, y=250)
s.column(13700, DART, [200, 260], every=20)

s.boss(14000)
s.main()
