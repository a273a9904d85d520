#!/usr/bin/env python3
"""Stage 11: the canyon."""
from stagekit import *

# ---------------------------------------------------------------- the plan
# One band, scrolling right at 1 all the way: the canyon is the slow, close
# twin of the coast (stage 10). Its passage runs in straight reaches of six
# or seven rows whose height shifts between them; guns stand on the floor and
# hang from the overhanging rock all along, never both at one spot.
MOUTH = 24              # the walls rise
GORGE = 172             # the roof opens: the gorge open to the sky
SPLIT = 214             # the split rock: a way above it and a way below it
DEEP = 266              # the deep gorge, the tightest and busiest stretch
EXIT = 400              # the walls fall away
STOP = 440              # open sky: the view settles near column 420
WIDTH = STOP + 4

s = Stage(11, width=WIDTH, about="""\
the canyon: tight and tactical.  The way runs between tall canyon walls
under overhanging rock, guns standing on every ledge and hanging from every
overhang, carriers nosing along the passage to drop their drones.  The
roof opens once over a gorge where rocks fall from the rim; then a long
spine of rock splits the canyon into a way above it and a way below it,
each with its own guns; the deep gorge beyond is the tightest and busiest
stretch, until the walls fall away into open sky where the armoured
warship circles (boss 12).""")

# ---------------------------------------------------------------- terrain
# (first column, floor height, roof depth) of each reach; between two reaches
# the floor and the roof shift a row at a time, the side that opens first.
REACHES = [
    (0, 2, 0),
    (MOUTH + 8, 4, 4),      # the mouth: rows 4..10 open
    (84, 3, 5),             # rows 5..11
    (134, 5, 3),            # rows 3..9
    (GORGE + 6, 2, 0),      # the gorge, open to the sky
    (SPLIT, 1, 2),          # the split rock lies across rows 7..8
    (DEEP, 4, 5),           # rows 5..10
    (304, 6, 3),            # rows 3..8
    (340, 3, 6),            # rows 6..11
    (376, 5, 4),            # rows 4..9
    (EXIT + 10, 0, 0),      # open sky
]


def profiles():
    """Floor and roof profiles with one-row steps two columns apart between
    the reaches, the last one at the reach's first column: the steps that
    open the way come first, those that close it after, so the way never
    narrows on the way from one reach to the next."""
    floor, roof = [(0, REACHES[0][1])], [(0, REACHES[0][2])]
    for (_, f0, r0), (col, f, r) in zip(REACHES, REACHES[1:]):
        steps = []
        for side, h0, h in (('floor', f0, f), ('roof', r0, r)):
            d = 1 if h > h0 else -1
            steps += [(d > 0, side, h0 + d * (k + 1)) for k in range(abs(h - h0))]
        steps.sort(key=lambda st: st[0])            # opening steps (False) first
        for j, (_, side, h) in enumerate(steps):
            (floor if side == 'floor' else roof).append((col - 2 * (len(steps) - 1 - j), h))
    return floor, roof


FLOOR, ROOF = profiles()
s.floor(FLOOR)
s.ceiling(ROOF, mat=ROCK)
# The overhangs break where the roof opens to the sky: (first column, width).
OPENINGS = [(44, 5), (62, 6), (96, 5), (113, 6), (146, 5), (281, 4), (318, 4), (354, 4), (387, 3)]
for col, w in OPENINGS:
    s.carve(0, col, w, s.underside(col))


def under_roof(col, w=3):
    """Do the columns col..col+w-1 have a roof (not an opening, nor next to one)?"""
    return all(not (c0 - 1 <= c < c0 + w0 + 1) for c in range(col, col + w) for c0, w0 in OPENINGS)


# The split rock: a spine of earth with grey ends lying along the canyon.
SPINE = (SPLIT + 6, DEEP - 8)
s.block(7, SPINE[0], SPINE[1] - SPINE[0], 2, GROUND)
for col in (SPINE[0], SPINE[1] - 2):
    s.block(7, col, 2, 2, ROCK)
# Rock spires standing in the gorge.
for col, h in [(GORGE + 14, 3), (GORGE + 26, 2), (SPLIT - 8, 3)]:
    s.block(s.surface(col) - h, col, 2, h, ROCK)

