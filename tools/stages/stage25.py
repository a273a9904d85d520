#!/usr/bin/env python3
"""Stage 25: the deep shaft."""
import sys

from stagekit import *

# ---------------------------------------------------------------- the plan
# Five bands. The ship skims the surface of an enemy station (band 0, floor
# only, towers and gun pits, the scroll at 2), slows into the intake, a metal
# corridor that ends over a hole, and the scroll turns down: a shaft of four
# bands between metal walls. In its upper part ledges jut from the right
# wall; in the middle a spine splits it into two lanes, gun ledges on both;
# at the bottom cross girders hang in the open. At its foot (band 4) the
# scroll turns sideways again, out through the station's underside into
# the void, where the rotating giant fades in (boss 26).
SHAFT = 250             # the view turns down when its left edge reaches this column
FOOT = 4                # the band at the foot of the shaft
WALL = 2                # shaft walls, in columns
WAY0, WAY1 = SHAFT + WALL, SHAFT + SCREEN_COLS - WALL - 1    # the open columns of the shaft
OUT = SHAFT + SCREEN_COLS      # band 4 goes on from here
MOUTH = OUT + 22        # the floor of the foot falls away
EDGE = OUT + 90         # the station's underside ends
STOP = EDGE + 48        # the view settles with its left edge near STOP - 20
WIDTH = STOP + 4

s = Stage(25, width=WIDTH, bands=5, about="""\
the deep shaft: the ship skims the surface of an enemy station, between
its towers and over its gun pits, then slows into the intake, a metal
corridor that ends over a hole, and the scroll turns down a shaft four
screens deep between metal walls: gun ledges jut from the walls, a spine
splits the way into two lanes in the middle, girders hang across the
bottom, and everything climbs up the shaft at the ship while wreckage
tumbles down after it.  At its foot the scroll turns sideways again, out
through the station's underside into the void, where the rotating giant
fades in (boss 26).""")

# ---------------------------------------------------------------- band 0
# The surface: hull plating two or three rows high with metal towers on it.
SURFACE = [(0, 2), (30, 3), (52, 2), (70, 3), (96, 2), (118, 3), (140, 2)]
HALL = (192, 216)       # the pump hall, a taller chamber in the intake
s.floor(SURFACE + [(150, 3), (HALL[0], 2), (HALL[1], 3), (SHAFT, 3)])
# the intake: its roof comes down over the surface
s.ceiling([(0, 0), (150, 2), (153, 3), (156, 4), (HALL[0], 3), (HALL[0] + 2, 2), (HALL[1] - 2, 3),
           (HALL[1], 4), (SHAFT, 4)], mat=METAL)
s.material(METAL, 150, SHAFT + 22)
# girders floating in the pump hall
for row, col, w in [(6, HALL[0] + 5, 3), (9, HALL[0] + 12, 4), (5, HALL[0] + 18, 2)]:
    s.block(row, col, w, 1, METAL)
TOWERS = [(20, 2, 3), (36, 3, 4), (46, 2, 2), (60, 2, 5), (76, 4, 3), (88, 2, 4), (104, 3, 5),
          (124, 2, 3), (134, 3, 4)]                # (col, width, rows above the surface)
for col, w, h in TOWERS:
    top = s.surface(col)
    s.block(top - h, col, w, h, METAL)
# the intake's struts: short metal ribs under the roof and over the floor
for c in list(range(164, HALL[0] - 6, 12)) + list(range(HALL[1] + 6, SHAFT - 6, 12)):
    s.block(4, c, 1, 1, METAL)
    s.block(11, c + 6, 1, 1, METAL)

# ---------------------------------------------------------------- band 4
s.ceiling([(SHAFT, 4), (OUT + 6, 3), (MOUTH + 10, 4), (MOUTH + 30, 3), (EDGE - 10, 2), (EDGE - 4, 1),
           (EDGE, 0)], band=FOOT, mat=METAL)
s.floor([(SHAFT, 3), (MOUTH, 2), (MOUTH + 2, 1), (MOUTH + 4, 0)], band=FOOT, mat=METAL)

# ---------------------------------------------------------------- the shaft
s.shaft(SHAFT, 0, FOOT, walls=(WALL, WALL), mat=METAL)

