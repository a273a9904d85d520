#!/usr/bin/env python3
"""Stage 17: the storm."""
from stagekit import *

# ---------------------------------------------------------------- the plan
# One band, scrolling right between a roof and a floor of storm cloud. The
# wind comes in gusts: the scroll runs fast and slows again in turns, and
# what the gusts carry (debris, armoured pods, darts) comes with them, from
# ahead and, with a tailwind, from behind. Halfway the clouds open into the
# calm eye of the storm; past its far wall the gusts are at their hardest,
# until the storm breaks into clear sky where the reshaping column waits.
FRONT = 59           # left edge of the view where the first gust hits
LULL = 340           # the squall lines have passed
WALL1 = 360          # the eye's near wall
EYE = 372            # the eye: a round calm clearing
WALL2 = 432          # the eye's far wall
BACK = 444           # the back of the storm: the hardest gusts
BREAK = 800          # the storm breaks up
ARENA = 836          # the view settles with its left edge near here
STOP = ARENA + 20
WIDTH = STOP + 4

ABOUT = """\
the storm: the wind comes in gusts.  The scroll races and slows again in turns
between a roof and a floor of storm cloud, and every gust blows something
through: tumbling debris, armoured pods adrift, darts riding the wind, and with
a tailwind they come from behind.  Swirling fliers loop and weave in the calmer
air; lightning flashes into rammers.  Halfway the clouds open into the calm
eye of the storm, where gunners hang in the still air and fliers circle; past
its far wall the gusts are at their hardest, until the storm breaks into
clear sky where the reshaping column waits (boss 18)."""

# ---------------------------------------------------------------- the gusts
# Changes of the target speed by the frame they should come in: (frame,
# change). They are laid into the map at the columns the view reaches then.
GUST_TIMES = [
    (1900, +2), (2700, -2),                   # the first gust: 3, and calm again
    (3300, +3), (4300, -2),                   # a strong one: 4, easing to 2
    (4700, +1), (5200, -2),                   # 3, then the lull and the eye: 1
    (8300, +2), (8700, +1),                   # out of the eye: 3, 4
    (9300, -3),                               # a short lull: 1
    (9900, +4),                               # the hardest gust: 5
    (10700, -3),                              # 2
    (11200, +2),                              # 4
    (11800, -3),                              # 1: the storm breaks
]


