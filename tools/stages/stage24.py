#!/usr/bin/env python3
"""Stage 24: under the mothership."""
import sys

from stagekit import *

# ---------------------------------------------------------------- the plan
# One band, scrolling right at the slowest speed: the ship flies along the
# underside of an enemy mothership so long that it fills the whole top of
# the screen for three minutes. Its hull is built, not grown: plating of
# one depth, struts and ribs at regular spacings, gun sponsons bolted under
# it, hangar bays that open and let carriers out, a keel of gun decks, the
# great hangar where the vertical tracker comes down, the weapons deck and
# the row of engine nacelles at the stern. Below there is nothing but the
# void. Past the stern the mothership is left behind and the long carrier
# (boss 25) rises from below in open space.
BOW = 44                # the prow's first column
HANGAR, HANGAR_END = 178, 208   # the great hangar: its roof high in the hull
DECK = 236              # the weapons deck
ENGINES = 296           # the engine nacelles
STERN = 356             # the stern's slope
CLEAR = 370             # no hull from here on
STOP = 398              # the view settles with its left edge near STOP - 20
WIDTH = STOP + 4

s = Stage(24, width=WIDTH, about="""\
under the mothership: the scroll runs along the underside of an enemy
mothership so long that it fills the top of the screen for three minutes.
Its hull is plating and struts, gun sponsons bolted beneath it, crawlers
walking it, hangar bays that open and let carriers out on the ship; the
vertical tracker comes down out of the great hangar amidships; the weapons
deck and the engine nacelles at the stern are the hardest stretch.  Below
there is nothing but the void.  Out from under the stern, in open space,
the long carrier rises from below (boss 25).""")

# ---------------------------------------------------------------- the hull
# depth[c]: rows of plating at column c (dark hull); fittings of silver
# metal are added as blocks under it.
depth = [0] * WIDTH


def hull(c0, c1, d):
    for c in range(c0, min(c1, WIDTH)):
        depth[c] = d


# the prow: a wedge that deepens two rows at a time
for k, d in enumerate([2, 2, 3, 3, 4, 4, 5, 5]):
    depth[BOW + k] = d
hull(BOW + 8, BOW + 14, 5)          # the bow's gun deck
hull(BOW + 14, 140, 4)              # the forward hull
hull(140, 152, 6)                   # the forward keel
hull(152, HANGAR, 4)                # the midships, smooth
hull(HANGAR, HANGAR_END, 3)         # the great hangar
hull(HANGAR_END, DECK, 5)
hull(DECK, ENGINES, 5)              # the weapons deck (its sponsons below)
hull(ENGINES, STERN, 4)             # between the nacelles
for k, d in enumerate([4, 4, 3, 3, 2, 2, 2, 2]):
    depth[STERN + k] = d            # the stern rises away
hull(STERN + 8, CLEAR, 2)
s.ceiling([(c, depth[c]) for c in range(WIDTH)])

# hangar bays: the plating opens to a shallow recess between two door frames
BAYS = [74, 110, 252, 280]          # first open column; 8 wide
for b in BAYS:
    hull(b, b + 8, 2)
    s.carve(2, b, 8, 13)
    s.material(METAL, b, b + 8)                          # lit silver inside
for b in BAYS:
    s.block(0, b - 1, 1, depth[b - 2] + 2, METAL)       # the door frames
    s.block(0, b + 8, 1, depth[b + 9] + 2, METAL)

# the great hangar: heavy door frames at both ends, a metal roof
s.carve(3, HANGAR, HANGAR_END - HANGAR, 12)
s.block(0, HANGAR - 2, 2, 7, METAL)
s.block(0, HANGAR_END, 2, 7, METAL)
s.material(METAL, HANGAR, HANGAR_END)

# gun sponsons: metal blocks bolted under the plating, (col, width, rows)
SPONSONS = [(BOW + 9, 4, 1), (64, 4, 2), (92, 5, 2), (124, 4, 2), (144, 4, 1),
            (216, 4, 2), (226, 5, 1), (240, 4, 2), (263, 5, 2), (272, 4, 1), (290, 4, 2)]
for col, w, h in SPONSONS:
    s.block(depth[col], col, w, h, METAL)

# the engine nacelles: long metal pods hanging four rows below the stern
NACELLES = [ENGINES + 4 + 11 * k for k in range(5)]
for c in NACELLES:
    s.block(depth[c], c, 6, 4, METAL)

