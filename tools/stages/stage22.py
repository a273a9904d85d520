#!/usr/bin/env python3
"""Stage 22: the derelict station."""
from stagekit import *

# ---------------------------------------------------------------- the plan
# Two bands, the scroll at 1 all the way: the slow, close twin of the fleet
# (stage 23). Band 0 is the station's upper deck: in through a docking
# port, along corridors whose bulkheads make the ship weave, past a breach
# in the roof and through a wrecked ward room; the lift shaft drops the
# view one band to the lower deck (band 1): the hangar, its roof torn away,
# where the stepping diver nests, the machine deck (the tightest and
# busiest stretch), and the breach in the hull that opens onto space, where
# the distant fly-by crosses (boss 23).
PORT = 22               # the station's outer hull: the docking port
BREACH1 = 62            # a breach in the upper deck's roof
WARD = 104              # the wrecked ward room
LIFT = 168              # the view turns down the lift shaft here
LOWER = LIFT + 20       # the lower deck goes on from here (band 1)
HANGAR = LOWER + 16     # the hangar, roof torn away
MACHINE = HANGAR + 50   # the machine deck
BREACH2 = 362           # the hull torn open
STOP = 398              # the view settles with its left edge near STOP - 20
WIDTH = STOP + 4

s = Stage(22, width=WIDTH, bands=2, about="""\
the derelict station: tight and tactical.  The ship docks through the
outer hull of a wrecked space station and threads its metal corridors:
bulkheads to weave past, guns and walkers on every floor and under every
roof, a breach in the roof where fliers pour in from space, and a wrecked
ward room.  The lift shaft drops it to the second deck: the hangar, its
roof torn away, where the stepping diver nests; the machine deck, the
tightest and busiest stretch; and the breach in the hull, open onto space,
where the distant fly-by crosses (boss 23).""")


# ---------------------------------------------------------------- terrain
def deck(way, band):
    """A deck as (column, roof depth, open rows) points, each held to the
    next, of dark hull plating."""
    s.ceiling([(c, top) for c, top, _ in way], band=band)
    s.floor([(c, BAND_ROWS - top - gap) for c, top, gap in way], band=band)


def plate(c0, c1, band):
    """The inner faces of the floor and the roof of columns c0..c1-1 become
    silver deck plating."""
    for c in range(c0, c1):
        f = s.surface(c, band)
        if 0 < f < BAND_ROWS:
            s.block(f, c, 1, 1, METAL, band=band)
        r = s.underside(c, band)
        if 0 < r < BAND_ROWS:
            s.block(r - 1, c, 1, 1, METAL, band=band)


UPPER = [
    (0, 0, 15),
    # the docking port in the outer hull
    (PORT, 3, 8),
    # the first corridor
    (36, 3, 8), (48, 3, 7),
    # under the breach
    (BREACH1, 2, 9), (BREACH1 + 16, 3, 8),
    # the second corridor, tighter
    (84, 4, 7), (96, 3, 7),
    # the ward room
    (WARD, 2, 11), (WARD + 32, 3, 8),
    # the last corridor
    (142, 4, 7), (154, 3, 8), (LIFT, 3, 8),
]
deck(UPPER, 0)
LOWER_WAY = [
    (LIFT, 3, 8), (LOWER + 6, 3, 8),
    # the hangar: a deck of one row, the roof torn away
    (HANGAR, 2, 12), (HANGAR + 4, 0, 14), (MACHINE - 4, 2, 12),
    # the machine deck
    (MACHINE, 3, 8), (MACHINE + 16, 4, 7), (MACHINE + 32, 3, 8), (MACHINE + 48, 4, 7),
    (MACHINE + 64, 3, 8), (MACHINE + 80, 4, 7), (MACHINE + 96, 3, 8),
    # the breach: the hull ends in torn edges
    (BREACH2, 3, 9), (BREACH2 + 3, 2, 11), (BREACH2 + 6, 1, 13), (BREACH2 + 9, 0, 15),
]
deck(LOWER_WAY, 1)

# open space before the station, hull fragments adrift in it
s.carve(0, 0, PORT, BAND_ROWS)
for row, col, w, h, mat in [(4, 6, 3, 1, METAL), (11, 12, 2, 1, GROUND), (3, 16, 2, 1, GROUND)]:
    s.block(row, col, w, h, mat)
