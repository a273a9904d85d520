#!/usr/bin/env python3
"""Stage 15: the floor falls away."""

from stagekit import *

# ---------------------------------------------------------------- the plan
# Two bands of sky, one above the other, seen as one: the view starts over
# the last snow-covered hills at the top of band 0, the hills end in cliffs
# that drop out of sight, and from there on there is no floor at all. The
# view never rests: it dives, levels out, climbs and dives again through the
# floating rock (commands sit in map row 15, which is in the scan window for
# every view row 0..15), until it settles in open sky where the chained hands
# come down (boss 16).
#
# Legs of the view: (left column where the leg begins, command). A diagonal
# leg of n rows takes n columns.
HILLS_END = 92          # the last cliff's foot: no floor from here on
OPEN = 100              # left edge of the view: the first open sky (row 0)
DIVE1 = 136             # the first dive, 12 rows down
LOW = DIVE1 + 12        # low sky (row 12)
CLIMB1 = 204            # the climb, 10 rows up, and the scroll speeds up
RACE = CLIMB1 + 10      # the race through the cloud bank at 3 (row 2)
SWOOP = 310             # down 12 rows and up 6
RING = SWOOP + 18       # the ring: formations from every side (row 8)
DIVE2 = 398             # down 5 rows
LOWER = DIVE2 + 5       # (row 13)
CLIMB2 = 462            # up 12 rows
RUINS = CLIMB2 + 12     # the sky ruins (row 1)
ZIG = 580               # the hardest stretch: swoops down and up
CALM = ZIG + 70         # level out for the hands (row 7)
STOP = CALM + 62        # the view settles with its left edge near CALM + 44
WIDTH = STOP + 4

LEGS = [
    (30, '+'),                                  # 2 over the hills
    (DIVE1, '3'), (LOW, '6'),
    (CLIMB1, '9'), (RACE, '6'), (RACE + 1, '+'),  # 3 along the cloud bank
    (SWOOP - 12, '-'),                          # 2 again
    (SWOOP, '3'), (SWOOP + 12, '9'), (RING, '6'), (RING + 1, '-'),   # 1 for the ring
    (DIVE2 - 4, '+'), (DIVE2, '3'), (LOWER, '6'),             # 2 again
    (CLIMB2, '9'), (RUINS, '6'),
    (ZIG, '3'), (ZIG + 10, '9'), (ZIG + 18, '6'), (ZIG + 34, '3'), (ZIG + 42, '9'), (ZIG + 46, '6'),
]
CMD_ROW = 15

s = Stage(15, width=WIDTH, bands=2, about="""\
the floor falls away: the last snow-covered hills end in cliffs that drop
out of sight, and the rest is open sky with floating rock.  The view never
rests: it dives, levels out, climbs and dives again through clouds and
floating ruins while formations come from every side, ahead, behind, above
and below.  It races along a cloud bank at speed, slows in the open for the
ring (formations from all four sides in turn, gunners and barges in the
middle), swoops through the gun ruins, and settles at last in open sky,
where the chained hands come down from above (boss 16).""")

# the two bands are one sky: terrain at the band edge is drawn as one piece
for c in range(WIDTH):
    s.see_through.add((BAND_ROWS, c))

RESERVED = {(CMD_ROW, L + 21) for L, _ in LEGS} | {(CMD_ROW, STOP), (CMD_ROW + 1, STOP)}


def free(row, col, w, h, margin=1):
    """Is the rectangle (with a margin) open air, away from the commands?"""
    for r in range(row - margin, row + h + margin):
        for c in range(col - margin, col + w + margin):
            if not (0 <= r < 2 * BAND_ROWS and 0 <= c < WIDTH):
                continue
            if s.mat[r][c] is not None or (r, c) in RESERVED:
                return False
    return True


