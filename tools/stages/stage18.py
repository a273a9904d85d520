#!/usr/bin/env python3
"""Stage 18: the high pass."""
import math

from stagekit import *

# ---------------------------------------------------------------- the plan
# Two bands of sky seen as one (rows 0..29): towering pillars of ice rock
# rise from the clouds below and hang from the sky above, and the way
# through them weaves: the view dives under the hanging pillars (direction
# 3) and climbs over the rising ones (direction 9), levelling out between
# them. Brick ledges jut from the pillars with guns on them.
#
# The route: (left column of the view, its top row). Between two points the
# view runs level (same row) or at 45 degrees (as many rows as columns).
ROUTE = [
    (0, 0),        # the approach: open sky, the first towers below
    (36, 0), (47, 11),           # down into the first gate
    (78, 11), (88, 1),           # up over the gate's far towers
    (110, 1), (123, 14),         # the long dive to the foot of the pass
    (150, 14), (157, 7),         # up into the clearing
    (215, 7), (221, 1),          # the hardest stretch: up,
    (236, 1), (249, 14),         # down,
    (263, 14), (274, 3),         # up,
    (283, 3), (293, 13),         # down,
    (300, 13), (311, 1),         # and up out of the pass
    (360, 1),                    # open sky over the clouds: the boss
]
STOP = 380              # the view settles with its left edge near STOP - 20
WIDTH = STOP + 4
ROWS = 2 * BAND_ROWS
CLEAR_FROM = 332        # no pillars from here on: the fortress's arena

# The open way on the screen, for each kind of leg: rows A..B (screen rows,
# 0 at the top) must be open at screen column k. Level legs give (A, B) per
# leg (a long way off = no pillar on that side); on a dive the way is a
# stripe sloping down to the right, on a climb one sloping up.
NONE = 99
LEVEL = {
    0: (-NONE, 10), 47: (4, 10), 88: (-NONE, 9), 123: (4, NONE),
    157: (1, 12), 221: (-NONE, 10), 249: (4, NONE), 274: (4, 10),
    293: (4, 10), 311: (-NONE, 12),
}


def view_row(L):
    """The view's top row with its left edge at column L (clamped)."""
    if L <= ROUTE[0][0]:
        return ROUTE[0][1]
    for (l0, r0), (l1, r1) in zip(ROUTE, ROUTE[1:]):
        if l0 <= L <= l1:
            return r0 + (r1 - r0) * (L - l0) / (l1 - l0)
    return ROUTE[-1][1]


def leg(L):
    """('level', (A, B)), ('dive', None) or ('climb', None): the leg the
    view is on with its left edge at L."""
    for (l0, r0), (l1, r1) in zip(ROUTE, ROUTE[1:]):
        if l0 <= L < l1:
            if r0 == r1:
                return 'level', LEVEL[l0]
            return ('dive' if r1 > r0 else 'climb'), None
    return 'level', LEVEL[ROUTE[-2][0]]


def way(L, k):
    """Screen rows (A, B) that must be open at screen column k."""
    kind, ab = leg(L)
    if kind == 'level':
        return ab
    if kind == 'dive':
        return k - 9, k + 2
    return 12 - k, 23 - k


def open_rows(x):
    """Map rows (top, bottom) that stay open in column x: the union of the
    open way over every view that shows the column."""
    top, bot = 10 ** 6, -10 ** 6
    for k in range(0, SCREEN_COLS):
        L = x - k
        if L < 0:
            continue
        r = view_row(L)
        a, b = way(L, k)
        top = min(top, r + a)
        bot = max(bot, r + b)
    return top, bot


s = Stage(18, width=WIDTH, bands=2, about="""\
the high pass: towering pillars of ice rock rise from the clouds below and
hang from the sky above, and the way through them weaves: the scroll dives
under the hanging towers and climbs over the rising ones, levelling out
between them, while guns on brick ledges jutting from the pillars fire into
the pass and formations follow the way through.  Halfway the towers part in
a clearing where the hop-and-burst gunner waits; the last stretch weaves
hard up and down before the pass opens into clear sky over the clouds,
where the giant fortress drifts in (boss 19).""")

