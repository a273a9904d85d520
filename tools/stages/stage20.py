#!/usr/bin/env python3
"""Stage 20: the upside-down continent."""

from stagekit import *

# ---------------------------------------------------------------- the plan
# One band, scrolling right. After a stretch of open sky a floating continent
# slides in overhead and stays there: its underside is the only terrain, a
# ceiling of snowy brick that rises into vaults and plunges into ridges, hung
# with guns and walked by crawlers, with nothing at all below but the clouds
# far down. Enemies come from ahead, from behind and, above all, up out of
# the open sky below. The continent's lowest point, the keel, squeezes the
# ship into the bottom of the screen; past it the underside is hollowed into
# a great dome where the set piece is fought; the tangled roots beyond are
# the hardest stretch; at the trailing edge the continent drifts away and
# the giant fortress comes in open sky (boss 21).
RIM = 48               # first column of the continent
WIDTH = 660

s = Stage(20, width=WIDTH, about="""\
the upside-down continent: a floating continent slides in overhead and
stays there.  Its underside is the stage's only terrain, a ceiling of brick
and ice that rises into high vaults and plunges into ridges, hung with guns
and walked by crawlers, and below it there is nothing at all: the enemies
come from ahead, from behind, and up out of the open sky beneath.  At its
keel the ceiling squeezes the ship down to the bottom of the screen; past
it the underside is hollowed into a great dome, the set piece; the tangled
roots beyond are the hardest stretch; at the trailing edge the continent
drifts away, and in open sky the giant fortress comes (boss 21).""")


# ---------------------------------------------------------------- the underside
# The ceiling is laid out as plateaus: (depth in rows, flat width, guns as
# (offset, letter)). Between two plateaus the underside slopes one row per
# column, so every change of depth is a visible slope, never a wall.
depth = [0] * WIDTH
guns = []                  # (letter, column)


def plateaus(col, plan):
    """Lays the plateaus from column col on; returns the column after them."""
    prev = depth[col - 1] if col > 0 else 0
    for p in plan:
        d, w = p[0], p[1]
        for g in (p[2] if len(p) > 2 else ()):
            guns.append((g[1], col + abs(d - prev) + g[0]))
        step = 1 if d > prev else -1
        for k in range(abs(d - prev)):
            depth[col] = prev + step * (k + 1)
            col += 1
        for _ in range(w):
            depth[col] = d
            col += 1
        prev = d
    return col


c = plateaus(RIM, [
    # the rim: thin brick, the first guns
    (2, 5), (3, 4), (2, 3), (3, 6, [(2, 'M')]),
])
SLOPES = c
c = plateaus(c, [
    # the leading slopes: the ceiling swells and lifts
    (5, 7, [(0, 'M'), (4, 'M')]), (4, 7, [(1, 'P')]), (6, 6, [(0, 'O'), (3, 'M')]), (5, 4),
    (3, 7, [(0, 'U'), (4, 'M')]), (2, 4), (4, 6, [(0, 'M'), (3, 'O')]), (6, 6, [(1, 'M')]),
    (7, 7, [(0, 'P'), (4, 'M')]), (5, 4), (3, 6, [(0, 'M'), (3, 'N')]),
])
RIDGES = c
c = plateaus(c, [
    # the ridges: deeper and steeper
    (6, 5, [(1, 'M')]), (8, 6, [(0, 'U'), (3, 'M')]), (5, 3), (2, 5), (6, 6, [(0, 'S'), (3, 'M')]),
    (8, 7, [(0, 'R'), (4, 'M')]), (4, 4, [(0, 'M')]), (3, 6, [(2, 'O')]), (7, 6, [(0, 'M'), (3, 'V')]),
    (5, 3), (8, 6, [(0, 'N'), (3, 'M')]), (4, 5, [(1, 'M')]), (3, 5, [(1, 'M')]),
])
VAULT = c
c = plateaus(c, [
    # the vault: a high, quiet stretch
    (2, 26),
])
KEEL = c
c = plateaus(c, [
    # the keel: terraces down to the continent's lowest point
    (4, 5, [(1, 'M')]), (5, 5, [(1, 'S')]), (6, 5, [(1, 'M')]), (7, 6, [(1, 'T')]), (8, 5, [(1, 'M')]),
    (9, 18, [(0, 'U'), (5, 'M'), (9, 'U'), (13, 'P')]),
    (7, 4, [(0, 'N')]), (5, 3),
])
KEEL_LOW = depth.index(9, KEEL)
HOLLOW = c
c = plateaus(c, [
    # the hollow: the underside opens into a great dome
    (3, 1), (2, 46),
    # its far wall
    (6, 4), (7, 5, [(1, 'M')]),
])
ROOTS = c

