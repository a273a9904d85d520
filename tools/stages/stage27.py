#!/usr/bin/env python3
"""Stage 27: the last citadel."""
import os
import sys

from stagekit import *

# ---------------------------------------------------------------- the plan
# One band, scrolling right, mostly at 1: the enemy's home is taken room by
# room. Gun platforms moored in the void guard the approach; the outer wall
# fills the screen above and below, its glacis stepped with batteries, and
# the one way in is its gate. Inside: the outer ward under a roof of metal,
# towers and hanging bastions with guns, walkers on every surface; the inner
# gate; the twin galleries either side of a deck; the heart, a great round
# hall of glowing circuitry where the fan launcher waits; then the keep at
# 2, the hardest stretch (the armoury, the twin galleries again, the spray
# halls, the zig-zag, the last hall), and out through the breach in its far
# wall into the void, where the last rotating giant fades in (boss 28).
APPROACH = 22           # the first gun platforms
GLACIS = 84             # the outer wall's glacis climbs from GLACIS - 8
WALL = 96               # the outer wall: the gate passage
WARD = 114              # the outer ward
INNER = 182             # the inner gate
GALLERY = 202           # the twin galleries
HEART = 252             # the heart
KEEP = 316              # the keep
BREACH = 476            # the breach in the keep's far wall
OPEN = 496              # the void beyond it
ARENA = 522             # the view settles with its left edge near here
STOP = ARENA + 20
WIDTH = STOP + 4

s = Stage(27, width=WIDTH, about="""\
the last citadel: the enemy's home, a fortress of metal taken room by room,
and everything met on the way in its hardest form.  Gun platforms moored in
the void guard the approach; the outer wall fills the screen, its stepped
glacis crowned with batteries, and the one way in is its gate.  Inside, the
outer ward under a roof of steel, towers and hanging bastions, walkers on
every surface, carriers and gunners in the air; the inner gate; the twin
galleries either side of a deck; the heart, a great round hall of glowing
circuitry where the fan launcher waits (the mid-boss); then the keep, faster,
the hardest stretch: the armoury, the galleries, the spray halls, the
zig-zag, the last hall, and out through the breach in its far wall into the
void, where the last rotating giant fades in (boss 28).  The game's last
word.""")

# ---------------------------------------------------------------- terrain
roof = {}      # depth of the roof (rows) by column, where there is one
floor = {}     # height of the floor (rows) by column


def run(table, points, c_end):
    """Fills a profile from a list of (column, rows), each held to the next
    point, the last one to c_end."""
    points = sorted(points)
    for k, (c, h) in enumerate(points):
        nxt = points[k + 1][0] if k + 1 < len(points) else c_end
        for x in range(c, nxt):
            table[x] = h


def steps(c0, h0, h1, width=2):
    """A stepped slope from h0 to h1 rows, a step every `width` columns."""
    out, h, c = [], h0, c0
    d = 1 if h1 > h0 else -1
    while h != h1:
        h += d
        out.append((c, h))
        c += width
    return out


# --- the outer wall: a stepped glacis up to the wall, the gate through it
run(floor, [(GLACIS - 8, 0), *steps(GLACIS - 8, 0, 5, 3), (WARD, 2)], WARD + 1)
run(roof, [(GLACIS - 8, 0), *steps(GLACIS - 8, 0, 5, 3), (WARD, 3)], WARD + 1)
# --- the outer ward under its roof
run(floor, [(WARD, 2), (WARD + 30, 3), (WARD + 36, 2), (INNER - 6, 2)], INNER)
run(roof, [(WARD, 3), (WARD + 22, 2), (WARD + 44, 3), (INNER - 6, 3)], INNER)
# --- the inner gate and the twin galleries (a deck splits the way)
run(floor, [(INNER, 3), (INNER + 2, 4), (INNER + 16, 3), (GALLERY, 1)], GALLERY + 1)
run(roof, [(INNER, 4), (INNER + 16, 3), (GALLERY, 2)], GALLERY + 1)
run(floor, [(GALLERY, 1), (HEART - 4, 3)], HEART)
run(roof, [(GALLERY, 2), (HEART - 4, 4)], HEART)
# --- the heart: a round hall
HALL = [(HEART, 4), *steps(HEART + 2, 4, 2, 3), (KEEP - 8, 2), *steps(KEEP - 8, 2, 4, 3), (KEEP, 4)]
run(floor, HALL, KEEP)
run(roof, HALL, KEEP)
# the hall's ribs: buttresses of circuitry along its floor and its vault
for c in range(HEART + 12, KEEP - 10, 8):
    for k in range(2):
        floor[c + k] += 1
        roof[c + 4 + k] += 1