# the outer hull: a thick frame around the docking port
s.block(0, PORT, 3, 4, GROUND)
s.block(11, PORT, 3, 4, GROUND)


def bulkhead(side, col, h, band=0):
    """A half wall two columns thick, h rows down from the roof or up from
    the floor."""
    if side == 'roof':
        row = max(s.underside(c, band) for c in (col, col + 1))
    else:
        row = min(s.surface(c, band) for c in (col, col + 1)) - h
    s.block(row, col, 2, h, METAL, band=band)


# bulkheads in the upper deck: the way past each is five rows or more
for side, col, h in [('roof', 40, 2), ('floor', 56, 2), ('roof', 88, 2), ('floor', 99, 2), ('roof', 146, 1),
                     ('floor', 160, 2)]:
    bulkhead(side, col, h)
# the breach in the upper deck's roof: space shows through, ragged edges
s.carve(0, BREACH1 + 2, 12, 2)
s.carve(0, BREACH1 + 5, 6, 3)
s.carve(2, BREACH1 + 3, 2, 1)
# the ward room: wreckage adrift (cover)
for row, col, w, h, mat in [(6, WARD + 8, 2, 1, METAL), (9, WARD + 15, 3, 1, METAL),
                            (5, WARD + 22, 2, 2, GROUND)]:
    s.block(row, col, w, h, mat)

# the hangar: stumps of the torn roof, the hull's ribs hanging in
for col, depth in [(HANGAR + 4, 2), (HANGAR + 5, 1), (MACHINE - 6, 1), (MACHINE - 5, 2)]:
    s.block(0, col, 1, depth, GROUND, band=1)
# the machine deck: bulkheads from the roof and the floor in turn
for side, col, h in [('roof', MACHINE + 8, 2), ('floor', MACHINE + 22, 2), ('roof', MACHINE + 40, 2),
                     ('floor', MACHINE + 54, 2), ('roof', MACHINE + 70, 2), ('floor', MACHINE + 86, 2),
                     ('roof', MACHINE + 100, 2)]:
    bulkhead(side, col, h, band=1)

plate(PORT + 3, LIFT + SCREEN_COLS, 0)
plate(LIFT, BREACH2 + 9, 1)

# torn decks: holes through the floor or the roof onto space, (side, first
# column, width, band)
for side, col, w, band in [('floor', 150, 5, 0), ('floor', MACHINE + 29, 5, 1), ('roof', MACHINE + 46, 5, 1),
                           ('floor', MACHINE + 76, 4, 1)]:
    if side == 'floor':
        s.carve(s.surface(col, band), col, w, BAND_ROWS, band=band)
    else:
        s.carve(0, col, w, s.underside(col, band), band=band)

s.shaft(LIFT, 0, 1, walls=(2, 2))
# the shaft's walls get silver faces: the right wall in the upper deck, the
# left wall in the lower deck
for r in range(BAND_ROWS):
    if not s.solid(r, LIFT + 17, 0):
        s.block(r, LIFT + 18, 1, 1, METAL)
    if not s.solid(r, LIFT + 2, 1):
        s.block(r, LIFT + 1, 1, 1, METAL, band=1)
# the lift shaft: what is left of the lift's landings, a lip on each wall
s.block(12, LIFT + 2, 4, 1, METAL)
s.block(3, LIFT + 14, 4, 1, METAL, band=1)


# ---------------------------------------------------------------- installations
def spot(ch, near, band=0):
    """Walkers want room to walk."""
    return s.spot(ch, near, band, span=5 if ch in WALKERS else 3)


