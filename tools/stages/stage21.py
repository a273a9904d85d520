#!/usr/bin/env python3
"""Stage 21: the asteroid belt."""

from stagekit import *

# ---------------------------------------------------------------- the plan
# One band, scrolling right through an asteroid belt: rock islands of every
# size everywhere, guns and armoured pods nesting on the big ones, tumbling
# debris blown through, spinning mines drifting with the rocks. A way stays
# open through every part of the field (the lane, a few rows wide, wandering
# slowly); the rocks crowd it from both sides. At the belt's edge the rocks
# are few; in the belt proper they are many; a clearing holds a cluster of
# blobs that split when shot; then the scroll races through a long, thinner
# stretch of the belt at full speed, mines and debris streaking past; the
# dense core, where mining stations are cut into the largest rocks, is the
# hardest stretch; past it the belt thins out into open space, where the
# wheel of four arms comes (boss 22). The last column: a final stage.
BELT = 44              # first column of the belt proper
CLEARING = 212         # the clearing of the blobs
FAST = 262             # the fast stretch
CORE = 534             # the dense core
OUT = 686              # the belt thins out
WIDTH = 780

s = Stage(21, width=WIDTH, about="""\
the asteroid belt: rock islands of every size everywhere, guns and
armoured pods nesting on the big ones, tumbling debris blown through them and
spinning mines drifting among them; one way stays open through the field,
wandering, and the rocks crowd it from both sides.  In a clearing of the belt
a cluster of blobs drifts, splitting when shot; then the scroll races through
a long stretch of the belt at full speed, mines and debris streaking past;
the dense core, with mining stations cut into its largest rocks, is the
hardest stretch; past it the belt thins out into open space, where the wheel
of four arms comes (boss 22).  A final stage: after the wheel, the ending.""")


# ---------------------------------------------------------------- the lane
# The way through the field: its middle row and half-width (open rows above
# and below the middle) by column. The rocks keep out of it.
lane_mid = [7.0] * WIDTH
lane_half = [7] * WIDTH


def lane(points, half):
    """The lane's middle row through (column, row) points, straight between
    them; `half` open rows on each side."""
    for (c0, r0), (c1, r1) in zip(points, points[1:]):
        for c in range(c0, c1):
            lane_mid[c] = r0 + (r1 - r0) * (c - c0) / (c1 - c0)
            lane_half[c] = half


lane([(0, 7), (BELT, 7), (BELT + 30, 5), (BELT + 62, 9), (BELT + 96, 6), (BELT + 130, 9), (CLEARING, 7)], 3)
lane([(CLEARING, 7), (FAST, 7)], 5)
lane([(FAST, 7), (FAST + 60, 5), (FAST + 130, 9), (FAST + 200, 6), (CORE, 7)], 3)
lane([(CORE, 7), (CORE + 30, 9), (CORE + 70, 5), (CORE + 110, 8), (OUT, 7), (WIDTH, 7)], 3)

# ---------------------------------------------------------------- the rocks
rocks = []                 # (row, col, w, h) as laid


def in_lane(row, col, margin=0):
    return abs(row - lane_mid[col]) <= lane_half[col] + margin - 0.5


def shape(w, h):
    """The cells of a rough round asteroid w columns by h rows: wide ones
    have their top and bottom rows a column shorter at each end."""
    cells = []
    for r in range(h):
        cut = 1 if (w >= 4 and (r == 0 or (r == h - 1 and h >= 3))) else 0
        for c in range(cut, w - cut):
            cells.append((r, c))
    return cells


def fits(row, col, cells, margin):
    for r, c in cells:
        rr, cc = row + r, col + c
        if not (0 <= rr < BAND_ROWS and 0 <= cc < WIDTH) or in_lane(rr, cc):
            return False
        for dr in range(-margin, margin + 1):
            for dc in range(-margin, margin + 1):
                r2, c2 = rr + dr, cc + dc
                if 0 <= r2 < BAND_ROWS and 0 <= c2 < WIDTH and s.mat[r2][c2] is not None:
                    return False
    return True