# the roots: a tangle of short, steep ridges and high pockets
rnd = Wobble(2020)
plan, end, prev = [], c, depth[c - 1]
while end < 556:
    if len(plan) % 2 == 0:
        d = 6 + rnd(3)                          # a ridge: 6..8 rows deep
        w = 3 + rnd(5)
        g = [(0, 'MSNVPRQT'[rnd(8)])] + ([(3, 'MOM'[rnd(3)])] if w >= 6 else [])
    else:
        d = 2 + rnd(2)                          # a pocket: 2..3 rows deep
        w = 4 + rnd(4)
        g = [(1, 'MMO'[rnd(3)])] if d == 3 and w >= 4 else []
    plan.append((d, w, g))
    end += abs(d - prev) + w
    prev = d
c = plateaus(c, plan)
TRAIL = c
c = plateaus(c, [
    # the trailing edge: the continent thins and drifts away
    (5, 6, [(2, 'M')]), (4, 6, [(1, 'U')]), (3, 8, [(2, 'M')]), (2, 5), (0, 3), (2, 3), (0, 1),
])
EDGE = c
STOP = EDGE + 46       # the view settles with its left edge near EDGE + 26: open sky

s.ceiling([(x, depth[x]) for x in range(WIDTH)])
# metal plating where the guns gather: the underside of the keel's terraces
# and of the dome's far wall, two rows deep
for col in list(range(KEEL, HOLLOW)) + list(range(ROOTS - 9, ROOTS)):
    for r in range(max(depth[col] - 2, 1), depth[col]):
        s.block(r, col, 1, 1, METAL)

# the dome's pendants: metal lanterns hanging from its roof, each with a gun
for off, ch in [(6, 'V'), (16, 'N'), (27, 'M'), (37, 'S')]:
    s.block(2, HOLLOW + 1 + off, 3, 2, METAL)
    guns.append((ch, HOLLOW + 1 + off))

# ice hanging from the roof: icicles under the vault, the dome and the
# pockets of the roots (only from high roofs, never near a gun)
gun_cols = {col + k for _, col in guns for k in range(-2, 5)}
rnd = Wobble(77)
for col in range(RIM, EDGE):
    d = depth[col]
    if col in gun_cols or d > 3 or depth[col - 1] != d or depth[col + 1] != d:
        continue
    if rnd(5) == 0:
        s.block(d, col, 1, 1 + rnd(3), ROCK)

# ice floes broken off the continent drift high in the open sky before it
for row, col, w in [(2, 22, 2), (1, 31, 3), (3, 40, 2)]:
    s.island(row, col, w, 1, ROCK)

for ch, col in guns:
    s.place(ch, col)

# ---------------------------------------------------------------- the scroll
# 1 over the open sky; 2 under the slopes and ridges; 1 down the keel and
# through the dome; 2 through the roots and past the trailing edge; 1 in the
# open sky.
s.faster(RIM - 8 + 21)
s.slower(KEEL - 22 + 21)
s.faster(ROOTS - 14 + 21)
s.slower(EDGE - 6 + 21)
s.stop(STOP)

route = Route(s.grid())
at = route.first_at    # the first frame the view's left edge stands at a column


if __name__ == '__main__' and '--route' in sys.argv:
    for name in ('RIM', 'SLOPES', 'RIDGES', 'VAULT', 'KEEL', 'KEEL_LOW', 'HOLLOW', 'ROOTS', 'TRAIL', 'EDGE',
                 'STOP'):
        col = globals()[name]
        print('%-8s col %3d  enters %5d  left edge %5d' % (name, col, at(col - 20), at(col)))
    print('end', route.end_frame)
    sys.exit(0)