# --- the keep
ARMOURY, TWINS, SPRAY, ZIGZAG, LAST = KEEP, KEEP + 32, KEEP + 62, KEEP + 96, KEEP + 130
run(floor, [(ARMOURY, 3), (ARMOURY + 8, 2), (ARMOURY + 16, 3), (ARMOURY + 24, 2), (TWINS, 1),
            (SPRAY, 2), (SPRAY + 10, 3), (SPRAY + 20, 2)], ZIGZAG)
run(roof, [(ARMOURY, 3), (ARMOURY + 12, 2), (ARMOURY + 20, 3), (TWINS, 2),
           (SPRAY, 3), (SPRAY + 14, 2), (SPRAY + 24, 3)], ZIGZAG)
# the zig-zag: a passage six rows high that climbs and falls a row every
# two columns
ZIG = [(0, 6), (6, 6), (12, 4), (16, 4), (22, 7), (26, 7), (32, 5)]     # (offset, floor height)
for k in range(len(ZIG) - 1):
    (o0, h0), (o1, h1) = ZIG[k], ZIG[k + 1]
    for c in range(ZIGZAG + o0, ZIGZAG + o1):
        f = h0 + (h1 - h0) * (c - ZIGZAG - o0) // max(1, o1 - o0) if h0 != h1 else h0
        floor[c] = f
        roof[c] = BAND_ROWS - f - 6 - 1 + 1
run(floor, [(LAST - 2, 4), (LAST, 2), (LAST + 12, 3), (LAST + 22, 2)], BREACH)
run(roof, [(LAST - 2, 4), (LAST, 3), (LAST + 16, 2), (LAST + 26, 3)], BREACH)
# --- the breach: the far wall, torn open, and the void
run(floor, [(BREACH, 4), (BREACH + 3, 5), (BREACH + 14, 4), *steps(BREACH + 16, 4, 0, 1)], OPEN)
run(roof, [(BREACH, 4), (BREACH + 3, 5), (BREACH + 14, 4), *steps(BREACH + 16, 4, 0, 1)], OPEN)

s.floor(sorted(floor.items()), mat=METAL)
s.ceiling(sorted(roof.items()), mat=METAL)

# Towers standing on the ward's floor and bastions hanging from its roof:
# (first column, width, rows high); guns go on top of them / under them.
TOWERS = [(WARD + 8, 4, 3), (WARD + 24, 3, 4), (WARD + 42, 5, 3), (WARD + 56, 4, 5)]
BASTIONS = [(WARD + 16, 4, 3), (WARD + 34, 3, 2), (WARD + 50, 4, 3)]
for c, w, h in TOWERS:
    s.block(BAND_ROWS - floor[c] - h, c, w, h, METAL)
for c, w, h in BASTIONS:
    s.block(roof[c], c, w, h, METAL)