def rock(row, col, w, h, mat=ROCK):
    """An asteroid with its top-left cell at (row, col)."""
    for r, c in shape(w, h):
        s.block(row + r, col + c, 1, 1, mat)
    rocks.append((row, col, w, h))


def field(c0, c1, count, sizes, seed, margin=1, rows=(0, BAND_ROWS)):
    """Scatters `count` tries of asteroids (sizes: (w, h) choices) over the
    columns c0..c1-1, out of the lane and `margin` cells apart."""
    rnd = Wobble(seed)
    for _ in range(count):
        w, h = sizes[rnd(len(sizes))]
        col = c0 + rnd(max(c1 - c0 - w, 1))
        row = rows[0] + rnd(max(rows[1] - rows[0] - h + 1, 1))
        cells = shape(w, h)
        if fits(row, col, cells, margin):
            rock(row, col, w, h)


SMALL = [(1, 1), (2, 1), (2, 1), (3, 1), (2, 2), (3, 2)]
MEDIUM = [(3, 2), (4, 2), (4, 3), (5, 3), (3, 3)]
LARGE = [(5, 3), (6, 4), (7, 4), (6, 5), (8, 5)]

# the belt's edge: a few small rocks
field(14, BELT, 30, SMALL, 1, margin=2)
# the belt proper: many, of every size, the large ones set first
field(BELT, CLEARING - 4, 40, LARGE, 2)
field(BELT, CLEARING - 4, 90, MEDIUM, 3)
field(BELT, CLEARING - 4, 200, SMALL, 4)
# the clearing: a few rocks around its rim
field(CLEARING, FAST, 16, SMALL, 5, margin=2, rows=(0, 3))
field(CLEARING, FAST, 16, SMALL, 6, margin=2, rows=(12, BAND_ROWS))
# the fast stretch: thinner, small and medium rocks only, far apart
field(FAST + 20, CORE - 4, 60, MEDIUM, 7, margin=3)
field(FAST + 20, CORE - 4, 160, SMALL, 8, margin=3)
# the dense core: the largest rocks, close together
field(CORE, OUT, 50, LARGE + [(9, 5), (10, 6)], 9)
field(CORE, OUT, 80, MEDIUM, 10)
field(CORE, OUT, 160, SMALL, 11)
# the belt thins out: small rocks, none in the arena
field(OUT, OUT + 40, 20, SMALL, 12, margin=2)

# ---------------------------------------------------------------- nests
# Guns on the tops of rocks and hanging under them; in the core the largest
# rocks are mining stations (dark hull) with their guns. A rock is used when
# its top (or bottom) row is wide enough and open above (below).
guns = []


def top_of(row, col, w, h):
    """(row, first column, width) of a rock's top surface."""
    cut = [c for r, c in shape(w, h) if r == 0]
    return row, col + min(cut), len(cut)


def bottom_of(row, col, w, h):
    """(row, first column, width) of a rock's bottom surface."""
    cut = [c for r, c in shape(w, h) if r == h - 1]
    return row + h - 1, col + min(cut), len(cut)


def clear(r0, r1, c0, c1):
    """Are rows r0..r1 of columns c0..c1 open (and on the map)?"""
    return all(0 <= r < BAND_ROWS and 0 <= c < WIDTH and s.mat[r][c] is None
               for r in range(r0, r1 + 1) for c in range(c0, c1 + 1))


