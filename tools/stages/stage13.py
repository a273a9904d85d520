#!/usr/bin/env python3
"""Stage 13: the drone factory at dusk."""
from stagekit import *

s = Stage(13, width=452, about="""\
the drone factory at dusk: a slow run over a flat industrial plain of metal
decks, smoking stacks and crane gantries, whose air is full of the factory's
penalty drones: they hover where they were parked and fire at the ship, and
every one shot down costs points, so the player weaves between them where
there is room.  Launch bays send out lines of fighters, carriers drop their
drones, rammers fade in ahead, and the assembly line's production speeds up
until the whole sky is drones.  The stepping diver crosses the yard in the
middle; the drifting gun core waits past the factory's edge (boss 14).""")

# ---------------------------------------------------------------- terrain
# The outskirts, the yard of sheds and stacks, the assembly hall under its
# roof, the open yard, the assembly line under the crane gantries, the
# loading yard, then the factory's edge and open sky.
YARD, HALL, OPEN, LINE, LOADING, EDGE = 46, 138, 214, 266, 384, 408
STOP = 448

s.floor([
    (0, 2), (14, 3), (22, 2), (31, 3), (37, 2),
    (YARD, 2),
    (HALL - 2, 3),
    (OPEN, 2), (OPEN + 4, 1), (OPEN + 20, 2), (OPEN + 30, 1),
    (LINE - 4, 2), (LINE, 3), (300, 4), (318, 3), (350, 4), (366, 3),
    (LOADING, 2), (396, 1), (EDGE, 0),
])
# the assembly hall's roof: crane housings hang a row deeper in places
s.ceiling([(0, 0), (HALL, 3), (150, 4), (156, 3), (176, 4), (182, 3), (198, 4), (204, 3),
           (OPEN, 0)], mat=METAL)
s.material(METAL, HALL - 2, OPEN)
s.material(METAL, LINE - 4, LOADING + 6)

# the yard: sheds of plating on the grass, (column, width, rows high)
SHEDS = [(52, 9, 2), (70, 6, 1), (84, 12, 2), (108, 7, 1), (122, 8, 2)]
for col, w, h in SHEDS:
    s.block(s.surface(col) - h, col, w, h, mat=METAL)
# the stacks: two columns of plating on a shed or on the deck
STACKS = [(54, 3), (76, 4), (93, 3), (112, 4), (126, 3), (LOADING - 6, 2)]
for col, h in STACKS:
    s.block(s.surface(col) - h, col, 2, h, mat=METAL)

# scrap heaps on the outskirts and in the open yard
for row, col, w in [(11, 9, 2), (11, 26, 1), (12, 42, 2), (13, OPEN + 10, 2)]:
    s.block(row, col, w, 1, mat=ROCK)

# the crane gantries over the assembly line: roofs four rows deep over
# stretches of the line, open sky between them
GANTRIES = [(LINE + 10, 7), (LINE + 28, 6), (LINE + 56, 8), (LINE + 76, 6), (LINE + 96, 7)]
for col, w in GANTRIES:
    s.block(0, col, w, 4, mat=METAL)

# ---------------------------------------------------------------- installations
# the outskirts: a gun or two among the scrap
for ch, col in [('A', 23), ('A', 34)]:
    s.place(ch, col)
# the yard: guns on the stacks, spray guns and long guns on the sheds,
# finished pods waiting on the grass
for col, h in STACKS[:5]:
    s.place('A' if h >= 4 else 'C', col)
for ch, col in [('J', 57), ('K', 64), ('G', 71), ('J', 87), ('K', 101), ('G', 109),
                ('B', 117), ('J', 123)]:
    s.place(ch, col)
# the assembly hall: guns under the roof, walkers on floor and roof, crates
for ch, col in [('M', 145), ('P', 158), ('O', 170), ('D', 160), ('S', 186), ('J', 174),
                ('L', 166), ('L', 192), ('M', 199), ('V', 207), ('E', 194), ('N', 210)]:
    s.place(ch, col)