# ---------------------------------------------------------------- installations
# Batteries along the reaches: a floor gun and a roof gun in turn, three
# columns apart, so that where one stands the other side of the passage is
# clear. (first column, last column, floor letters, roof letters) - the
# letters are used in turn; walkers need three level columns.
BATTERIES = [
    (MOUTH + 10, 78, 'ACAIGBA', 'MSNMOM'),
    (86, 126, 'BAJDACK', 'MOUMSN'),
    (136, 160, 'AGKAC', 'MVNM'),
    (DEEP + 1, 299, 'AGBICA', 'MTOMSV'),
    (305, 329, 'CAJEKA', 'SQMVM'),
    (341, 366, 'AGDCJA', 'MPNSU'),
    (377, 396, 'BAKAG', 'SUMO'),
]
GUNS = []
for c0, c1, floor_guns, roof_guns in BATTERIES:
    for n, col in enumerate(range(c0, c1, 3)):
        letters = floor_guns if n % 2 == 0 else roof_guns
        ch = letters[(n // 2) % len(letters)]
        if ch in WALKERS and col + 3 > c1:
            ch = 'A' if n % 2 == 0 else 'M'
        if n % 2 == 0 or under_roof(col):
            GUNS.append((ch, col))
# the gorge: guns on the floor only, between the spires
GUNS += [('A', GORGE + 9), ('C', GORGE + 19), ('J', GORGE + 31)]
# the split rock: the roof guns and the floor guns face the two ways
GUNS += [('M', SPLIT + 8), ('O', SPLIT + 22), ('S', SPLIT + 36),
         ('A', SPLIT + 8), ('C', SPLIT + 22), ('B', SPLIT + 36)]
for ch, col in GUNS:
    s.place(ch, col)
# on top of the spine (the upper way) and under it (the lower way)
for ch, col in [('A', SPLIT + 15), ('K', SPLIT + 29), ('G', SPLIT + 41)]:
    s.place(ch, col, row=5)
for ch, col in [('M', SPLIT + 15), ('V', SPLIT + 29), ('N', SPLIT + 41)]:
    s.place(ch, col, row=9)

# ---------------------------------------------------------------- scroll
s.stop(STOP)

# ---------------------------------------------------------------- waves
route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


def lane(frame, t, h=32, side='right', way=None):
    """A height (top-left y) inside the passage for an enemy h pixels tall
    coming in at one edge of the screen in a frame: t = 0 at the top of the
    way, 1 at the bottom, clear of the roof and the floor of the columns it
    crosses while on screen. `way` picks 'upper' or 'lower' around the
    split rock."""
    _, col = route.view(min(frame, len(route.frames) - 1))
    cols = range(col + 4, col + 22) if side == 'right' else range(col - 1, col + 12)
    top = max(s.underside(c) for c in cols)
    bottom = min(s.surface(c) for c in cols)
    if way == 'upper':
        bottom = min(bottom, 7)
    elif way == 'lower':
        top = max(top, 9)
    top, bottom = max(top * TILE, 40) + 6, bottom * TILE - 6
    return round(top + t * (bottom - top - h))


SPAWNER, WEAVER, DEBRIS = 1, 7, 14
DART, BURSTER, HOMER, DASHER = 156, 157, 159, 162
SPINNER, RINGER, BACKFIRE, RAMMER = 164, 169, 171, 173
TURNER, BOBBER = 181, 193
# heights of the enemies sent along the passage
H = {DART: 30, BURSTER: 33, HOMER: 33, DASHER: 33, TURNER: 38, SPINNER: 47, RINGER: 63, BACKFIRE: 63,
     RAMMER: 56, BOBBER: 91}


def ahead(frame, typ, t, item=NO_ITEM, way=None, **kw):
    """One enemy from the right edge at height t of the way."""
    s.spawn(frame, typ, y=lane(frame, t, H[typ], way=way), item=item, **kw)


def darts(frame, t, count=3, every=14, items=None, way=None):
    s.stream(frame, DART, y=lane(frame, t, H[DART], way=way), count=count, every=every, items=items)


def rockfall(frame, xs, every=20, items=None):
    """Rocks breaking off the gorge's rim, tumbling down to the left."""
    s.from_above(frame, DEBRIS, xs, every=every, angle=115, items=items)


# Traffic along the passage: one wave every `every` frames, the kinds taken
# in turn, at heights and with items taken in turn.
HEIGHTS = [0.5, 0.2, 0.8, 0.35, 0.65, 0.1, 0.9, 0.5, 0.3, 0.7]
ITEMS = [SHOT, -1, -1, MISSILE, -1, SHOT, -1, ARMOUR, -1, -1, SHOT, -1, -1, MISSILE, -1, SHOT,
         -1, -1, ARMOUR, -1]


def wave(kind, f, k, way=None, t=None, item=None):
    if '+' in kind:
        # two at once, at heights mirrored about the middle of the way
        first, second = kind.split('+')
        wave(first, f, k, way)
        wave(second, f + 20, k, way, 1 - HEIGHTS[k % len(HEIGHTS)], NO_ITEM)
        return
    t = HEIGHTS[k % len(HEIGHTS)] if t is None else t
    item = ITEMS[k % len(ITEMS)] if item is None else item
    if kind == 'dash':
        ahead(f, DASHER, t, item, way=way)
    elif kind == 'burst':
        ahead(f, BURSTER, t, item, way=way)
    elif kind == 'homer':
        ahead(f, HOMER, t, item, way=way)
    elif kind == 'darts':
        darts(f, t, count=4 + k % 2, items=item, way=way)
    elif kind == 'turner':
        ahead(f, TURNER, t, item, way=way)
    elif kind == 'line':
        s.spawn(f, SPAWNER, y=lane(f, t, way=way), item=item)
    elif kind == 'spinner':
        ahead(f, SPINNER, t, item, way=way)
    elif kind == 'pod':
        # a gun pod moored in the passage: it rides with the rock and bobs
        s.spawn(f, BOBBER, x=SCREEN_W + 8, y=lane(f, 0.1, H[BOBBER], way=way), item=item)
    elif kind == 'ringer':
        ahead(f, RINGER, t, item, way=way, speed=12)
    elif kind == 'backfire':
        ahead(f, BACKFIRE, t, item, way=way, speed=12)
    elif kind == 'behind':
        y = lane(f, t, H[DART], side='left', way=way)
        s.stream(f, DART, y=y, count=3, every=14, x=-50, angle=0, items=item)
    elif kind == 'rammer':
        s.spawn(f, RAMMER, x=540, y=lane(f, t, H[RAMMER], way=way), item=item)


def traffic(f0, f1, every, kinds, first=0, ways=(None,)):
    for n, f in enumerate(range(f0, f1, every)):
        wave(kinds[n % len(kinds)], f, n + first, ways[n % len(ways)])


# --- the plain and the canyon mouth: a quiet start
s.column(120, WEAVER, [170, 230], every=14, angle=144, items=[-1, SHOT])
s.spawn(330, SPAWNER, y=200, item=SHOT)
darts(620, 0.3, items=SHOT)
ahead(820, TURNER, 0.7, MISSILE)
s.spawn(1000, SPAWNER, y=lane(1000, 0.5), item=SHOT)

# --- the outer canyon: guns on every ledge; the three carriers come one
# kind at a time, then all together
ahead(1250, BURSTER, 0.5, SHOT, note='the first carrier, alone: its drone bursts into a ring')
ahead(2000, HOMER, 0.4, MISSILE, note='a carrier whose drone homes in, trailing smoke')
ahead(2600, DASHER, 0.5, ARMOUR, note='a carrier whose drone dashes at the ship')
traffic(1400, 2560, 95, ['darts', 'turner+line', 'pod', 'darts', 'spinner+turner', 'line'])
traffic(2700, 4900, 85, ['burst+darts', 'homer', 'turner+line', 'dash+pod', 'darts', 'ringer',
                         'spinner+turner', 'homer+darts', 'line', 'dash+turner', 'backfire', 'pod+darts'],
        first=3)

# --- the gorge, open to the sky: rocks fall from the rim; a breather
g = at(GORGE - 14)
s.column(g - 60, WEAVER, [150, 200, 250], every=12, angle=144, items=[-1, -1, SHOT])
s.spawn(g + 120, SPAWNER, y=100)
rockfall(g + 300, [560, 480], every=30, items=[-1, BOMB])
s.spawn(g + 450, RINGER, y=120, speed=15, item=ARMOUR)
rockfall(g + 650, [600, 520, 440], every=25)
s.column(g + 800, WEAVER, [110, 160, 210], every=12, angle=144, items=[SHOT])
s.spawn(g + 950, BACKFIRE, y=150, speed=16, item=MISSILE)
rockfall(g + 1100, [580, 500], every=30, items=[SHOT, -1])
s.column(g + 1150, WEAVER, [120, 180], every=12, angle=144)
# weavers dropping into the gorge from the open sky
for n, f in enumerate(range(g + 200, g + 1200, 200)):
    s.from_above(f, WEAVER, [600 - 30 * (n % 3) - 60 * i for i in range(3)], every=10, angle=114,
                 items=[-1, -1, [ARMOUR, -1, SHOT, -1, MISSILE][n]])

# --- the split rock: a way above and a way below, each with its guns and its
# own traffic; rammers fade in, now in one way, now in the other
k = at(SPLIT - 20)
s.spawn(k + 350, RAMMER, x=540, y=lane(k + 350, 0.5, H[RAMMER], way='upper'), note='a rammer fades in')
traffic(k + 60, k + 1800, 80, ['dash+darts', 'darts', 'homer+turner', 'turner', 'rammer', 'line', 'burst',
                              'darts+line', 'dash', 'rammer', 'spinner+turner', 'turner'], first=2,
        ways=('upper', 'lower'))

# --- the deep gorge: the tightest and busiest stretch
d = at(DEEP - 20)
traffic(d, at(EXIT - 8), 58, ['dash+darts', 'pod', 'homer+turner', 'line', 'burst+darts', 'turner+pod',
                               'behind', 'dash+line', 'spinner+turner', 'homer+darts', 'rammer', 'pod+line',
                               'burst+turner', 'darts'],
        first=5)

# --- out of the canyon: a short calm under open sky
e = at(EXIT - 8)
s.column(e + 100, WEAVER, [160, 280], every=20, angle=144, items=[SCORE, SHOT])
s.spawn(e + 300, SPAWNER, y=140)
s.spawn(e + 500, TURNER, y=200, item=BOMB)

s.boss(route.end_frame - 250)

s.main()