# the two bands are one sky: the pillars cross the band edge in one piece
for c in range(WIDTH):
    s.see_through.add((BAND_ROWS, c))


def put(row, col, w=1, h=1, mat=ROCK):
    """Solid cells at map rows row..row+h-1 (0..29) across both bands."""
    for r in range(max(row, 0), min(row + h, ROWS)):
        s.block(r % BAND_ROWS, col, w, 1, mat, band=r // BAND_ROWS)


# ---------------------------------------------------------------- the pillars
# (first column, width) in a repeating pattern of widths and gaps; each
# pillar hangs from above and rises from below as far as the open way lets
# it, its ends flat across its width (an end beyond the map is no end).
PILLARS = []
x = 14
PATTERN = [(4, 2), (3, 3), (5, 2), (3, 2), (4, 3), (3, 2), (5, 3), (4, 2)]
k = 0
while x < CLEAR_FROM:
    w, gap = PATTERN[k % len(PATTERN)]
    PILLARS.append((x, min(w, CLEAR_FROM - x)))
    x += w + gap
    k += 1

ENDS = {}               # first column -> (bottom row of the hanging part, top row of the rising part)
for c0, w in PILLARS:
    tops, bots = zip(*(open_rows(c) for c in range(c0, c0 + w)))
    hang = int(math.floor(min(tops))) - 1     # last solid row of the hanging part
    rise = int(math.ceil(max(bots))) + 1      # first solid row of the rising part
    if hang >= 0:
        put(0, c0, w, hang + 1)
    if rise < ROWS:
        put(rise, c0, w, ROWS - rise)
    ENDS[c0] = (hang, rise)

# ---------------------------------------------------------------- the ledges
def way_open(row, col):
    """Is a map cell inside the open way of its column?"""
    top, bot = open_rows(col)
    return top <= row <= bot


def ledge(c0, w, row):
    """A brick ledge capping a pillar end at a map row, jutting one column
    out on each side where the way stays open."""
    for c in range(c0 - 1, c0 + w + 1):
        if c0 <= c < c0 + w:
            put(row, c, 1, 1, GROUND)
            continue
        beyond = c - 1 if c < c0 else c + 1
        if 0 <= c < CLEAR_FROM and not way_open(row, c) and all(
                s.mat[rr][cc] is None for rr in (row - 1, row, row + 1) if 0 <= rr < ROWS
                for cc in (c, beyond)):
            put(row, c, 1, 1, GROUND)


def gun(ch, row, col):
    """An installation at a map row (0..29)."""
    s.place(ch, col, band=row // BAND_ROWS, row=row % BAND_ROWS)


FLOOR_GUNS = {}         # pillar -> letter on its top
CEILING_GUNS = {}       # pillar -> letter under its end


def seen(c0, w):
    """The lowest and highest view rows while a pillar is on the screen."""
    rows = [view_row(L) for L in range(max(0, c0 - SCREEN_COLS + 1), c0 + w)]
    return min(rows), max(rows)


# guns on the pillar ends in sight, section by section: (first column of
# the section, letters for tops, letters for hanging ends, every n-th pillar)
SECTIONS = [
    (0, 'AC', '', 2),                   # the approach: a few guns on the towers below
    (45, 'AGDAB', 'MNOM', 1),           # the first gate
    (88, 'AJK', 'MS', 1),               # over the far towers, the long dive
    (126, 'A', 'MUOTSM', 1),            # the foot of the pass: guns hang from above
    (158, 'C', 'V', 3),                 # the clearing
    (214, 'AGIAKHBJACGAEJ', 'MNRMSOPMN', 1),   # the hardest stretch
]
counters = {}
for k, (c0, w) in enumerate(PILLARS):
    sec = max(i for i, sc in enumerate(SECTIONS) if sc[0] <= c0)
    _, tops, unders, every = SECTIONS[sec]
    if k % every or c0 < VIEW_COLS:
        continue
    lo, hi = seen(c0, w)
    hang, rise = ENDS[c0]
    n_top, n_under = counters.get(sec, (0, 0))
    if tops and lo + 2 <= rise <= hi + 12 and rise < ROWS:
        FLOOR_GUNS[c0] = tops[n_top % len(tops)]
        n_top += 1
    if unders and lo + 1 <= hang <= hi + 12 and hang >= 0:
        CEILING_GUNS[c0] = unders[n_under % len(unders)]
        n_under += 1
    counters[sec] = (n_top, n_under)
for c0, ch in FLOOR_GUNS.items():
    hang, rise = ENDS[c0]
    ledge(c0, dict(PILLARS)[c0], rise)
for c0, ch in CEILING_GUNS.items():
    hang, rise = ENDS[c0]
    ledge(c0, dict(PILLARS)[c0], hang)
for c0, ch in FLOOR_GUNS.items():
    gun(ch, ENDS[c0][1] - (1 if ch == 'L' else 2), c0)
for c0, ch in CEILING_GUNS.items():
    gun(ch, ENDS[c0][0] + 1, c0)

# ---------------------------------------------------------------- the scroll
CMDS = []
for (l0, r0), (l1, r1) in zip(ROUTE, ROUTE[1:]):
    d = '6' if r0 == r1 else '3' if r1 > r0 else '9'
    if l0 > 0:
        CMDS.append((l0 + 21, d))


def command_row(col, L):
    """An open map row for a command at column col that the scan window
    reads when the view's left edge reaches L (one row of slack each way)."""
    r = int(round(view_row(L)))
    rows = [row for row in range(r + 2, r + 14) if 0 <= row < ROWS]
    rows.sort(key=lambda row: abs(row - (r + 7)))
    for row in rows:
        if s.mat[row][col] is None and (row, col) not in s.marks:
            return row
    raise StageError('no open row for a command in column %d' % col)


for col, d in CMDS:
    s.command(d, col, command_row(col, col - 21))
s.command('!', STOP, command_row(STOP, STOP - 21))
s.command('5', STOP, command_row(STOP, STOP - 21))

route = Route(s.grid())
at = route.first_at    # the first frame the view's left edge stands at a column


END = route.end_frame

# ---------------------------------------------------------------- waves
FLIER, FLIER_LINE, WEAVER, DART, FAST = 0, 1, 7, 156, 184
TURNER, LOOPER, CLIMBER, DIVER = 181, 180, 182, 168
GUNNER8, GUNNER3, GUNNER5, GHOST = 169, 170, 171, 173
CARRIER_RING, CARRIER_HOMER, CARRIER_DASH = 157, 159, 162
BOBBER, DEBRIS, SPINNER = 193, 14, 164
# On a dive the way is a stripe from the upper left to the lower right of
# the screen, on a climb from the lower left to the upper right: fliers come
# in at its far end and follow it.
UP_THE_DIVE = 225       # from the lower right toward the upper left
DOWN_THE_CLIMB = 135    # from the upper right toward the lower left

DIVE1, GATE, CLIMB1, HIGH = at(36), at(47), at(78), at(88)
DIVE2, FOOT, CLIMB2, CLEARING = at(110), at(123), at(150), at(157)
H_CLIMB1, H_HIGH, H_DIVE, H_LOW = at(215), at(221), at(236), at(249)
H_CLIMB2, H_MID, H_DIVE2, H_LOW2 = at(263), at(274), at(283), at(293)
H_CLIMB3, SKY = at(300), at(311)
WARNING = END - 150


def up_the_dive(frame, type, ys=(360, 400), every=14, items=None, x=SCREEN_W):
    s.column(frame, type, list(ys), x=x, every=every, angle=UP_THE_DIVE, items=items)


def down_the_climb(frame, type, xs=(480, 540, 600), every=14, items=None):
    s.from_above(frame, type, list(xs), every=every, angle=DOWN_THE_CLIMB, items=items)


# -- the approach: open sky above the first towers, a quiet start
s.spawn(120, FLIER_LINE, y=120, item=SHOT)
s.column(380, WEAVER, [80, 130], every=12, angle=170)
s.spawn(520, TURNER, y=200, item=SHOT)
s.spawn(660, FLIER_LINE, y=60)
s.column(780, DART, [150, 230], every=16, items=[-1, MISSILE])
s.spawn(900, TURNER, y=90, item=ARMOUR)
s.column(1000, WEAVER, [180, 230, 280], every=12, angle=180, items=[-1, -1, SHOT])
s.spawn(1080, FLIER_LINE, y=250)

# -- the first dive, into the gate
up_the_dive(DIVE1 + 40, WEAVER, [380, 420, 440], every=12, items=[-1, -1, SHOT])
s.spawn(DIVE1 + 120, FLIER_LINE, x=SCREEN_W, y=380, angle=UP_THE_DIVE)
up_the_dive(DIVE1 + 220, DART, [360, 400, 440], every=14)
s.spawn(DIVE1 + 300, TURNER, y=400, angle=UP_THE_DIVE, item=MISSILE)
up_the_dive(DIVE1 + 380, WEAVER, [370, 420], every=12, items=[-1, SHOT])
s.from_behind(DIVE1 + 440, WEAVER, [20, 60], every=12, angle=40)

# -- the first gate: guns on the pillar ends, the first peak
g = GATE
s.spawn(g + 40, FLIER_LINE, y=240, item=SHOT)
s.column(g + 160, DART, [170, 300], every=18)
s.spawn(g + 240, GUNNER3, y=200, speed=15, item=SHOT, note='a three-way gunner, alone')
s.vee(g + 360, WEAVER, y=240, count=5, spread=36, items=[-1, -1, -1, -1, ARMOUR])
s.spawn(g + 450, FLIER_LINE, y=170)
s.spawn(g + 520, TURNER, y=300, item=SHOT)
s.column(g + 600, FAST, [180, 280], every=20, items=[-1, MISSILE])
s.spawn(g + 680, CARRIER_RING, y=220, item=SHOT, note='a carrier in the gate')
s.column(g + 760, WEAVER, [160, 220, 280], every=12, angle=180)
s.spawn(g + 850, FLIER_LINE, y=300, item=ARMOUR)
s.from_behind(g + 900, WEAVER, [200, 260], every=12, angle=0)

# -- the first climb, over the gate's far towers
c = CLIMB1
down_the_climb(c + 30, WEAVER, [500, 560, 620], items=[-1, -1, SHOT])
s.spawn(c + 120, FLIER_LINE, x=600, y=-32, angle=DOWN_THE_CLIMB)
s.from_behind(c + 200, WEAVER, [400, 440], every=12, angle=320)
down_the_climb(c + 280, DART, [440, 520, 600], items=[-1, -1, MISSILE])
s.spawn(c + 380, TURNER, x=580, y=-40, angle=DOWN_THE_CLIMB, item=SHOT)

# -- high over the towers: a breather
h = HIGH
s.spawn(h + 60, FLIER_LINE, y=100)
s.spawn(h + 200, TURNER, y=60, item=SHOT)
s.column(h + 320, WEAVER, [120, 170], every=12, angle=180)
s.spawn(h + 420, FLIER_LINE, y=200, item=MISSILE)
s.spawn(h + 520, CARRIER_HOMER, y=120, item=ARMOUR, note='a carrier with a homing drone')
s.column(h + 620, DART, [60, 140], every=16)

# -- the long dive to the foot of the pass
d = DIVE2
up_the_dive(d + 30, WEAVER, [380, 420], every=12)
s.spawn(d + 100, FLIER_LINE, x=SCREEN_W, y=400, angle=UP_THE_DIVE, item=SHOT)
s.from_behind(d + 180, DART, [10, 50], every=16, angle=45)
up_the_dive(d + 260, FAST, [380, 430], every=20, items=[-1, SHOT])
s.spawn(d + 340, TURNER, y=420, angle=UP_THE_DIVE)
up_the_dive(d + 420, WEAVER, [360, 400, 440], every=12, items=[-1, ARMOUR, -1])
s.from_behind(d + 500, WEAVER, [40, 80], every=12, angle=40)

# -- the foot of the pass: the towers hang above, the clouds are open
# below, and divers rise from them
f = FOOT
s.spawn(f + 40, FLIER_LINE, y=300, item=SHOT)
s.spawn(f + 140, DIVER, x=300, y=SCREEN_H, angle=270, note='a diver from the clouds, alone')
s.column(f + 240, WEAVER, [250, 310, 370], every=12, angle=180)
s.from_below(f + 340, DIVER, [260, 380], every=30, items=[SHOT, -1])
s.spawn(f + 420, GUNNER8, y=260, speed=15, item=MISSILE)
s.spawn(f + 520, FLIER_LINE, y=380)
s.column(f + 600, DART, [220, 300, 380], every=14, items=[-1, -1, ARMOUR])
s.from_below(f + 700, DIVER, [220, 320, 420], every=25)
s.spawn(f + 760, TURNER, y=330, item=SHOT)

# -- up into the clearing, where the hop-and-burst gunner waits
c = CLIMB2
down_the_climb(c + 20, WEAVER, [520, 580], items=[-1, MISSILE])
m = CLEARING
s.spawn(m + 40, TURNER, y=150, item=SHOT)
s.midboss(m + 160, 176, y=180)
s.spawn(m + 400, FLIER_LINE, y=60)
s.spawn(m + 700, FLIER_LINE, y=380, item=ARMOUR)
s.spawn(m + 900, TURNER, y=100, item=SHOT)
s.column(m + 1050, WEAVER, [150, 210, 270], every=12, angle=180, items=[-1, SHOT, -1])
s.spawn(m + 1150, GUNNER5, y=200, speed=16)
s.spawn(m + 1250, FLIER_LINE, y=300, item=MISSILE)
s.column(m + 1350, LOOPER, [120, 300], every=24, items=[SHOT, -1])
s.spawn(m + 1450, CARRIER_DASH, y=240, item=ARMOUR, note='a carrier with a dashing drone')
s.vee(m + 1560, WEAVER, y=220, count=5, items=[-1, -1, SHOT, -1, -1])
s.spawn(m + 1650, GHOST, x=500, y=160, item=SHOT, note='a rammer fades in')
s.column(m + 1750, DART, [120, 320], every=16)

# -- the hardest stretch: up, down, up, down and up between the towers
c = H_CLIMB1
down_the_climb(c + 20, DART, [480, 540, 600], items=[-1, -1, SHOT])
s.from_behind(c + 120, WEAVER, [400, 440], every=12, angle=320)
h = H_HIGH
s.spawn(h + 20, FLIER_LINE, y=120)
s.column(h + 100, FAST, [60, 160, 260], every=16, items=[-1, MISSILE, -1])
s.spawn(h + 200, GUNNER3, y=80, speed=18, item=SHOT)
s.column(h + 300, WEAVER, [120, 180, 240], every=12, angle=180)
s.spawn(h + 400, TURNER, y=200, item=ARMOUR)
d = H_DIVE
up_the_dive(d + 20, WEAVER, [370, 410, 440], every=12, items=[-1, -1, SHOT])
s.from_behind(d + 100, DART, [10, 50], every=14, angle=45)
up_the_dive(d + 180, FAST, [380, 430], every=18)
s.spawn(d + 260, TURNER, y=410, angle=UP_THE_DIVE, item=MISSILE)
up_the_dive(d + 340, DART, [360, 400, 440], every=12)
s.from_behind(d + 420, WEAVER, [30, 70], every=12, angle=40, items=[-1, SHOT])
s.spawn(d + 500, FLIER_LINE, x=SCREEN_W, y=400, angle=UP_THE_DIVE)
lo = H_LOW
s.from_below(lo + 30, DIVER, [240, 340, 440], every=20, items=[-1, ARMOUR, -1])
s.spawn(lo + 120, GUNNER8, y=300, speed=15)
s.column(lo + 200, WEAVER, [240, 300, 360], every=12, angle=180, items=[-1, -1, SHOT])
s.spawn(lo + 280, FLIER_LINE, y=380, item=SHOT)
s.from_below(lo + 360, DIVER, [200, 300, 400], every=20)
c = H_CLIMB2
down_the_climb(c + 20, WEAVER, [460, 520, 580, 620], items=[-1, -1, -1, MISSILE])
s.from_behind(c + 100, DART, [400, 440], every=14, angle=315)
down_the_climb(c + 200, FAST, [500, 600], every=18, items=[SHOT, -1])
s.spawn(c + 300, TURNER, x=600, y=-40, angle=DOWN_THE_CLIMB)
down_the_climb(c + 380, DART, [440, 500, 560], items=[-1, -1, ARMOUR])
s.from_behind(c + 440, WEAVER, [380, 420], every=12, angle=320)
mid = H_MID
s.spawn(mid + 20, GUNNER5, y=220, speed=16, item=SHOT)
s.column(mid + 100, WEAVER, [160, 220, 280], every=12, angle=180)
s.spawn(mid + 200, FLIER_LINE, y=240)
d = H_DIVE2
up_the_dive(d + 20, WEAVER, [370, 420], every=12, items=[-1, MISSILE])
s.from_behind(d + 120, DART, [10, 50], every=14, angle=45)
up_the_dive(d + 220, FAST, [380, 430], every=18, items=[-1, SHOT])
s.spawn(d + 320, TURNER, y=410, angle=UP_THE_DIVE)
lo = H_LOW2
s.column(lo + 20, WEAVER, [170, 230, 290], every=12, angle=180, items=[-1, ARMOUR, -1])
s.spawn(lo + 100, GUNNER3, y=220, speed=18)
s.spawn(lo + 180, FLIER_LINE, y=300, item=SHOT)
c = H_CLIMB3
down_the_climb(c + 20, WEAVER, [500, 560, 620], items=[-1, -1, SHOT])
s.from_behind(c + 100, WEAVER, [400, 440], every=12, angle=320)
down_the_climb(c + 200, DART, [460, 540, 620], items=[-1, MISSILE, -1])
s.spawn(c + 300, TURNER, x=560, y=-40, angle=DOWN_THE_CLIMB, item=ARMOUR)
down_the_climb(c + 380, FAST, [520, 600], every=18)

# -- out of the pass into clear sky: it eases off before the fortress
k = SKY
s.spawn(k + 40, FLIER_LINE, y=150, item=SHOT)
s.column(k + 200, WEAVER, [100, 160, 220], every=12, angle=180)
s.spawn(k + 380, TURNER, y=280, item=MISSILE)
s.spawn(k + 520, FLIER_LINE, y=80)
s.column(k + 680, LOOPER, [120, 260], every=24, items=[-1, SHOT])
s.spawn(k + 840, TURNER, y=180, item=ARMOUR)
s.spawn(k + 1000, FLIER_LINE, y=250, item=SCORE)
s.spawn(k + 1150, TURNER, y=120, item=SHOT)

# -- a second layer through the whole pass: single fliers and turners that
# keep the way busy between the waves, entering where the way is open
def way_at(frame):
    """Kind of leg and the level's open screen rows (A, B) in a frame."""
    L = route.view(min(frame, len(route.frames) - 1))[1]
    kind, ab = leg(L)
    return kind, ab


def layer(f0, f1, every, kinds, items=()):
    its = list(items)
    for n, frame in enumerate(range(f0, f1, every)):
        type = kinds[n % len(kinds)]
        item = its[n] if n < len(its) else NO_ITEM
        kind, ab = way_at(frame)
        if kind == 'dive':
            s.spawn(frame, type, x=SCREEN_W, y=380 + 20 * (n % 3), angle=UP_THE_DIVE, item=item)
        elif kind == 'climb':
            s.spawn(frame, type, x=500 + 40 * (n % 3), y=-32, angle=DOWN_THE_CLIMB, item=item)
        else:
            a, b = ab
            lo, hi = max(a, 1) * TILE + 16, min(b, 13) * TILE - 16
            y = lo + (hi - lo) * ((n * 7) % 10) // 10
            s.spawn(frame, type, y=y, item=item)


layer(300, CLEARING, 170, [FLIER_LINE, TURNER, DART, FLIER_LINE, WEAVER],
      [-1, -1, -1, SHOT, -1, -1, -1, -1, ARMOUR, -1, -1, -1, SHOT])
layer(CLEARING + 1000, H_CLIMB1, 140, [TURNER, FLIER_LINE, DART])
layer(H_CLIMB1, SKY, 100, [FLIER_LINE, TURNER, DART, WEAVER, FAST],
      [-1, -1, -1, -1, SHOT, -1, -1, -1, -1, MISSILE, -1, -1, -1, -1, SHOT])
layer(SKY, WARNING - 400, 160, [FLIER_LINE, TURNER, WEAVER])

s.boss(WARNING)
s.main()