def rock(row, col, w, h=1, mat=ROCK):
    """Floating rock at a map row (0..29) across both bands."""
    for r in range(row, row + h):
        s.block(r % BAND_ROWS, col, w, 1, mat, band=r // BAND_ROWS)


# ---------------------------------------------------------------- the hills
s.floor([
    (0, 2), (10, 3), (16, 2), (22, 3), (27, 4), (32, 3), (40, 2), (46, 3), (50, 5), (54, 4),
    (60, 3), (66, 4), (70, 6), (76, 5), (80, 7), (86, 6),
    # the cliffs: each lower, the last one out of sight
    (HILLS_END - 4, 4), (HILLS_END, 2), (HILLS_END + 6, 1), (HILLS_END + 11, 0),
])
# ice boulders on the hilltops, the first clouds drifting above them
for col, w in [(12, 2), (29, 1), (47, 2), (56, 1), (72, 2), (82, 1)]:
    s.block(s.surface(col) - 1, col, w, 1, ROCK)
for row, col, w in [(3, 34, 3), (6, 58, 2), (2, 78, 4), (5, 96, 3), (9, 104, 2)]:
    rock(row, col, w)
# guns on the hills: aimed turrets, a walker firing up, a spray turret, a
# long gun, a pod, a spray gun in bursts (the sprays only once the scroll
# has sped up)
for ch, col in [('A', 23), ('I', 34), ('A', 41), ('C', 51), ('G', 61), ('K', 67), ('J', 77), ('A', 83)]:
    s.place(ch, col)


# ---------------------------------------------------------------- the scroll
for L, ch in LEGS:
    s.command(ch, L + 21, row=CMD_ROW - BAND_ROWS, band=1)
s.command('!', STOP, row=CMD_ROW - BAND_ROWS, band=1)
s.command('5', STOP, row=CMD_ROW + 1 - BAND_ROWS, band=1)

route = Route(s.grid())


# ---------------------------------------------------------------- the sky
at = route.first_at    # the first frame the view's left edge stands at a column


def sky_row(col):
    """The view's top row while column col crosses the middle of the screen:
    the sky is laid out around the way the view takes."""
    return route.view(at(col - 10))[0]


def ruin(rel, col, w, top=None, under=None):
    """A floating ruin of snowy brick `rel` rows below the view's top: a slab
    two rows deep narrowing to a keel, a gun on top and/or one hanging from
    the keel."""
    row = sky_row(col + w // 2) + rel
    rock(row, col, w, 1, GROUND)
    rock(row + 1, col + 1, w - 2, 1, GROUND)
    keel = w - 4
    if keel >= 3:
        rock(row + 2, col + 2, keel, 1, GROUND)
    if top:
        gun(top, row - 2, col + 1)
    if under:
        gun(under, row + (3 if keel >= 3 else 2), col + 2)


def gun(ch, row, col):
    """An installation at a map row; its body (two rows, three columns) is
    kept clear of the clouds laid out later."""
    s.place(ch, col, band=row // BAND_ROWS, row=row % BAND_ROWS)
    RESERVED.update((r, c) for r in (row, row + 1) for c in range(col, col + 3))


# Floating ruins with their guns: (row in the view, first column, width, gun
# on top, gun under).
RUINS_AT = [
    # the open sky after the cliffs
    (9, 112, 6, 'A', None), (4, 119, 5, None, 'O'), (3, 126, 7, None, 'M'), (8, 140, 6, 'C', None),
    # low sky
    (9, 164, 7, 'A', 'M'), (10, 176, 6, 'A', None), (4, 184, 6, 'A', None), (7, 198, 7, None, None),
    # the cloud bank
    (10, 222, 6, 'A', None), (9, 236, 7, 'A', 'O'), (10, 250, 6, 'C', None), (3, 262, 6, None, 'M'),
    (4, 272, 6, None, 'M'), (4, 284, 7, 'A', 'M'),
    (9, 300, 6, None, 'N'),
    # the ring: lone ruins in the open
    (9, 330, 6, 'C', None), (10, 344, 7, 'G', None), (3, 358, 6, None, 'O'), (3, 372, 6, None, 'N'),
    (9, 386, 6, 'J', 'M'),
    # lower sky
    (4, 406, 6, None, 'O'), (9, 416, 7, 'A', 'M'), (10, 428, 6, 'C', None), (4, 436, 6, 'J', None),
    (3, 452, 7, 'A', 'M'),
    # the sky ruins
    (9, 480, 8, 'D', 'M'), (3, 494, 7, None, 'S'), (10, 506, 7, 'A', 'O'), (4, 520, 8, 'C', 'M'),
    (10, 534, 7, 'G', None), (3, 548, 7, 'A', 'V'), (9, 562, 8, 'H', 'O'),
    # the swoops
    (9, 590, 6, 'A', None), (4, 602, 7, 'C', 'M'), (10, 614, 7, 'B', 'O'), (3, 628, 6, None, None),
]
for rel, col, w, top, under in RUINS_AT:
    ruin(rel, col, w, top, under)


def widest(col):
    """The longest open run of rows in the view while col is on screen (the
    least of it over the views that show the column)."""
    least = BAND_ROWS
    for top in {sky_row(col + d) for d in (-9, 0, 9)}:
        best = run = 0
        for r in range(top, top + BAND_ROWS):
            run = 0 if s.mat[r][col] is not None else run + 1
            best = max(best, run)
        least = min(least, best)
    return least


def noise(k, salt):
    """A fixed pseudo-random number 0..999 for the cloud layout."""
    v = (k * 2654435761 + salt * 40503 + 12345) & 0xFFFFFFFF
    v ^= v >> 13
    v = (v * 1274126177) & 0xFFFFFFFF
    return (v >> 8) % 1000


def clouds(c0, c1, every, salt, widths=(2, 3, 4, 5), deep=250, above=-3, below=17):
    """Scattered cloud and ice around the way, one about every `every`
    columns (a few two rows deep), from `above` to `below` rows of the view."""
    c, k = c0, 0
    while c < c1:
        w = widths[noise(k, salt) % len(widths)]
        h = 2 if noise(k, salt + 1) < deep else 1
        base = sky_row(c + w // 2)
        for tries in range(6):
            row = base + above + noise(k + 97 * tries, salt + 2) % (below - above - h + 1)
            if 1 <= row and row + h <= 2 * BAND_ROWS - 1 and free(row, c, w, h):
                rock(row, c, w, h)
                if all(widest(x) >= 6 for x in range(c - 20, c + w + 20)):
                    break
                for r in range(row, row + h):
                    s.carve(r % BAND_ROWS, c, w, 1, band=r // BAND_ROWS)
        c += every + noise(k, salt + 3) % every - every // 2
        k += 1


clouds(108, 152, 5, 1)
clouds(152, 214, 5, 2)
clouds(214, 310, 4, 3, widths=(3, 4, 5, 6), deep=100, above=0, below=15)   # the cloud bank
clouds(310, 330, 5, 4)
clouds(330, 400, 9, 5, widths=(2, 3))                                      # the ring: open
clouds(400, 476, 5, 6)
clouds(476, 580, 6, 7, widths=(2, 3))
clouds(580, CALM + 6, 5, 8)


# ---------------------------------------------------------------- waves
FLIER, LINE, WEAVER, ROCKET, BARGE = 0, 1, 7, 15, 19
DART, SPINNER, DIVER, RINGER, FANNER, BACKFIRE, GHOST = 156, 164, 168, 169, 170, 171, 173
SWOOPER, TURNER, CLIMBER, FAST = 180, 181, 182, 184
# A weaver swings 72 degrees one way and back: its mean heading is 36
# degrees past the one it starts with.
W_LEFT, W_DOWN, W_UP = 144, 64, 214          # mean left, down-left, up-left

OPEN_F, DIVE1_F, LOW_F, CLIMB1_F = at(OPEN), at(DIVE1), at(LOW), at(CLIMB1)
RACE_F, SWOOP_F, RING_F, LOWER_F = at(RACE), at(SWOOP), at(RING), at(DIVE2)
RUINS_F, ZIG_F, CALM_F = at(CLIMB2), at(ZIG), at(CALM)
WIDTHS = {DART: 50, FAST: 83}


def behind(frame, type, ys, every=16, items=None):
    """From the left edge, behind the ship."""
    s.from_behind(frame, type, ys, x=-WIDTHS[type], every=every, items=items)


# ---- keeping the flight paths off the rock: a formation is moved up or down
# (or sideways, for those entering from above and below) to where its
# members meet the least terrain in their first seconds
SIZE = {FLIER: (32, 32), WEAVER: (43, 24), ROCKET: (48, 10), BARGE: (179, 55), DART: (50, 30),
        SPINNER: (47, 47), DIVER: (75, 33), RINGER: (58, 63), FANNER: (58, 63), BACKFIRE: (58, 63),
        GHOST: (58, 56), SWOOPER: (39, 39), TURNER: (50, 38), CLIMBER: (60, 17), FAST: (83, 31)}
PACE = {FLIER: 3, WEAVER: 4.4, ROCKET: 0, BARGE: 1.3, DART: 4.6, SPINNER: 3, DIVER: 9, SWOOPER: 3.95,
        TURNER: 2.2, CLIMBER: 1.1, FAST: 6.8, GHOST: 0}
straights = Straights(s, route, SIZE, PACE, carried=SPINNER)
settle = straights.settle


def wave(kind, f, k, item, low=SCREEN_H):
    """One formation of a kind; k varies its heights and sides, the last
    enemy carries the item. Over the hills `low` keeps them above the
    hilltops."""
    hi, lo, mid = 80 + 40 * (k % 3), 300 + 30 * (k % 3), 160 + 40 * (k % 3)
    hi, lo, mid = min(hi, low - 150), min(lo, low - 40), min(mid, low - 130)
    xs = [340 + 60 * i + 20 * (k % 3) for i in range(4)]
    if kind == 'vee':
        s.vee(f, WEAVER, mid + 30, count=5, angle=W_LEFT, items=[-1, -1, -1, -1, item])
    elif kind == 'column':
        s.column(f, WEAVER, [hi, hi + 50, hi + 100], every=12, angle=W_LEFT, items=item)
    elif kind == 'rise':          # out of the clouds below
        s.from_below(f, WEAVER, xs, every=10, angle=W_UP, items=item)
    elif kind == 'fall':          # out of the sky above
        s.from_above(f, WEAVER, xs, every=10, angle=W_DOWN, items=item)
    elif kind == 'pincer':        # above and below at once
        s.from_above(f, WEAVER, xs[1:3], every=10, angle=W_DOWN)
        s.from_below(f, WEAVER, xs[1:3], every=10, angle=W_UP, items=item)
    elif kind == 'darts':         # a line from behind, one lane left open
        ys = [hi, hi + 40, hi + 80] if k % 2 else [lo + 40, lo, lo - 40]
        behind(f, DART, ys, every=10, items=item)
    elif kind == 'fast':
        behind(f, FAST, [hi, lo] if k % 2 else [lo, hi], every=24, items=item)
    elif kind == 'stream':
        s.stream(f, FAST, y=hi + 40 if k % 2 else lo, count=3, every=16, items=item)
    elif kind == 'swoop':
        s.column(f, SWOOPER, [hi + 40, mid + 60, lo], every=14, items=item)
    elif kind == 'divers':
        s.from_below(f, DIVER, [600 - 90 * i - 20 * (k % 2) for i in range(3)], every=20, items=item)
    elif kind == 'climbers':
        s.from_below(f, CLIMBER, [600, 470], every=40, y=SCREEN_H - 4, angle=0, items=item)
    elif kind == 'spinners':
        s.from_above(f, SPINNER, [600 - 40 * (k % 3), 480 - 40 * (k % 3)], every=36, y=-47, angle=110,
                     items=item)
    elif kind == 'turners':
        s.column(f, TURNER, [hi, lo], every=20, items=item)
    elif kind == 'line':
        if k % 3 == 0:
            s.spawn(f, LINE, y=mid, item=item)
        elif k % 3 == 1:
            s.spawn(f, LINE, x=560, y=-32, angle=120, item=item)
        else:
            s.spawn(f, LINE, x=560, y=SCREEN_H, angle=240, item=item)
    elif kind == 'ringer':
        s.spawn(f, RINGER, y=hi + 20 if k % 2 else lo - 40, speed=16, item=item)
    elif kind == 'fanner':
        s.spawn(f, FANNER, y=hi + 20 if k % 2 else lo - 40, speed=16, item=item)
    elif kind == 'backfire':
        s.spawn(f, BACKFIRE, y=mid + 20, speed=16, item=item)
    elif kind == 'barge':
        s.spawn(f, BARGE, y=hi + 40 if k % 2 else lo - 20, item=item)
    elif kind == 'ghosts':        # they fade in on screen before they ram
        s.column(f, GHOST, [hi + 20, lo], x=540, every=30, items=item)
    elif kind == 'rockets':
        s.column(f, ROCKET, [hi, lo - 40], x=SCREEN_W + 8, every=26, items=item)
    else:
        raise StageError('no wave %r' % kind)


# Items in turn: every fifth wave carries a shot item.
ITEMS = [SHOT, -1, -1, MISSILE, -1, -1, SHOT, -1, ARMOUR, -1, -1, -1, SHOT, -1, -1]
counter = [0]


def stretch(f0, f1, every, kinds, low=SCREEN_H):
    """Waves every `every` frames from f0 to f1, the kinds in turn."""
    for f in range(f0, f1, every):
        k = counter[0]
        counter[0] += 1
        first = len(s.events)
        wave(kinds[k % len(kinds)], f, k, ITEMS[k % len(ITEMS)], low)
        if low == SCREEN_H:
            settle(first, each=kinds[k % len(kinds)] == 'ghosts')


# -- the last hills, speed 1 then 2: one kind at a time
s.column(140, WEAVER, [150, 200], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(300, LINE, y=120, item=SHOT)
s.spawn(480, TURNER, y=260, item=SHOT)
s.column(620, WEAVER, [110, 160, 210], every=12, angle=W_LEFT, items=[-1, -1, MISSILE])
s.stream(760, DART, y=300, count=3, every=14, items=SHOT)
s.spawn(880, LINE, y=90, item=ARMOUR)
s.column(980, SWOOPER, [140, 260], every=24, items=[SHOT, -1])
behind(1120, DART, [150], items=SHOT)                 # the first one from behind, alone
stretch(1200, 1800, 100, ['vee', 'turners', 'column', 'line', 'swoop'], low=240)

# -- the floor falls away: now they come from below as well (first peak)
s.from_below(1960, DIVER, [560], items=SHOT)          # the first diver, alone
stretch(2020, OPEN_F, 75, ['rise', 'column', 'darts', 'swoop', 'divers', 'line'])
stretch(OPEN_F, LOW_F, 60, ['rise', 'fall', 'swoop', 'divers', 'darts', 'turners', 'pincer', 'climbers',
                            'fanner', 'stream'])
behind(DIVE1_F + 200, FAST, [380], items=SHOT)       # the first fast one, low and alone

# -- low sky: a breather among the gun ruins
s.spawn(LOW_F + 200, CLIMBER, x=320, y=SCREEN_H - 4, angle=0, item=MISSILE)   # the first climber
stretch(LOW_F + 80, CLIMB1_F, 120, ['column', 'line', 'fall', 'swoop', 'rise', 'turners', 'climbers',
                                   'vee', 'divers', 'line'])

# -- the climb and the race along the cloud bank at 3: second peak
s.spawn(CLIMB1_F + 100, SPINNER, x=520, y=-47, angle=110, item=SHOT)   # the first spinner
stretch(CLIMB1_F, SWOOP_F, 48, ['stream', 'fast', 'vee', 'darts', 'spinners', 'swoop', 'fall', 'stream',
                                'fanner', 'rise', 'fast', 'turners', 'darts', 'ringer', 'spinners'])

# -- the swoop into the open: a short calm
stretch(SWOOP_F + 40, RING_F, 110, ['divers', 'column', 'rise', 'line'])

# -- the ring at speed 1: formations from every side in turn, gunners and
# barges in the middle; the set piece
s.spawn(RING_F + 20, RINGER, y=180, speed=16, item=SHOT)          # the first ring gunner, alone
s.spawn(RING_F + 600, BARGE, y=220, item=ARMOUR)                 # the first barge
stretch(RING_F + 120, LOWER_F - 60, 58, ['rise', 'darts', 'ringer', 'fall', 'swoop', 'climbers',
                                         'pincer', 'fanner', 'fast', 'turners', 'spinners', 'ringer',
                                         'divers', 'barge', 'rise', 'stream', 'backfire', 'fall',
                                         'turners', 'ghosts'])

# -- lower sky: the breather after the ring
stretch(LOWER_F + 40, RUINS_F, 90, ['column', 'line', 'spinners', 'swoop', 'rise', 'turners',
                                    'climbers', 'vee', 'line', 'fall', 'ghosts', 'column'])

# -- the climb into the sky ruins and the swoops: the hardest stretch
s.spawn(RUINS_F + 200, BACKFIRE, y=200, speed=16, item=MISSILE)   # the first backfire gunner
stretch(RUINS_F + 20, CALM_F - 60, 54, ['rise', 'turners', 'ringer', 'stream', 'fall', 'backfire',
                                        'climbers', 'swoop', 'fast', 'ringer', 'divers', 'pincer',
                                        'swoop', 'fanner', 'ghosts', 'spinners', 'darts', 'barge',
                                        'rise', 'fanner', 'turners', 'rockets', 'stream', 'ringer'])

# -- open sky: a short calm before the hands
stretch(CALM_F + 20, CALM_F + 820, 150, ['column', 'line', 'vee', 'column', 'line', 'vee'])
s.spawn(CALM_F + 700, TURNER, y=230, item=SCORE)

s.boss(route.end_frame - 250)
s.main()