def nest(c0, c1, on_top, under, seed, station=False, every=4):
    """Guns on the rocks of columns c0..c1-1: `on_top` and `under` are the
    letters to use in turn (floor and ceiling kinds); about one rock in
    `every` is passed over."""
    rnd = Wobble(seed)
    k_top = k_under = 0
    for row, col, w, h in sorted(rocks, key=lambda r: r[1]):
        if not c0 <= col < c1 or h < 2:
            continue
        tr, tc, tw = top_of(row, col, w, h)
        br, bc, bw = bottom_of(row, col, w, h)
        if station and w >= 6 and h >= 4:
            cells = set(shape(w, h))
            for r, c in cells:
                if all((r + dr, c + dc) in cells for dr in (-1, 0, 1) for dc in (-1, 0, 1)):
                    s.block(row + r, col + c, 1, 1, GROUND)
        done = False
        if on_top and tw >= 3 and tr >= 3 and (every < 2 or rnd(every) != 0):
            ch = on_top[k_top % len(on_top)]
            span = 3 if ch in WALKERS else 1
            if tw >= span and clear(tr - 2, tr - 1, tc, tc + 2) \
                    and all(s.mat[tr][tc + k] is not None for k in range(span)):
                guns.append((ch, tc, tr - 2))
                k_top += 1
                done = True
        if under and bw >= 3 and br <= BAND_ROWS - 4 and (not done or w >= 5) \
                and (every < 2 or rnd(every) != 0):
            ch = under[k_under % len(under)]
            span = 3 if ch in WALKERS else 1
            if clear(br + 1, br + 2, bc, bc + 2) and all(s.mat[br][bc + k] is not None for k in range(span)):
                guns.append((ch, bc, br + 1))
                k_under += 1


nest(BELT, CLEARING, 'AKAGCAJ', 'MOMSV', 21, every=6)
nest(FAST, CORE, 'ACK', 'MO', 22, every=5)
nest(CORE, OUT, 'ABKJAGDKAC', 'MNVSMOTM', 23, station=True, every=1)
for ch, col, row in guns:
    s.place(ch, col, row=row)

# ---------------------------------------------------------------- the scroll
# 1 at the belt's edge; 2 in the belt; 1 in the clearing; 4 through the
# fast stretch; 2 in the core and on past it; 1 as the belt thins out.
s.faster(BELT - 12 + 21)
s.slower(CLEARING - 16 + 21)
s.faster(FAST - 16 + 21, times=3)
s.slower(CORE - 30 + 21, times=2)
s.slower(OUT + 16 + 21)
STOP = OUT + 72        # the view settles with its left edge near OUT + 52: open space
s.stop(STOP)

route = Route(s.grid())
at = route.first_at    # the first frame the view's left edge stands at a column


if __name__ == '__main__' and '--route' in sys.argv:
    for name in ('BELT', 'CLEARING', 'FAST', 'CORE', 'OUT', 'STOP'):
        col = globals()[name]
        print('%-8s col %3d  enters %5d  left edge %5d' % (name, col, at(col - 20), at(col)))
    print('end', route.end_frame)
    sys.exit(0)

# ---------------------------------------------------------------- flight paths
# Every formation is checked against the rocks along its first seconds of
# flight (each type flown as it behaves), and moved to where it meets none.
SIZE = {0: (32, 32), 1: (32, 32), 7: (43, 24), 14: (22, 12), 19: (179, 55), 97: (32, 16),
        156: (50, 30), 157: (46, 33), 159: (46, 33), 162: (46, 33), 164: (47, 47), 169: (58, 63),
        170: (58, 63), 171: (58, 63), 173: (58, 56), 180: (39, 39), 181: (50, 38), 183: (100, 100),
        184: (83, 31), 185: (150, 86), 188: (150, 86), 189: (114, 66), 190: (80, 46)}
PRESET = {0: 4.6, 1: 4.6, 7: 4.4, 14: 3, 19: 1.3, 97: 3, 156: 4.6, 157: 3, 159: 3, 162: 3, 164: 3,
          180: 3.95, 181: 2.2, 183: 0, 184: 6.8, 185: 0.3, 188: 0.3, 189: 0.5, 190: 0.7}
SCROLLS = {164, 183, 185, 188, 189, 190}
LONG = {185, 188, 189, 190, 183}          # slow drifters: followed for longer
formations = Formations(s, route, SIZE, PRESET, scrolls=SCROLLS, long=LONG, follow_map=True,
                        whole_box=True, room=(36, 440))
view_px, hits, settle = formations.view_px, formations.hits, formations.settle