GUNS = [
    # the bow and the forward hull: one kind at a time, then in pairs
    ('M', BOW + 10), ('M', 58), ('M', 65), ('O', 70), ('M', 88), ('N', 93), ('P', 98),
    ('M', 120), ('S', 125), ('U', 130), ('M', 136),
    # the forward keel
    ('M', 141), ('N', 145), ('V', 149),
    # the midships
    ('P', 157), ('M', 168), ('T', 172),
    # past the hangar
    ('O', 212), ('S', 217), ('M', 222), ('V', 227), ('R', 231),
    # the weapons deck
    ('S', 241), ('M', 246), ('O', 264), ('P', 268), ('V', 272), ('M', 276), ('S', 291),
    # between and under the nacelles
    ('M', ENGINES + 1), ('V', ENGINES + 11), ('O', NACELLES[1] + 1), ('M', ENGINES + 22),
    ('N', NACELLES[2] + 2), ('S', ENGINES + 33), ('M', NACELLES[3] + 1), ('V', ENGINES + 44),
    ('O', NACELLES[4] + 2), ('M', 351),
]

# struts: single ribs of metal one row below the plating, every 6 columns
# where nothing else hangs
busy = set()
for col, w, h in SPONSONS:
    busy |= set(range(col - 3, col + w + 3))
for b in BAYS:
    busy |= set(range(b - 3, b + 12))
for ch, col in GUNS:
    busy |= set(range(col - 2, col + (6 if ch in WALKERS else 4)))
for c in range(BOW + 16, ENGINES, 6):
    if c not in busy and not HANGAR - 4 <= c < HANGAR_END + 3 and depth[c - 1] == depth[c] == depth[c + 1]:
        s.block(depth[c], c, 1, 1, METAL)
        busy |= set(range(c - 1, c + 2))


def low(c):
    """The first open row under the hull at column c."""
    return s.underside(c)


# ---------------------------------------------------------------- installations
def flat(c, w=3):
    return len({low(c + k) for k in range(w)}) == 1


for ch, col in GUNS:
    if not flat(col):
        raise StageError("'%s' at column %d: the hull is not level over it" % (ch, col))
    s.place(ch, col)

# ---------------------------------------------------------------- the scroll
s.stop(STOP)

route = Route(s.grid())
at = route.first_at    # the first frame the view's left edge stands at a column


def screen_x(frame, col):
    """Where map column col is on the screen in a frame."""
    _, c, fx, _, _ = route.frames[min(frame, len(route.frames) - 1)]
    return TILE * (col - c) - fx


# ---------------------------------------------------------------- flight paths
# Each wave is flown as its enemies behave for their first seconds on screen
# and checked against the hull: nothing starts in it or flies into it.
SIZE = {0: (32, 32), 7: (43, 24), 15: (48, 10), 19: (179, 55), 156: (50, 30), 157: (46, 33),
        159: (46, 33), 162: (46, 33), 164: (47, 47), 168: (75, 33), 169: (58, 63), 170: (58, 63),
        171: (58, 63), 173: (58, 56), 180: (39, 39), 181: (50, 38), 182: (60, 17), 184: (83, 31),
        193: (44, 43)}
SPEED = {0: 4.6, 7: 4.4, 19: 1.3, 156: 4.6, 157: 3, 159: 3, 162: 3, 164: 3, 168: 9.8, 180: 3.95,
         181: 2.2, 184: 6.8}
sweep = Sweep(s, route, SIZE, SPEED, scrolls={164})     # spinners move with the map
touches = sweep.touches


def clear_of_hull(first, name):
    """The waves spawned since event `first` must keep off the hull: those
    that enter from the sides are moved down (or up) until they do."""
    group = s.events[first:]

    def cost(d):
        return sum(touches(e[0], e[1], e[2], e[3] + d, e[4], e[6]) for e in group if e[8] is None)

    sideways = all(0 <= e[3] < SCREEN_H for e in group)
    shifts = [0] + [k * sgn for k in range(8, 200, 8) for sgn in (1, -1)] if sideways else [0, 10, 20]
    for d in shifts:
        if sideways and (max(e[3] for e in group) + d > SCREEN_H - 40 or min(e[3] for e in group) + d < 40):
            continue
        if cost(d) == 0:
            s.events[first:] = [e[:3] + (e[3] + d,) + e[4:] for e in group]
            return
    raise StageError('frame %d: %s (type %d at %d, %d) meets the hull' % (group[0][0], name, group[0][1],
                                                                         group[0][2], group[0][3]))


