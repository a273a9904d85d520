#!/usr/bin/env python3
"""Stage 19: the sky armada."""
from stagekit import *

# ---------------------------------------------------------------- the plan
# No terrain at all: the map is empty sky and only drives the scroll. The
# scroll speeds up as the armada closes in (1, then 2, then 3 pixels a
# frame for the main battle), eases off once it is broken and stops in the
# same open sky for the giant fortress. Everything is in the events:
# formations of every kind of flier, carriers and gunners that stop to fire,
# from the front, from behind, from above and from below.
SPEED_UP = [45, 300]            # `+` where the view's left edge reaches these columns
SLOW_DOWN = [880, 905]          # `-`
STOP = 960                      # the view settles with its left edge near STOP - 20
WIDTH = STOP + 4
CMD_ROW = 7

s = Stage(19, width=WIDTH, about="""\
the sky armada: no terrain at all, a pure air battle high above the
clouds.  The scroll speeds up as the armada closes in: scouts first, then
the vanguard's formations, carriers dropping drones and gunners that stop
to fire, from the front, from behind, from above and from below; the
drifting fan launcher leads the escort of its wing, and at full speed the
main body of the armada sweeps through from every side at once.  Once it
is broken the sky calms and the giant fortress drifts in (boss 20).""")

for L in SPEED_UP:
    s.faster(L + 21)
for L in SLOW_DOWN:
    s.slower(L + 21)
s.stop(STOP)

route = Route(s.grid())
at = route.first_at    # the first frame the view's left edge stands at a column


END = route.end_frame
WARNING = END - 150
VANGUARD, MAIN, EASE = at(45), at(300), at(880)

# ---------------------------------------------------------------- waves
FLIER, FLIER_LINE, WEAVER, LONG, DART, FAST = 0, 1, 7, 9, 156, 184
TURNER, LOOPER, CLIMBER, DIVER, SPINNER = 181, 180, 182, 168, 164
GUNNER8, GUNNER3, GUNNER5, GHOST, BARGE, ROCKET = 169, 170, 171, 173, 19, 15
CARRIER_RING, CARRIER_HOMER, CARRIER_DASH, POD, BOBBER = 157, 159, 162, 183, 193


def ring_of_gunners(frame, type, ys, x=SCREEN_W, speed=15, items=None, every=20):
    """Gunners that fly in, stop to fire and fly on."""
    s.column(frame, type, ys, x=x, every=every, speed=speed, items=items)


def swoop_from_behind(frame, ys, every=12, items=None, type=WEAVER):
    """A file overtaking the ship from behind (its shots warn of it)."""
    s.from_behind(frame, type, ys, every=every, angle=0, items=items)


def rain(frame, type, xs, every=14, angle=100, items=None):
    """A file coming down from the top edge."""
    s.from_above(frame, type, xs, every=every, angle=angle, items=items)


def rise(frame, type, xs, every=14, angle=260, items=None):
    """A file climbing in from the bottom edge."""
    s.from_below(frame, type, xs, every=every, angle=angle, items=items)


# -- the scouts: open sky, a quiet start
s.spawn(100, FLIER_LINE, y=200, item=SHOT)
s.column(360, WEAVER, [120, 170], every=12, angle=170)
s.spawn(520, LONG, y=300, note='a long straight flier, alone')
s.spawn(640, FLIER_LINE, y=80, item=SHOT)
s.column(800, DART, [220, 300], every=16, items=[-1, MISSILE])
s.spawn(920, TURNER, y=140, item=ARMOUR)
s.column(1040, LONG, [100, 380], every=0)
s.vee(1140, WEAVER, y=240, count=3, items=[-1, -1, SHOT])
s.spawn(1260, FLIER_LINE, y=330)
s.spawn(1360, TURNER, y=60, item=SHOT)

# -- the vanguard: formations close in, the first carriers and gunners
v = VANGUARD
s.vee(v + 20, WEAVER, y=200, count=5, items=[-1, -1, -1, -1, SHOT])
s.spawn(v + 140, CARRIER_RING, y=160, item=SHOT, note='a carrier, alone')
s.spawn(v + 200, FLIER_LINE, y=360)
s.stream(v + 300, DART, y=100, count=4, every=14, items=MISSILE)
s.spawn(v + 420, GUNNER8, y=250, speed=15, item=ARMOUR, note='an eight-way gunner, alone')
swoop_from_behind(v + 560, [300, 340, 380], items=[-1, -1, SHOT])
s.column(v + 640, LOOPER, [120, 330], every=24, items=[SHOT, -1])
s.spawn(v + 720, FLIER_LINE, y=60)
rain(v + 800, WEAVER, [360, 420, 480, 540], items=[-1, -1, -1, ARMOUR])
s.spawn(v + 900, CARRIER_HOMER, y=300, item=MISSILE)
s.vee(v + 980, DART, y=220, count=5, spread=40, items=[-1, -1, -1, -1, SHOT])
s.spawn(v + 1080, FLIER_LINE, y=140)
ring_of_gunners(v + 1160, GUNNER3, [100, 360], items=[-1, SHOT])
rise(v + 1280, DIVER, [300, 400, 500], every=25, items=[-1, SHOT, -1])
s.column(v + 1380, FAST, [80, 200, 320], every=16, items=[-1, MISSILE, -1])
swoop_from_behind(v + 1480, [60, 100, 140], items=[-1, -1, ARMOUR])
s.spawn(v + 1560, FLIER_LINE, y=260)
s.vee(v + 1640, WEAVER, y=260, count=5, spread=36, items=[-1, -1, -1, -1, SHOT])
s.spawn(v + 1760, CARRIER_DASH, y=120, item=ARMOUR)
s.column(v + 1860, SPINNER, [160, 320], every=30)
s.spawn(v + 1960, GUNNER5, y=220, speed=16, item=SHOT)
rain(v + 2060, DART, [300, 380, 460, 540], every=12, angle=110)
s.spawn(v + 2140, FLIER_LINE, y=380, item=MISSILE)
s.column(v + 2240, LONG, [120, 240, 360], every=10)
s.spawn(v + 2340, TURNER, y=200, item=SHOT)
# a breather before the flagship's wing
s.spawn(v + 2560, FLIER_LINE, y=120)
s.spawn(v + 2700, TURNER, y=320, item=ARMOUR)
s.column(v + 2840, LONG, [140, 300], every=30)