# the assembly line: pods on the conveyor, guns under the gantries
for ch, col in [('K', LINE + 6), ('M', LINE + 11), ('S', LINE + 15), ('L', LINE + 22),
                ('K', LINE + 24), ('O', LINE + 29), ('M', LINE + 32), ('J', LINE + 38),
                ('A', LINE + 43), ('D', LINE + 48), ('V', LINE + 57), ('M', LINE + 61),
                ('K', LINE + 68), ('N', LINE + 77), ('S', LINE + 80), ('G', LINE + 86),
                ('K', LINE + 90), ('M', LINE + 97), ('O', LINE + 101), ('E', LINE + 106),
                ('C', LOADING - 6), ('A', LOADING + 4)]:
    hangs = INSTALLATIONS[ch][1] == 'ceiling'
    s.place(ch, col, row=4 if hangs else None)

s.stop(STOP)

# ---------------------------------------------------------------- waves
route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


def enters(col):
    """The frame in which map column col comes in at the right edge."""
    return at(col - SCREEN_COLS)


FLIER, FLIER_LINE, WEAVER, LONG, BARGE = 0, 1, 7, 9, 19
DART, FAST, TURNER, LOOPER, CLIMBER = 156, 184, 181, 180, 182
RING_CARRIER, HOMING_CARRIER, DASH_CARRIER = 157, 159, 162
RAMMER, PAUSER3, PAUSER5, DEBRIS, DRONE = 173, 170, 171, 14, 194


def drones(frame, ys, fire, x=SCREEN_W, every=0, angle=180, items=None):
    """Penalty drones parked in the air: at speed 1 to the left they stand
    still over the ground; `fire` frames between their aimed shots."""
    s.column(frame, DRONE, ys, x=x, every=every, angle=angle, items=items, param=fire)


def production(f0, f1, gap0, gap1, fire0, fire1, ys):
    """A production run: drones leave the line one after the other, ever
    more often and ever quicker to fire, from f0 until f1."""
    f, k = f0, 0
    while f < f1:
        t = (f - f0) / max(1, f1 - f0)
        s.spawn(f, DRONE, y=ys[k % len(ys)], param=round(fire0 + (fire1 - fire0) * t))
        f += round(gap0 + (gap1 - gap0) * t)
        k += 1


def rammer(frame, x, y, item=NO_ITEM):
    """A rammer fading in ahead of the ship (it is seen before it moves)."""
    s.spawn(frame, RAMMER, x=x, y=y, item=item)


# -- the outskirts: a quiet start, the first drone alone
s.spawn(150, FLIER_LINE, y=150, item=SHOT)
s.spawn(400, DRONE, y=200, param=200, item=SHOT, note='the first penalty drone, alone')
s.column(540, WEAVER, [110, 170], every=12, angle=175)
s.spawn(660, FLIER_LINE, y=280, item=SHOT)
drones(800, [120, 260], fire=200)
s.spawn(900, TURNER, y=90, item=MISSILE)
s.stream(1020, DART, y=220, count=3, every=16, items=SHOT)
drones(1120, [80, 150, 220], fire=180, items=[-1, ARMOUR, -1])
s.spawn(1250, FLIER_LINE, y=120)
s.column(1350, WEAVER, [120, 180], every=12, angle=180, items=[-1, SHOT])

# -- the yard of sheds and stacks: drones parked between the stacks,
# launch bays, the first carrier; the first peak
f = enters(YARD)
s.spawn(f + 640, RING_CARRIER, y=150, note='the first carrier, alone')
drones(f + 760, [70, 150], fire=180, every=30)
s.spawn(f + 840, FLIER_LINE, y=260, item=SHOT)
s.column(f + 940, WEAVER, [80, 140, 200], every=12, angle=180, items=[-1, -1, MISSILE])
drones(f + 1040, [60, 130, 200, 270], fire=170, every=24)
s.spawn(f + 1120, TURNER, y=100)
s.column(f + 1200, LONG, [90, 170], every=20, items=[-1, SHOT])
s.spawn(f + 1260, FLIER_LINE, y=110, item=ARMOUR)
drones(f + 1340, [180, 250], fire=160)
s.spawn(f + 1400, RING_CARRIER, y=240, item=MISSILE)
s.spawn(f + 1460, BARGE, y=130, item=SHOT, note='a freight barge, firing up and down')
s.from_behind(f + 1540, WEAVER, [160, 200], every=12, angle=0)
s.stream(f + 1600, DART, y=80, count=4, every=14, items=SHOT)
drones(f + 1680, [70, 140, 210, 280], fire=150, every=20, items=[-1, -1, -1, -1])
s.spawn(f + 1740, FLIER_LINE, y=200)
s.column(f + 1820, TURNER, [80, 200], every=20, items=[ARMOUR, -1])
s.from_behind(f + 1900, WEAVER, [120, 180], every=12, angle=0)
s.spawn(f + 1960, PAUSER3, y=150, speed=18, item=SHOT)
drones(f + 2040, [100, 170, 240], fire=150, every=16)
s.spawn(f + 2100, FLIER_LINE, y=90, item=MISSILE)
s.column(f + 2180, LONG, [80, 140, 200], every=16)
s.spawn(f + 2240, RING_CARRIER, y=120, item=SHOT)
s.spawn(f + 2280, RING_CARRIER, y=200)
drones(f + 2380, [60, 120, 180, 240], fire=140, every=20, items=[-1, -1, -1, -1])
s.spawn(f + 2440, TURNER, y=190, item=MISSILE)
s.column(f + 2520, WEAVER, [90, 150, 210], every=12, angle=180)
s.spawn(f + 2600, FLIER_LINE, y=180, item=SHOT)
s.spawn(f + 2700, PAUSER3, y=110, speed=18)
drones(f + 2780, [150, 210], fire=140, every=20)
s.column(f + 2860, TURNER, [100, 200], every=20, items=[-1, SHOT])

