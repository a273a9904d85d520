#!/usr/bin/env python3
"""Stage 4: roofs and underworks."""
from stagekit import *

s = Stage(4, width=240, bands=3, about="""\
roofs and underworks.
Over the fortress rooftops, open sky and guns on every roof, fliers
diving at the ship from above and divers rising from the streets; then
under the overhang the way drops into the underworks, a tight second
landscape of pipes and machinery where crawlers walk floor and ceiling,
spinning blades race down the pipes and the pump hall holds the heaviest guns;
out again into the rear yard, where the gun carriage patrols its line.""")

ROOFS, UNDER, YARD = 0, 1, 2

# ---------------------------------------------------------------- the rooftops (band 0)
s.floor([
    (0, 2), (14, 5), (26, 1), (30, 4), (44, 7), (48, 3), (60, 1),
    (64, 6), (84, 2), (90, 5), (110, 8), (116, 3), (124, 6), (140, 1),
    (146, 4), (166, 7), (172, 4), *ramp(180, 186, 4, 1), (187, 1),
], band=ROOFS)
s.ceiling([(0, 0)], band=ROOFS)
# chimneys and antennas on the roofs, a footbridge over the first street
for col, h in [(37, 1), (70, 1), (78, 1), (113, 2), (153, 1), (169, 1)]:
    s.block(s.surface(col, ROOFS) - h, col, 1, h, METAL, band=ROOFS)
s.island(10, 25, 6, 1, METAL, band=ROOFS)
for ch, col in [('A', 22), ('D', 32), ('K', 38), ('J', 44), ('C', 52), ('A', 56),
                ('A', 65), ('G', 72), ('K', 79), ('A', 86),
                ('E', 92), ('A', 98), ('I', 102), ('J', 110), ('C', 118),
                ('H', 126), ('A', 134), ('G', 137),
                ('C', 148), ('D', 156), ('A', 160), ('G', 166), ('A', 173), ('C', 177)]:
    s.place(ch, col, band=ROOFS)

# ---------------------------------------------------------------- the underworks (band 1)
# passages of brass between steel pipes; the joints of the pipes keep the
# crawlers pacing between them; two squeezes without guns; the pump hall
s.floor([
    (22, 1), *ramp(26, 30, 1, 3), (31, 3), (70, 4), (80, 3), (100, 2), (140, 5), (150, 3),
    (180, 4), (200, 3), *ramp(206, 214, 3, 1), (215, 1),
], band=UNDER, mat=METAL)
s.ceiling([
    (22, 0), *ramp(22, 30, 0, 4), (31, 4), (70, 6), (80, 4), (100, 2), (140, 5), (150, 4),
    (180, 4), *ramp(204, 214, 4, 0), (215, 0),
], band=UNDER, mat=METAL)
s.material(GROUND, 100, 140, band=UNDER)
# steel pipes running through the brass
for row, c0, c1 in [(1, 31, 100), (13, 31, 70), (1, 150, 204), (13, 150, 200), (12, 80, 100)]:
    s.block(row, c0, c1 - c0, 1, GROUND, band=UNDER)
# pipe joints on the floor and under the roof
for col in (38, 46, 54, 62, 86, 94, 158, 166, 174, 188):
    s.block(s.surface(col, UNDER) - 1, col, 1, 1, GROUND, band=UNDER)
for col in (42, 50, 58, 66, 90, 162, 170, 192):
    s.block(s.underside(col, UNDER), col, 1, 1, GROUND, band=UNDER)
# machinery standing in the pump hall
for col, h in [(108, 3), (124, 2), (134, 3)]:
    s.block(13 - h, col, 2, h, METAL, band=UNDER)
for ch, col in [('D', 40), ('I', 48), ('H', 56), ('E', 64),
                ('P', 34), ('U', 44), ('T', 52), ('Q', 60),
                ('D', 88), ('I', 96), ('U', 84), ('R', 93), ('P', 80),
                ('A', 108), ('M', 112), ('K', 117), ('J', 124), ('M', 130), ('A', 134),
                ('K', 151), ('D', 159), ('E', 167), ('I', 175),
                ('P', 154), ('U', 163), ('T', 171),
                ('B', 184), ('N', 194), ('D', 190), ('U', 181), ('K', 196),
                ('M', 198), ('A', 203)]:
    s.place(ch, col, band=UNDER)