# ---------------------------------------------------------------- flight paths
# Every formation is checked against the underside along its first seconds
# of flight (each type flown as it behaves), and moved to where it meets no
# terrain.
SIZE = {0: (32, 32), 1: (32, 32), 7: (43, 24), 15: (48, 10), 19: (179, 55), 156: (50, 30),
        157: (46, 33), 159: (46, 33), 162: (46, 33), 164: (47, 47), 168: (75, 33), 169: (58, 63),
        170: (58, 63), 171: (58, 63), 173: (58, 56), 180: (39, 39), 181: (50, 38), 182: (60, 17),
        184: (83, 31)}
PRESET = {0: 4.6, 1: 4.6, 7: 4.4, 19: 1.3, 156: 4.6, 157: 3, 159: 3, 162: 3, 164: 3, 168: 9.8,
          180: 3.95, 181: 2.2, 184: 6.8}
SCROLLS = {164}                 # they move with the map
formations = Formations(s, route, SIZE, PRESET, scrolls=SCROLLS)
view_px, hits, settle = formations.view_px, formations.hits, formations.settle


def roof_px(frame, x0=0, x1=SCREEN_W):
    """The lowest point of the underside (screen y) over screen x0..x1."""
    vx, _ = view_px(frame)
    low = 0
    for x in range(int(x0), int(x1), 8):
        col = int((vx + x) // TILE)
        if 0 <= col < WIDTH:
            low = max(low, TILE * s.underside(col))
    return low


# ---------------------------------------------------------------- waves
FLIER, LINE, WEAVER, ROCKET, BARGE = 0, 1, 7, 15, 19
DART, BURSTER, HOMER, DASHER, SPINNER = 156, 157, 159, 162, 164
DIVER, RINGER, FANNER, BACKFIRE, GHOST = 168, 169, 170, 171, 173
SWOOPER, TURNER, CLIMBER, FAST = 180, 181, 182, 184
W_LEFT, W_RISE = 144, 176        # a weaver's mean heading is 36 degrees past its start
DEEP = SCREEN_H + 30              # the lowest start that is not yet off the screen for a diver


def rockets(f, n, every=30, item=NO_ITEM):
    """Rockets let go from under the continent: they drop a little below
    the underside, then speed off to the left (the last one carries the
    item)."""
    for k in range(n):
        fk = f + every * k
        y = roof_px(fk, 560, 640) + 6
        s.spawn(fk, ROCKET, x=SCREEN_W + 8, y=y, item=item if k == n - 1 else NO_ITEM)


def wave(kind, f, k, item):
    """One formation of a kind; k varies its heights and sides, the last
    enemy carries the item."""
    hi, lo, mid = 150 + 30 * (k % 3), 400 - 30 * (k % 3), 270 + 20 * (k % 3)
    xs = [330 + 70 * i + 20 * (k % 3) for i in range(4)]
    if kind == 'column':
        s.column(f, WEAVER, [hi, hi + 50, hi + 100], every=12, angle=W_LEFT, items=item)
    elif kind == 'rise':          # up out of the open sky below
        s.from_below(f, WEAVER, xs[:3], every=10, angle=W_RISE, items=item)
    elif kind == 'rise2':         # the same, two files
        s.from_below(f, WEAVER, xs[:2], every=10, angle=W_RISE)
        s.from_below(f + 40, WEAVER, xs[2:], every=10, angle=W_RISE, items=item)
    elif kind == 'darts':         # from behind, low
        s.from_behind(f, DART, [lo, lo - 45, lo - 90] if k % 2 else [lo - 90, lo - 45, lo], x=-50,
                      every=10, items=item)
    elif kind == 'fast':
        s.from_behind(f, FAST, [lo, mid] if k % 2 else [mid, lo], x=-83, every=24, items=item)
    elif kind == 'stream':
        s.stream(f, FAST, y=lo - 20 if k % 2 else mid, count=3, every=16, items=item)
    elif kind == 'swoop':
        s.column(f, SWOOPER, [lo, lo - 50, mid], every=14, items=item)
    elif kind == 'diver':         # from just below the edge: its loop tops out lower
        s.from_below(f, DIVER, [560 - 40 * (k % 3)], y=DEEP, items=item)
    elif kind == 'climbers':
        s.from_below(f, CLIMBER, [610, 480], every=40, y=SCREEN_H - 4, angle=0, items=item)
    elif kind == 'turners':
        s.column(f, TURNER, [mid, lo], every=20, items=item)
    elif kind == 'line':
        if k % 2:
            s.spawn(f, LINE, y=lo - 40, item=item)
        else:
            s.spawn(f, LINE, x=560, y=SCREEN_H, angle=235, item=item)
    elif kind == 'rockets':
        rockets(f, 2 + k % 2, item=item)
    elif kind == 'ringer':
        s.spawn(f, RINGER, y=mid - 20 if k % 2 else lo - 50, speed=16, item=item)
    elif kind == 'fanner':
        s.spawn(f, FANNER, y=lo - 50 if k % 2 else mid - 20, speed=16, item=item)
    elif kind == 'backfire':
        s.spawn(f, BACKFIRE, y=mid, speed=16, item=item)
    elif kind == 'barge':
        s.spawn(f, BARGE, y=lo - 40 if k % 2 else mid, item=item)
    elif kind == 'ghosts':        # they fade in on screen before they ram
        s.column(f, GHOST, [lo - 40, mid - 30], x=540, every=30, items=item)
    elif kind == 'burster':
        s.spawn(f, BURSTER, y=mid, item=item)
    elif kind == 'homer':
        s.spawn(f, HOMER, y=lo - 20 if k % 2 else mid, item=item)
    elif kind == 'dasher':
        s.spawn(f, DASHER, y=mid if k % 2 else lo - 20, item=item)
    elif kind == 'spinners':
        s.column(f, SPINNER, [lo - 40, mid - 20], every=36, items=item)
    else:
        raise StageError('no wave %r' % kind)


# The kinds to fall back on where a formation finds no clear way.
FALLBACK = {'diver': 'rise', 'rise2': 'rise', 'rise': 'turners', 'swoop': 'stream', 'column': 'stream',
            'barge': 'turners', 'spinners': 'turners', 'line': 'stream', 'climbers': 'darts',
            'ringer': 'backfire', 'fanner': 'backfire', 'backfire': 'stream', 'homer': 'dasher',
            'burster': 'dasher', 'dasher': 'stream', 'rockets': 'darts', 'ghosts': 'turners',
            'darts': 'stream', 'fast': 'stream', 'stream': 'turners', 'turners': None}
SWAPS = []                 # (frame, kind wanted, kind placed or None), for --swaps


def placed(kind, f, k, item):
    """A wave kept off the underside: moved, or if it cannot be, swapped for
    a kind that can (in the end dropped)."""
    want = kind
    while kind:
        first = len(s.events)
        wave(kind, f, k, item)
        if settle(first) == 0:
            if kind != want:
                SWAPS.append((f, want, kind))
            return
        del s.events[first:]
        kind = FALLBACK[kind]
    SWAPS.append((f, want, None))


# Items in turn: about every fifth wave carries a shot item, some a missile or armour.
ITEMS = [SHOT, -1, -1, MISSILE, -1, -1, SHOT, -1, -1, ARMOUR, -1, SHOT, -1, -1, -1, SHOT, -1, -1,
         MISSILE, -1, -1, SHOT, -1, -1, -1, -1, -1, -1]
counter = [0]


def stretch(f0, f1, every, kinds):
    """Waves every `every` frames from f0 to f1, the kinds in turn."""
    for f in range(f0, f1, every):
        k = counter[0]
        counter[0] += 1
        placed(kinds[k % len(kinds)], f, k, ITEMS[k % len(ITEMS)])


F_RIM, F_SLOPES, F_RIDGES, F_VAULT = at(RIM - 20), at(SLOPES - 10), at(RIDGES - 10), at(VAULT - 14)
F_KEEL, F_LOW, F_HOLLOW, F_ROOTS = at(KEEL - 20), at(KEEL_LOW - 14), at(HOLLOW - 6), at(ROOTS - 16)
F_TRAIL, F_EDGE = at(TRAIL - 10), at(EDGE - 16)

# -- open sky: the continent's shadow ahead, one kind at a time
s.column(40, WEAVER, [200, 250], every=14, angle=W_LEFT)
s.column(180, WEAVER, [280, 330], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(300, LINE, y=300, item=SHOT)
s.spawn(460, TURNER, y=220, item=SHOT)
s.from_below(560, WEAVER, [520], angle=W_RISE, items=SHOT)  # the first one up from below, alone
s.spawn(640, TURNER, y=360)
s.column(720, WEAVER, [150, 200, 250], every=12, angle=W_LEFT, items=[-1, -1, MISSILE])
s.from_below(840, WEAVER, [420, 500, 580], every=10, angle=W_RISE, items=SHOT)
s.spawn(980, LINE, y=380)

# -- the rim and the leading slopes: the underside's guns and crawlers
s.spawn(F_RIM + 40, TURNER, y=300, item=ARMOUR)
s.column(F_RIM + 160, WEAVER, [260, 310, 360], every=12, angle=W_LEFT, items=SHOT)
rockets(F_RIM + 300, 1, item=SHOT)                                   # the first rocket, alone
stretch(F_RIM + 380, F_SLOPES + 200, 80, ['rise', 'line', 'turners', 'barge'])
s.from_behind(F_SLOPES + 240, DART, [380], x=-50, items=SHOT)         # the first from behind, alone
stretch(F_SLOPES + 320, F_RIDGES, 60, ['rise', 'rockets', 'turners', 'darts', 'line', 'swoop', 'barge',
                                       'climbers', 'stream', 'turners'])

# -- the ridges: the first peak
stretch(F_RIDGES, F_VAULT, 46, ['rise2', 'darts', 'rockets', 'turners', 'fast', 'line', 'swoop', 'ringer',
                                'barge', 'climbers', 'stream', 'turners'])

# -- the vault: a breather, the first divers
placed('diver', F_VAULT + 160, 0, SHOT)                       # the first diver, alone
s.column(F_VAULT + 200, WEAVER, [200, 250, 300], every=12, angle=W_LEFT, items=ARMOUR)
s.spawn(F_VAULT + 260, LINE, y=360)
placed('diver', F_VAULT + 360, 1, NO_ITEM)
placed('diver', F_VAULT + 390, 2, MISSILE)
stretch(F_VAULT + 420, F_KEEL + 60, 80, ['line', 'turners', 'rise'])

# -- down the keel at speed 1: squeezed to the bottom, fire from above
stretch(F_KEEL + 100, F_LOW, 70, ['darts', 'turners', 'climbers', 'line', 'rockets', 'turners'])
stretch(F_LOW, F_HOLLOW - 120, 64, ['climbers', 'turners', 'darts', 'line', 'fast', 'turners'])

# -- the hollow: the set piece under the dome, barges and gunners crossing
# it while everything comes up from below
s.spawn(F_HOLLOW - 60, BARGE, y=300, item=ARMOUR, note='the dome: the first barge')
placed('rise2', F_HOLLOW + 120, 0, ARMOUR)
s.spawn(F_HOLLOW + 200, RINGER, y=200, speed=16, item=ARMOUR)
stretch(F_HOLLOW + 260, F_ROOTS - 160, 44, ['line', 'burster', 'fanner', 'rise2', 'barge', 'turners',
                                            'homer', 'rise', 'backfire', 'line', 'ringer', 'dasher',
                                            'climbers', 'spinners', 'barge', 'turners', 'fanner', 'rise2',
                                            'line', 'ghosts'])

# -- the roots at speed 2: the hardest stretch
s.spawn(F_ROOTS - 60, TURNER, y=300, item=MISSILE)
stretch(F_ROOTS, F_TRAIL, 34, ['fast', 'line', 'rockets', 'ringer', 'darts', 'turners', 'climbers',
                               'ghosts', 'rise', 'barge', 'backfire', 'fast', 'rockets', 'line', 'swoop',
                               'dasher', 'turners', 'darts', 'rise', 'fanner', 'stream', 'line'])

# -- the trailing edge: the continent drifts away, a short calm
stretch(F_TRAIL + 40, F_EDGE, 60, ['line', 'turners', 'column', 'barge', 'rise', 'turners', 'darts'])
stretch(F_EDGE + 60, route.end_frame - 440, 80, ['column', 'line', 'turners', 'rise'])
s.spawn(route.end_frame - 420, TURNER, y=240, item=SCORE)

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
