#!/usr/bin/env python3
"""Stage 23: through the enemy fleet."""
from stagekit import *

# ---------------------------------------------------------------- the plan
# One band of open space, no walls: the fleet itself is the stage. The view
# picks up speed as the ship closes on the fleet and runs at 2 through it;
# the only terrain is a few metal hulks of the fleet's big ships drifting
# past, high, low and once across the middle, with guns on their decks and
# under their keels. Carriers of all three kinds work the lanes and drop
# their drones, swooping fighters loop back at the ship, darts come up from
# behind; the spinning gun holds the fleet's centre. The last stretch is the
# fleet's core; then open space where the escorts of the rocket fist form
# up (boss 24). Its fight is long, so the run to it stays near three
# minutes and shot items are plentiful.
SPEED2 = 28            # the view speeds up to 2 when this column enters the scan
STOP = 696             # the view settles with its left edge near 676
WIDTH = STOP + 4

s = Stage(23, width=WIDTH, about="""\
through the enemy fleet: open space full of the enemy's ships.  Carriers of
every kind cruise past and drop their drones, swooping fighters loop back at
the ship, darts come up from behind, and a few great metal hulks drift
through, high, low and once across the middle, guns on their decks and under
their keels.  The spinning gun holds the fleet's centre; past it the fleet's
core is the hardest stretch, and beyond it, in open space, the escorts of
the rocket fist form up (boss 24).  A short run to a long fight: shot items
are plentiful.""")


# ---------------------------------------------------------------- hulks
def deck(c, row):
    """The top row of the solid run that holds `row` at column c."""
    r = row
    while r > 0 and s.solid(r - 1, c):
        r -= 1
    return r


def keel(c, row):
    """The first open row under the solid run that holds `row` at column c."""
    r = row
    while r < BAND_ROWS and s.solid(r, c):
        r += 1
    return r


def hulk(row, col, w, h, towers=(), keels=(), top=(), under=()):
    """A hulk of the fleet: rows row..row+h-1, columns col..col+w-1 of dark
    hull plating; towers (offset, width, height) of silver on its deck and
    keels (offset, width, depth) of silver beneath it; guns standing on its
    deck and hanging under its keel at the given column offsets."""
    s.block(row, col, w, h, GROUND)
    for off, tw, th in towers:
        s.block(row - th, col + off, tw, th, METAL)
    for off, kw, kd in keels:
        s.block(row + h, col + off, kw, kd, METAL)
    for ch, off in top:
        c = col + off
        s.place(ch, c, row=deck(c, row) - (1 if ch == 'L' else 2))
    for ch, off in under:
        c = col + off
        s.place(ch, c, row=keel(c, row + h - 1))


# the picket: a lone wreck low in the opening
hulk(12, 62, 12, 3, towers=[(5, 3, 1)], top=[('A', 1), ('A', 9)])
# the first capital ship, high: guns under its keel
hulk(0, 130, 44, 3, keels=[(7, 8, 1), (27, 9, 1)],
     under=[('M', 2), ('M', 8), ('V', 12), ('O', 19), ('N', 23), ('M', 28), ('S', 32), ('M', 39)])
# a low hull passing under it
hulk(12, 162, 40, 3, towers=[(8, 4, 1), (25, 6, 1)],
     top=[('A', 2), ('G', 13), ('J', 19), ('C', 32), ('A', 36)])
# the great hulk across the middle: a way above it and a way below it
hulk(6, 330, 56, 3, towers=[(10, 6, 1), (34, 8, 1)], keels=[(20, 8, 1), (44, 6, 1)],
     top=[('A', 2), ('D', 5), ('G', 19), ('C', 25), ('D', 29), ('A', 45), ('B', 50)],
     under=[('M', 3), ('O', 10), ('P', 13), ('M', 29), ('S', 36), ('Q', 51)])
# the core: a high hull and a low one, staggered, and a last high one
hulk(0, 478, 40, 3, keels=[(10, 12, 1)],
     under=[('M', 3), ('V', 7), ('N', 12), ('T', 16), ('M', 25), ('O', 30), ('M', 35)])