# the deck of the twin galleries, and the keep's twin galleries
DECK = (GALLERY + 4, HEART - 8, 7, 2)      # first and last column, top row, rows
s.block(DECK[2], DECK[0], DECK[1] - DECK[0], DECK[3], METAL)
KEEP_DECK = (TWINS + 2, SPRAY - 2, 6, 3)
s.block(KEEP_DECK[2], KEEP_DECK[0], KEEP_DECK[1] - KEEP_DECK[0], KEEP_DECK[3], METAL)
# moored gun platforms in the void before the wall: (top row, column, width)
PLATFORMS = [(9, APPROACH + 8, 6), (4, APPROACH + 18, 7), (10, APPROACH + 29, 5), (3, APPROACH + 38, 6),
             (7, APPROACH + 47, 7)]
for row, c, w in PLATFORMS:
    s.island(row, c, w, 2, METAL)
# the heart: its walls are the enemy's circuitry
s.material(GROUND, HEART, KEEP)
# the breach: torn plates adrift beyond the far wall
for row, c, w, h in [(3, OPEN + 2, 2, 1), (11, OPEN + 5, 3, 1), (6, OPEN + 12, 1, 1), (12, OPEN + 18, 2, 1)]:
    s.island(row, c, w, h, METAL)

# ---------------------------------------------------------------- installations
def on_top(ch, c, top):
    """A floor letter standing on a block whose top row is `top`."""
    s.place(ch, c, row=top - (1 if ch == 'L' else 2))


def under(ch, c, bottom):
    """A ceiling letter hanging under a block whose lowest row is `bottom`."""
    s.place(ch, c, row=bottom + 1)


# the platforms: a gun on top and one beneath
for (row, c, w), (a, b) in zip(PLATFORMS, [('A', 'M'), ('G', 'N'), ('B', 'M'), ('A', 'S'), ('J', 'M')]):
    on_top(a, c + 1, row)
    under(b, c + w - 4, row + 1)
# the glacis: a battery on every step
for c, ch in [(GLACIS - 8, 'A'), (GLACIS - 5, 'B'), (GLACIS - 2, 'A'), (GLACIS + 1, 'G'), (GLACIS + 4, 'J')]:
    s.place(ch, c)
for c, ch in [(GLACIS - 8, 'M'), (GLACIS - 5, 'N'), (GLACIS - 2, 'M'), (GLACIS + 1, 'S'), (GLACIS + 4, 'V')]:
    s.place(ch, c)
# the gate: gallery guns
for c, ch in [(WALL, 'M'), (WALL + 6, 'V'), (WALL + 12, 'M')]:
    s.place(ch, c)
for c, ch in [(WALL + 3, 'A'), (WALL + 9, 'J'), (WALL + 15, 'A')]:
    s.place(ch, c)