# -- the assembly hall: under the roof (open rows 3..11, y 100..340);
# rammers fade in, homing carriers, five-way gunners
h = enters(HALL)
s.column(h - 100, WEAVER, [140, 200], every=12, angle=180, items=[-1, ARMOUR])
drones(h + 60, [130, 220, 310], fire=140, every=24)
s.spawn(h + 160, FLIER_LINE, y=200, item=ARMOUR)
s.spawn(h + 300, TURNER, y=150)
rammer(h + 420, 520, 200)
s.column(h + 500, WEAVER, [250, 300], every=12, angle=180)
drones(h + 580, [150, 280], fire=140)
s.spawn(h + 660, HOMING_CARRIER, y=220, item=SHOT)
s.stream(h + 760, DART, y=150, count=3, every=16)
s.spawn(h + 820, FLIER_LINE, y=290)
rammer(h + 900, 480, 130)
rammer(h + 920, 540, 280, item=MISSILE)
drones(h + 1000, [110, 180, 250, 320], fire=130, every=18)
s.spawn(h + 1100, PAUSER5, y=200, speed=18, item=SHOT)
s.spawn(h + 1180, FLIER_LINE, y=250)
s.from_behind(h + 1240, WEAVER, [170, 230], every=12, angle=0)
s.spawn(h + 1300, HOMING_CARRIER, y=130, item=ARMOUR)
drones(h + 1380, [200, 300], fire=130, every=20)
rammer(h + 1460, 500, 240)
s.column(h + 1520, WEAVER, [150, 210, 270], every=12, angle=180, items=[-1, -1, MISSILE])
s.spawn(h + 1600, FLIER_LINE, y=130, item=SHOT)
drones(h + 1680, [110, 170, 230, 290], fire=120, every=14)
s.spawn(h + 1760, PAUSER5, y=140, speed=18)
rammer(h + 1840, 460, 290, item=SHOT)
s.spawn(h + 1900, HOMING_CARRIER, y=260, item=MISSILE)
s.stream(h + 1980, DART, y=200, count=4, every=14, items=SHOT)
drones(h + 2060, [130, 250], fire=120)
s.spawn(h + 2120, TURNER, y=160, item=ARMOUR)
s.spawn(h + 2180, FLIER_LINE, y=300)
rammer(h + 2260, 520, 180)
s.column(h + 2340, WEAVER, [130, 190], every=12, angle=180, items=[-1, -1])
drones(h + 2420, [150, 250], fire=130, every=20)

# -- the open yard: a breather, then the stepping diver; drones drift
# down from above while it crosses
g = enters(OPEN + 12)
s.spawn(g, TURNER, y=120, item=SHOT)
s.spawn(g + 160, TURNER, y=300, item=MISSILE)
s.midboss(g + 320, 174, y=170)
s.from_above(g + 440, DRONE, [560, 620], every=40, angle=150, param=170)
s.column(g + 560, TURNER, [80, 330], every=30)
s.spawn(g + 760, FLIER_LINE, y=60, item=SHOT)
s.from_behind(g + 900, WEAVER, [300, 350], every=12, angle=0)
s.from_above(g + 1040, DRONE, [540, 600], every=40, angle=150, param=160, items=ARMOUR)
s.spawn(g + 1200, FLIER_LINE, y=320, item=SHOT)
s.spawn(g + 1360, TURNER, y=60, item=MISSILE)
s.from_above(g + 1480, DRONE, [560, 620], every=30, angle=150, param=150)
s.spawn(g + 1600, FLIER_LINE, y=200)
s.column(g + 1700, WEAVER, [150, 210, 270], every=12, angle=180)