hulk(12, 508, 44, 3, towers=[(7, 4, 1), (28, 6, 1)],
     top=[('A', 2), ('J', 12), ('H', 15), ('A', 21), ('C', 24), ('I', 35), ('G', 40)])
hulk(0, 582, 30, 3, under=[('M', 4), ('S', 10), ('M', 17), ('V', 24)])

# ---------------------------------------------------------------- scroll
s.faster(SPEED2)
s.stop(STOP)

# ---------------------------------------------------------------- waves
route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


def lane(frame, t, h=32, way=None):
    """A height (top-left y) for an enemy h pixels tall that enters in a
    frame, clear of the hulks that pass while it crosses the screen: t = 0
    at the top of the open way, 1 at its bottom. With a hulk across the
    middle, `way` picks 'upper' or 'lower' (else the wider one)."""
    _, col = route.view(min(frame, len(route.frames) - 1))
    cols = range(col, col + 30)
    blocked = [any(s.solid(r, c) for c in cols if c < WIDTH) for r in range(BAND_ROWS)]
    top, bottom = open_rows(blocked, way)
    y0, y1 = max(top * TILE, 40) + 6, min(bottom * TILE, 448) - 6
    return round(y0 + t * max(y1 - y0 - h, 0))


def open_sky(frame):
    """No hulk on screen while a wave crosses it (for divers and rocks that
    cross the whole height)."""
    _, col = route.view(min(frame, len(route.frames) - 1))
    return not any(s.solid(r, c) for r in range(BAND_ROWS) for c in range(col, min(col + 30, WIDTH)))


SURGERS, WEAVER, DEBRIS, BARGE = 1, 7, 14, 19
DART, BURSTER, HOMER, DASHER = 156, 157, 159, 162
DIVER, RINGER, SPREADER, BACKFIRE, RAMMER = 168, 169, 170, 171, 173
SWOOPER, TURNER, FAST = 180, 181, 184
# Weavers swing 69 degrees clockwise of their heading and back: these
# headings make them fly on level, to the left or to the right.
W_LEFT, W_RIGHT = 144, 325
H = {WEAVER: 24, DART: 30, BURSTER: 33, HOMER: 33, DASHER: 33, RINGER: 63, SPREADER: 63, BACKFIRE: 63,
     RAMMER: 56, SWOOPER: 39, TURNER: 38, FAST: 31, BARGE: 55, SURGERS: 32}


def one(f, typ, t, item=NO_ITEM, way=None, **kw):
    s.spawn(f, typ, y=lane(f, t, H[typ], way), item=item, **kw)