# the ward: towers and bastions armed, walkers on the floor and the roof
for (c, w, h), ch in zip(TOWERS, 'AGJB'):
    on_top(ch, c + (w - 3) // 2, BAND_ROWS - floor[c] - h)
for (c, w, h), ch in zip(BASTIONS, 'MNV'):
    under(ch, c + (w - 3) // 2, roof[c] + h - 1)
for c, ch in [(WARD + 2, 'D'), (WARD + 14, 'H'), (WARD + 30, 'K'), (WARD + 36, 'E'), (WARD + 48, 'I'),
              (WARD + 61, 'F')]:
    s.place(ch, c)
for c, ch in [(WARD + 4, 'P'), (WARD + 10, 'M'), (WARD + 24, 'T'), (WARD + 40, 'U'), (WARD + 46, 'O'),
              (WARD + 58, 'R')]:
    s.place(ch, c)
# the inner gate
for c, ch in [(INNER + 3, 'A'), (INNER + 8, 'B'), (INNER + 13, 'A')]:
    s.place(ch, c)
for c, ch in [(INNER + 1, 'M'), (INNER + 6, 'N'), (INNER + 11, 'M')]:
    s.place(ch, c)
# the twin galleries: guns on the deck and under it, walkers on both
for c, ch in [(GALLERY + 8, 'A'), (GALLERY + 16, 'H'), (GALLERY + 26, 'C'), (GALLERY + 36, 'D')]:
    on_top(ch, c, DECK[2])
for c, ch in [(GALLERY + 6, 'M'), (GALLERY + 14, 'T'), (GALLERY + 24, 'O'), (GALLERY + 34, 'P')]:
    under(ch, c, DECK[2] + DECK[3] - 1)
for c, ch in [(GALLERY + 2, 'M'), (GALLERY + 12, 'U'), (GALLERY + 22, 'M'), (GALLERY + 32, 'S'),
              (GALLERY + 42, 'M')]:
    s.place(ch, c)
for c, ch in [(GALLERY + 4, 'A'), (GALLERY + 18, 'I'), (GALLERY + 28, 'K'), (GALLERY + 40, 'A')]:
    s.place(ch, c)
# the heart: a few guns in its corners (the fan launcher is the danger)
for c, ch in [(HEART + 15, 'A'), (KEEP - 16, 'A')]:
    s.place(ch, c)
for c, ch in [(HEART + 12, 'M'), (KEEP - 20, 'M')]:
    s.place(ch, c)
# the keep: the armoury
for c, ch in [(ARMOURY + 2, 'K'), (ARMOURY + 9, 'B'), (ARMOURY + 17, 'J'), (ARMOURY + 25, 'K')]:
    s.place(ch, c)
for c, ch in [(ARMOURY + 1, 'N'), (ARMOURY + 7, 'M'), (ARMOURY + 13, 'V'), (ARMOURY + 21, 'M'),
              (ARMOURY + 27, 'Q')]:
    s.place(ch, c)
# the keep's twin galleries
for c, ch in [(TWINS + 6, 'E'), (TWINS + 16, 'A'), (TWINS + 22, 'F')]:
    on_top(ch, c, KEEP_DECK[2])
for c, ch in [(TWINS + 4, 'R'), (TWINS + 12, 'M'), (TWINS + 20, 'Q')]:
    under(ch, c, KEEP_DECK[2] + KEEP_DECK[3] - 1)
for c, ch in [(TWINS + 2, 'M'), (TWINS + 10, 'O'), (TWINS + 18, 'M'), (TWINS + 26, 'S')]:
    s.place(ch, c)
for c, ch in [(TWINS + 4, 'A'), (TWINS + 12, 'H'), (TWINS + 20, 'C'), (TWINS + 25, 'A')]:
    s.place(ch, c)
# the spray halls
for c, ch in [(SPRAY + 2, 'J'), (SPRAY + 6, 'C'), (SPRAY + 12, 'J'), (SPRAY + 22, 'C'), (SPRAY + 28, 'J')]:
    s.place(ch, c)
for c, ch in [(SPRAY + 4, 'V'), (SPRAY + 10, 'O'), (SPRAY + 16, 'V'), (SPRAY + 26, 'O')]:
    s.place(ch, c)
# the zig-zag: guns on its level stretches
for c, ch in [(ZIGZAG + 1, 'A'), (ZIGZAG + 12, 'G'), (ZIGZAG + 22, 'A')]:
    s.place(ch, c)
for c, ch in [(ZIGZAG + 3, 'M'), (ZIGZAG + 13, 'M'), (ZIGZAG + 23, 'S')]:
    s.place(ch, c)
# the last hall: everything at once
for c, ch in [(LAST + 2, 'D'), (LAST + 8, 'K'), (LAST + 14, 'F'), (LAST + 20, 'B'), (LAST + 24, 'H')]:
    s.place(ch, c)
for c, ch in [(LAST + 4, 'P'), (LAST + 10, 'N'), (LAST + 16, 'R'), (LAST + 22, 'T')]:
    s.place(ch, c)
# the breach
for c, ch in [(BREACH + 4, 'A'), (BREACH + 10, 'J')]:
    s.place(ch, c)
for c, ch in [(BREACH + 6, 'M'), (BREACH + 12, 'V')]:
    s.place(ch, c)

# ---------------------------------------------------------------- the scroll
s.faster(APPROACH + 8 + 21)             # 2 across the approach
s.slower(GLACIS - 24 + 21)              # 1 up to the wall
s.faster(KEEP - 2 + 21)                 # 2 through the keep
s.slower(BREACH - 6 + 21)               # 1 out through the breach
s.stop(STOP)

route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


if os.environ.get('STAGE_TIMES'):
    for c in range(0, STOP, 10):
        print('col %4d  frame %5d' % (c, at(c)), file=sys.stderr)

# ---------------------------------------------------------------- paths
# Waves are laid through the passages: every enemy that flies a set path is
# fitted to the terrain as it scrolls by (see Flights in the kit).
fly = Flights(s, route,
              size={**FLIGHT_SIZE, 188: (150, 86), 189: (114, 66), 190: (80, 46), 193: (44, 43),
                    194: (32, 32)},
              hitbox={**FLIGHT_HITBOX, 188: (14, 2, 122, 78), 189: (10, 2, 96, 59), 190: (7, 0, 68, 42),
                      193: (11, 8, 24, 28), 194: (5, 4, 22, 22)},
              speed={**FLIGHT_SPEED, 194: 1.0},
              scrolling={188: 0.3, 189: 0.5, 190: 0.7, 193: 0.0})     # shells and bobbers drift with the map

# ---------------------------------------------------------------- waves

SPAWNER, WEAVER, FIGHTER, ROCKET, BARGE = 1, 7, 9, 15, 19
DART, RING_CARRIER, HOMING_CARRIER, DASH_CARRIER, SPINNER = 156, 157, 159, 162, 164
RINGER, FANNER, BACKSHOT, RAMMER, SWOOPER, TURNER, FAST = 169, 170, 171, 173, 180, 181, 184
BIG_SHELL, SHELL, SMALL_SHELL, BOBBER, PENALTY = 188, 189, 190, 193, 194
W_LEFT = 144       # weavers swing 37 degrees about their mean heading


def blob(frame, typ, y):
    """An armoured blob drifting in with the map."""
    fly.spawn(frame, typ, x=SCREEN_W, y=y, angle=180)


def bobber(frame, y, item=NO_ITEM):
    """A gun pod moored in the air: it bobs where it is and goes by with the map."""
    fly.spawn(frame, BOBBER, x=SCREEN_W, y=y, angle=180, item=item)


def penalty(frame, y, item=NO_ITEM):
    """A drone that costs points when shot, and fires back every 50 frames."""
    start = fly.fit(frame, PENALTY, SCREEN_W, y, 180)
    if start:
        s.spawn(start[0], PENALTY, start[1], start[2], 180, item, 0, 50)


# --- the void before the citadel: a quiet start
fly.spawner(120, 200, SHOT)
fly.column(300, WEAVER, [140, 200, 260], every=12, angle=W_LEFT, items=[-1, -1, SHOT])
fly.spawn(480, TURNER, y=320, item=MISSILE)
fly.from_behind(600, FIGHTER, [380, 410], every=16, items=[-1, SHOT])

# --- the approach: gun platforms moored in the void
fly.column(760, SWOOPER, [50, 300], every=20, items=[SHOT, -1])
fly.spawn(880, RING_CARRIER, y=200, item=SHOT)
fly.column(1000, FAST, [90, 350], every=24, items=[ARMOUR, -1])
fly.vee(1100, WEAVER, 240, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
fly.spawner(1220, 120, MISSILE)
fly.stream(1300, DART, 330, 3, 12)
fly.spawn(1400, RINGER, y=180, speed=14, item=SHOT)
fly.column(1520, ROCKET, [100, 330], every=24)
fly.spawn(1600, HOMING_CARRIER, y=300, item=ARMOUR)
fly.column(1700, FAST, [150, 250], every=24)
fly.column(1800, TURNER, [120, 330], every=20, items=[SHOT, -1])

# --- the glacis and the gate: the batteries open up, darts down the gate
fly.stream(1950, DART, fly.lane(1970), 3, 12, items=SHOT)
fly.rammer(2100, 540, fly.lane(2100, 560) - 28)
fly.rammer(2130, 480, fly.lane(2130, 500) - 28)
fly.from_behind(2250, FIGHTER, [fly.lane(2250, 40) - 15, fly.lane(2250, 40) + 15], every=16)
fly.spawner(2400, fly.lane(2420) - 16, MISSILE)
fly.stream(2550, DART, fly.lane(2570), 3, 12)
fly.rammer(2650, 520, fly.lane(2650, 540) - 28)
fly.from_behind(2750, FIGHTER, [fly.lane(2750, 40) - 20, fly.lane(2750, 40), fly.lane(2750, 40) + 20], every=14,
            items=[-1, -1, ARMOUR])
fly.stream(2900, DART, fly.lane(2920), 4, 12, items=SHOT)
fly.rammer(3030, 540, fly.lane(3030, 560) - 28)
fly.rammer(3060, 500, fly.lane(3060, 520) - 28)

# --- the outer ward: carriers and gunners in the air, armoured blobs
# drifting through, walkers and pods below
fly.column(3200, WEAVER, [180, 230, 280], every=12, angle=W_LEFT)
fly.spawn(3300, DASH_CARRIER, y=200, item=SHOT)
blob(3420, SHELL, 200)
fly.spawn(3500, FANNER, y=150, speed=14, item=MISSILE)
fly.spawner(3620, 300, SHOT)
fly.from_behind(3750, FIGHTER, [150, 180, 210], every=12)
fly.spawn(3850, HOMING_CARRIER, y=140, item=ARMOUR)
fly.spawn(3950, BACKSHOT, y=280, speed=14)
fly.vee(4050, WEAVER, 220, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
blob(4150, SMALL_SHELL, 130)
blob(4170, SMALL_SHELL, 300)
fly.column(4250, FAST, [120, 330], every=24, items=[SHOT, -1])
fly.spawn(4350, RING_CARRIER, y=250, item=MISSILE)
fly.column(4450, FAST, [150, 330], every=24)
fly.spawn(4550, RINGER, y=200, speed=14, item=SHOT)
fly.spawner(4650, 150, ARMOUR)
fly.from_behind(4750, DART, [250, 280], every=14)
fly.spawn(4850, DASH_CARRIER, y=300, item=SHOT)
fly.column(4950, TURNER, [130, 300], every=20)
fly.column(5050, WEAVER, [160, 210, 260], every=12, angle=W_LEFT, items=[-1, -1, SHOT])
fly.spawn(5150, FANNER, y=240, speed=14, item=BOMB)

# --- the inner gate: a breather
fly.spawner(5400, fly.lane(5420) - 16, SHOT)
fly.spawn(5600, TURNER, y=fly.lane(5620) - 19, item=ARMOUR)
fly.stream(5800, DART, fly.lane(5820), 3, 12)

# --- the twin galleries, either side of the deck
fly.stream(6000, DART, fly.lane(6020, pick=-1), 3, 12)
fly.stream(6080, DART, fly.lane(6100, pick=1), 3, 12, items=SHOT)
fly.from_behind(6200, FIGHTER, [fly.lane(6200, 40, -1) - 10, fly.lane(6200, 40, -1) + 10], every=16)
fly.rammer(6300, 520, fly.lane(6300, 540, 1) - 28)
fly.spawn(6400, HOMING_CARRIER, y=fly.lane(6420, pick=-1) - 16, item=MISSILE)
fly.from_behind(6500, FIGHTER, [fly.lane(6500, 40, 1) - 15, fly.lane(6500, 40, 1), fly.lane(6500, 40, 1) + 15],
                every=12, items=[-1, -1, SHOT])
fly.spawner(6600, fly.lane(6620, pick=-1) - 16, ARMOUR)
fly.stream(6700, DART, fly.lane(6720, pick=1), 3, 12)
fly.rammer(6800, 520, fly.lane(6800, 540, -1) - 28)
fly.rammer(6830, 480, fly.lane(6830, 500, 1) - 28)
fly.spawn(6900, DASH_CARRIER, y=fly.lane(6920, pick=1) - 16, item=SHOT)
fly.from_behind(7000, FIGHTER, [fly.lane(7000, 40, -1) - 15, fly.lane(7000, 40, -1), fly.lane(7000, 40, -1) + 15],
                every=12)
fly.spawner(7100, fly.lane(7120, pick=1) - 16, SHOT)
fly.stream(7200, DART, fly.lane(7220, pick=-1), 3, 12, items=MISSILE)
fly.column(7300, FAST, [fly.lane(7310, pick=-1) - 15, fly.lane(7310, pick=1) - 15], every=24)
fly.column(7420, TURNER, [fly.lane(7440, pick=-1) - 19, fly.lane(7440, pick=1) - 19], every=20, items=[ARMOUR, -1])

# --- the heart: the fan launcher, and its escorts from every side
s.midboss(at(HEART + 2), 175)
fly.column(7760, WEAVER, [120, 170, 220], every=12, angle=W_LEFT, items=[-1, -1, SHOT])
fly.from_behind(7860, FIGHTER, [380, 410], every=14)
fly.spawner(7950, 380, SHOT)
fly.spawn(8030, BACKSHOT, y=90, speed=14, item=MISSILE)
fly.column(8100, TURNER, [100, 360], every=20, items=[-1, SHOT])
fly.rammer(8220, 520, 100)
fly.rammer(8250, 480, 330)
fly.from_behind(8320, DART, [120, 150], every=14)
fly.spawner(8400, 90, SHOT)
fly.spawn(8480, RINGER, y=300, speed=14, item=ARMOUR)
fly.vee(8550, WEAVER, 240, 5, angle=W_LEFT, items=[-1, -1, -1, -1, SHOT])
fly.from_behind(8700, FIGHTER, [330, 360, 390], every=12, items=[-1, -1, SHOT])
fly.spawn(8780, HOMING_CARRIER, y=120, item=MISSILE)
fly.spawn(8850, TURNER, y=200, item=SHOT)
fly.spawner(9000, 330, MISSILE)
fly.column(9080, FAST, [100, 340], every=24)
fly.column(9150, WEAVER, [140, 190, 240], every=12, angle=W_LEFT, items=[-1, -1, SHOT])
fly.rammer(9250, 520, 220)
fly.column(9300, FAST, [120, 330], every=24)
fly.spawn(9450, RING_CARRIER, y=220, item=ARMOUR)


# --- the keep (speed 2): the hardest stretch. A wave every `every` frames,
# the kinds taken in turn; every other wave's last enemy carries the next
# item.
def wave(kind, f, k, item):
    last = [NO_ITEM] * 6 + [item]
    side = -1 if k % 2 else 1
    if kind == 'darts':
        fly.stream(f, DART, fly.lane(f + 20, pick=side), 3, 10, items=item)
    elif kind == 'behind':
        y = fly.lane(f, 40, side)
        fly.from_behind(f, FIGHTER, [y - 15, y + 15, y], every=12, items=last[-3:])
    elif kind == 'dartsback':
        y = fly.lane(f, 40, side)
        fly.from_behind(f, DART, [y - 15, y + 15], every=14, items=last[-2:])
    elif kind == 'fast':
        fly.column(f, FAST, [fly.lane(f + 10, pick=-1) - 15, fly.lane(f + 10, pick=1) - 15], every=24, items=last[-2:])
    elif kind == 'rammers':
        fly.rammer(f, 520, fly.lane(f, 540, -1) - 28)
        fly.rammer(f + 30, 480, fly.lane(f + 30, 500, 1) - 28)
    elif kind == 'gunner':
        fly.spawn(f, (RINGER, FANNER, BACKSHOT)[k % 3], y=fly.lane(f + 40) - 32, speed=16, item=item)
    elif kind == 'carrier':
        fly.spawn(f, (HOMING_CARRIER, DASH_CARRIER, RING_CARRIER)[k % 3], y=fly.lane(f + 30, pick=side) - 16,
              item=item)
    elif kind == 'line':
        fly.spawner(f, fly.lane(f + 20, pick=side) - 16, item)
    elif kind == 'blob':
        blob(f, (SHELL, SMALL_SHELL)[k % 2], fly.lane(f, 600) - 30)
    elif kind == 'bobber':
        bobber(f, fly.lane(f, 600, side) - 40, item)
    elif kind == 'penalty':
        for j in range(3):
            penalty(f + 16 * j, fly.lane(f + 16 * j, 600, side) - 16 + 24 * (j - 1), item if j == 2 else NO_ITEM)
    elif kind == 'spinner':
        fly.spawn(f, SPINNER, y=fly.lane(f + 20) - 24, item=item)
    elif kind == 'weavers':
        fly.vee(f, WEAVER, fly.lane(f + 20), 5, spread=30, angle=W_LEFT, items=[item])
    elif kind == 'turners':
        fly.column(f, TURNER, [fly.lane(f + 20, pick=-1) - 19, fly.lane(f + 20, pick=1) - 19],
                   every=20, items=last[-2:])
    elif kind == 'rockets':
        fly.column(f, ROCKET, [fly.lane(f + 30, pick=-1) - 30, fly.lane(f + 30, pick=1) - 30],
                   every=24, items=last[-2:])


ITEMS = [SHOT, NO_ITEM, MISSILE, NO_ITEM, SHOT, NO_ITEM, ARMOUR, NO_ITEM, SHOT, NO_ITEM, SHOT, NO_ITEM]


def stretch(f0, f1, every, kinds, first=0):
    for k, f in enumerate(range(f0, f1, every)):
        wave(kinds[k % len(kinds)], f, k + first, ITEMS[(k + first) % len(ITEMS)])


stretch(at(ARMOURY - 18), at(TWINS - 10), 70, ['gunner', 'darts', 'carrier', 'behind', 'penalty', 'rammers',
                                              'line'])                                 # the armoury
stretch(at(TWINS - 10), at(SPRAY - 12), 60, ['darts', 'behind', 'line', 'dartsback', 'carrier', 'darts',
                                             'rammers'], 3)                            # the galleries
stretch(at(SPRAY - 12), at(ZIGZAG - 14), 80, ['bobber', 'weavers', 'blob', 'turners', 'spinner', 'bobber',
                                              'line'], 5)                              # the spray halls
stretch(at(ZIGZAG - 14), at(LAST - 12), 56, ['darts', 'behind', 'dartsback', 'rammers', 'darts', 'line',
                                             'behind', 'darts'], 7)                    # the zig-zag
stretch(at(LAST - 12), at(BREACH - 4), 62, ['gunner', 'carrier', 'blob', 'fast', 'penalty', 'gunner',
                                            'rockets', 'bobber', 'carrier'], 9)        # the last hall
s.spawn(at(LAST + 6), BACKSHOT, SCREEN_W, 150, 180, EXTRA_SHIP, 16, note='a ship for the last fight')

# --- through the breach into the void: the last defenders, then a short calm
stretch(at(BREACH - 4), at(OPEN + 2), 64, ['line', 'weavers', 'gunner', 'turners', 'fast', 'line',
                                           'weavers', 'carrier'], 2)
fly.column(at(OPEN + 2), WEAVER, [180, 280], every=20, angle=W_LEFT, items=[SCORE, SHOT])
fly.spawner(at(OPEN + 6), 120, MISSILE)
fly.spawn(at(OPEN + 10), TURNER, y=230, item=ARMOUR)
fly.spawn(at(OPEN + 14), FANNER, y=300, speed=16, item=SHOT)

fly.report()

s.boss(route.end_frame - 320)
s.main()