# ---------------------------------------------------------------- the rear yard (band 2)
s.floor([(22, 1), *ramp(26, 30, 1, 3), (31, 3), (44, 4), (52, 2), (60, 1)], band=YARD)
s.ceiling([(22, 0)], band=YARD)
for ch, col in [('A', 34), ('I', 38), ('K', 41), ('C', 46), ('G', 49), ('A', 54), ('K', 57)]:
    s.place(ch, col, band=YARD)

# the band changes: the roofs drop into the underworks, the underworks
# come out into the yard (both joins seamless)
s.next_band(200, ROOFS)
s.next_band(220, UNDER)
s.stop(87, band=YARD)

# ---------------------------------------------------------------- waves
SPAWNER, WEAVER, DART, FASTDART = 1, 7, 156, 184
TURNER, LOOPER, DIVER, GHOST, CLIMBER = 181, 180, 168, 173, 182
PAUSE8, PAUSE3, PAUSE5 = 169, 170, 171
CARRIER_DASH, GEAR, VALVE, GUNSHIP = 162, 164, 193, 19


def street_divers(frame, col, count, every=30, items=None):
    """Divers rising out of the street at a column of the rooftops (band 0)
    as it passes, `every` frames apart."""
    for k, it in enumerate(s._items(items, count)):
        f = frame + every * k
        s.spawn(f, DIVER, x=TILE * col - f - 7, y=SCREEN_H, angle=270, item=it)


# the rooftops: a quiet opening, then the first peak
s.column(150, WEAVER, [120, 180], every=14, angle=150, items=[SHOT, -1])
s.spawn(350, SPAWNER, y=90, item=SHOT)
s.spawn(500, TURNER, y=60)
street_divers(600, 28, 1, items=MISSILE)
s.column(750, DART, [100, 170], every=18)
s.spawn(900, TURNER, y=140, item=ARMOUR)
s.spawn(980, SPAWNER, y=180)
s.from_above(1050, WEAVER, [400, 480, 560], every=14, angle=120)
s.spawn(1150, SPAWNER, y=60)
street_divers(1450, 62, 2, items=[SHOT, -1])
s.column(1400, LOOPER, [100, 180], every=20, items=[-1, MISSILE])
s.from_above(1500, WEAVER, [360, 440, 520, 600], every=12, angle=110)
s.spawn(1600, PAUSE5, y=80, speed=20, item=ARMOUR)
s.spawn(1650, SPAWNER, y=150)
s.column(1750, FASTDART, [60, 150], every=24, items=[-1, SHOT])
s.from_above(1850, WEAVER, [440, 520, 600], every=14, angle=120)
s.spawn(1950, SPAWNER, y=40)
s.from_behind(2050, WEAVER, [70, 130, 190], every=14, angle=20)
s.from_above(2150, WEAVER, [420, 500, 580], every=14, angle=120)
s.spawn(2250, PAUSE3, y=60, speed=20)
s.column(2300, LOOPER, [80, 140, 200], every=18, items=[SHOT, -1, -1])
s.spawn(2400, TURNER, y=110, item=MISSILE)
s.spawn(2450, TURNER, y=50)
street_divers(2300, 87, 3)
s.spawn(2600, SPAWNER, y=130)
s.vee(2700, DART, y=120, count=5, spread=40)
s.spawn(2800, PAUSE3, y=140, speed=20)
s.from_above(2900, WEAVER, [380, 460, 540, 620], every=12, angle=115)
s.spawn(3000, SPAWNER, y=40, item=MISSILE)
street_divers(3300, 120, 2, items=[ARMOUR, -1])
s.from_behind(3200, FASTDART, [70, 130], every=30)
s.column(3300, LOOPER, [80, 120], every=20)
s.spawn(3400, PAUSE5, y=60, speed=20, item=ARMOUR)
s.spawn(3450, SPAWNER, y=170)
s.from_above(3550, WEAVER, [440, 520, 600], every=14, angle=120)
s.spawn(3650, TURNER, y=150)
s.spawn(3700, PAUSE3, y=90, speed=20)
street_divers(4150, 143, 3, items=[-1, SHOT, -1])
s.vee(3850, WEAVER, y=110, count=5, spread=36, angle=170)
s.spawn(3950, SPAWNER, y=100, item=ARMOUR)
s.from_above(4050, WEAVER, [400, 480, 560], every=14, angle=120)
s.spawn(4100, PAUSE8, y=70, speed=20)
s.column(4200, LOOPER, [120, 220], every=20, items=[MISSILE, -1])
s.spawn(4300, TURNER, y=120)
s.column(4400, DART, [140, 200], every=20, items=[SHOT, -1])
s.spawn(4500, SPAWNER, y=60)
s.from_behind(4600, WEAVER, [90, 150, 210], every=14, angle=20)
s.column(4700, FASTDART, [80, 180], every=24)
s.from_above(4800, WEAVER, [420, 500, 580], every=14, angle=120)
s.spawn(4900, TURNER, y=150, item=ARMOUR)
# the roofs end: a breather over the last street before the overhang
s.spawn(5150, TURNER, y=200, item=SHOT)
s.spawn(5250, PAUSE8, y=100, speed=20)
s.column(5350, WEAVER, [160, 240], every=14, angle=170)
street_divers(5600, 193, 2)
s.spawn(5450, SPAWNER, y=150)