# Map rows: band b, row r is 15 b + r. The view's top row runs from 0 to 60.
UPPER = [(18, 'right', 7), (25, 'right', 10), (31, 'right', 6)]        # (map row, wall, width)
SPINE = (38, 52)                   # rows of the spine
SPINE_COLS = (SHAFT + 9, 2)        # its first column and width
GIRDERS = [(56, WAY0 + 6, 4), (61, WAY0 + 11, 4), (66, WAY0 + 7, 3)]   # (map row, col, width)


def ledge(mrow, side, w):
    c0 = WAY0 if side == 'left' else WAY1 - w + 1
    s.block(mrow % 15, c0, w, 1, METAL, band=mrow // 15)
    return c0


LEDGES = [(mrow, ledge(mrow, side, w), w, side) for mrow, side, w in UPPER]
for mrow in range(SPINE[0], SPINE[1] + 1):
    s.block(mrow % 15, SPINE_COLS[0], SPINE_COLS[1], 1, METAL, band=mrow // 15)
# ledges off the spine and the walls in the two lanes
LANE_LEDGES = [(41, SPINE_COLS[0] - 3, 3), (44, SPINE_COLS[0] + 2, 3), (47, WAY1 - 2, 3),
               (51, SPINE_COLS[0] - 3, 3)]
for mrow, c0, w in LANE_LEDGES:
    s.block(mrow % 15, c0, w, 1, METAL, band=mrow // 15)
for mrow, c0, w in GIRDERS:
    s.block(mrow % 15, c0, w, 1, METAL, band=mrow // 15)


spot = s.spot           # the level place for an installation nearest a column


# ---------------------------------------------------------------- installations
# the surface: guns on the towers and in the pits between them
for ch, col in [('A', 26), ('C', 41), ('G', 54), ('A', 61), ('J', 70), ('B', 77), ('D', 92),
                ('A', 105), ('C', 112), ('G', 120), ('K', 128), ('A', 135), ('I', 142)]:
    s.place(ch, spot(ch, col))
# the intake: guns on the floor and hanging from the roof, walkers
for ch, col in [('M', 160), ('A', 166), ('U', 174), ('O', 180), ('E', 185), ('S', HALL[0] + 4),
                ('A', HALL[0] + 9), ('M', HALL[0] + 14), ('C', HALL[0] + 20), ('P', 222), ('N', 228),
                ('A', 233), ('V', 238), ('C', 242), ('M', 246)]:
    s.place(ch, spot(ch, col))
# guns on the pump hall's girders
s.place('A', HALL[0] + 12, row=7)
s.place('M', HALL[0] + 5, row=7)
# the shaft: guns on and under its ledges
for k, (mrow, c0, w, side) in enumerate(LEDGES):
    band, row = mrow // 15, mrow % 15
    top, under = [('A', 'M'), ('C', 'O'), ('J', 'S')][k]
    s.place(top, c0 + (w - 3) // 2, band=band, row=row - 2)
    s.place(under, c0 + (w - 3) // 2, band=band, row=row + 1)
for k, (mrow, c0, w) in enumerate(LANE_LEDGES):
    band, row = mrow // 15, mrow % 15
    s.place('AGCA'[k], c0, band=band, row=row - 2)
    if k % 2:
        s.place('MV'[k // 2], c0, band=band, row=row + 1)
for k, (mrow, c0, w) in enumerate(GIRDERS):
    band, row = mrow // 15, mrow % 15
    s.place('CAB'[k], c0 + (w - 3) // 2, band=band, row=row - 2)
# the underside at the foot: guns hanging from it
for ch, col in [('M', OUT + 8), ('O', MOUTH + 6), ('N', MOUTH + 14), ('M', MOUTH + 24), ('V', MOUTH + 36),
                ('M', MOUTH + 46)]:
    s.place(ch, spot(ch, col, FOOT), band=FOOT)

# ---------------------------------------------------------------- the scroll
s.faster(40 + 21)                 # 2 over the surface
s.slower(140 + 21)                # 1 into the intake
s.stop(STOP, band=FOOT)

route = Route(s.grid())


def at(col, row=0):
    """The first frame in which the view's left edge reaches map column col
    with its top row at row (or below)."""
    for f in range(len(route.frames)):
        r, c = route.view(f)
        if r >= row and (c >= col or r > row):
            return f
    return len(route.frames) - 1


def down_at(mrow):
    """The first frame in which the shaft's view has its top at map row mrow."""
    for f in range(len(route.frames)):
        r, c = route.view(f)
        if r >= mrow and c >= SHAFT - 1:
            return f
    return len(route.frames) - 1


T_TURN, T_FOOT = down_at(1), down_at(BAND_ROWS * FOOT)
T_INTAKE, T_MOUTH, T_EDGE = at(150 - 20), at(MOUTH - 10, 60), at(EDGE - 20, 60)

if __name__ == '__main__' and '--route' in sys.argv:
    for name in ('T_INTAKE', 'T_TURN', 'T_FOOT', 'T_MOUTH', 'T_EDGE'):
        print('%-10s %6d' % (name, globals()[name]))
    print('end', route.end_frame)
    sys.exit(0)

# ---------------------------------------------------------------- flight paths
# Each wave is flown as its enemies behave for their first seconds on screen
# and checked against the terrain: nothing starts in it or flies into it.
SIZE = {0: (32, 32), 7: (43, 24), 9: (67, 15), 14: (22, 12), 19: (179, 55), 156: (50, 30),
        157: (46, 33), 159: (46, 33), 162: (46, 33), 164: (47, 47), 168: (75, 33), 169: (58, 63),
        170: (58, 63), 171: (58, 63), 173: (58, 56), 180: (39, 39), 181: (50, 38), 182: (60, 17),
        184: (83, 31), 193: (44, 43)}
SPEED = {0: 4.6, 7: 4.4, 9: 2.6, 14: 3, 19: 1.3, 156: 4.6, 157: 3, 159: 3, 162: 3, 164: 3, 168: 9.8,
         180: 3.95, 181: 2.2, 184: 6.8}
SCROLLS = {164, 193}
sweep = Sweep(s, route, SIZE, SPEED, scrolls=SCROLLS)
touches = sweep.touches


def clear_of_terrain(first, name):
    """The waves spawned since event `first` must keep off the terrain: those
    that enter from the sides are moved up or down, those from above or
    below sideways, until they do."""
    group = s.events[first:]
    sideways = all(0 <= e[3] < SCREEN_H for e in group)
    axis = 3 if sideways else 2
    room = (40, SCREEN_H - 40) if sideways else (40, SCREEN_W - 60)

    def moved(d):
        return [e[:axis] + (e[axis] + d,) + e[axis + 1:] for e in group]

    for d in [0] + [k * sgn for k in range(8, 560, 8) for sgn in (1, -1)]:
        if min(e[axis] for e in group) + d < room[0] or max(e[axis] for e in group) + d > room[1]:
            continue
        g = moved(d)
        if sum(touches(e[0], e[1], e[2], e[3], e[4], e[6]) for e in g if e[8] is None) == 0:
            s.events[first:] = g
            return
    raise StageError('frame %d: %s (type %d at %d, %d) meets the terrain' % (group[0][0], name, group[0][1],
                                                                            group[0][2], group[0][3]))


def open_band(frame, x0=0, x1=SCREEN_W):
    """(top, bottom) screen y of the open way over screen x0..x1 now: below
    the lowest roof and above the highest floor."""
    row, col, fx, fy, _ = route.frames[min(frame, len(route.frames) - 1)]
    band = (row + 7) // BAND_ROWS
    top, bottom = 0, SCREEN_H
    for x in range(int(x0), int(x1), 8):
        c = int((TILE * col + fx + x) // TILE)
        top = max(top, TILE * s.underside(c, band) - (TILE * row + fy - TILE * BAND_ROWS * band))
        bottom = min(bottom, TILE * s.surface(c, band) - (TILE * row + fy - TILE * BAND_ROWS * band))
    return top, bottom


# ---------------------------------------------------------------- waves
FLIER, LINE, WEAVER, LONG, DEBRIS, BARGE = 0, 1, 7, 9, 14, 19
DART, BURSTER, HOMER, DASHER, SPINNER = 156, 157, 159, 162, 164
DIVER, RINGER, FANNER, BACKFIRE, GHOST = 168, 169, 170, 171, 173
SWOOPER, TURNER, CLIMBER, FAST, BOBBER = 180, 181, 182, 184, 193
W_LEFT, W_UP, W_DIVE = 144, 234, 124    # weavers: start 36 degrees off the mean heading


def wave(kind, f, k, item):
    """One formation; k varies heights and sides; the last enemy carries
    the item."""
    top, bottom = open_band(f)
    t2, b2 = open_band(f + 150)
    top, bottom = max(top, t2), min(bottom, b2)
    hi = top + 20 + 12 * (k % 3)
    lo = bottom - 70 - 12 * (k % 3)
    mid = (hi + lo) // 2
    xs = [560 - 70 * i - 30 * (k % 3) for i in range(4)]
    x0 = 140 + 90 * (k % 4)
    if kind == 'weavers':
        s.column(f, WEAVER, [hi, hi + 44, hi + 88] if k % 2 else [lo - 88, lo - 44, lo], every=12,
                 angle=W_LEFT, items=item)
    elif kind == 'vee':
        s.vee(f, WEAVER, mid, count=5, spread=36, angle=W_LEFT, items=[-1, -1, -1, -1, item])
    elif kind == 'dive':            # weavers down out of the open sky above
        s.from_above(f, WEAVER, xs[:3], every=12, angle=W_DIVE, items=item)
    elif kind == 'line':
        s.spawn(f, LINE, y=hi if k % 2 else lo, item=item)
    elif kind == 'darts':           # from behind
        s.from_behind(f, DART, [mid, mid + 36, mid - 36], x=-50, every=10, items=item)
    elif kind == 'fast':
        s.from_behind(f, FAST, [lo, hi] if k % 2 else [hi, lo], x=-83, every=24, items=item)
    elif kind == 'stream':
        s.stream(f, FAST, y=mid if k % 2 else lo, count=3, every=18, items=item)
    elif kind == 'swoop':
        s.column(f, SWOOPER, [hi, hi + 40] if k % 2 else [lo, lo - 40], every=16, items=item)
    elif kind == 'turners':
        s.column(f, TURNER, [hi, lo] if k % 2 else [mid, lo], every=24, items=item)
    elif kind == 'ringer':
        s.spawn(f, RINGER, y=mid - 30, speed=14, item=item)
    elif kind == 'fanner':
        s.spawn(f, FANNER, y=hi if k % 2 else lo - 30, speed=14, item=item)
    elif kind == 'backfire':
        s.spawn(f, BACKFIRE, y=mid - 30, speed=14, item=item)
    elif kind == 'ghosts':          # they fade in on screen before they ram
        s.column(f, GHOST, [hi, lo - 20] if k % 2 else [lo - 20, hi], x=540, every=30, items=item)
    elif kind == 'barge':
        s.spawn(f, BARGE, y=mid - 25, item=item)
    elif kind == 'long':
        s.column(f, LONG, [hi, mid, lo], every=8, items=item)
    elif kind == 'carrier':
        s.spawn(f, [BURSTER, HOMER, DASHER][k % 3], y=mid - 16, item=item)
    elif kind == 'spinners':
        s.column(f, SPINNER, [hi, lo - 20], every=30, items=item)
    elif kind == 'divers':          # up out of the void
        s.from_below(f, DIVER, [600 - 80 * i - 24 * (k % 2) for i in range(3)], every=20, items=item)
    elif kind == 'climbers':
        s.from_below(f, CLIMBER, [600, 470], every=40, y=SCREEN_H - 4, angle=0, items=item)
    # -- in the shaft: from below, heading up, wreckage from above; each in
    # one lane (x0 is moved to where the lane is clear)
    elif kind == 'up_weavers':
        s.from_below(f, WEAVER, [x0, x0 + 40, x0 + 80], every=12, angle=W_UP, items=item)
    elif kind == 'up_turners':
        s.from_below(f, TURNER, [x0, x0 + 60], every=30, items=item)
    elif kind == 'up_fast':
        s.from_below(f, FAST, [x0, x0 + 40], every=20, items=item)
    elif kind == 'up_darts':
        s.from_below(f, DART, [x0] * 3, every=12, items=item)
    elif kind == 'up_carrier':
        s.from_below(f, [BURSTER, HOMER, DASHER][k % 3], [x0], items=item)
    elif kind == 'up_pauser':
        s.from_below(f, [RINGER, FANNER, BACKFIRE][k % 3], [x0], speed=14, items=item)
    elif kind == 'up_line':
        s.spawn(f, LINE, x=x0, y=SCREEN_H, angle=270, item=item)
    elif kind == 'wreckage':        # tumbling down the shaft after the ship
        s.from_above(f, DEBRIS, [x0, x0 + 60, x0 + 24, x0 + 84], every=14, y=-16, items=item)
    elif kind == 'up_ghosts':
        s.column(f, GHOST, [300, 180], x=x0, every=30, items=item)
    else:
        raise StageError('no wave %r' % kind)


ITEMS = [SHOT, -1, -1, MISSILE, -1, SHOT, -1, -1, ARMOUR, -1, SHOT, -1, -1, -1, SHOT, -1, MISSILE,
         -1, -1, SHOT, -1, -1, ARMOUR, -1, -1]
count = [0]
# Kinds to fall back on where a formation finds no way clear of the terrain.
FALLBACK = {'divers': 'climbers', 'climbers': 'darts', 'swoop': 'stream', 'spinners': 'turners',
            'barge': 'turners', 'vee': 'weavers', 'weavers': 'stream', 'line': 'stream', 'long': 'stream',
            'dive': 'weavers', 'stream': 'turners', 'carrier': 'turners', 'ringer': 'turners',
            'fanner': 'turners', 'backfire': 'turners', 'darts': 'stream', 'ghosts': 'turners',
            'fast': 'stream', 'turners': None, 'up_darts': None, 'wreckage': None, 'up_ghosts': None,
            'up_weavers': 'up_darts', 'up_line': 'up_darts', 'up_pauser': 'up_turners',
            'up_carrier': 'up_turners', 'up_fast': 'up_darts', 'up_turners': 'up_darts'}
SWAPS = []


def stretch(f0, f1, every, kinds):
    """Waves every `every` frames from f0 to f1, the kinds in turn."""
    for f in range(f0, f1, every):
        k = count[0]
        count[0] += 1
        lay_wave(s, kinds[k % len(kinds)], f, k, ITEMS[k % len(ITEMS)], wave, clear_of_terrain, FALLBACK, SWAPS)


def one(kind, f, item=NO_ITEM, k=0):
    """A single formation, kept off the terrain."""
    first = len(s.events)
    wave(kind, f, k, item)
    clear_of_terrain(first, kind)


# -- the surface: open above, towers below; the scroll at 2
one('weavers', 150, SHOT)
one('line', 380, SHOT, k=1)
one('dive', 600, MISSILE)                   # the first from above, alone
one('turners', 800, SHOT, k=1)
stretch(950, T_INTAKE - 200, 70, ['dive', 'line', 'darts', 'weavers', 'swoop', 'turners', 'barge', 'fast',
                                  'dive', 'fanner', 'long', 'turners'])
# -- the intake: tight, the corridor's guns, carriers and rammers
one('ghosts', T_INTAKE - 100, SHOT)
stretch(T_INTAKE + 60, T_TURN - 500, 60, ['carrier', 'turners', 'weavers', 'darts', 'backfire', 'ghosts',
                                          'stream', 'line', 'ringer', 'turners', 'carrier', 'vee'])
stretch(T_TURN - 440, T_TURN - 60, 110, ['turners', 'line', 'weavers'])
# -- down the shaft: everything climbs at the ship, wreckage falls after it
one('up_weavers', T_TURN + 60, SHOT)
stretch(T_TURN + 160, T_FOOT - 60, 48, ['up_turners', 'wreckage', 'up_fast', 'up_weavers', 'up_carrier',
                                        'up_darts', 'up_pauser', 'wreckage', 'up_line', 'up_ghosts',
                                        'up_weavers', 'up_turners'])
# -- the foot, under the station's underside and out into the void: the
# hardest stretch
stretch(T_FOOT + 60, T_EDGE, 36, ['fast', 'carrier', 'weavers', 'ringer', 'darts', 'ghosts', 'line',
                                  'spinners', 'backfire', 'stream', 'barge', 'turners', 'fanner', 'swoop',
                                  'vee', 'climbers', 'ringer', 'long'])
# -- the void: a short calm before the giant
stretch(T_EDGE + 60, route.end_frame - 560, 100, ['weavers', 'divers', 'turners', 'line'])
s.spawn(route.end_frame - 520, TURNER, y=240, item=SCORE)

if '--swaps' in sys.argv:
    sys.argv.remove('--swaps')
    for sw in SWAPS:
        print('frame %5d: %s -> %s' % sw)
s.boss(route.end_frame - 250)
s.main()