# The waves: each kind by name, at height t of the way, carrying `item`
# (on its last enemy). Formations of several come in one after the other.
def wave(kind, f, t, item, way=None):
    y = lambda h, tt=t: lane(f, tt, h, way)
    if kind == 'swoop':          # swooping fighters: a line of three
        s.column(f, SWOOPER, [y(H[SWOOPER], max(t - 0.25, 0)), y(H[SWOOPER]),
                              y(H[SWOOPER], min(t + 0.25, 1))], every=16, items=item)
    elif kind == 'swoop2':
        s.column(f, SWOOPER, [y(H[SWOOPER], 0.2), y(H[SWOOPER], 0.8)], every=20, items=item)
    elif kind == 'burst':        # carriers
        one(f, BURSTER, t, item, way)
    elif kind == 'homer':
        one(f, HOMER, t, item, way)
    elif kind == 'dash':
        one(f, DASHER, t, item, way)
    elif kind == 'carriers':     # a carrier group: three kinds stacked
        s.spawn(f, BURSTER, y=y(H[BURSTER], 0.15), item=NO_ITEM)
        s.spawn(f + 30, DASHER, y=y(H[DASHER], 0.85), item=NO_ITEM)
        s.spawn(f + 60, HOMER, y=y(H[HOMER], 0.5), item=item)
    elif kind == 'behind':       # darts up from behind
        s.stream(f, DART, y=y(H[DART]), count=4, every=14, x=-50, angle=0, items=item)
    elif kind == 'behind2':      # two streams from behind, high and low
        s.stream(f, DART, y=y(H[DART], 0.1), count=3, every=14, x=-50, angle=0)
        s.stream(f + 7, DART, y=y(H[DART], 0.9), count=3, every=14, x=-50, angle=0, items=item)
    elif kind == 'darts':
        s.stream(f, DART, y=y(H[DART]), count=5, every=12, items=item)
    elif kind == 'fast':         # fast fighters in a pair
        s.column(f, FAST, [y(H[FAST], max(t - 0.3, 0)), y(H[FAST], min(t + 0.3, 1))], every=20,
                 items=[item, NO_ITEM])
    elif kind == 'line':         # five surging fighters in a line
        s.spawn(f, SURGERS, y=y(H[SURGERS]), item=item)
    elif kind == 'weavers':
        s.column(f, WEAVER, [y(H[WEAVER], max(t - 0.15, 0)), y(H[WEAVER]), y(H[WEAVER], min(t + 0.15, 1))],
                 every=10, angle=W_LEFT, items=item)
    elif kind == 'weavers_behind':
        s.column(f, WEAVER, [y(H[WEAVER], max(t - 0.1, 0)), y(H[WEAVER], min(t + 0.1, 1))], x=-48,
                 angle=W_RIGHT, every=12, items=item)
    elif kind == 'turner':
        one(f, TURNER, t, item, way)
    elif kind == 'turners':
        s.spawn(f, TURNER, y=y(H[TURNER], 0.15))
        s.spawn(f + 24, TURNER, y=y(H[TURNER], 0.85), item=item)
    elif kind == 'spread':       # gunships that stop and fire
        one(f, SPREADER, t, item, way, speed=20)
    elif kind == 'ring':
        one(f, RINGER, t, item, way, speed=20)
    elif kind == 'backfire':
        one(f, BACKFIRE, t, item, way, speed=20)
    elif kind == 'barge':        # a gun barge firing up and down
        one(f, BARGE, t, item, way)
    elif kind == 'rammer':       # fades in ahead of the ship, then rams
        s.spawn(f, RAMMER, x=540, y=y(H[RAMMER]), item=item)
    elif kind == 'divers':       # up from below (open sky only)
        s.from_below(f, DIVER, [420, 520, 600], every=24, items=[item, NO_ITEM, NO_ITEM])
    else:
        raise StageError('no wave kind %r' % kind)


HEIGHTS = [0.5, 0.2, 0.8, 0.35, 0.65, 0.1, 0.9, 0.45, 0.3, 0.7, 0.55, 0.15]
ITEMS = [SHOT, -1, MISSILE, SHOT, -1, ARMOUR, SHOT, -1, SHOT, MISSILE, -1, SHOT, ARMOUR, -1, SHOT, -1]


def traffic(f0, f1, every, kinds, first=0, ways=(None,), items=ITEMS):
    for n, f in enumerate(range(f0, f1, every)):
        kind = kinds[n % len(kinds)]
        if kind == 'divers' and not open_sky(f):
            kind = 'turners'
        k = n + first
        wave(kind, f, HEIGHTS[k % len(HEIGHTS)], items[k % len(items)], ways[n % len(ways)])


# --- the pickets: a quiet start, each kind alone first
wave('weavers', 80, 0.4, SHOT)
wave('line', 220, 0.2, SHOT)
wave('turner', 380, 0.7, MISSILE)
s.spawn(520, BURSTER, y=lane(520, 0.5, H[BURSTER]), item=SHOT,
        note='the first carrier, alone: its drone bursts into a ring')