# the underworks: crawlers in the pipe passages, gears rolling on the pipes
s.spawn(5750, TURNER, y=250, item=ARMOUR)
s.stream(5900, DART, y=260, count=3, every=16)
s.spawn(5950, VALVE, y=150)
s.spawn(5990, VALVE, y=280)
s.spawn(6000, GHOST, x=480, y=230)
s.spawn(6100, SPAWNER, y=240)
s.spawn(6150, GEAR, y=235, item=MISSILE)
s.column(6250, WEAVER, [220, 290], every=14, angle=180)
s.spawn(6280, GUNSHIP, y=200, item=SHOT)
s.spawn(6350, VALVE, y=210, item=SHOT)
s.spawn(6400, VALVE, y=290)
s.spawn(6450, GHOST, x=500, y=260)
s.stream(6550, DART, y=230, count=3, every=16)
s.spawn(6650, GEAR, y=235)
s.spawn(6600, SPAWNER, y=200, item=SHOT)
s.spawn(6700, TURNER, y=200)
s.from_behind(6750, PAUSE3, [230], speed=20)
s.spawn(6800, VALVE, y=250)
s.from_behind(6900, DART, [220, 270], every=20)
s.spawn(7000, GHOST, x=460, y=200, item=ARMOUR)
s.spawn(7030, GHOST, x=540, y=300)
s.spawn(7100, GEAR, y=235)
s.from_behind(7150, FASTDART, [190, 270], every=30)
s.stream(7150, FASTDART, y=240, count=2, every=24)
s.spawn(7200, CARRIER_DASH, y=180)
s.spawn(7250, VALVE, y=180)
s.spawn(7300, GEAR, y=235, item=SHOT)
s.column(7400, WEAVER, [210, 260, 310], every=12, angle=180)
s.spawn(7500, GHOST, x=500, y=280)
s.spawn(7450, SPAWNER, y=250, item=MISSILE)
s.spawn(7600, TURNER, y=260, item=MISSILE)
s.spawn(7650, VALVE, y=190)
s.from_behind(7600, PAUSE3, [250], speed=20, items=MISSILE)
s.spawn(7700, GUNSHIP, y=250)
s.stream(7750, DART, y=220, count=3, every=16)
s.spawn(7850, GEAR, y=235)
s.spawn(7950, VALVE, y=230, item=ARMOUR)

# the pump hall: the set piece
s.spawn(8150, GUNSHIP, y=190, item=SHOT)
s.spawn(8250, VALVE, y=80)
s.spawn(8280, VALVE, y=330, item=ARMOUR)
s.spawn(8400, CARRIER_DASH, y=120)
s.spawn(8450, CARRIER_DASH, y=300)
s.column(8550, CLIMBER, [360, 360], every=60)
s.spawn(8650, PAUSE8, y=90, speed=20, item=MISSILE)
s.spawn(8700, PAUSE3, y=240, speed=20)
s.spawn(8800, GEAR, y=235, item=SHOT)
s.column(8900, WEAVER, [100, 200, 300], every=12, angle=180)
s.spawn(9000, GUNSHIP, y=280, item=ARMOUR)
s.spawn(9050, VALVE, y=120)
s.spawn(9150, GHOST, x=520, y=120)
s.spawn(9200, GHOST, x=520, y=320, item=SHOT)
s.spawn(9300, CARRIER_DASH, y=200, item=MISSILE)
s.spawn(9350, VALVE, y=300)
s.spawn(9400, SPAWNER, y=80)
s.spawn(9450, GEAR, y=235)
s.column(9550, LOOPER, [120, 240], every=24)
s.spawn(9600, GUNSHIP, y=200)
s.spawn(9700, VALVE, y=200)
s.column(9500, CLIMBER, [360, 360], every=60)
s.spawn(9900, PAUSE5, y=200, speed=20, item=ARMOUR)
s.spawn(9950, GEAR, y=235)
s.spawn(9950, SPAWNER, y=220, item=SHOT)