def roof(frame, x0=0, x1=SCREEN_W):
    """The lowest point of the hull (screen y) over screen x0..x1 now."""
    _, c, fx, _, _ = route.frames[min(frame, len(route.frames) - 1)]
    return max(TILE * low(int((TILE * c + fx + x) // TILE)) for x in range(int(x0), int(x1), 8))


# ---------------------------------------------------------------- waves
FLIER, LINE, WEAVER, BARGE = 0, 1, 7, 19
DART, BURSTER, HOMER, DASHER, SPINNER = 156, 157, 159, 162, 164
DIVER, RINGER, FANNER, BACKFIRE, GHOST = 168, 169, 170, 171, 173
SWOOPER, TURNER, CLIMBER, FAST = 180, 181, 182, 184
W_LEFT = 144


def wave(kind, f, k, item):
    """One formation; k varies heights and sides; the last enemy carries
    the item."""
    top = max(roof(f), roof(f + 150))           # the hull's lowest point while they cross
    hi = top + 24 + 16 * (k % 3)                # just under the hull
    lo = 420 - 24 * (k % 3)                     # low over the void
    mid = (hi + lo) // 2
    if kind == 'weavers':
        s.column(f, WEAVER, [hi, hi + 44, hi + 88] if k % 2 else [lo - 88, lo - 44, lo], every=12,
                 angle=W_LEFT, items=item)
    elif kind == 'vee':
        s.vee(f, WEAVER, mid, count=5, spread=36, angle=W_LEFT, items=[-1, -1, -1, -1, item])
    elif kind == 'line':
        s.spawn(f, LINE, y=hi if k % 2 else lo - 20, item=item)
    elif kind == 'darts':                       # from behind
        ys = [lo, lo - 40, lo - 80]
        s.from_behind(f, DART, ys if k % 2 else ys[::-1], x=-50, every=10, items=item)
    elif kind == 'fast':                        # from behind, aimed shots
        s.from_behind(f, FAST, [lo - 10, mid] if k % 2 else [mid, lo - 10], x=-83, every=24, items=item)
    elif kind == 'stream':
        s.stream(f, FAST, y=mid if k % 2 else lo - 30, count=3, every=18, items=item)
    elif kind == 'swoop':                       # they loop back where the hull lets them
        s.column(f, SWOOPER, [hi, hi + 30, hi + 60], every=16, items=item)
    elif kind == 'turners':
        s.column(f, TURNER, [mid, lo - 10], every=24, items=item)
    elif kind == 'climbers':
        s.from_below(f, CLIMBER, [600, 470], every=40, y=SCREEN_H - 4, angle=0, items=item)
    elif kind == 'ringer':
        s.spawn(f, RINGER, y=mid - 20, speed=14, item=item)
    elif kind == 'fanner':
        s.spawn(f, FANNER, y=lo - 60 if k % 2 else mid - 30, speed=14, item=item)
    elif kind == 'backfire':
        s.spawn(f, BACKFIRE, y=mid - 20, speed=14, item=item)
    elif kind == 'ghosts':                      # they fade in on screen before they ram
        s.column(f, GHOST, [lo - 60, mid - 40] if k % 2 else [mid - 40, lo - 60], x=540, every=30,
                 items=item)
    elif kind == 'barge':
        s.spawn(f, BARGE, y=lo - 50, item=item)
    elif kind == 'spinners':
        s.column(f, SPINNER, [mid, lo - 50], every=30, items=item)
    else:
        raise StageError('no wave %r' % kind)


ITEMS = [SHOT, -1, -1, MISSILE, -1, SHOT, -1, -1, ARMOUR, -1, SHOT, -1, -1, -1, SHOT, -1, MISSILE,
         -1, -1, SHOT, -1, -1, ARMOUR, -1, -1]
count = [0]


# Kinds to fall back on where a formation finds no way clear of the hull.
FALLBACK = {'swoop': 'stream', 'climbers': 'darts', 'spinners': 'turners', 'barge': 'turners', 'vee': 'weavers',
            'weavers': 'stream', 'line': 'stream', 'stream': 'turners'}
SWAPS = []


def stretch(f0, f1, every, kinds):
    """Waves every `every` frames from f0 to f1, the kinds in turn."""
    for f in range(f0, f1, every):
        k = count[0]
        count[0] += 1
        lay_wave(s, kinds[k % len(kinds)], f, k, ITEMS[k % len(ITEMS)], wave, clear_of_hull, FALLBACK, SWAPS)


def launch(col, f, type, item=NO_ITEM, heading=100):
    """A carrier let out of the hangar bay at column col: it drops out of
    the recess, stops under the hull, drops its drone and flies off."""
    first = len(s.events)
    x = screen_x(f, col + 4) - 23
    s.spawn(f, type, x=x, y=TILE * 3 + 8, angle=heading, item=item)
    clear_of_hull(first, 'a carrier from the bay at column %d' % col)


def bay_launches(col, kinds, every=70, items=()):
    """The bay at col lets out its carriers while it crosses the screen's
    right half."""
    f0 = at(col - 17)
    its = list(items) + [NO_ITEM] * len(kinds)
    for k, t in enumerate(kinds):
        launch(col, f0 + every * k, t, its[k], heading=96 + 10 * (k % 3))


# Frames at which the sections come: when their first column enters the
# screen (e_) and when it reaches the screen's left edge (l_).
E_BOW = at(BOW - 20)
E_HANGAR, L_HANGAR = at(HANGAR - 20), at(HANGAR)
E_DECK, E_ENGINES, E_STERN, L_CLEAR = at(DECK - 20), at(ENGINES - 20), at(STERN - 20), at(CLEAR)

if __name__ == '__main__' and '--route' in sys.argv:
    for name in ('E_BOW', 'E_HANGAR', 'L_HANGAR', 'E_DECK', 'E_ENGINES', 'E_STERN', 'L_CLEAR'):
        print('%-10s %6d' % (name, globals()[name]))
    print('end', route.end_frame)
    sys.exit(0)

# -- open space ahead of the prow: a quiet start, one kind at a time
s.column(150, WEAVER, [200, 250], every=14, angle=W_LEFT, items=[-1, SHOT])
s.spawn(360, LINE, y=300, item=SHOT)
s.column(600, WEAVER, [160, 210, 260], every=12, angle=W_LEFT, items=MISSILE)
s.spawn(760, TURNER, y=360, item=SHOT)
stretch(900, E_BOW + 400, 120, ['line', 'turners', 'weavers'])

# -- the prow and the forward hull: guns, the first bays
s.from_behind(E_BOW + 450, DART, [400], x=-50, items=SHOT)        # the first from behind, alone
bay_launches(BAYS[0], [BURSTER, BURSTER, HOMER], items=[SHOT, -1, ARMOUR])
stretch(E_BOW + 520, at(BAYS[1] - 20), 80, ['weavers', 'line', 'turners', 'darts', 'swoop', 'fanner'])
bay_launches(BAYS[1], [DASHER, HOMER, BURSTER, DASHER], every=60, items=[SHOT, -1, -1, MISSILE])
# the first peak: the forward keel
stretch(at(BAYS[1] - 16), at(152), 50, ['fast', 'vee', 'ghosts', 'line', 'darts', 'ringer', 'climbers',
                                        'turners', 'stream', 'swoop'])
# -- the smooth midships: a breather
s.spawn(at(152) + 60, TURNER, y=340, item=ARMOUR)
s.column(at(152) + 260, WEAVER, [300, 344, 388], every=12, angle=W_LEFT, items=SHOT)
s.spawn(at(152) + 460, LINE, y=380, item=SHOT)

# -- the great hangar: the vertical tracker comes down out of it
F_MID = at(HANGAR - 6)
s.midboss(F_MID, 178, x=500, y=-127, note='mid-boss: the vertical tracker, down out of the great hangar')
stretch(F_MID + 300, F_MID + 1200, 150, ['darts', 'line', 'weavers'])
stretch(F_MID + 1200, E_DECK, 70, ['turners', 'fanner', 'fast', 'line', 'swoop', 'darts'])

# -- the weapons deck and the nacelles: the hardest stretch
bay_launches(BAYS[2], [BURSTER, DASHER, HOMER, BURSTER], every=60, items=[-1, SHOT, -1, ARMOUR])
bay_launches(BAYS[3], [HOMER, DASHER, DASHER, BURSTER, HOMER], every=55, items=[SHOT, -1, MISSILE])
stretch(E_DECK, E_STERN, 40, ['fast', 'ghosts', 'line', 'climbers', 'ringer', 'darts', 'spinners',
                              'stream', 'backfire', 'climbers', 'turners', 'swoop', 'barge', 'vee',
                              'fanner', 'darts'])

# -- the stern: the mothership is left behind, a short calm
stretch(E_STERN + 60, L_CLEAR - 200, 110, ['weavers', 'line', 'turners'])
s.spawn(L_CLEAR - 160, TURNER, y=240, item=SCORE)

if '--swaps' in sys.argv:
    sys.argv.remove('--swaps')
    for sw in SWAPS:
        print('frame %5d: %s -> %s' % sw)
s.boss(route.end_frame - 250)
s.main()