# -- the flagship's wing: the drifting fan launcher and its escort
w = v + 3000
s.midboss(w, 175, y=170)
swoop_from_behind(w + 300, [380, 420], every=14)
s.spawn(w + 420, FLIER_LINE, y=40)
rain(w + 560, WEAVER, [420, 500, 580], items=[-1, SHOT, -1])
rise(w + 700, DIVER, [280, 380], every=30, items=[-1, ARMOUR])
s.spawn(w + 840, FLIER_LINE, y=420, item=SHOT)
swoop_from_behind(w + 960, [40, 80], every=14, type=DART)
s.spawn(w + 1080, TURNER, y=400, item=MISSILE)
rain(w + 1200, FAST, [460, 560], every=20)

# -- the main body at full speed: everything from every side at once
m = MAIN
s.vee(m + 20, WEAVER, y=240, count=7, spread=36, items=[-1, -1, -1, -1, -1, -1, SHOT])
s.spawn(m + 100, BARGE, y=60, item=ARMOUR, note='a gun barge')
swoop_from_behind(m + 200, [330, 370, 410], type=DART)
ring_of_gunners(m + 280, GUNNER8, [120, 340], items=[SHOT, -1], every=30)
rise(m + 400, DIVER, [240, 340, 440], every=20)
s.column(m + 480, CARRIER_RING, [100, 360], every=40, items=[-1, MISSILE])
rain(m + 560, ROCKET, [200, 360, 520], every=40, angle=90)
s.stream(m + 640, FAST, y=220, count=4, every=14, items=SHOT)
s.spawn(m + 720, GHOST, x=460, y=120, item=ARMOUR, note='rammers fade in')
s.spawn(m + 760, GHOST, x=500, y=330)
swoop_from_behind(m + 840, [60, 100, 140, 180])
s.column(m + 920, LOOPER, [100, 200, 300], every=20, items=[-1, SHOT, -1])
ring_of_gunners(m + 1000, GUNNER5, [200], speed=18)
rain(m + 1080, WEAVER, [300, 360, 420, 480, 540], every=10, items=[-1, -1, -1, -1, MISSILE])
s.spawn(m + 1160, BARGE, y=360)
rise(m + 1240, CLIMBER, [420, 560], every=40, angle=270)
s.column(m + 1320, SPINNER, [80, 380], every=20, items=[SHOT, -1])
s.vee(m + 1400, DART, y=230, count=7, spread=34, items=[-1, -1, -1, ARMOUR, -1, -1, -1])
swoop_from_behind(m + 1500, [300, 360], type=FAST, every=20)
s.spawn(m + 1580, CARRIER_HOMER, y=200, item=SHOT)
rain(m + 1660, DART, [340, 420, 500, 580], every=12, angle=120)
ring_of_gunners(m + 1760, GUNNER3, [80, 380], items=[-1, MISSILE])
rise(m + 1860, DIVER, [260, 360, 460], every=20, items=[-1, -1, SHOT])
s.column(m + 1940, LONG, [60, 140, 220, 300, 380], every=8)
s.spawn(m + 2020, POD, x=SCREEN_W, y=180, angle=180, item=ARMOUR, note='an armoured pod adrift')
swoop_from_behind(m + 2100, [200, 240, 280], items=[-1, SHOT, -1])
s.vee(m + 2180, WEAVER, y=150, count=5, items=[-1, -1, -1, -1, SHOT])
s.vee(m + 2200, WEAVER, y=350, count=5)
s.spawn(m + 2300, GUNNER8, y=240, speed=16, item=MISSILE)
rain(m + 2380, ROCKET, [160, 300, 440, 580], every=30, angle=90)
s.spawn(m + 2460, CARRIER_DASH, y=320, item=SHOT)
s.column(m + 2540, FAST, [100, 180, 260, 340], every=12)
rise(m + 2640, WEAVER, [360, 420, 480], every=12, angle=250, items=[-1, ARMOUR, -1])
swoop_from_behind(m + 2720, [60, 100], type=DART)
s.spawn(m + 2800, BARGE, y=140, item=SHOT)
s.spawn(m + 2880, GHOST, x=420, y=300)
s.spawn(m + 2910, GHOST, x=480, y=140, item=MISSILE)
ring_of_gunners(m + 2980, GUNNER5, [120, 340], speed=18, every=30)
rain(m + 3080, WEAVER, [280, 340, 400, 460, 520, 580], every=10, angle=110)
s.column(m + 3160, LOOPER, [80, 180, 280, 380], every=18, items=[SHOT, -1, -1, ARMOUR])
rise(m + 3280, DIVER, [220, 320, 420, 520], every=18)
s.spawn(m + 3360, CARRIER_RING, y=240, item=SHOT)
swoop_from_behind(m + 3440, [320, 360, 400, 440], type=WEAVER, items=[-1, -1, -1, MISSILE])
s.column(m + 3540, SPINNER, [120, 240, 360], every=24)
s.vee(m + 3640, DART, y=240, count=9, spread=30, items=[-1, -1, -1, -1, -1, -1, -1, -1, SHOT])
s.spawn(m + 3760, GUNNER8, y=100, speed=16, item=ARMOUR)
s.spawn(m + 3800, GUNNER3, y=360, speed=16)
rain(m + 3900, FAST, [380, 460, 540, 620], every=14, angle=120)
s.spawn(m + 4000, BARGE, y=300, item=MISSILE)
swoop_from_behind(m + 4100, [100, 140, 180], type=DART)
s.column(m + 4180, WEAVER, [120, 180, 240, 300, 360], every=10, angle=180, items=[-1, -1, SHOT, -1, -1])
rise(m + 4300, CLIMBER, [380, 520], every=30, angle=270)
s.spawn(m + 4400, CARRIER_HOMER, y=100, item=ARMOUR)
s.spawn(m + 4440, CARRIER_DASH, y=360)
s.column(m + 4540, LONG, [40, 120, 200, 280, 360, 440], every=8)
ring_of_gunners(m + 4640, GUNNER8, [160, 320], items=[-1, SHOT], every=40)
rain(m + 4760, ROCKET, [240, 400, 560], every=30, angle=90)
s.vee(m + 4860, WEAVER, y=240, count=7, spread=40, items=[-1, -1, -1, -1, -1, -1, SHOT])
swoop_from_behind(m + 4980, [360, 400], type=FAST, every=20)
rise(m + 5060, DIVER, [300, 400, 500], every=20, items=[SHOT, -1, -1])
s.spawn(m + 5160, GUNNER5, y=220, speed=18, item=MISSILE)
s.column(m + 5260, DART, [100, 180, 260, 340, 420], every=10)
s.spawn(m + 5360, BARGE, y=80, item=ARMOUR)
rain(m + 5460, WEAVER, [300, 380, 460, 540], every=12, items=[-1, SHOT, -1, -1])
s.column(m + 5560, LOOPER, [120, 320], every=24)
s.spawn(m + 5660, CARRIER_RING, y=180, item=SHOT)
swoop_from_behind(m + 5760, [200, 260], type=WEAVER)
s.column(m + 5860, SPINNER, [100, 380], every=20, items=[-1, MISSILE])