def lane_y(frame, x=SCREEN_W - 40, h=32):
    """The screen y at which a box h tall sits in the middle of the lane
    where the lane crosses screen x in this frame."""
    vx, _ = view_px(frame)
    col = min(max(int((vx + x) // TILE), 0), WIDTH - 1)
    return int(TILE * lane_mid[col] + TILE / 2 - h / 2)


# ---------------------------------------------------------------- waves
FLIER, LINE, WEAVER, DEBRIS, BARGE, HEAVY = 0, 1, 7, 14, 19, 97
DART, BURSTER, HOMER, DASHER, MINE = 156, 157, 159, 162, 164
RINGER, FANNER, BACKFIRE, GHOST = 169, 170, 171, 173
SWOOPER, TURNER, POD, FAST, BLOB = 180, 181, 183, 184, 185
BIG_SHELL, SHELL, SMALL_SHELL = 188, 189, 190     # armoured blobs: no shot harms them
W_LEFT = 144            # a weaver's mean heading is 36 degrees past its start
gust = Wobble(2121)


def debris(f, count, every, heavy=0, spread=160, behind=False, items=None):
    """Tumbling debris blown through the belt: pieces at heights around the
    lane, each drifting a few degrees; every `heavy`-th a tough one. A piece
    that would meet a rock is left out, unless it carries an item."""
    its = Stage._items(items, count)
    for k in range(count):
        fk = f + every * k
        y = lane_y(fk, 20 if behind else SCREEN_W - 20) - spread // 2 + gust(spread)
        d = gust(13) - 6
        kind = HEAVY if heavy and k % heavy == heavy - 1 else DEBRIS
        first = len(s.events)
        s.spawn(fk, kind, x=-34 if behind else SCREEN_W, y=y, angle=(d if behind else 180 + d), item=its[k])
        if settle(first, reach=120) and its[k] == NO_ITEM:
            del s.events[first:]


def wave(kind, f, k, item):
    """One formation of a kind, around the lane; k varies it, the last enemy
    carries the item."""
    ly = lane_y(f)
    up, down = ly - 70 - 10 * (k % 3), ly + 60 + 10 * (k % 3)
    if kind == 'column':
        s.column(f, WEAVER, [ly - 50, ly, ly + 50], every=12, angle=W_LEFT, items=item)
    elif kind == 'vee':
        s.vee(f, WEAVER, ly, count=5, spread=40, angle=W_LEFT, items=[-1, -1, -1, -1, item])
    elif kind == 'stream':
        s.stream(f, FAST, y=lane_y(f, h=31), count=3, every=16, items=item)
    elif kind == 'fast':
        s.from_behind(f, FAST, [lane_y(f, 40, 31) - 40, lane_y(f + 24, 40, 31) + 40], x=-83, every=24,
                      items=item)
    elif kind == 'darts':
        y = lane_y(f, 40, 30)
        s.from_behind(f, DART, [y - 45, y, y + 45] if k % 2 else [y + 45, y, y - 45], x=-50, every=10,
                      items=item)
    elif kind == 'dartsfront':
        s.stream(f, DART, y=lane_y(f, h=30), count=4, every=12, items=item)
    elif kind == 'turners':
        s.column(f, TURNER, [up, down], every=20, items=item)
    elif kind == 'line':
        s.spawn(f, LINE, y=ly, item=item)
    elif kind == 'surgers':
        s.column(f, FLIER, [up, ly, down], every=14, items=item)
    elif kind == 'swoop':
        s.column(f, SWOOPER, [down, ly, up], every=14, items=item)
    elif kind == 'mines':         # spinning mines drifting with the rocks, ever faster
        s.column(f, MINE, [ly - 40, ly + 40] if k % 2 else [ly + 40, ly - 40], every=30, items=item)
    elif kind == 'mine':
        s.spawn(f, MINE, y=ly - 8, item=item)
    elif kind == 'ringer':
        s.spawn(f, RINGER, y=lane_y(f, h=63), speed=15, item=item)
    elif kind == 'fanner':
        s.spawn(f, FANNER, y=lane_y(f, h=63), speed=15, item=item)
    elif kind == 'backfire':
        s.spawn(f, BACKFIRE, y=lane_y(f, h=63), speed=15, item=item)
    elif kind == 'burster':
        s.spawn(f, BURSTER, y=lane_y(f, h=33), item=item)
    elif kind == 'homer':
        s.spawn(f, HOMER, y=lane_y(f, h=33), item=item)
    elif kind == 'dasher':
        s.spawn(f, DASHER, y=lane_y(f, h=33), item=item)
    elif kind == 'ghosts':        # they fade in on screen before they ram
        for j, (gy, it) in enumerate(zip([up, down], [NO_ITEM, item])):
            for gx in (520, 460, 400, 340):
                first = len(s.events)
                s.spawn(f + 30 * j, GHOST, x=gx, y=gy, item=it)
                if settle(first, reach=120) == 0:
                    break
                del s.events[first:]
    elif kind == 'pod':           # an armoured pod adrift among the rocks
        s.spawn(f, POD, x=SCREEN_W + 4, y=lane_y(f, h=100), item=item)
    elif kind == 'barge':
        s.spawn(f, BARGE, y=lane_y(f, h=55), item=item)
    elif kind == 'debris':
        debris(f, 3, 16, heavy=3, items=[-1, -1, item])
    elif kind == 'debrisbehind':
        debris(f, 3, 18, heavy=2, behind=True, items=[-1, -1, item])
    else:
        raise StageError('no wave %r' % kind)


FALLBACK = {'vee': 'column', 'column': 'stream', 'swoop': 'stream', 'surgers': 'stream', 'line': 'stream',
            'turners': 'stream', 'barge': 'turners', 'pod': 'mine', 'mines': 'mine', 'mine': 'stream',
            'ringer': 'backfire', 'fanner': 'backfire', 'backfire': 'stream', 'burster': 'dasher',
            'homer': 'dasher', 'dasher': 'stream', 'ghosts': 'stream', 'fast': 'darts',
            'darts': 'dartsfront', 'dartsfront': 'stream', 'stream': None}
SWAPS = []


def placed(kind, f, k, item):
    """A wave kept off the rocks: moved, or if it cannot be, swapped for a
    kind that can (in the end dropped, keeping its item on a lone flier)."""
    want = kind
    while kind:
        first = len(s.events)
        wave(kind, f, k, item)
        if kind.startswith('debris'):
            return
        left = settle(first, reach=160)
        if left == 0:
            if kind != want:
                SWAPS.append((f, want, kind))
            return
        del s.events[first:]
        kind = FALLBACK[kind]
    SWAPS.append((f, want, None))


# Items in turn. Fewer shot items than the stages before: a ship that starts
# here (practice) climbs to the wide piercing shots of the middle levels,
# which are what cuts through the wheel's arms.
ITEMS = [SHOT, -1, -1, MISSILE, -1, -1, ARMOUR, -1, SHOT, -1, -1, -1, MISSILE, -1, SHOT, -1, -1, -1,
         -1, -1, -1, SHOT, -1, -1, -1, -1, -1, -1]
counter = [0]


def stretch(f0, f1, every, kinds):
    """Waves every `every` frames from f0 to f1, the kinds in turn."""
    for f in range(f0, f1, every):
        k = counter[0]
        counter[0] += 1
        placed(kinds[k % len(kinds)], f, k, ITEMS[k % len(ITEMS)])


F_BELT, F_CLEAR, F_FAST, F_CORE, F_OUT = at(BELT - 20), at(CLEARING - 12), at(FAST - 4), at(CORE - 20), \
    at(OUT - 10)

# -- the belt's edge: the first rocks, one kind at a time
s.column(60, WEAVER, [200, 250], every=14, angle=W_LEFT, items=[-1, SHOT])
placed('line', 220, 0, SHOT)
debris(420, 1, 0, spread=20)                                   # the first piece, alone
s.spawn(520, TURNER, y=320, item=SHOT)
placed('column', 640, 1, MISSILE)
debris(760, 4, 18, spread=200)
placed('line', 860, 2, SHOT)
placed('mine', 980, 0, SHOT)                                   # the first mine, alone
placed('surgers', 1080, 0, ARMOUR)

# -- the belt proper (speed 2): the first peak
stretch(F_BELT, F_BELT + 600, 76, ['stream', 'debris', 'turners', 'line', 'mines', 'ringer'])
stretch(F_BELT + 600, F_CLEAR - 240, 62, ['debris', 'turners', 'pod', 'stream', 'fanner', 'line', 'mines',
                                          'surgers', 'ringer', 'debrisbehind', 'turners', 'burster',
                                          'darts', 'backfire', 'mine', 'fanner', 'fast', 'homer'])

# -- the clearing (speed 1): a cluster of blobs, armoured ones among them
s.spawn(F_CLEAR - 40, BLOB, x=SCREEN_W, y=lane_y(F_CLEAR - 40, h=86), angle=185, item=SHOT,
        note='the clearing: the first blob, alone')
BLOBS = [(F_CLEAR + 260, BIG_SHELL, 90, 175), (F_CLEAR + 380, BLOB, 300, 180),
         (F_CLEAR + 560, SMALL_SHELL, 200, 170), (F_CLEAR + 700, BLOB, 120, 178), (F_CLEAR + 820, SHELL, 330, 186),
         (F_CLEAR + 1000, BLOB, 230, 182)]
for f, kind, y, a in BLOBS:
    first = len(s.events)
    s.spawn(f, kind, x=SCREEN_W, y=y, angle=a, item=SHOT if kind == BLOB else NO_ITEM)
    settle(first, reach=120)
stretch(F_CLEAR + 60, F_FAST - 120, 170, ['turners', 'line', 'ringer', 'dasher', 'fanner'])

# -- the fast stretch (speed 4): mines and debris streaking past
stretch(F_FAST - 60, F_CORE - 100, 42, ['mines', 'line', 'stream', 'debris', 'turners', 'mine', 'fast',
                                         'ringer', 'debrisbehind', 'surgers', 'mines', 'turners',
                                         'dartsfront', 'ghosts', 'line', 'debris', 'stream', 'backfire',
                                         'mine', 'homer'])

# -- the dense core (speed 2): the hardest stretch, two more blobs in its
# open pockets
for f, y in [(F_CORE + 500, 200), (F_CORE + 1400, 260)]:
    first = len(s.events)
    s.spawn(f, BLOB, x=SCREEN_W, y=y, angle=180, item=ARMOUR)
    if settle(first, reach=160):
        del s.events[first:]
stretch(F_CORE, F_OUT + 200, 33, ['ringer', 'stream', 'line', 'debris', 'turners', 'pod', 'darts', 'fanner',
                            'mines', 'backfire', 'homer', 'surgers', 'ghosts', 'line', 'fast', 'burster',
                            'debrisbehind', 'ringer', 'dasher', 'turners', 'swoop', 'mine', 'stream',
                            'surgers', 'barge', 'line', 'dartsfront', 'fanner'])

# -- the belt thins out: a short calm before the wheel
stretch(F_OUT + 240, route.end_frame - 480, 46, ['turners', 'barge', 'line', 'ringer', 'column', 'fanner',
                                                'turners', 'surgers'])
s.spawn(route.end_frame - 400, TURNER, y=240, item=SCORE)
s.spawn(F_CORE - 200, TURNER, y=lane_y(F_CORE - 200, h=38), item=BOMB)

if '--swaps' in sys.argv:
    sys.argv.remove('--swaps')
    for sw in SWAPS:
        print('frame %5d: %s -> %s' % sw)
    for e in s.events:
        n = hits(e[0], e[1], e[2], e[3], e[4], e[6])
        if n:
            print('frame %5d: type %d at (%d, %d) meets terrain (%d)' % (e[0], e[1], e[2], e[3], n))

s.boss(route.end_frame - 250)
s.main()