def gust_columns():
    """The scroll's speed run frame by frame (0.01 per frame toward the
    target): the left edge of the view at each gust's frame."""
    speed = target = 1.0
    x, out, k = 0.0, [], 0
    for frame in range(20000):
        while k < len(GUST_TIMES) and GUST_TIMES[k][0] == frame:
            out.append((int(x // TILE), GUST_TIMES[k][1]))
            target += GUST_TIMES[k][1]
            k += 1
        if speed != target:
            speed += SPEED_STEP if target > speed else -SPEED_STEP
        x += speed
    return out


GUSTS = gust_columns()


def add_scroll(stage):
    for col, change in GUSTS:
        if change > 0:
            stage.faster(col + 21, times=change)
        else:
            stage.slower(col + 21, times=-change)
    stage.stop(STOP)


# The speed of the wind over each column, from the route of the bare scroll:
# the fastest the view moves while the column is on screen.
bare = Stage(17, width=WIDTH, about=ABOUT)
add_scroll(bare)
bare_route = Route(bare.grid())
speed_at_left = [0.0] * WIDTH      # view speed (pixels per frame) by left-edge column
for f in range(1, len(bare_route.frames)):
    r0, c0, x0, _, _ = bare_route.frames[f - 1]
    r1, c1, x1, _, _ = bare_route.frames[f]
    v = (c1 - c0) * TILE + x1 - x0
    if 0 <= c1 < WIDTH:
        speed_at_left[c1] = max(speed_at_left[c1], v)
WIND = [max(speed_at_left[max(c - 19, 0):max(c - 1, 1)]) for c in range(WIDTH)]

s = Stage(17, width=WIDTH, about=ABOUT)


# ---------------------------------------------------------------- terrain
def squall(c0, c1, rnd, roof, floor):
    """The cloud banks of a squall line from c0 to c1: flat and thin where
    the wind is fast (the ship needs room at speed), ragged where it is
    slower; never deeper than three rows above and two below, so the waves
    always have the middle of the screen. Fills the per-column dicts roof
    and floor."""
    c = c0
    while c < c1:
        if WIND[c] >= 3.4:
            r, f = 2, 1
        else:
            r, f = 2 + rnd(2), 1 + rnd(2)
        hold = 3 + rnd(4)
        for x in range(c, min(c + hold, c1)):
            roof[x], floor[x] = r, f
        c += hold


def held(points, roof_or_floor):
    """Hand-drawn (column, height) points, each held to the next."""
    points = sorted(points)
    for i, (c, h) in enumerate(points[:-1]):
        for x in range(c, points[i + 1][0]):
            roof_or_floor[x] = h


roof, floor = {}, {}
# the opening: the first wisps of the storm high above and far below
held([(0, 0), (12, 2), (15, 0), (26, 2), (30, 3), (33, 2), (36, 0), (46, 2), (50, 3), (55, 2),
      (FRONT, 0)], roof)
held([(0, 0), (8, 1), (14, 2), (20, 1), (24, 0), (38, 1), (42, 2), (48, 1), (54, 2), (FRONT, 0)],
     floor)
squall(FRONT - 4, LULL, Wobble(17), roof, floor)
# the lull: the banks lift and thin for a moment
held([(LULL, 3), (LULL + 5, 2), (LULL + 8, 0), (WALL1 - 6, 2), (WALL1 - 2, 3),
      # the eye's near wall bulges deep, opens into the eye, the far wall
      *ramp(WALL1, WALL1 + 4, 3, 5), (WALL1 + 5, 5), *ramp(WALL1 + 7, EYE, 5, 2), (EYE + 1, 0),
      *ramp(WALL2 - 8, WALL2 - 2, 2, 5), (WALL2 - 1, 5), *ramp(WALL2 + 4, BACK, 5, 2), (BACK + 1, 2)],
     roof)
held([(LULL, 2), (LULL + 5, 1), (LULL + 8, 0), (WALL1 - 6, 1), (WALL1 - 3, 2),
      *ramp(WALL1, WALL1 + 4, 2, 4), (WALL1 + 5, 4), *ramp(WALL1 + 7, EYE, 4, 1), (EYE + 1, 0),
      *ramp(WALL2 - 8, WALL2 - 2, 1, 4), (WALL2 - 1, 4), *ramp(WALL2 + 4, BACK, 4, 1), (BACK + 1, 1)],
     floor)
squall(BACK + 1, BREAK, Wobble(71), roof, floor)
# the storm breaks: wisps, then clear sky
held([(BREAK, 2), (BREAK + 8, 0), (BREAK + 14, 2), (BREAK + 20, 0), (WIDTH, 0)], roof)
held([(BREAK, 1), (BREAK + 6, 0), (BREAK + 12, 1), (BREAK + 16, 0), (WIDTH, 0)], floor)

# Guns hang under the roof and sit on the floor where the clouds are deep:
# in the slower stretches of the squall lines and on the walls of the eye.
# The cloud under (or over) each is levelled for it.
GUNS = [
    # the opening: a few on the wisps
    ('M', 28), ('A', 43), ('M', 50), ('A', 56),
    # the squall lines
    ('M', 70), ('A', 80), ('O', 95), ('A', 108), ('M', 120), ('A', 132), ('N', 145), ('A', 158),
    ('M', 170), ('C', 185), ('M', 200), ('A', 212), ('O', 230), ('A', 242), ('M', 255), ('J', 268),
    ('M', 282), ('A', 295), ('V', 310), ('A', 322), ('M', LULL + 1), ('A', LULL + 3),
    # the walls of the eye
    ('M', WALL1 + 1), ('C', WALL1 + 2), ('N', WALL1 + 5), ('A', WALL1 + 5),
    ('M', WALL2 - 4), ('J', WALL2 - 4), ('V', WALL2), ('A', WALL2),
    # the back of the storm
    ('M', 452), ('A', 462), ('M', 476), ('A', 488), ('O', 500), ('J', 512), ('M', 526), ('B', 540),
    ('M', 556), ('G', 566), ('O', 578), ('B', 590), ('V', 606), ('J', 620), ('S', 636), ('A', 648),
    ('M', 660), ('C', 672), ('S', 686), ('A', 698), ('M', 712), ('C', 724), ('M', 738), ('J', 752),
    ('N', 766), ('A', 780)]
for ch, col in GUNS:
    prof = floor if INSTALLATIONS[ch][1] == 'floor' else roof
    for x in range(col - 1, col + 4):
        prof[x] = prof[col]

s.ceiling(sorted(roof.items()), mat=ROCK)
s.floor(sorted(floor.items()), mat=ROCK)

# loose cloud at the edges of the calm stretches, out of the way of the
# waves (top row, column, width, height)
PUFFS = [
    (1, 18, 4, 2), (12, 28, 4, 2), (1, 39, 3, 2),
    (1, LULL + 10, 3, 2), (12, LULL + 9, 3, 2),
    # the eye: clouds circling its rim
    (1, EYE + 6, 4, 2), (12, EYE + 12, 5, 2), (12, EYE + 30, 4, 2), (1, EYE + 34, 5, 2),
    (12, EYE + 46, 3, 2),
    (1, BREAK + 24, 3, 2), (12, BREAK + 30, 4, 2),
]
for row, col, w, h in PUFFS:
    s.island(row, col, w, h)
for ch, col in GUNS:
    s.place(ch, col)

add_scroll(s)
route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


# ---------------------------------------------------------------- waves
SURGER, LINE, WEAVER, DART, DEBRIS, HEAVY_DEBRIS, ROCKET = 0, 1, 7, 156, 14, 97, 15
BARGE, SPINNER, DIVER, RINGER, SPREADER, BACKFIRE = 19, 164, 168, 169, 170, 171
LIGHTNING, LOOPER, TURNER, CLIMBER, POD, FAST = 173, 180, 181, 182, 183, 184
BURSTER, HOMER, BOBBER = 157, 159, 193
gust_rnd = Wobble(1717)


carried = Stage._items      # items for n enemies: None, one kind (the last carries it) or a list


def debris(frame, count, every, y0=100, y1=370, drift=8, behind=False, heavy=0, items=None):
    """Debris blown through: `count` pieces `every` frames apart at heights
    spread between y0 and y1, each drifting up to `drift` degrees toward
    the middle of the screen (away from the clouds); every `heavy`-th piece
    is a tough one. From behind (a tailwind) they head right."""
    its = carried(items, count)
    for k in range(count):
        y = y0 + gust_rnd(y1 - y0 + 1)
        d = gust_rnd(drift + 1)
        down = y < 240
        if behind:
            a = d if down else 360 - d
        else:
            a = 180 - d if down else 180 + d
        kind = HEAVY_DEBRIS if heavy and k % heavy == heavy - 1 else DEBRIS
        s.spawn(frame + every * k, kind, x=-34 if behind else SCREEN_W, y=y, angle=a, item=its[k])


def pods(frame, ys, every=40, items=None):
    """Armoured pods adrift: they come in with the clouds and, once they have
    opened, launch at the ship (at gust speed they are past before that)."""
    s.column(frame, POD, ys, x=SCREEN_W, every=every, items=items)


def gunner(frame, type, y, speed=15, item=NO_ITEM):
    s.spawn(frame, type, y=y, speed=speed, item=item)


def lightning(frame, points, every=14, items=None):
    """Flashes that fade in where they are (on screen, a clear warning) and
    then ram the ship."""
    its = carried(items, len(points))
    for k, ((x, y), it) in enumerate(zip(points, its)):
        s.spawn(frame + every * k, LIGHTNING, x=x, y=y, item=it)


# -- the opening, calm air: the storm gathers ahead
s.column(60, WEAVER, [150, 200, 250], every=12, items=SHOT)
s.spawn(240, LINE, y=300, item=SHOT)
debris(420, 1, 0, 140, 140, drift=4)                        # the first piece, alone
s.column(480, WEAVER, [320, 370], every=12, angle=196, items=[-1, SHOT])
s.spawn(600, TURNER, y=120, item=MISSILE)
debris(700, 3, 30, 120, 300)
s.spawn(820, POD, y=150, item=SHOT, note='the first pod adrift, alone')
s.spawn(1000, LOOPER, y=200, item=SHOT, note='the first swirling flier, alone')
s.spawn(1100, LINE, y=100, item=SHOT)
s.vee(1250, WEAVER, 240, count=5, items=[-1, -1, -1, -1, SHOT])
s.spawn(1400, SURGER, y=140, item=ARMOUR)
s.spawn(1430, SURGER, y=320, item=SHOT)
s.column(1550, LOOPER, [150, 300], every=30, items=[-1, MISSILE])
debris(1700, 5, 24)
s.spawn(1760, TURNER, y=260, item=SHOT)
s.column(1850, WEAVER, [110, 160, 210], every=12, angle=170)

# -- the first gust (speed 3): what the wind carries
debris(1900, 8, 22, heavy=4)
pods(1960, [260])
s.stream(2050, DART, y=180, count=4, every=14, items=SHOT)
pods(2200, [60, 290], every=30, items=[-1, SHOT])
s.column(2260, SURGER, [100, 220, 340], every=20)
debris(2400, 6, 20, heavy=3)
s.column(2450, FAST, [140, 260, 380], every=18, items=[-1, -1, MISSILE])
s.column(2600, LOOPER, [170, 290], every=24, items=[SHOT, -1])
pods(2700, [180])
s.column(2760, WEAVER, [240, 290, 340], every=12, angle=190, items=[-1, -1, ARMOUR])

# -- a short lull
gunner(2900, RINGER, 180, item=SHOT)                           # the first ring gunner, alone
s.vee(3050, WEAVER, 260, count=5, items=[-1, SHOT, -1, -1, -1])
debris(3150, 1, 0, 330, 330, drift=4, behind=True)              # a first piece from behind
s.spawn(3180, TURNER, y=110, item=SHOT)

# -- the strong gust (speed 4): the first peak
debris(3300, 10, 16, heavy=3, items=MISSILE)
pods(3360, [60, 280], every=20)
s.from_behind(3330, DART, [110])                               # a first dart from behind, alone
s.from_behind(3420, DART, [130, 330], every=10, items=[-1, SHOT])
s.spawn(3480, ROCKET, y=120, item=SCORE, note='a rocket caught by the gust')
s.column(3500, FAST, [200, 120, 320], every=16)
s.spawn(3600, SPINNER, y=200, item=MISSILE, note='the first spinning flier, alone')
debris(3700, 5, 18, behind=True)
s.column(3800, LOOPER, [130, 230, 330], every=20, items=[-1, SHOT, -1])
pods(3900, [50, 180, 300], every=24, items=[-1, -1, ARMOUR])
s.column(4000, SURGER, [120, 240, 360], every=16, items=[SHOT, -1, SHOT])
s.stream(4100, DART, y=260, count=5, every=12, items=MISSILE)
debris(4150, 6, 16, heavy=2)
s.spawn(4220, BURSTER, y=160, item=SHOT)

# -- easing (speed 2, then 3)
s.column(4300, WEAVER, [140, 190, 240, 290], every=10, angle=185, items=[-1, -1, -1, SHOT])
gunner(4400, SPREADER, 120, speed=18, item=SHOT)
s.spawn(4500, TURNER, y=180)
s.spawn(4530, TURNER, y=330, item=ARMOUR)
debris(4600, 4, 26)
pods(4700, [90, 300], every=30, items=[SHOT, -1])
debris(4720, 6, 20, heavy=3)
s.column(4800, LOOPER, [160, 310], every=24, items=[-1, SHOT])
s.from_behind(4900, DART, [240, 120, 320], every=10, items=[-1, -1, MISSILE])
s.column(5000, FAST, [140, 300], every=20, items=[SHOT, -1])
s.spawn(5100, CLIMBER, y=350, item=SHOT, note='the first climber, alone: an updraft')
s.column(5200, WEAVER, [180, 230], every=12, angle=175)

# -- the lull before the eye: a breather
s.spawn(5450, TURNER, y=200, item=ARMOUR)
s.column(5600, WEAVER, [260, 310], every=12, items=[-1, SHOT])
s.column(5820, LOOPER, [170, 280], every=30)
s.spawn(5750, LINE, y=220, item=MISSILE)

# -- the eye's near wall: guns in the deep cloud, the first flash
lightning(6000, [(520, 210)], items=SHOT)                      # the first flash, alone
s.column(6150, WEAVER, [190, 240], every=12)
s.spawn(6300, TURNER, y=220, item=SHOT)

# -- the eye of the storm: calm air, gunners hang still, fliers circle
e = at(EYE)
s.column(e + 20, BOBBER, [130, 290], x=650, every=30, items=[SHOT, -1])
s.column(e + 80, LOOPER, [130, 220, 310], every=20, items=[-1, SHOT, -1])
s.spawn(e + 100, LINE, y=240)
lightning(e + 200, [(540, 130), (540, 300), (480, 220)], items=[-1, -1, MISSILE])
pods(e + 250, [60, 280], every=40, items=[-1, SHOT])
gunner(e + 300, RINGER, 120, speed=12, item=SHOT)
gunner(e + 330, RINGER, 300, speed=12, item=ARMOUR)
s.from_below(e + 380, DIVER, [220, 320, 420], every=26, items=[-1, MISSILE, -1])
s.vee(e + 420, WEAVER, 230, count=5)
gunner(e + 450, SPREADER, 170, speed=10)
s.from_behind(e + 460, WEAVER, [140, 320], every=12)
s.spawn(e + 550, LINE, y=300)
s.column(e + 560, SPINNER, [130, 210, 290], every=16)
s.column(e + 640, BOBBER, [210], x=650)
gunner(e + 680, BACKFIRE, 150, speed=14, item=SHOT)
gunner(e + 700, SPREADER, 290, speed=14, item=MISSILE)
s.spawn(e + 700, BURSTER, y=120)
s.column(e + 800, LOOPER, [130, 190, 250, 310], every=18, items=[-1, SHOT, -1, SHOT])
lightning(e + 900, [(540, 130), (540, 300), (460, 180), (460, 260)], every=16, items=[-1, -1, -1, ARMOUR])
s.spawn(e + 950, LINE, y=310)
# the far wall slides in: the waves keep to the middle
s.spawn(e + 1000, BARGE, y=200, item=BOMB, note='a gun barge riding the calm')
gunner(e + 1060, RINGER, 280, speed=12)
gunner(e + 1050, BACKFIRE, 220, speed=10)
s.from_below(e + 1120, CLIMBER, [300, 400], every=40)
gunner(e + 1150, BACKFIRE, 250, speed=12)
s.spawn(e + 1250, LINE, y=220)
s.column(e + 1300, BOBBER, [200], x=650)
lightning(e + 1320, [(500, 190), (500, 270)], every=20)
s.column(e + 1380, LOOPER, [190, 280], every=24, items=[SHOT, -1])
gunner(e + 1450, RINGER, 220, speed=12, item=SHOT)
s.vee(e + 1560, WEAVER, 240, count=5, spread=32)
# the storm closes in again: flashes all round, the last gunners
lightning(e + 1640, [(520, 180), (420, 300), (560, 250), (380, 170)], every=18, items=[-1, SHOT, -1, -1])
s.column(e + 1700, LOOPER, [170, 230, 290], every=16, items=[-1, -1, MISSILE])
gunner(e + 1760, SPREADER, 200, speed=12)
s.spawn(e + 1820, LINE, y=260)
s.from_behind(e + 1900, WEAVER, [200, 280], every=12)

# -- the eye's far wall
w2 = at(WALL2)
s.column(w2 - 60, TURNER, [180, 280], every=30)
gunner(w2 + 40, RINGER, 230, speed=12)
s.column(w2 + 180, SPINNER, [190, 270], every=20)
s.spawn(w2 + 120, LINE, y=230, item=SHOT)
s.column(w2 + 260, WEAVER, [200, 250], every=12, items=[-1, ARMOUR])

# -- the back of the storm (speed 3, then 4): the hardest stretch
debris(8300, 8, 18, heavy=3)
pods(8380, [70, 280], every=24, items=[-1, SHOT])
s.column(8450, FAST, [130, 250, 370], every=14)
debris(8550, 6, 16, behind=True, heavy=3)
s.column(8620, LOOPER, [120, 230, 340], every=18, items=[SHOT, -1, -1])
s.stream(8700, DART, y=300, count=5, every=12, items=SHOT)
pods(8760, [60, 180, 300], every=20)
s.from_behind(8850, DART, [140, 260], every=10, items=[-1, MISSILE])
s.column(8900, SPINNER, [110, 310], every=20, angle=184)
debris(9000, 10, 14, heavy=3)
s.column(9100, SURGER, [110, 230, 350], every=14, items=[-1, ARMOUR, -1])
s.spawn(9200, BURSTER, y=240, item=SHOT)

# -- a short lull (speed 1): gunners and flashes in the slack air
gunner(9350, SPREADER, 110, speed=16, item=SHOT)
s.spawn(9420, BARGE, y=220, item=SHOT)
s.spawn(9500, LINE, y=170)
s.column(9700, BOBBER, [150, 290], x=650, every=30, items=[-1, ARMOUR])
gunner(9380, RINGER, 320, speed=16)
lightning(9500, [(540, 200), (520, 340)], every=20, items=[-1, SHOT])
s.column(9600, CLIMBER, [330, 370], every=40, items=[MISSILE, -1])
s.column(9700, LOOPER, [150, 280], every=24)
debris(9800, 1, 0, 180, 180, drift=2, behind=True)

# -- the hardest gust (speed 5): a blizzard of debris from both sides
debris(9900, 12, 14, heavy=3, items=ARMOUR)
s.column(9960, FAST, [120, 340], every=16)
s.spawn(9990, ROCKET, y=140)
pods(10050, [60, 230], every=16, items=[-1, ARMOUR])
debris(10100, 8, 14, behind=True, heavy=2)
s.stream(10200, DART, y=150, count=5, every=10, items=SHOT)
s.column(10280, LOOPER, [200, 320], every=16)
debris(10350, 10, 12, heavy=2)
pods(10400, [100, 290], every=20)
s.from_behind(10450, DART, [330, 210, 90], every=10, items=[-1, -1, MISSILE])
s.column(10520, SURGER, [140, 260, 380], every=12)
debris(10600, 8, 14, behind=True, heavy=3)
s.column(10650, SPINNER, [130, 250, 330], every=16)

# -- easing (speed 2), then the last gust (speed 4)
s.spawn(10750, HOMER, y=140, item=SHOT)
s.column(10800, WEAVER, [250, 300, 350], every=12, angle=195, items=[-1, -1, ARMOUR])
gunner(10900, BACKFIRE, 220, speed=18, item=SHOT)
gunner(10820, RINGER, 300, speed=14)
gunner(10960, SPREADER, 150, speed=14)
s.column(10850, BOBBER, [200], x=650)
s.spawn(11000, LINE, y=250)
lightning(10980, [(520, 110), (540, 330)], every=24)
s.column(11050, LOOPER, [120, 240, 360], every=18, items=[-1, MISSILE, -1])
s.spawn(11150, HOMER, y=320)
debris(11200, 10, 14, heavy=3)
pods(11260, [60, 290], every=24, items=[SHOT, -1])
s.from_behind(11340, DART, [150, 290], every=10)
s.spawn(11380, ROCKET, y=300, item=MISSILE)
s.column(11420, FAST, [100, 220, 340], every=14)
debris(11500, 8, 14, behind=True, heavy=3)
s.column(11580, SURGER, [130, 330], every=16, items=[ARMOUR, -1])
s.stream(11680, DART, y=230, count=5, every=12, items=MISSILE)

# -- the storm breaks: the last of the wind, then calm
debris(11820, 4, 30)
s.column(11900, LOOPER, [160, 300], every=30, items=[SHOT, -1])
s.column(12050, WEAVER, [200, 250, 300], every=12, items=[-1, SCORE, -1])
s.spawn(12200, TURNER, y=150, item=BOMB)

# -- under it all: lines of surging fliers, and gun pods moored in the slack air
for f, y in [(500, 200), (1500, 330), (2350, 140), (3000, 260), (3750, 360), (4450, 90), (5300, 300),
             (5900, 220), (8500, 210), (9200, 120), (9650, 360),
             (10300, 260), (10900, 110), (11450, 330), (12000, 200)]:
    s.spawn(f, LINE, y=y)
for f, ys in [(300, [140]), (900, [310]), (2950, [120, 320]), (5420, [140, 300]),
              (9450, [100, 310]), (11950, [130, 320])]:
    s.column(f, BOBBER, ys, x=650, every=25)
gunner(5550, SPREADER, 230, speed=14)
pods(9420, [200], items=SHOT)

# -- gunners and carriers holding in the wind, more of them as the storm grows
for f, type, y, sp, it in [
        (1650, SPREADER, 200, 12, SHOT), (2150, RINGER, 320, 14, -1), (2800, SPREADER, 90, 14, -1),
        (3450, RINGER, 200, 16, -1), (3950, BACKFIRE, 110, 16, -1), (4650, RINGER, 330, 14, MISSILE),
        (5050, SPREADER, 150, 14, -1), (6100, RINGER, 260, 12, -1),
        (8350, RINGER, 150, 16, SHOT), (8650, SPREADER, 330, 16, -1),
        (9000, BACKFIRE, 220, 16, ARMOUR), (9550, RINGER, 220, 12, -1), (10000, SPREADER, 300, 18, -1),
        (10400, RINGER, 120, 18, -1), (10700, BACKFIRE, 330, 16, -1), (11100, RINGER, 240, 14, -1),
        (11600, SPREADER, 120, 16, -1)]:
    gunner(f, type, y, speed=sp, item=it)
for f, type, y, it in [(2550, BURSTER, 100, -1), (3250, HOMER, 300, SHOT), (4450, BURSTER, 330, -1),
                       (8800, BURSTER, 120, -1), (9750, HOMER, 200, SHOT),
                       (10550, BURSTER, 330, -1), (11300, BURSTER, 160, MISSILE)]:
    s.spawn(f, type, y=y, item=it)
for f, y in [(800, 280), (2000, 380), (2650, 90), (3550, 100), (4200, 380), (4950, 230),
             (8900, 360), (9350, 260), (10100, 200), (10750, 380), (11250, 100)]:
    s.spawn(f, LINE, y=y)

s.boss(route.end_frame - 200)
s.main()