# -- the armada broken: the sky calms before the fortress
e = EASE
s.spawn(e + 40, TURNER, y=160, item=SHOT)
s.spawn(e + 240, FLIER_LINE, y=300)
s.column(e + 420, WEAVER, [140, 200], every=12, angle=180, items=[-1, ARMOUR])
s.spawn(e + 600, TURNER, y=300, item=SHOT)
s.spawn(e + 800, FLIER_LINE, y=120, item=SCORE)
s.spawn(e + 1000, TURNER, y=220, item=MISSILE)

# -- a second layer: single fliers and turners between the formations
for n, frame in enumerate(range(1500, WARNING - 500, 150)):
    type = [FLIER_LINE, TURNER, DART, FLIER_LINE, LONG][n % 5]
    y = 60 + (n * 97) % 340
    item = SHOT if n % 9 == 4 else NO_ITEM
    s.spawn(frame, type, y=y, item=item)

# -- the main body's own layer: singles from every side in turn
for n, frame in enumerate(range(MAIN + 60, EASE - 100, 130)):
    side = n % 4
    item = MISSILE if n % 7 == 6 else NO_ITEM
    if side == 0:
        s.spawn(frame, TURNER, y=80 + (n * 53) % 300, item=item)
    elif side == 1:
        s.spawn(frame, WEAVER, x=300 + (n * 71) % 280, y=-32, angle=110, item=item)
    elif side == 2:
        s.spawn(frame, FLIER_LINE, x=-40, y=60 + (n * 89) % 340, angle=0, item=item)
    else:
        s.spawn(frame, WEAVER, x=320 + (n * 61) % 260, y=SCREEN_H, angle=250, item=item)

s.boss(WARNING)
s.main()