def battery(c0, c1, floor_guns, roof_guns, band=0, every=3, skip=()):
    """Guns along a stretch: a floor gun and a roof gun in turn, `every`
    columns apart, the letters used in turn."""
    for n, col in enumerate(range(c0, c1, every)):
        if any(a <= col < b for a, b in skip):
            continue
        letters = floor_guns if n % 2 == 0 else roof_guns
        if not letters:
            continue
        ch = letters[(n // 2) % len(letters)]
        try:
            s.place(ch, spot(ch, col, band), band=band)
        except StageError:
            pass


# the upper deck
battery(PORT + 6, BREACH1, 'AJDAC', 'MOSMP', skip=[(38, 43), (54, 59)])
battery(BREACH1 + 1, BREACH1 + 16, 'CAG', '')
battery(BREACH1 + 17, WARD, 'AEA', 'MPV', every=4, skip=[(86, 91), (97, 102)])
battery(WARD + 2, WARD + 31, 'BKFAJ', 'NRMOS', every=3)
battery(WARD + 33, LIFT - 1, 'HAIGA', 'UMTSM', skip=[(144, 149), (158, 163)])
s.place('A', LIFT + 3, row=10)
s.place('M', LIFT + 15, band=1, row=4)
# the lower deck
battery(LOWER + 1, HANGAR, 'AD', 'MP', band=1)
battery(HANGAR + 6, MACHINE - 6, 'KJKCK', '', band=1, every=8)
battery(MACHINE + 1, BREACH2, 'ADBEJFHCIG', 'MPNQVRTOUS', band=1,
        skip=[(MACHINE + 6, MACHINE + 11), (MACHINE + 20, MACHINE + 25), (MACHINE + 38, MACHINE + 43),
              (MACHINE + 52, MACHINE + 57), (MACHINE + 68, MACHINE + 73), (MACHINE + 84, MACHINE + 89),
              (MACHINE + 98, MACHINE + 103)])

# ---------------------------------------------------------------- scroll
s.stop(STOP, band=1)

# ---------------------------------------------------------------- waves
route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column of a band


def lane(frame, t, h=32, side='right', way=None):
    """A height (top-left y) inside the corridor for an enemy h pixels tall
    that enters at one edge of the screen in a frame: t = 0 at the top of
    the way, 1 at its bottom, clear of the roof, the floor and the bulkheads
    of the columns it crosses while on screen. `way` picks 'upper' or
    'lower' where something stands in the middle."""
    top_row, col = route.view(min(frame, len(route.frames) - 1))
    band = min(top_row // BAND_ROWS, 1)
    # (the view moves on about six columns while an enemy crosses it)
    cols = range(col + 2, col + 28) if side == 'right' else range(col, col + 14)
    # a wall across the whole band (the lift shaft's) ends the way
    cols = [c for c in cols if 0 <= c < WIDTH]
    for n, c in enumerate(cols):
        if all(s.solid(r, c, band) for r in range(BAND_ROWS)):
            cols = cols[:n]
            break
    blocked = [any(s.solid(r, c, band) for c in cols) for r in range(BAND_ROWS)]
    run = open_rows(blocked, way)
    if run is None:
        raise StageError('frame %d: no open way at column %d' % (frame, col))
    top, bottom = run
    y0, y1 = max(top * TILE, 40) + 4, min(bottom * TILE, 476) - 4
    return round(y0 + t * max(y1 - y0 - h, 0))


def screen_x(frame, col):
    """Where map column col is on screen in a frame (its left edge)."""
    _, left = route.view(min(frame, len(route.frames) - 1))
    return (col - left) * TILE


SURGERS, WEAVER, DART, BURSTER, HOMER, DASHER = 1, 7, 156, 157, 159, 162
SPINNER, DIVER, RINGER, SPREADER, BACKFIRE, RAMMER = 164, 168, 169, 170, 171, 173
SWOOPER, TURNER, CLIMBER, FAST, BOBBER = 180, 181, 182, 184, 193
H = {SURGERS: 32, WEAVER: 24, DART: 30, BURSTER: 33, HOMER: 33, DASHER: 33, SPINNER: 47, RINGER: 63,
     SPREADER: 63, BACKFIRE: 63, RAMMER: 56, SWOOPER: 39, TURNER: 38, FAST: 31, BOBBER: 91}
# Weavers swing 69 degrees clockwise of their heading and back: these
# headings make them fly on level, drift down a little, fall or climb.
W_LEFT, W_SINK, W_DOWN, W_UP = 150, 135, 120, 234


def one(f, typ, t, item=NO_ITEM, way=None, **kw):
    s.spawn(f, typ, y=lane(f, t, H[typ], way=way), item=item, **kw)


def wave(kind, f, t, item, way=None):
    """One wave of a kind at height t of the way; `item` on its last enemy."""
    def y(typ, tt=t, side='right'):
        return lane(f, tt, H[typ], side, way)

    if kind == 'darts':
        s.stream(f, DART, y=y(DART), count=4, every=14, items=item)
    elif kind == 'behind':
        s.stream(f, DART, y=y(DART, side='left'), count=3, every=14, x=-50, angle=0, items=item)
    elif kind == 'weavers':
        s.column(f, WEAVER, [y(WEAVER, max(t - 0.2, 0)), y(WEAVER, min(t + 0.2, 1))], every=12,
                 angle=W_LEFT if t > 0.5 else W_SINK, items=item)
    elif kind == 'line':
        s.spawn(f, SURGERS, y=y(SURGERS), item=item)
    elif kind == 'turner':
        one(f, TURNER, t, item, way)
    elif kind == 'turners':
        s.spawn(f, TURNER, y=y(TURNER, 0.1))
        s.spawn(f + 30, TURNER, y=y(TURNER, 0.9), item=item)
    elif kind == 'burst':
        one(f, BURSTER, t, item, way)
    elif kind == 'homer':
        one(f, HOMER, t, item, way)
    elif kind == 'dash':
        one(f, DASHER, t, item, way)
    elif kind == 'spinner':
        one(f, SPINNER, t, item, way)
    elif kind == 'rammer':
        s.spawn(f, RAMMER, x=540, y=y(RAMMER), item=item)
    elif kind == 'ring':
        one(f, RINGER, t, item, way, speed=14)
    elif kind == 'spread':
        one(f, SPREADER, t, item, way, speed=14)
    elif kind == 'backfire':
        one(f, BACKFIRE, t, item, way, speed=14)
    elif kind == 'swoop':
        one(f, SWOOPER, t, item, way)
    elif kind == 'fast':
        one(f, FAST, t, item, way)
    elif kind == 'pod':
        # a gun pod moored in the corridor: it rides with the station and bobs
        s.spawn(f, BOBBER, x=SCREEN_W + 8, y=y(BOBBER, 0.3), item=item)
    else:
        raise StageError('no wave kind %r' % kind)


HEIGHTS = [0.5, 0.2, 0.8, 0.35, 0.65, 0.1, 0.9, 0.45, 0.3, 0.7, 0.55, 0.15]
ITEMS = [SHOT, -1, -1, MISSILE, -1, SHOT, -1, -1, ARMOUR, -1, -1, SHOT, -1, -1, MISSILE, -1, SHOT, -1, -1,
         SHOT, ARMOUR, -1, -1, -1]


def traffic(f0, f1, every, kinds, first=0, ways=(None,)):
    for n, f in enumerate(range(f0, f1, every)):
        k = n + first
        wave(kinds[n % len(kinds)], f, HEIGHTS[k % len(HEIGHTS)], ITEMS[k % len(ITEMS)], ways[n % len(ways)])


# --- open space before the station: a quiet start
s.column(90, WEAVER, [170, 230], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(260, SURGERS, y=130, item=SHOT)
s.spawn(430, TURNER, y=300, item=MISSILE)
s.column(560, WEAVER, [250, 300, 350], every=12, angle=W_LEFT, items=[-1, -1, SHOT])

# --- the first corridor: each kind alone first
wave('darts', 760, 0.4, SHOT)
wave('turner', 940, 0.7, SHOT)
s.spawn(1080, HOMER, y=lane(1080, 0.3, H[HOMER]), item=MISSILE,
        note='a carrier whose drone homes in, trailing smoke')
wave('line', 1220, 0.6, ARMOUR)
s.spawn(1380, RAMMER, x=540, y=lane(1380, 0.5, H[RAMMER]), item=SHOT, note='a rammer fades in ahead')
wave('darts', 1500, 0.8, -1)
wave('spinner', 1620, 0.3, SHOT)
wave('turners', 1760, 0.5, MISSILE)
wave('dash', 1880, 0.4, SHOT)
traffic(820, 1900, 130, ['weavers', 'darts', 'turner', 'weavers', 'darts'], first=5)

# --- the breach in the roof: fliers pour in from space
b = at(BREACH1 - 20)
for n, f in enumerate(range(b + 80, at(BREACH1 + 14) - 60, 90)):
    x0 = screen_x(f, BREACH1 + 4)
    xs = [x for x in (x0 + 20, x0 + 100, x0 + 180) if 60 < x < 600]
    if xs:
        s.from_above(f, WEAVER, xs, every=10, angle=W_DOWN, items=[-1, -1, [SHOT, -1, ARMOUR, SHOT][n % 4]])
traffic(b + 120, at(BREACH1 + 14), 90, ['darts', 'turner', 'homer', 'spinner', 'turners'], first=2)

# --- the second corridor, tight: darts come up from behind
c2 = at(BREACH1 + 16)
wave('behind', c2 + 40, 0.4, SHOT)
traffic(c2 + 160, at(WARD - 4), 66, ['turner', 'darts', 'rammer', 'behind', 'line', 'dash', 'spinner'],
        first=4)

# --- the ward room: the first peak, gunners among the wreckage
w = at(WARD - 4)
s.spawn(w + 40, RINGER, y=lane(w + 40, 0.2, H[RINGER]), speed=14, item=SHOT,
        note='a gunner that stops to fire rings')
traffic(w + 140, at(WARD + 34), 74, ['darts', 'spread', 'weavers', 'pod', 'burst', 'behind', 'turners',
                                    'ring', 'line', 'homer', 'swoop', 'backfire', 'dash', 'darts'],
        first=1)

# --- the last corridor on the upper deck
traffic(at(WARD + 34) + 30, at(LIFT) - 40, 58, ['turner', 'behind', 'darts', 'rammer', 'spinner', 'line',
                                               'dash', 'weavers', 'fast', 'homer'], first=6)

# --- the lift shaft: the view drops; climbers come up at the ship
d = at(LIFT)
s.spawn(d + 40, CLIMBER, x=460, y=SCREEN_H, angle=270, item=SHOT, note='a climber: it zig-zags upward')
s.from_below(d + 120, WEAVER, [300, 360, 420], every=12, angle=W_UP, items=[-1, -1, MISSILE])
s.from_below(d + 220, CLIMBER, [380, 540], every=30, items=[-1, SHOT])
s.spawn(d + 300, TURNER, y=200, item=ARMOUR)
s.from_below(d + 360, WEAVER, [280, 340, 400, 460], every=10, angle=W_UP, items=[-1, -1, -1, SHOT])
s.from_below(d + 440, CLIMBER, [500], items=MISSILE)

# --- the lower deck's corridor
e = at(LOWER - 20, band=1)
traffic(e + 40, at(HANGAR - 6, band=1), 64, ['darts', 'turner', 'line', 'behind', 'dash', 'weavers'], first=3)

# --- the hangar, its roof torn away: the stepping diver's nest
h = at(HANGAR - 6, band=1)
s.midboss(h + 60, 174)
for n, f in enumerate(range(h + 200, at(MACHINE - 10, band=1), 100)):
    it = [SHOT, -1, MISSILE, SHOT, -1, ARMOUR, -1, SHOT, -1, SHOT, MISSILE][n % 11]
    if n % 3 == 0:
        s.from_above(f, WEAVER, [560 - 40 * (n % 4), 480 - 40 * (n % 4)], every=12, angle=W_DOWN, items=it)
    elif n % 3 == 1:
        s.stream(f, DART, y=72 + 30 * (n % 4), count=3, every=14, x=-50, angle=0, items=it)
    else:
        s.spawn(f, SURGERS, y=80 + 40 * (n % 5), item=it)
# the hangar's open space is room to dodge: gunners and carriers late in it
traffic(h + 900, at(MACHINE - 10, band=1), 90, ['ring', 'swoop', 'homer', 'spread', 'turners', 'burst'],
        first=4)

# --- the machine deck: the hardest stretch, guns and walkers on every face
k = at(MACHINE - 10, band=1)
traffic(k, at(BREACH2 - 8, band=1), 40,
        ['ring', 'darts', 'turners', 'behind', 'spread', 'homer', 'pod', 'line', 'backfire', 'dash', 'turner',
         'burst', 'fast', 'swoop', 'spinner', 'behind', 'rammer', 'spread', 'darts', 'turners', 'pod', 'homer',
         'ring', 'weavers'], first=0)

# --- out through the breach in the hull: a short calm in open space
z = at(BREACH2 - 8, band=1)
s.column(z + 80, WEAVER, [160, 280], every=20, angle=W_LEFT, items=[SCORE, SHOT])
s.spawn(z + 260, SURGERS, y=140, item=SHOT)
s.spawn(z + 460, TURNER, y=220, item=BOMB)
s.column(z + 640, WEAVER, [200, 300], every=16, angle=W_LEFT, items=[-1, ARMOUR])
s.spawn(z + 820, SURGERS, y=260, item=SHOT)

s.boss(route.end_frame - 200)
s.main()