# -- the assembly line: the production speeds up, carriers and rammers in
# the gaps between the gantries; the hardest stretch
k = enters(LINE)
production(k, k + 3500, 130, 50, 150, 90, [150, 230, 310, 190, 270, 140, 300, 210])
s.spawn(k + 80, DASH_CARRIER, y=200, item=SHOT, note='a carrier of dashing drones')
s.spawn(k + 200, FLIER_LINE, y=160)
s.column(k + 300, WEAVER, [250, 300], every=12, angle=185)
rammer(k + 400, 520, 280, item=MISSILE)
s.column(k + 500, FAST, [140, 300], every=20, items=[SHOT, -1])
s.spawn(k + 600, RING_CARRIER, y=180, item=ARMOUR)
s.spawn(k + 700, CLIMBER, x=600, y=330, item=SHOT)
s.spawn(k + 760, FLIER_LINE, y=160)
s.stream(k + 860, DART, y=240, count=4, every=14)
rammer(k + 940, 480, 160)
rammer(k + 960, 560, 300)
s.spawn(k + 1060, DASH_CARRIER, y=260, item=MISSILE)
s.spawn(k + 1140, PAUSER5, y=180, speed=20, item=SHOT)
s.from_behind(k + 1220, WEAVER, [160, 220, 280], every=12, angle=0)
s.spawn(k + 1300, FLIER_LINE, y=300, item=ARMOUR)
s.spawn(k + 1380, HOMING_CARRIER, y=150)
s.spawn(k + 1460, BARGE, y=170, item=SHOT)
s.column(k + 1560, TURNER, [110, 300], every=20)
rammer(k + 1640, 500, 120, item=SHOT)
s.column(k + 1720, FAST, [130, 220, 310], every=16, items=[-1, MISSILE, -1])
s.spawn(k + 1800, CLIMBER, x=600, y=330)
s.spawn(k + 1860, FLIER_LINE, y=220)
s.spawn(k + 1940, DASH_CARRIER, y=150, item=SHOT)
s.spawn(k + 1980, DASH_CARRIER, y=300)
s.stream(k + 2080, DART, y=180, count=4, every=14, items=ARMOUR)
rammer(k + 2160, 540, 220)
rammer(k + 2180, 460, 300)
s.spawn(k + 2260, PAUSER3, y=130, speed=20, item=MISSILE)
s.from_behind(k + 2320, WEAVER, [200, 260], every=12, angle=0)
s.spawn(k + 2400, FLIER_LINE, y=250)
s.spawn(k + 2480, RING_CARRIER, y=160, item=SHOT)
s.column(k + 2560, LOOPER, [140, 300], every=24, items=[-1, BOMB])
drones(k + 2660, [150, 200, 250, 300], fire=90, every=10)
s.spawn(k + 2740, HOMING_CARRIER, y=230, item=ARMOUR)
s.spawn(k + 2800, FLIER_LINE, y=140)
rammer(k + 2880, 500, 160, item=SHOT)
s.column(k + 2960, FAST, [150, 290], every=16)
s.spawn(k + 3040, PAUSER5, y=230, speed=20, item=SHOT)
s.spawn(k + 3120, TURNER, y=220, item=MISSILE)
s.from_behind(k + 3180, WEAVER, [140, 200, 260], every=12, angle=0)
s.stream(k + 3260, DART, y=140, count=4, every=14)
s.spawn(k + 3340, DASH_CARRIER, y=240, item=ARMOUR)
s.spawn(k + 3420, FLIER_LINE, y=250)
rammer(k + 3500, 520, 200)
s.column(k + 3580, LOOPER, [140, 240], every=24, items=[SHOT, -1])