wave('weavers', 640, 0.75, SHOT)
wave('darts', 760, 0.3, SHOT)
wave('line', 860, 0.7, -1)
s.spawn(960, SWOOPER, y=lane(960, 0.4, H[SWOOPER]), item=SHOT, note='the first swooping fighter, alone')
wave('turners', 1060, 0.5, ARMOUR)
s.spawn(1180, HOMER, y=lane(1180, 0.3, H[HOMER]), item=MISSILE,
        note='a carrier whose drone homes in, trailing smoke')
wave('weavers', 1240, 0.8, SHOT)
wave('darts', 1340, 0.6, -1)

# --- the outer screen: the first capital ship overhead, a hull below it,
# carriers and fighters from every side
s.spawn(1450, DASHER, y=lane(1450, 0.6, H[DASHER]), item=ARMOUR,
        note='a carrier whose drone dashes at the ship')
wave('behind', 1560, 0.7, SHOT)     # darts from behind, the first time
traffic(1640, 3480, 55, ['swoop', 'burst', 'line', 'behind', 'fast', 'weavers', 'homer', 'turners',
                         'spread', 'darts', 'dash', 'swoop2', 'weavers_behind', 'burst', 'divers', 'line',
                         'turner', 'carriers', 'behind', 'weavers'], first=1)

# --- a breather among the wreckage of an earlier battle
for n, f in enumerate(range(3560, 4180, 100)):
    s.from_above(f, DEBRIS, [580 - 40 * (n % 3), 480 - 30 * (n % 2), 380 + 20 * (n % 3)], every=20,
                 angle=118, items=[-1, -1, [SHOT, -1, ARMOUR, -1, SHOT, -1, MISSILE][n]])
traffic(3520, 4240, 140, ['weavers', 'line', 'turner', 'weavers_behind', 'line'], first=3)

# --- the fleet's centre: the spinning gun, fighters circling it at the edges
m = 4300
s.midboss(m, 177)
for n, f in enumerate(range(m + 160, m + 1400, 150)):
    side = n % 4
    it = [SHOT, -1, ARMOUR, SHOT, -1, MISSILE, SHOT, -1, SHOT][n % 9]
    if side == 0:
        s.column(f, WEAVER, [60, 90], every=12, angle=W_LEFT, items=it)
    elif side == 1:
        s.stream(f, DART, y=410, count=3, every=14, x=-50, angle=0, items=it)
    elif side == 2:
        s.column(f, WEAVER, [400, 430], every=12, angle=W_LEFT, items=it)
    else:
        s.stream(f, DART, y=70, count=3, every=14, x=-50, angle=0, items=it)
s.spawn(m + 1000, SURGERS, y=60, item=SHOT)

# --- the great hulk across the middle: a way above it and a way below it
g = at(330 - 22)
traffic(m + 1460, g, 80, ['swoop', 'carriers', 'behind', 'line', 'weavers'], first=5)
traffic(g + 40, at(386) - 60, 60, ['darts', 'turner', 'behind', 'homer', 'weavers', 'line', 'dash', 'fast',
                                  'spread', 'weavers_behind', 'burst', 'swoop2'],
        first=7, ways=('upper', 'lower'))

# --- the fleet's core: the hardest stretch
c = at(386) - 40
traffic(c, at(612) + 300, 46,
        ['swoop', 'burst', 'behind', 'fast', 'line', 'dash', 'ring', 'weavers', 'swoop2', 'homer',
         'behind2', 'divers', 'spread', 'darts', 'fast', 'carriers', 'swoop', 'backfire', 'behind',
         'line', 'dash', 'weavers', 'barge', 'swoop', 'homer', 'darts', 'weavers_behind', 'ring',
         'fast', 'burst', 'rammer', 'turners'], first=2)

# --- past the fleet: a short calm, then the escorts form up
e = at(612) + 380
wave('weavers', e, 0.4, SCORE)
wave('turner', e + 160, 0.2, BOMB)
wave('turner', e + 220, 0.8, SHOT)
wave('line', e + 340, 0.5, SHOT)
wave('weavers', e + 480, 0.6, ARMOUR)

s.boss(route.end_frame - 200)
s.main()