# the deep works: the hardest stretch
s.stream(10100, DART, y=230, count=4, every=16)
s.spawn(10000, VALVE, y=200, item=ARMOUR)
s.spawn(10150, VALVE, y=170)
s.spawn(10200, GUNSHIP, y=230, item=SHOT)
s.spawn(10250, GEAR, y=235, item=SHOT)
s.spawn(10300, GHOST, x=480, y=200)
s.spawn(10330, GHOST, x=540, y=290)
s.spawn(10400, VALVE, y=240, item=MISSILE)
s.spawn(10450, SPAWNER, y=270)
s.from_behind(10450, DART, [200, 260], every=20)
s.spawn(10550, TURNER, y=180)
s.spawn(10600, TURNER, y=300)
s.spawn(10650, GEAR, y=235)
s.spawn(10700, VALVE, y=150)
s.from_behind(10720, PAUSE3, [220], speed=20)
s.column(10800, WEAVER, [180, 240, 300], every=12, angle=180, items=[-1, ARMOUR, -1])
s.spawn(10850, GHOST, x=500, y=260)
s.spawn(10900, SPAWNER, y=180, item=ARMOUR)
s.spawn(10950, VALVE, y=220, item=SHOT)
s.spawn(11000, GEAR, y=235)
s.stream(11050, FASTDART, y=230, count=3, every=24)
s.spawn(11100, GUNSHIP, y=170)
s.spawn(11150, GEAR, y=235, item=SHOT)
s.spawn(11200, VALVE, y=170)
s.spawn(11250, PAUSE3, y=240, speed=20, item=MISSILE)
s.spawn(11300, SPAWNER, y=250)
s.from_behind(11420, FASTDART, [200, 260], every=30)
s.from_behind(11350, WEAVER, [200, 260], every=14, angle=0)
s.spawn(11400, GHOST, x=480, y=220, item=ARMOUR)
s.spawn(11450, GEAR, y=235)
s.stream(11550, DART, y=250, count=4, every=16)
s.spawn(11600, VALVE, y=200)
s.spawn(11700, TURNER, y=220)
s.spawn(11750, VALVE, y=150)
s.spawn(11850, GHOST, x=500, y=250)
s.spawn(11650, SPAWNER, y=200, item=MISSILE)
s.spawn(11800, GEAR, y=235)

# out into the rear yard: the last fliers, then a short calm
s.spawn(12050, TURNER, y=200, item=SHOT)
s.spawn(12100, PAUSE8, y=120, speed=20)
s.spawn(12200, GUNSHIP, y=150, item=MISSILE)
s.from_above(12150, WEAVER, [420, 500, 580], every=14, angle=120)
s.spawn(12250, SPAWNER, y=100, item=ARMOUR)
s.from_below(12350, DIVER, [440, 560], every=40, items=[SHOT, -1])
s.spawn(12450, PAUSE3, y=60, speed=20)
s.spawn(12500, SPAWNER, y=60)
s.from_behind(12600, WEAVER, [100, 160, 220], every=14, angle=20)
s.column(12550, LOOPER, [120, 220], every=20)
s.from_above(12650, WEAVER, [400, 480, 560], every=14, angle=120)
s.spawn(12750, PAUSE5, y=80, speed=20, item=SCORE)
s.spawn(12850, SPAWNER, y=160)
s.from_above(13000, WEAVER, [420, 520], every=14, angle=120, items=[-1, BOMB])
s.spawn(13050, PAUSE3, y=100, speed=20)
s.spawn(13150, TURNER, y=160)
s.spawn(13200, SPAWNER, y=220, item=SHOT)
s.column(13300, DART, [120, 220], every=20)
s.spawn(13500, TURNER, y=120, item=SHOT)
s.column(13650, WEAVER, [140, 200], every=14, angle=170)

s.boss(14000)
s.main()