# -- the loading yard: the last of the production, then the calm before
# the edge
m = enters(LOADING)
drones(m + 80, [100, 180, 260], fire=110, every=20, items=[-1, SHOT, -1])
s.spawn(m + 200, FLIER_LINE, y=150, item=MISSILE)
s.spawn(m + 320, RING_CARRIER, y=260, item=SHOT)
s.column(m + 440, WEAVER, [120, 180, 240], every=12, angle=175)
drones(m + 560, [150, 300], fire=120)
s.spawn(m + 640, TURNER, y=100, item=ARMOUR)
s.spawn(m + 760, FLIER_LINE, y=250)
s.spawn(m + 900, TURNER, y=150, item=SHOT)
s.spawn(m + 1100, TURNER, y=280, item=ARMOUR)
s.spawn(m + 1300, FLIER_LINE, y=200, item=SCORE)
s.column(m + 1480, TURNER, [130, 290], every=30, items=[SHOT, -1])

# -- a second layer: parked drones and launch bays between the waves, so
# the factory's sky never empties
for frame, ys, fire in [(620, [100, 200], 200), (960, [60, 230], 190)]:
    drones(frame, ys, fire=fire)
for frame, y, item in [(h - 200, 120, -1), (h + 240, 280, SHOT), (h + 470, 150, -1),
                       (h + 700, 320, -1), (h + 1040, 150, MISSILE)]:
    s.spawn(frame, FLIER_LINE, y=y, item=item)
drones(h + 120, [180, 250], fire=140, every=30)
drones(h + 380, [140, 300], fire=140)
s.column(g + 200, WEAVER, [60, 120], every=12, angle=180)
s.spawn(g + 1500, RING_CARRIER, y=120)
s.spawn(g + 1850, HOMING_CARRIER, y=240)
s.spawn(g + 2000, FLIER_LINE, y=300)
for frame, ys in [(k + 340, [160, 240]), (k + 700, [200, 290]), (k + 1040, [150, 300]),
                  (k + 1400, [170, 250, 310]), (k + 1760, [160, 220]), (k + 2120, [250, 300]),
                  (k + 2440, [150, 210, 270]), (k + 3000, [180, 300]), (k + 3360, [160, 260])]:
    drones(frame, ys, fire=110, every=16)
for frame, y in [(k + 560, 240), (k + 1260, 180), (k + 1960, 280), (k + 2640, 220), (k + 3240, 190)]:
    s.spawn(frame, FLIER_LINE, y=y)
for frame, y, item in [(m + 960, 120, -1), (m + 1040, 240, SHOT), (m + 1180, 90, -1),
                       (m + 1400, 220, -1)]:
    s.spawn(frame, FLIER_LINE, y=y, item=item)
drones(m + 1120, [140, 260], fire=140)
s.column(m + 1250, WEAVER, [100, 160], every=12, angle=180, items=[-1, MISSILE])

# the drones lowered over the open yard while the diver crosses it, and
# more work for the line and the loading yard
for frame, xs in [(g + 620, [500, 580]), (g + 780, [540, 620]), (g + 940, [480, 600]),
                  (g + 1180, [520, 600])]:
    s.from_above(frame, DRONE, xs, every=30, angle=150, param=170)
s.column(g + 700, WEAVER, [100, 160], every=12, angle=180)
s.spawn(g + 1100, FLIER_LINE, y=240)
for frame, y, item in [(k + 1180, 150, -1), (k + 1560, 260, -1), (k + 1880, 140, SHOT),
                       (k + 2280, 200, -1)]:
    s.spawn(frame, TURNER, y=y, item=item)
s.column(k + 1640, WEAVER, [150, 210, 270], every=12, angle=180)
s.column(k + 2020, WEAVER, [160, 220], x=-48, angle=0, every=12)
for frame, ys in [(m - 40, [120, 200, 280]), (m + 380, [100, 220]), (m + 700, [160, 260]),
                  (m + 860, [120, 200]), (m + 1320, [100, 250])]:
    drones(frame, ys, fire=130, every=16)
s.spawn(m + 600, HOMING_CARRIER, y=150, item=MISSILE)
s.column(m + 1500, WEAVER, [140, 200, 260], every=12, angle=180, items=[-1, SHOT, -1])
s.spawn(700, TURNER, y=130, item=SHOT)
s.column(1060, WEAVER, [60, 120], every=12, angle=180)
s.spawn(h - 20, TURNER, y=180)
s.column(h + 200, DART, [160, 260], every=16)

s.boss(route.end_frame - 220)
s.main()
