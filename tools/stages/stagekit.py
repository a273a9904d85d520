"""The stage-making kit: everything a stage script needs to write
data/map/N_map.dat and N_events.dat, and the checks it must pass.

A stage script builds one Stage and ends with `s.main()`:

    from stagekit import *

    s = Stage(3, width=420, about="the fortress you fly into through its gate")
    s.floor([(0, 2), (40, 3), *ramp(60, 66, 3, 6), (90, 2)])
    s.ceiling([(0, 0), (80, 3)])
    s.material(METAL, 80, 200)
    s.place('A', 45)                         # a turret on the floor
    s.stop(380)                              # the boss arena
    s.stream(300, 0, y=200, count=4, every=30, items=SHOT)
    s.boss(10800)
    s.main()

Run the script (or `python3 tools/stages/make.py N`) to write the files;
add `--check` for the stage's report (route, length, narrowest gap, counts).

Map coordinates: `col` is a map column (32 px), `row` a row inside a band
(0..14, top to bottom), `band` the 15-row slice of the map a sideways scroll
shows (band 0 first). A map command acts when its column enters the scan
window from the right: 21 columns ahead of the screen's left edge. So a
command at column X fires when the screen shows columns X-21..X-2.
"""
import math
import os
import sys

# ---------------------------------------------------------------- the game's numbers
TILE = 32
SCREEN_W, SCREEN_H = 640, 480
BAND_ROWS = 15
VIEW_COLS, VIEW_ROWS = 22, 16      # the window the map scan reads
SCREEN_COLS = SCREEN_W // TILE     # 20 columns seen at once
MAP_ROWS, MAP_COLS = 90, 1024
LINE_MAX = MAP_COLS - 1            # longest map line the game reads
EVENT_MAX = 512
FPS = 60
PI = 3.1415926535898               # the game's pi
SPEED_STEP = 0.009999999776482582  # single-precision 0.01: the scroll's speed step

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA_MAP = os.path.join(REPO, 'data', 'map')

# ---------------------------------------------------------------- worlds and music
WORLDS = {0: 'plains', 1: 'caverns', 2: 'fortress', 3: 'deep space', 4: 'upper sky'}


def tile_set_for_stage(n):
    """The world (tile set) of stage n, as the game chooses it."""
    if n in (1, 2, 6, 7, 8, 9, 12):
        return 1
    if n in (3, 4, 5):
        return 2
    if n >= 21:
        return 3
    if n >= 15:
        return 4
    return 0


# Music tracks: one theme per world, the boss theme, the final column's boss theme.
STAGE_THEME = {0: 0, 1: 1, 2: 2, 3: 4, 4: 3}
BOSS_THEME = 5
FINAL_BOSS_THEME = 7
MUSIC = 19000          # + track: play it
BOSS_WARNING = 10000   # + boss number
STOP_SCROLL = 20001    # the event that ends the scroll at once

# What the three materials look like in each world (the 26 tiles of every
# sheet share one layout: a..m ground, n..v metal, w..z rock; TILE_LETTERS
# says which letter is which part and which are variants).
LOOKS = {
    0: 'ground: brown soil under ragged grass, pebbles, stones and roots; '
       'metal: steel-blue plates with vents, hatches, deck lights, gold trim; rock: grey stone with cracks',
    1: 'ground: layered cave stone with moss and glowing crystal specks; '
       'metal: copper plates with vents and hatches; rock: violet crystal with crystal clusters',
    2: 'ground: steel plates with hazard-striped tops, vents and warning lamps; '
       'metal: brass plates with vents and hatches; rock: grey rubble',
    3: 'ground: dark hull with glowing circuit traces, each tile its own; '
       'metal: white station plates, blue trim; rock: cratered asteroid',
    4: 'ground: bricks of varied tone with grass, moss, cracks and gaps; '
       'metal: blue-grey plates, orange trim; rock: streaked ice',
}

# ---------------------------------------------------------------- items
NO_ITEM, SHOT, MISSILE, ARMOUR, BOMB, BLAST, SCORE, EXTRA_SHIP = -1, 0, 1, 2, 3, 4, 5, 6
ITEM_NAMES = ['shot', 'missile', 'armour', 'bomb', 'blast', 'score', 'extra ship']

# ---------------------------------------------------------------- bosses
BOSS_NAMES = {
    1: 'the bouncing battleship', 2: 'the sweeping carrier', 3: 'the serpent',
    4: 'the hopping gun carriage', 5: 'the hopping gun carriage',
    6: 'the leaping fortress', 7: 'the leaping fortress', 8: 'the jumping tank',
    9: 'the wandering gunship', 10: 'the rushing warship', 11: 'the rushing warship',
    12: 'the rushing warship', 13: 'the drifting gun core', 14: 'the drifting gun core',
    15: 'the chained hands', 16: 'the chained hands', 17: 'the charging carrier',
    18: 'the reshaping column', 19: 'the giant fortress', 20: 'the giant fortress',
    21: 'the giant fortress', 22: 'the wheel of four arms', 23: 'the distant fly-by',
    24: 'the rocket fist', 25: 'the long carrier', 26: 'the rotating giant',
    27: 'the rotating giant', 28: 'the rotating giant',
}
MIDBOSS_NAMES = {
    174: 'the stepping diver', 175: 'the drifting fan launcher', 176: 'the hop-and-burst gunner',
    177: 'the spinning gun', 178: 'the vertical tracker',
}

# ---------------------------------------------------------------- enemies for events
# The ordinary types a stage sends by events, in a few words each (speeds are
# the type's own unless an event gives one).
ENEMIES = {
    0: 'surging flier, aimed shots now and then',
    1: 'invisible spawner: five surging fliers 45 frames apart, the fifth carries its item',
    7: 'weaving flier',
    8: 'homing drone that flies on straight once close',
    9: 'long straight flier',
    14: 'tumbling debris',
    15: 'sinking rocket that speeds off to the left',
    19: 'flier firing up and down every 26 frames',
    156: 'fast dart',
    157: 'carrier: stops, drops a drone that bursts into a 16-shot ring, leaves',
    159: 'carrier: stops, drops a homing drone with a trail, leaves',
    162: 'carrier: stops, drops a drone that dashes at the ship, leaves',
    164: 'spinning flier that keeps speeding up',
    168: 'diver from below: enters at 260 degrees, swings round firing once, leaves downward',
    169: 'gunner: 8-way rings with pauses',
    170: 'gunner: 3-way spreads with pauses',
    171: 'gunner: 5-way shots that start backwards',
    173: 'fades in, then rams the ship',
    180: 'flier that loops back near the left edge, aimed shots',
    181: 'flier with quick aimed shots',
    182: 'climbing zig-zag',
    183: 'armoured pod that launches at the ship',
    184: 'fast flier with aimed shots',
    185: 'big blob that splits, and splits again',
    188: 'big armoured blob', 189: 'armoured blob', 190: 'small armoured blob',
    193: 'bobbing turret',
    194: 'drone that costs 100 points when shot, aimed shots',
    195: 'invisible spawner of those drones, more and more often',
}

# ---------------------------------------------------------------- installations
# Map letter: (enemy type, 'floor' or 'ceiling', what it does). Floor ones
# stand on the tile two rows below their cell (L, a 32 px block, on the one
# right below); ceiling ones hang under the tile above their cell.
INSTALLATIONS = {
    'A': (150, 'floor', 'aimed turret'),
    'B': (151, 'floor', 'tough turret that bursts into a fan when hurt'),
    'C': (152, 'floor', 'random spray turret'),
    'D': (153, 'floor', 'aimed walker'),
    'E': (154, 'floor', 'bursting walker'),
    'F': (155, 'floor', 'spraying walker'),
    'G': (165, 'floor', 'long gun'),
    'H': (166, 'floor', 'walker firing ahead and up'),
    'I': (167, 'floor', 'walker firing straight up'),
    'J': (172, 'floor', 'spray gun in bursts'),
    'K': (183, 'floor', 'armoured pod that launches at the ship'),
    'L': (192, 'floor', 'indestructible block'),
    'M': (196, 'ceiling', 'aimed turret'),
    'N': (197, 'ceiling', 'tough turret that bursts into a fan when hurt'),
    'O': (198, 'ceiling', 'random spray turret'),
    'P': (199, 'ceiling', 'aimed walker'),
    'Q': (200, 'ceiling', 'bursting walker'),
    'R': (201, 'ceiling', 'spraying walker'),
    'S': (202, 'ceiling', 'long gun'),
    'T': (203, 'ceiling', 'walker firing ahead and down'),
    'U': (204, 'ceiling', 'walker firing straight down'),
    'V': (205, 'ceiling', 'spray gun in bursts'),
}
WALKERS = set('DEFHIPQRTU')   # they walk: solid under (or over) all three columns
BODY_COLS = 3                 # columns an installation's body may reach into

# ---------------------------------------------------------------- materials
GROUND, METAL, ROCK = 'ground', 'metal', 'rock'
_MAT_CODE = {GROUND: 'g', METAL: 'm', ROCK: 'r'}

# The letters the map writes for each part of the terrain, per material code
# (the tile sheets of every world draw them; tools/assetgen/art_map.cpp).
# Where a part has several letters they are variants of one look, picked so
# that neighbours differ; every letter of a material joins every other one.
#   ground  a  top-left corner    b c   top surface   d  top-right corner
#           e  left face          f g h fill          i  right face
#           j  bottom-left corner k l   underside     m  bottom-right corner
#   metal   n  top-left corner    o     top           p  top-right corner
#           q  left face          r s t fill          u  right face
#           v  underside, also the bottom corners
#   rock    y  rough top (also one-row ledges)   w x  fill   z  jagged underside
# Rock has no faces or corners: its masses are rough all round. Inside
# corners of ground and metal take the fill.
TILE_LETTERS = {
    'g': {'top_left': 'a', 'top': 'bc', 'top_right': 'd', 'left': 'e', 'fill': 'fgh', 'right': 'i',
          'bottom_left': 'j', 'under': 'kl', 'bottom_right': 'm'},
    'm': {'top_left': 'n', 'top': 'o', 'top_right': 'p', 'left': 'q', 'fill': 'rst', 'right': 'u',
          'bottom_left': 'v', 'under': 'v', 'bottom_right': 'v'},
    'r': {'top': 'y', 'fill': 'wx', 'under': 'z'},
}

COMMANDS = set('!+-12346789%*5')
DIRECTIONS = {'6': 0, '3': 1, '2': 2, '1': 3, '4': 4, '7': 5, '8': 6, '9': 7}


def ramp(c0, c1, h0, h1):
    """A sloping stretch of a profile: one point per column from c0 to c1
    (inclusive), heights going evenly from h0 to h1. Use inside floor() or
    ceiling() lists: `[(0, 2), *ramp(40, 46, 2, 5), (60, 3)]`."""
    if c1 <= c0:
        return [(c0, h1)]
    return [(c, round(h0 + (h1 - h0) * (c - c0) / (c1 - c0))) for c in range(c0, c1 + 1)]


class Wobble:
    """A small fixed pseudo-random sequence for laying terrain (ragged edges,
    scattered rocks): a stage comes out the same on every run. wobble(n) is
    0..n-1."""

    def __init__(self, seed):
        self.v = seed

    def __call__(self, n):
        self.v = (self.v * 1103515245 + 12345) % 2147483648
        return (self.v >> 16) % n


def step_profile(points, default, end):
    """A function of the column from (column, value) points: each value held
    up to the next point's column (the last one up to `end`), `default`
    elsewhere."""
    points = sorted(points)
    out = {}
    for k, (c, v) in enumerate(points):
        stop = points[k + 1][0] if k + 1 < len(points) else end
        for x in range(c, stop):
            out[x] = v
    return lambda c: out.get(c, default)


def open_rows(blocked, way=None):
    """(first, end) of a run of open rows in a column of blocked flags: the
    top run (way 'upper'), the bottom one ('lower') or the tallest; None if
    every row is blocked."""
    runs, r = [], 0
    while r < len(blocked):
        if blocked[r]:
            r += 1
            continue
        r0 = r
        while r < len(blocked) and not blocked[r]:
            r += 1
        runs.append((r0, r))
    if not runs:
        return None
    if way == 'upper':
        return runs[0]
    if way == 'lower':
        return runs[-1]
    return max(runs, key=lambda run: run[1] - run[0])


def _num(v):
    return str(int(v)) if float(v).is_integer() else str(v)


class StageError(Exception):
    pass


class Stage:
    """One stage: its map grid (materials, installations, commands) and its
    events. Terrain calls change the grid at once, in call order."""

    def __init__(self, number, about, width, bands=1, theme=None):
        if not 0 <= number <= 27:
            raise StageError('stage number %d is not 0..27' % number)
        if not 24 <= width <= LINE_MAX:
            raise StageError('width %d is not 24..%d' % (width, LINE_MAX))
        if not 1 <= bands <= 6:
            raise StageError('bands %d is not 1..6' % bands)
        self.number = number
        self.about = about.strip('\n')
        self.width = width
        self.bands = bands
        self.tile_set = tile_set_for_stage(number)
        self.boss_number = number + 1
        # The map scan reads one row below the view: a blank row below the
        # last band (six bands fill the grid, and the game reads past it as
        # blank).
        self.rows = min(BAND_ROWS * bands + 1, MAP_ROWS)
        self.mat = [[None] * width for _ in range(self.rows)]
        self.marks = {}          # (row, col) -> installation or command character
        self.see_through = set()  # (first row of the lower band, col): shafts cross here
        self.floors = [dict() for _ in range(bands)]
        self.ceilings = [dict() for _ in range(bands)]
        self.events = []
        track = STAGE_THEME[self.tile_set] if theme is None else theme
        self.event(0, 0, 0, 0, 0, code=MUSIC + track, note='stage theme')

    # ------------------------------------------------------------ helpers
    def _band_rows(self, band):
        if not 0 <= band < self.bands:
            raise StageError('band %d is not 0..%d' % (band, self.bands - 1))
        return BAND_ROWS * band, BAND_ROWS * band + BAND_ROWS - 1

    def _fill(self, r0, r1, c0, c1, code):
        """Rows r0..r1 and columns c0..c1 (map rows, inclusive) become `code`
        (None: air); cells outside the bands are ignored."""
        for r in range(max(r0, 0), min(r1, BAND_ROWS * self.bands - 1) + 1):
            row = self.mat[r]
            for c in range(max(c0, 0), min(c1, self.width - 1) + 1):
                row[c] = code

    @staticmethod
    def _code(mat):
        if mat is None:
            return None
        if mat not in _MAT_CODE:
            raise StageError('material %r is not GROUND, METAL or ROCK' % (mat,))
        return _MAT_CODE[mat]

    def _profile(self, points):
        out = {}
        points = sorted(points, key=lambda p: p[0])
        for i, (c, h) in enumerate(points):
            nxt = points[i + 1][0] if i + 1 < len(points) else self.width
            if not 0 <= h <= BAND_ROWS:
                raise StageError('height %d at column %d is not 0..15' % (h, c))
            for x in range(c, nxt):
                out[x] = h
        return out

    def solid(self, row, col, band=0):
        """Is the cell at (row of the band, col) terrain?"""
        top, _ = self._band_rows(band)
        r = top + row
        return 0 <= r < self.rows and 0 <= col < self.width and self.mat[r][col] is not None

    def surface(self, col, band=0):
        """Top row of the floor at a column: the solid cells from the band's
        bottom up (15 when there is none)."""
        row = BAND_ROWS
        while row > 0 and self.solid(row - 1, col, band):
            row -= 1
        return row

    def underside(self, col, band=0):
        """First open row below the ceiling at a column: the solid cells from
        the band's top down (0 when there is none)."""
        row = 0
        while row < BAND_ROWS and self.solid(row, col, band):
            row += 1
        return row

    # ------------------------------------------------------------ terrain
    def spot(self, ch, near, band=0, reach=6, shallow=(0, 15), span=3):
        """The column nearest `near` (within `reach`) where installation ch
        has level ground under (or a level roof over) the `span` columns of
        its body; heights in `shallow` (no floor, a full band, a roof too thin
        to hang from) do not count."""
        level = self.surface if INSTALLATIONS[ch][1] == 'floor' else self.underside
        for d in sorted(range(-reach, reach + 1), key=abs):
            c = near + d
            if level(c, band) not in shallow and all(level(c + k, band) == level(c, band) for k in range(span)):
                return c
        raise StageError("no place for '%s' near column %d" % (ch, near))

    def floor(self, points, band=0, mat=GROUND):
        """The floor of a band as a profile: (col, height in rows) points, each
        height held up to the next point (use ramp() for slopes). Height 0 is
        no floor."""
        top, bottom = self._band_rows(band)
        prof = self._profile(points)
        self.floors[band].update(prof)
        code = self._code(mat)
        for c, h in prof.items():
            if h:
                self._fill(bottom - h + 1, bottom, c, c, code)

    def ceiling(self, points, band=0, mat=GROUND):
        """The ceiling of a band: (col, depth in rows) points, as floor()."""
        top, bottom = self._band_rows(band)
        prof = self._profile(points)
        self.ceilings[band].update(prof)
        code = self._code(mat)
        for c, h in prof.items():
            if h:
                self._fill(top, top + h - 1, c, c, code)

    def material(self, mat, c0, c1, band=0):
        """Every terrain cell of columns c0..c1-1 in the band becomes `mat`
        (call it before adding islands there)."""
        top, bottom = self._band_rows(band)
        code = self._code(mat)
        for r in range(top, bottom + 1):
            for c in range(max(c0, 0), min(c1, self.width)):
                if self.mat[r][c] is not None:
                    self.mat[r][c] = code

    def block(self, row, col, w, h, mat=ROCK, band=0):
        """A solid rectangle: rows row..row+h-1 of the band, columns col..col+w-1."""
        top, _ = self._band_rows(band)
        self._fill(top + row, top + row + h - 1, col, col + w - 1, self._code(mat))

    def island(self, row, col, w, h=1, mat=ROCK, band=0):
        """A floating island (rock by default)."""
        self.block(row, col, w, h, mat, band)

    def carve(self, row, col, w, h, band=0):
        """Opens a rectangle to air."""
        top, _ = self._band_rows(band)
        self._fill(top + row, top + row + h - 1, col, col + w - 1, None)

    def copy(self, c0, c1, to, band=0, to_band=None):
        """Copies the terrain of columns c0..c1-1 of a band to columns to..,
        of the same or another band (repeats, seamless joins)."""
        to_band = band if to_band is None else to_band
        s_top, _ = self._band_rows(band)
        d_top, _ = self._band_rows(to_band)
        block = [[self.mat[s_top + r][c] if 0 <= c < self.width else None for c in range(c0, c1)]
                 for r in range(BAND_ROWS)]
        for r in range(BAND_ROWS):
            for k, m in enumerate(block[r]):
                if 0 <= to + k < self.width:
                    self.mat[d_top + r][to + k] = m

    # ------------------------------------------------------------ marks
    def _mark(self, r, c, ch):
        if not (0 <= r < self.rows and 0 <= c < self.width):
            raise StageError("'%s' at row %d, column %d is outside the map" % (ch, r, c))
        if (r, c) in self.marks:
            raise StageError("'%s' and '%s' both at row %d, column %d" % (ch, self.marks[(r, c)], r, c))
        self.marks[(r, c)] = ch

    def place(self, ch, col, band=0, row=None):
        """An installation (map letter A..V, see INSTALLATIONS) at a column:
        floor ones stand on the floor, ceiling ones hang from the ceiling.
        Give `row` (in the band) to put it on an island or a ledge instead.
        It is checked when the files are written."""
        if ch not in INSTALLATIONS:
            raise StageError("'%s' is not an installation letter A..V" % ch)
        top, _ = self._band_rows(band)
        where = INSTALLATIONS[ch][1]
        if row is None:
            if where == 'floor':
                row = self.surface(col, band) - (1 if ch == 'L' else 2)
            else:
                row = self.underside(col, band)
        self._mark(top + row, col, ch)

    def _free_row(self, col, rows):
        for r in rows:
            if 0 <= r < self.rows and 0 <= col < self.width and self.mat[r][col] is None \
                    and (r, col) not in self.marks:
                return r
        return None

    def command(self, ch, col, row, band=0):
        """A raw map command at (row of the band, col); prefer the helpers below."""
        if ch not in COMMANDS:
            raise StageError("'%s' is not a map command" % ch)
        top, _ = self._band_rows(band)
        self._mark(top + row, col, ch)

    def _command_in_column(self, ch, col, band):
        # Row 0 of a lower band is read by the band above as its 16th row, so
        # commands there could fire early: use it only in band 0.
        top, bottom = self._band_rows(band)
        r = self._free_row(col, range(top if band == 0 else top + 1, bottom + 1))
        if r is None:
            raise StageError("no open cell for '%s' in column %d of band %d" % (ch, col, band))
        self._mark(r, col, ch)
        return r

    def stop(self, col, band=0):
        """Ends the scroll: `!` (target speed 0) and `5` (run down and stop) in
        column col. The view settles with its left edge near col-20: the boss
        arena."""
        self._command_in_column('!', col, band)
        self._command_in_column('5', col, band)

    def faster(self, col, band=0, times=1):
        """`+`: the target speed rises by 1 (per `+`) when col enters the view."""
        for _ in range(times):
            self._command_in_column('+', col, band)

    def slower(self, col, band=0, times=1):
        """`-`: the target speed falls by 1 (a target below 0 ends the scroll)."""
        for _ in range(times):
            self._command_in_column('-', col, band)

    def turn(self, direction, col, band=0, row=None, hidden=False):
        """A direction digit ('6' right, '2' down, '8' up, '4' left, diagonals
        as on a keypad) at column col: a rightward view turns when its left edge
        reaches col-21. `row`: the map row (not band row) for turns met by a
        vertical scroll, see shaft(). A command cell shows as open air once
        met; with hidden=True it may replace a terrain cell that is never in
        sight (the cell then stays a hole)."""
        if direction not in DIRECTIONS:
            raise StageError("'%s' is not a direction digit" % direction)
        if row is None:
            self._command_in_column(direction, col, band)
        else:
            if (row, col) in self.marks or not (0 <= row < self.rows) or \
                    (self.mat[row][col] is not None and not hidden):
                raise StageError("no open cell for '%s' at row %d, column %d" % (direction, row, col))
            self._mark(row, col, direction)

    def next_band(self, col, band=0, seamless=True):
        """`%` at column col of a band: when col enters the view, the view
        jumps to column 0 of the next band. With seamless, the 22 columns
        before the jump are copied to columns 0..21 of the next band so the
        jump cannot be seen; the next band's own terrain starts at column 22."""
        if band + 1 >= self.bands:
            raise StageError('band %d has no band below it' % band)
        if seamless:
            self.copy(col - 21, col + 1, 0, band, band + 1)
        top, bottom = self._band_rows(band)
        # The jump blanks the cell at the same window position in the new band
        # (column 21): both cells must be open.
        for r in range(top + 1 if band else top, bottom + 1):
            if self._free_row(col, [r]) is not None and self._free_row(21, [r + BAND_ROWS]) is not None:
                self._mark(r, col, '%')
                return
        raise StageError("no open row for '%%' at column %d of band %d" % (col, band))

    def loop(self, col, band=0, seamless=True):
        """`*` at column col: from the moment col enters the view, the view
        jumps back 10 columns every 10 columns, for as long as the scroll runs
        (end it with stop_scroll() at a frame). With seamless, columns
        col-21..col-1 are made a repeat of col-31..col-22. Installations in
        the looped columns come only on the first pass."""
        if seamless:
            for k in (0, 10):
                self.copy(col - 31, col - 21, col - 21 + k, band)
        top, bottom = self._band_rows(band)
        for r in range(top + 1 if band else top, bottom + 1):
            if self._free_row(col, [r]) is not None and self._free_row(col - 10, [r]) is not None:
                self._mark(r, col, '*')
                return
        raise StageError("no open row for '*' at column %d of band %d" % (col, band))

    def shaft(self, col, from_band, to_band, walls=(2, 2), mat=GROUND):
        """A vertical stretch: the rightward view turns when its left edge
        reaches `col`, scrolls down (or up) through the bands to `to_band` and
        turns right again there, in line with that band. The shaft is the 20
        columns col..col+19 seen on the way: walls of walls[0] and walls[1]
        columns with the open way between. In the band it leaves, the shaft
        opens the floor (going down; the ceiling going up) and the right wall
        closes the corridor; in the band it reaches, it opens the ceiling (the
        floor going up) and the left wall closes the way back. Shape both
        bands with floor()/ceiling() first; the corridor of the band reached
        goes on from col+20. An upward shaft cannot end in band 0."""
        if from_band == to_band:
            raise StageError('a shaft needs two different bands')
        down = to_band > from_band
        if not down and to_band == 0:
            raise StageError('an upward shaft cannot end in band 0 (the turn would come one row late)')
        left, right = walls
        code = self._code(mat)
        wall_l = (col - 1, col + left - 1)
        way = (col + left, col + SCREEN_COLS - right - 1)
        wall_r = (col + SCREEN_COLS - right, col + SCREEN_COLS)
        step = 1 if down else -1
        for band in range(from_band, to_band + step, step):
            top, bottom = self._band_rows(band)
            if band != from_band:
                self._fill(top, bottom, wall_l[0], wall_l[1], code)
            if band != to_band:
                self._fill(top, bottom, wall_r[0], wall_r[1], code)
            for c in range(way[0], way[1] + 1):
                # the end bands keep the side away from the shaft
                keep_top = self.ceilings[band].get(c, 0) if (band == from_band) == down else 0
                keep_bottom = self.floors[band].get(c, 0) if (band == to_band) == down else 0
                if band not in (from_band, to_band):
                    keep_top = keep_bottom = 0
                self._fill(top + keep_top, bottom - keep_bottom, c, c, None)
        for b in range(min(from_band, to_band) + 1, max(from_band, to_band) + 1):
            for c in range(wall_l[0], wall_r[1] + 2):
                self.see_through.add((BAND_ROWS * b, c))
        # The turn into the shaft fires as its column enters the window; the
        # view then gives back a step and rests a hair left of `col`, so the
        # turn out of it sits one column further in (still never seen). A
        # vertical view meets a row as it enters the window: going down the
        # row below the band reached, going up the row above it.
        self._command_in_column('2' if down else '8', col + VIEW_COLS - 1, from_band)
        t_top, _ = self._band_rows(to_band)
        self.turn('6', col + VIEW_COLS - 2, row=t_top + BAND_ROWS if down else t_top - 1, hidden=True)

    # ------------------------------------------------------------ events
    def event(self, frame, type, x, y, angle, item=NO_ITEM, speed=0, code=0, note=None):
        """One record of the events file: frame, enemy type, top-left x and y
        in screen pixels, heading in degrees (0 right, 90 down, 180 left), the
        item carried, speed in tenths of a pixel per frame and the event code
        (below 10000 the spawn parameter)."""
        if frame < 0:
            raise StageError('event frame %d is negative' % frame)
        self.events.append((frame, type, x, y, angle, item, speed, code, note))

    def spawn(self, frame, type, x=SCREEN_W, y=200, angle=180, item=NO_ITEM, speed=0, param=0, note=None):
        """One enemy (from the right edge, heading left, by default)."""
        if not 0 <= type < 206:
            raise StageError('enemy type %d is not 0..205' % type)
        if not 0 <= param < BOSS_WARNING:
            raise StageError('spawn parameter %d is not 0..9999' % param)
        if item not in range(-1, 7):
            raise StageError('item %r is not -1..6' % (item,))
        self.event(frame, type, x, y, angle, item, speed, param, note)

    @staticmethod
    def _items(items, n):
        """None: no items; a kind: the last one carries it; a list: one each."""
        if items is None:
            return [NO_ITEM] * n
        if isinstance(items, int):
            return [NO_ITEM] * (n - 1) + [items]
        items = list(items)
        return (items + [NO_ITEM] * n)[:n]

    def column(self, frame, type, ys, x=SCREEN_W, every=0, angle=180, items=None, speed=0, param=0):
        """Enemies at several heights: together (every=0) or one after the
        other `every` frames apart, in the order of ys."""
        for k, (y, it) in enumerate(zip(ys, self._items(items, len(ys)))):
            self.spawn(frame + every * k, type, x, y, angle, it, speed, param)

    def stream(self, frame, type, y, count, every, x=SCREEN_W, angle=180, items=None, speed=0, param=0):
        """A staggered stream: `count` enemies from one point, `every` frames apart."""
        self.column(frame, type, [y] * count, x, every, angle, items, speed, param)

    def vee(self, frame, type, y, count=5, spread=48, every=10, x=SCREEN_W, angle=180, items=None,
            speed=0, param=0):
        """A V: the leader at height y, then pairs above and below it, `spread`
        pixels further out and `every` frames later per pair. `items` go in
        spawn order (leader first)."""
        order = [(0, 0)]
        k = 1
        while len(order) < count:
            order.append((k, -k))
            if len(order) < count:
                order.append((k, k))
            k += 1
        its = self._items(items, count)
        for (step, side), it in zip(order, its):
            self.spawn(frame + every * step, type, x, y + spread * side, angle, it, speed, param)

    def from_above(self, frame, type, xs, every=0, y=-32, angle=90, items=None, speed=0, param=0):
        """Enemies entering from the top edge at the given x positions."""
        for k, (x, it) in enumerate(zip(xs, self._items(items, len(xs)))):
            self.spawn(frame + every * k, type, x, y, angle, it, speed, param)

    def from_below(self, frame, type, xs, every=0, y=SCREEN_H, angle=270, items=None, speed=0, param=0):
        """Enemies entering from the bottom edge at the given x positions."""
        self.from_above(frame, type, xs, every, y, angle, items, speed, param)

    def from_behind(self, frame, type, ys, every=0, x=-48, angle=0, items=None, speed=0, param=0):
        """Enemies entering from the left edge, behind the ship: give the
        player a warning (an earlier one of the kind, a sound) first."""
        self.column(frame, type, ys, x, every, angle, items, speed, param)

    def midboss(self, frame, type, x=SCREEN_W, y=188, angle=180, item=NO_ITEM, note=None):
        """A mid-boss (types 174..178) at the stage's middle peak."""
        if not 174 <= type <= 178:
            raise StageError('mid-boss type %d is not 174..178' % type)
        self.spawn(frame, type, x, y, angle, item,
                   note=note or 'mid-boss: ' + MIDBOSS_NAMES[type])

    def music(self, frame, track, note=None):
        """Plays a music track from this frame."""
        self.event(frame, 0, 0, 0, 0, code=MUSIC + track, note=note)

    def stop_scroll(self, frame, note=None):
        """Ends the scroll at once in this frame (for loops and set pieces)."""
        self.event(frame, 0, 0, 0, 0, code=STOP_SCROLL, note=note)

    def boss(self, frame, theme=None, note=None):
        """The boss warning for boss number stage + 1, with the boss theme in
        the same frame (the final bosses' theme in the last column); the boss
        comes 330 frames later."""
        if theme is None:
            theme = FINAL_BOSS_THEME if self.tile_set == 3 else BOSS_THEME
        self.music(frame, theme, note='boss theme')
        n = self.boss_number
        self.event(frame, 0, 0, 0, 0, code=BOSS_WARNING + n,
                   note=note or 'boss %d: %s' % (n, BOSS_NAMES[n]))

    # ------------------------------------------------------------ building
    def _air_for_tile(self, r, c, rr, cc):
        """Is (rr, cc) open air, as seen by the tile at (r, c)? Beyond the
        band's top or bottom the terrain goes on, except where a shaft crosses
        into the next band."""
        cc = min(max(cc, 0), self.width - 1)
        top = r - r % BAND_ROWS
        bottom = top + BAND_ROWS - 1
        if rr < top:
            if (top, cc) in self.see_through and rr >= 0:
                return self.mat[rr][cc] is None
            return False
        if rr > bottom:
            if (bottom + 1, cc) in self.see_through and rr < self.rows:
                return self.mat[rr][cc] is None
            return False
        return self.mat[rr][cc] is None

    def _shape(self, r, c):
        """The cell's material code and the part of the terrain it is: a
        corner, a surface, a face or the fill (see TILE_LETTERS)."""
        m = self.mat[r][c]
        if m is None:
            return None

        def air(rr, cc):
            return self._air_for_tile(r, c, rr, cc)

        n, s, w, e = air(r - 1, c), air(r + 1, c), air(r, c - 1), air(r, c + 1)
        if m == 'r':
            return m, 'top' if n else 'under' if s else 'fill'
        if n:
            return m, 'top_left' if w else 'top_right' if e else 'top'
        if s:
            return m, 'bottom_left' if w else 'bottom_right' if e else 'under'
        if w:
            return m, 'left'
        if e:
            return m, 'right'
        return m, 'fill'

    @staticmethod
    def _pick(options, r, c, left, left2, up):
        """One of a part's variants for the cell at (r, c): a fixed scatter
        that never puts the same variant beside or above itself (with two
        variants: never three alike in a row)."""
        if len(options) == 1:
            return options
        h = (r * 0x9E3779B1 + c * 0x85EBCA77 + 0x165667B1) & 0xffffffff
        h ^= h >> 15
        h = (h * 0x2C1B3C6D) & 0xffffffff
        h ^= h >> 12
        if len(options) == 2:
            k = h % 2
            if left == left2 == options[k]:
                k ^= 1
            return options[k]
        free = [o for o in options if o != left and o != up]
        return free[h % len(free)]

    def grid(self):
        """The map as a list of row strings: tiles, installations, commands."""
        last_blank = self.rows > BAND_ROWS * self.bands
        rows = []
        for r in range(self.rows):
            row = [' '] * self.width
            if not (last_blank and r == self.rows - 1):
                above = rows[r - 1] if r else None
                for c in range(self.width):
                    shape = self._shape(r, c)
                    if shape is None:
                        continue
                    row[c] = self._pick(TILE_LETTERS[shape[0]][shape[1]], r, c,
                                        row[c - 1] if c else ' ', row[c - 2] if c > 1 else ' ',
                                        above[c] if above else ' ')
            rows.append(row)
        for (r, c), ch in self.marks.items():
            rows[r][c] = ch
        return [''.join(row) for row in rows]

    def map_bytes(self):
        return b''.join(row.encode() + b'\r\n' for row in self.grid())

    def events_bytes(self):
        title = self.about.split('\n')
        lines = ['/ Stage %d: %s\n' % (self.number, title[0])]
        lines += ['/ %s\n' % t if t else '/\n' for t in title[1:]]
        lines.append('/ frame,type,x,y,angle,angle2,item,speed,code\n')
        for (frame, typ, x, y, angle, item, speed, code, note) in sorted(self.events, key=lambda e: e[0]):
            if note:
                lines.append('/ ' + note + '\n')
            lines.append(','.join(_num(v) for v in (frame, typ, x, y, angle, 0, item, speed, code)) + '\n')
        return ''.join(lines).replace('\n', '\r\n').encode()

    def write(self, outdir=DATA_MAP):
        """Writes N_map.dat and N_events.dat into outdir."""
        os.makedirs(outdir, exist_ok=True)
        with open(os.path.join(outdir, '%d_map.dat' % self.number), 'wb') as f:
            f.write(self.map_bytes())
        with open(os.path.join(outdir, '%d_events.dat' % self.number), 'wb') as f:
            f.write(self.events_bytes())

    # ------------------------------------------------------------ checking
    def check(self):
        """The stage's report: a Report with its numbers and problems."""
        return check_files(self.number, self.map_bytes(), self.events_bytes())

    def main(self, argv=None):
        """The script's command line: [OUTDIR] [--check]. Writes the files,
        prints problems (exit status 1 when there are any; the files are
        written all the same, to try them in the game)."""
        argv = sys.argv[1:] if argv is None else argv
        outdir = DATA_MAP
        want_report = False
        for a in argv:
            if a == '--check':
                want_report = True
            elif a.startswith('-'):
                sys.exit('usage: %s [OUTDIR] [--check]' % sys.argv[0])
            else:
                outdir = a
        self.write(outdir)
        report = self.check()
        if want_report:
            print(report.text())
        else:
            for p in report.problems:
                print('stage %d: %s' % (self.number, p), file=sys.stderr)
        if report.problems:
            sys.exit(1)


# ================================================================ the checks
# These read the files as the game reads them, so they can check any stage's
# files, made by the kit or not.

def read_map(data):
    """Map lines as the game splits them (CR LF)."""
    text = data.decode('latin-1')
    lines = text.split('\r\n')
    if lines and lines[-1] == '':
        lines.pop()
    return lines


def read_events(data):
    """The event records as the game parses them: a list of 9-tuples
    (frame, type, x, y, angle in degrees, angle2, item, speed in tenths, code)
    of complete records, and whether the file ends with an incomplete one."""
    fields, buf, i, n = [], [], 0, len(data)
    while i < n:
        b = data[i]
        i += 1
        if b == ord('/'):
            j = data.find(b'\n', i)
            i = n if j < 0 else j + 1
            buf = []
            continue
        if b in (ord(','), ord('\n')):
            fields.append(bytes(buf).decode('latin-1'))
            buf = []
            continue
        buf.append(b)
        if len(buf) == 64:
            fields.append(bytes(buf).decode('latin-1'))
            buf = []

    def number(text, real):
        t = text.lstrip(' \t\r\n\v\f')
        k = 0
        if k < len(t) and t[k] in '+-':
            k += 1
        while k < len(t) and (t[k].isdigit() or (real and t[k] in '.eE')):
            k += 1
        for end in range(k, 0, -1):
            try:
                return float(t[:end]) if real else int(t[:end])
            except ValueError:
                continue
        return 0

    records = []
    for k in range(0, len(fields) - 8, 9):
        f = fields[k:k + 9]
        records.append((number(f[0], False), number(f[1], False), number(f[2], True), number(f[3], True),
                        number(f[4], True), number(f[5], True), number(f[6], False), number(f[7], True),
                        number(f[8], False)))
    return records, len(fields) % 9 != 0


class Route:
    """The path of the view over the map, frame by frame, as the game's
    scroll and map scan move it (speed steps, direction digits, `%`, `*`,
    `!`, `5`, `+`, `-`, and the event that stops the scroll)."""

    def __init__(self, lines, stop_frames=(), max_frames=40000):
        self.lines = lines
        self.frames = []         # (row, col, fine_x, fine_y, direction eighths) per frame
        self.spawns = []         # (frame, letter, x, y) of installations as they come
        self.end_frame = None    # frame in which the scroll ended
        self.outside = None      # (frame, row, col): the window read beyond the map
        specials = {}
        for r, line in enumerate(lines):
            for c, ch in enumerate(line):
                if ch in COMMANDS or ch in INSTALLATIONS:
                    specials.setdefault(c, {})[r] = ch
        width = max((len(l) for l in lines), default=0)
        height = len(lines)
        col = row = 0
        fx = fy = 0.0
        speed = target = 1.0
        direction = 0.0
        eighths = 0
        active, stopping = True, False
        step_x = step_y = 0.0
        stop_frames = set(stop_frames)

        def cell(r, c):
            return specials.get(c, {}).get(r, ' ')

        def blank(r, c):
            d = specials.get(c)
            if d and r in d:
                del d[r]

        for frame in range(max_frames):
            if active:
                if speed != target:
                    speed += SPEED_STEP if target > speed else -SPEED_STEP
                step_x = math.cos(direction) * speed
                step_y = math.sin(direction) * speed
                fx += step_x
                fy += step_y
                while fx > TILE:
                    col += 1
                    fx -= TILE
                while fx < 0:
                    col -= 1
                    fx += TILE
                while fy > TILE:
                    row += 1
                    fy -= TILE
                while fy < 0:
                    row -= 1
                    fy += TILE
                if stopping:
                    speed -= SPEED_STEP
                if speed < 0:
                    active = False
                    speed = 0
                    self.end_frame = frame
            if frame in stop_frames:
                target, stopping, speed = 0, True, 0
                fx -= step_x
                fy -= step_y
            # The window must stay on the written map: past a line's end the
            # grid holds whatever the previous stage left there (rows past the
            # grid's 90 read as blank).
            if self.outside is None and (col < 0 or row < 0 or col + VIEW_COLS > width
                                         or (height < MAP_ROWS and row + VIEW_ROWS > height)):
                self.outside = (frame, row, col)
            # the map scan: only when a command or installation is in the window
            if any(specials.get(c) and any(row <= r < row + VIEW_ROWS for r in specials[c])
                   for c in range(col, col + VIEW_COLS)):
                for i in range(VIEW_COLS):
                    for j in range(VIEW_ROWS):
                        ch = cell(row + j, col + i)
                        if ch == ' ':
                            continue
                        if ch in INSTALLATIONS:
                            self.spawns.append((frame, ch, TILE * i - fx, TILE * j - fy))
                        elif ch == '!':
                            target = 0
                        elif ch == '+':
                            target += 1
                        elif ch == '-':
                            target -= 1
                        elif ch in DIRECTIONS:
                            eighths = DIRECTIONS[ch]
                            direction = eighths * PI / 4
                            fx -= step_x
                            fy -= step_y
                        elif ch == '5':
                            stopping = True
                            fx -= step_x
                            fy -= step_y
                        elif ch == '%':
                            row += BAND_ROWS
                            col = 0
                        elif ch == '*':
                            col -= 10
                        blank(row + j, col + i)
            self.frames.append((row, col, fx, fy, eighths))
            if not active:
                break

    def legs(self):
        """Stretches of one direction without a jump (`%`, `*`): (eighths,
        first frame, last frame)."""
        out = []
        for f, (row, col, _, _, d) in enumerate(self.frames):
            if out and out[-1][0] == d and abs(row - self.frames[f - 1][0]) <= 2 \
                    and abs(col - self.frames[f - 1][1]) <= 2:
                out[-1][2] = f
            else:
                out.append([d, f, f])
        return [tuple(l) for l in out]

    def view(self, frame):
        """(top row, left column) of the cells mostly in view in a frame."""
        row, col, fx, fy, _ = self.frames[frame]
        return row + (1 if fy >= TILE / 2 else 0), col + (1 if fx >= TILE / 2 else 0)

    def at(self, col, band=0):
        """The first frame in which the view's left edge reaches map column
        col (of a band, or below it); the last frame if it never does."""
        for f in range(len(self.frames)):
            row, c = self.view(f)
            if c >= col and (band == 0 or row >= BAND_ROWS * band):
                return f
        return len(self.frames) - 1

    def first_at(self, col):
        """The first frame in which the view's left edge stands at map
        column col, or at the next column it stands at (col is held to the
        columns the view reaches)."""
        if not hasattr(self, '_first_at'):
            self._first_at = {}
            for f in range(len(self.frames)):
                self._first_at.setdefault(self.view(f)[1], f)
        first = self._first_at
        col = max(0, min(col, max(first)))
        while col not in first:
            col += 1
        return first[col]


def _is_tile(ch):
    return 'a' <= ch <= 'z'


def passage_gaps(lines, route):
    """The open room the ship has where it must pass: in a sideways stretch
    every column that comes in at one edge of the screen and leaves at the
    other while the view travels (from column 0 on in the first stretch, as
    the ship flies in from the left) gets the longest open run of rows in
    view; in a vertical stretch every row likewise gets the longest open run
    of columns. Where the scroll ends, every column (or row) of the final
    view is measured: the boss arena. Returns (gap, 'column' or 'row',
    index, frame) tuples."""
    def at(r, c):
        if 0 <= r < len(lines) and 0 <= c < len(lines[r]):
            return lines[r][c]
        return ' '

    def col_gap(c, top):
        best = run = 0
        for r in range(top, top + BAND_ROWS):
            run = 0 if _is_tile(at(r, c)) else run + 1
            best = max(best, run)
        return best

    def row_gap(r, left):
        best = run = 0
        for c in range(left, left + SCREEN_COLS):
            run = 0 if _is_tile(at(r, c)) else run + 1
            best = max(best, run)
        return best

    out = []
    legs = route.legs()
    for k, (d, f0, f1) in enumerate(legs):
        dx = round(math.cos(d * PI / 4))
        dy = round(math.sin(d * PI / 4))
        top0, left0 = route.view(f0)
        top1, left1 = route.view(f1)
        # the cells crossed: in at the leading edge after the start, out at
        # the trailing edge before the end
        if dx > 0:
            cols = range(left0 if k == 0 else left0 + SCREEN_COLS, left1)
        elif dx < 0:
            cols = range(left1 + SCREEN_COLS, left0)
        else:
            cols = range(0)
        if dy > 0:
            rows = range(top0 + BAND_ROWS, top1)
        elif dy < 0:
            rows = range(top1 + BAND_ROWS, top0)
        else:
            rows = range(0)
        done_c, done_r = set(), set()
        for f in range(f0, f1 + 1):
            top, left = route.view(f)
            edge_c = left if dx > 0 else left + SCREEN_COLS - 1
            edge_r = top if dy > 0 else top + BAND_ROWS - 1
            if dx and edge_c in cols and edge_c not in done_c:
                done_c.add(edge_c)
                out.append((col_gap(edge_c, top), 'column', edge_c, f))
            if dy and edge_r in rows and edge_r not in done_r:
                done_r.add(edge_r)
                out.append((row_gap(edge_r, left), 'row', edge_r, f))
        if k == len(legs) - 1:
            top, left = route.view(f1)
            if dx or not dy:
                out += [(col_gap(c, top), 'column', c, f1) for c in range(left, left + SCREEN_COLS)]
            else:
                out += [(row_gap(r, left), 'row', r, f1) for r in range(top, top + BAND_ROWS)]
    return out


def installation_problems(lines):
    """Installations that do not stand on the floor or hang from a ceiling."""
    def at(r, c):
        if 0 <= r < len(lines) and 0 <= c < len(lines[r]):
            return lines[r][c]
        return ' '

    out = []
    for r, line in enumerate(lines):
        for c, ch in enumerate(line):
            if ch not in INSTALLATIONS:
                continue
            span = 3 if ch in WALKERS else 1
            where = INSTALLATIONS[ch][1]
            for k in range(span):
                if where == 'floor':
                    below = 1 if ch == 'L' else 2
                    if not _is_tile(at(r + below, c + k)) or (below == 2 and _is_tile(at(r + 1, c + k))):
                        out.append("'%s' at row %d, column %d does not stand on the floor" % (ch, r, c))
                        break
                else:
                    if not _is_tile(at(r - 1, c + k)):
                        out.append("'%s' at row %d, column %d does not hang from a ceiling" % (ch, r, c))
                        break
            else:
                # the body (two rows, three columns) is open
                rows = (r,) if ch == 'L' else (r, r + 1)
                if any(_is_tile(at(rr, c + k)) for rr in rows for k in range(BODY_COLS)):
                    out.append("'%s' at row %d, column %d is buried in terrain" % (ch, r, c))
    return out


class Report:
    def __init__(self):
        self.lines = []
        self.problems = []

    def text(self):
        out = list(self.lines)
        out.append('problems: ' + ('none' if not self.problems else str(len(self.problems))))
        out += ['  ' + p for p in self.problems]
        return '\n'.join(out)


def _clock(frames):
    s = frames // FPS
    return '%d:%02d' % (s // 60, s % 60)


def check_files(number, map_data, events_data):
    """The checks every stage must pass, on the bytes of its two files, and
    its numbers: length, narrowest gap, enemy and item counts."""
    rep = Report()
    P = rep.problems.append
    tile_set = tile_set_for_stage(number)
    boss = number + 1
    rep.lines.append('stage %d: %s (tile set %d), boss %d (%s)' % (
        number, WORLDS[tile_set], tile_set, boss, BOSS_NAMES.get(boss, '?')))

    # ---- the map file
    if not map_data.endswith(b'\r\n'):
        P('the map file does not end with CR LF')
    if b'\n' in map_data.replace(b'\r\n', b''):
        P('the map file has a line feed without CR')
    lines = read_map(map_data)
    width = len(lines[0]) if lines else 0
    if any(len(l) != width for l in lines):
        P('map lines differ in length (every line must be full width)')
    if width > LINE_MAX:
        P('map lines are %d long; the game reads at most %d' % (width, LINE_MAX))
    bands = len(lines) // BAND_ROWS
    if not (len(lines) == BAND_ROWS * bands + 1 or len(lines) == MAP_ROWS):
        P('the map has %d lines: 15 per band and one blank line below the last band' % len(lines))
    elif len(lines) < MAP_ROWS and any(_is_tile(ch) for ch in lines[-1]):
        P('the line below the last band holds terrain (it is never seen)')
    rep.lines.append('map: %d columns, %d band(s)' % (width, bands))

    # ---- the events file
    records, ragged = read_events(events_data)
    if ragged:
        P('the events file ends with an incomplete record')
    if len(records) >= EVENT_MAX:
        P('%d events: the game reads at most %d' % (len(records), EVENT_MAX))
    frames = [r[0] for r in records]
    if frames != sorted(frames):
        P('events are not in frame order')
    warnings = [r for r in records if BOSS_WARNING <= r[8] < 19000]
    warning = None
    if len(warnings) != 1:
        P('%d boss warnings; a stage has exactly one' % len(warnings))
    if warnings:
        warning = warnings[0][0]
        if warnings[0][8] != BOSS_WARNING + boss:
            P('the boss warning names boss %d; stage %d ends with boss %d' % (warnings[0][8] - BOSS_WARNING,
                                                                             number, boss))
    theme = MUSIC + STAGE_THEME[tile_set]
    if not any(r[0] == 0 and r[8] == theme for r in records):
        P('no stage theme (code %d) at frame 0' % theme)
    boss_themes = {MUSIC + BOSS_THEME} | ({MUSIC + FINAL_BOSS_THEME} if number >= 21 else set())
    if warning is not None and not any(r[0] == warning and r[8] in boss_themes for r in records):
        P('no boss theme (code %d) in the warning frame %d' % (MUSIC + BOSS_THEME, warning))
    spawns = [r for r in records if r[8] < BOSS_WARNING]
    for r in spawns:
        if not 0 <= r[1] < 206:
            P('frame %d: enemy type %d is not 0..205' % (r[0], r[1]))
        if not -1 <= r[6] <= 6:
            P('frame %d: item %d is not -1..6' % (r[0], r[6]))
    for r in records:
        if r[8] >= 19000 and not (r[8] < 20000 or r[8] == STOP_SCROLL):
            P('frame %d: event code %d does nothing' % (r[0], r[8]))

    # ---- the route
    stops = [r[0] for r in records if r[8] == STOP_SCROLL]
    route = Route(lines, stops)
    legs = route.legs()
    names = {0: 'right', 1: 'down-right', 2: 'down', 3: 'down-left', 4: 'left', 5: 'up-left', 6: 'up',
             7: 'up-right'}
    desc = []
    for d, f0, f1 in legs:
        t0, l0 = route.view(f0)
        t1, l1 = route.view(f1)
        desc.append('%s from row %d col %d (frame %d) to row %d col %d (frame %d)' % (
            names[d], t0, l0, f0, t1, l1, f1))
    rep.lines.append('route: ' + ('; '.join(desc) if desc else 'none'))
    if route.outside:
        f, r, c = route.outside
        P('frame %d: the map scan reads beyond the map (view at row %d, column %d)' % (f, r, c))
    end = route.end_frame
    last_top, last_left = route.view(len(route.frames) - 1)
    cols = sum(abs(route.view(f1)[1] - route.view(f0)[1]) for _, f0, f1 in legs)
    rows = sum(abs(route.view(f1)[0] - route.view(f0)[0]) for _, f0, f1 in legs)
    if end is None:
        P('the scroll never ends (no `!`/`5` or stop event on the route)')
        rep.lines.append('scroll: never ends (%d frames simulated)' % len(route.frames))
    else:
        rep.lines.append('scroll: %d columns and %d rows, ends in frame %d (%s) with the view at row %d, '
                         'column %d' % (cols, rows, end, _clock(end), last_top, last_left))
        if warning is not None and end > warning + 330:
            P('the scroll ends in frame %d, after the boss arrives (frame %d)' % (end, warning + 330))
    if warning is not None:
        rep.lines.append('boss warning: frame %d (%s)' % (warning, _clock(warning)))
    gaps = passage_gaps(lines, route)
    if gaps:
        g = min(gaps)
        rep.lines.append('narrowest gap along the route: %d rows (%s %d, frame %d)' % g if g[1] == 'column'
                         else 'narrowest gap along the route: %d columns (%s %d, frame %d)' % g)
        for gap, kind, index, frame in gaps:
            if gap < 4:
                P('frame %d: the passage at %s %d is %d cells wide (at least 4)' % (frame, kind, index, gap))

    # ---- installations
    for p in installation_problems(lines):
        P(p)
    placed = sum(1 for l in lines for ch in l if ch in INSTALLATIONS)
    for frame, ch, x, y in route.spawns:
        if 0 < x < SCREEN_W - 2 * TILE and 0 < y < SCREEN_H - 2 * TILE:
            P("frame %d: '%s' appears inside the screen at (%d, %d)" % (frame, ch, x, y))
    rep.lines.append('installations: %d in the map, %d come on the route' % (placed, len(route.spawns)))

    # ---- enemies and items
    before = [r for r in spawns if warning is None or r[0] < warning]
    mids = [r for r in spawns if 174 <= r[1] <= 178]
    kinds = {}
    for r in spawns:
        if r[6] >= 0:
            kinds[r[6]] = kinds.get(r[6], 0) + 1
    types = {}
    for r in spawns:
        types[r[1]] = types.get(r[1], 0) + 1
    rep.lines.append('events: %d records, %d spawns (%d before the warning), %d mid-boss(es)%s'
                     % (len(records), len(spawns), len(before), len(mids),
                        ' at frame ' + ', '.join(str(r[0]) for r in mids) if mids else ''))
    rep.lines.append('enemy types: ' + ', '.join('%d x%d' % kv for kv in sorted(types.items())))
    rep.lines.append('items: ' + (', '.join('%s %d' % (ITEM_NAMES[k], n) for k, n in sorted(kinds.items()))
                                  or 'none'))
    return rep


def check_stage_files(number, mapdir=DATA_MAP):
    """check_files() on the files of a stage in a folder."""
    with open(os.path.join(mapdir, '%d_map.dat' % number), 'rb') as f:
        m = f.read()
    with open(os.path.join(mapdir, '%d_events.dat' % number), 'rb') as f:
        e = f.read()
    return check_files(number, m, e)


# ---------------------------------------------------------------- waves fitted to the terrain
# The enemies that fly a set path: their hit boxes (x, y, w, h inside the
# picture), picture sizes and speeds (pixels a frame; the rest take their
# event's speed / 10).
FLIGHT_HITBOX = {
    0: (7, 7, 18, 18), 7: (13, 3, 18, 18), 9: (28, 2, 11, 11), 14: (5, 3, 12, 6),
    15: (1, 1, 46, 8), 19: (45, 11, 71, 34), 156: (12, 2, 26, 26), 157: (6, 9, 31, 20),
    159: (6, 9, 31, 20), 162: (6, 9, 31, 20), 164: (9, 9, 31, 31), 169: (16, 14, 25, 44),
    170: (16, 14, 25, 44), 171: (16, 14, 25, 44), 173: (19, 21, 20, 20), 180: (7, 8, 25, 28),
    181: (7, 6, 29, 25), 182: (10, 6, 40, 6), 184: (32, 6, 18, 18)}
FLIGHT_SIZE = {
    0: (32, 32), 7: (43, 24), 9: (67, 15), 14: (22, 12), 15: (48, 10), 19: (179, 55),
    156: (50, 30), 157: (46, 33), 159: (46, 33), 162: (46, 33), 164: (47, 47), 169: (58, 63),
    170: (58, 63), 171: (58, 63), 173: (58, 56), 180: (39, 39), 181: (50, 38), 182: (60, 17),
    184: (83, 31)}
FLIGHT_SPEED = {0: 4.6, 7: 4.4, 9: 2.6, 14: 3.0, 156: 4.6, 164: 3.0, 180: 3.95, 181: 2.2, 184: 6.8,
                19: 1.3}
FIT_FRAMES = (0, 12, -12, 24, -24, 36, -36, 48, -48)
FIT_SHIFTS = (0, 12, -12, 24, -24, 36, -36, 48, -48, 64, -64, 80, -80, 96, -96, 128, -128, 160, -160)


class Flights:
    """Waves laid through narrow terrain: every enemy that flies a set path
    is checked against the terrain as it scrolls by, and its start (frame,
    and height, or x for those heading steeply up or down) is moved to the
    nearest one whose path stays in the open while it is on screen. An enemy with no clear way at all is
    left out and listed in `misfits`.

    `size`, `hitbox` and `speed` are the tables above (a stage may extend
    them); `scrolling` gives the enemies carried by the map their drift in
    pixels a frame; `frames` and `shifts` are the fitter's search, in
    order; `upright` the types that keep their height search even when
    they head up or down."""

    def __init__(self, stage, route, size=FLIGHT_SIZE, hitbox=FLIGHT_HITBOX, speed=FLIGHT_SPEED,
                 scrolling=None, frames=FIT_FRAMES, shifts=FIT_SHIFTS, upright=(180, 15)):
        self.s = stage
        self.route = route
        self.grid = stage.grid()
        self.solid = [bytes(1 if 'a' <= ch <= 'z' else 0 for ch in line) for line in self.grid]
        self.view = [(row, col * TILE + fx, fy) for row, col, fx, fy, _ in route.frames]
        self.size, self.hitbox, self.speed = size, hitbox, speed
        self.scrolling = scrolling or {}
        self.frames, self.shifts, self.upright = frames, shifts, upright
        self.misfits = []

    def path(self, typ, x, y, angle, speed):
        """The top-left corner of an enemy frame by frame while it is on
        screen (rank 0)."""
        a = math.radians(angle)
        w, h = self.size[typ]
        v = 0.0 if typ == 15 else self.speed.get(typ, speed / 10)
        if typ == 180:
            a = PI
        state, fr, turn, dy, k = 0, 0, 0.0, 2.4, 0
        for t in range(400):
            if typ == 0:
                v -= 0.06
                if v < 0.143:
                    v = 3.6
            elif typ == 7:
                a += 0.05 if state == 0 else -0.05
                if fr > 24:
                    fr, state = 0, 1 - state
            elif typ == 180:
                if state == 0 and x < 140:
                    state, turn = 1, (-0.032 if y + h / 2 < 240 else 0.032)
                elif state == 1:
                    a += turn
                    if a > 2 * PI or a < 0:
                        a, state = 0.0, 2
            elif typ == 164:
                v = min(v + 0.008, 10)
            elif typ in (157, 159, 162):
                if state == 0:
                    v -= 0.05
                    if v <= 0.01:
                        state, fr = 1, 0
                elif state == 1:
                    if fr > 47:
                        state = 2
                else:
                    v = min(v + 0.035, 5)
            elif typ in (169, 170, 171):
                moving = (k == 0 and fr < 30) or (k > 0 and fr < 170)
                if not moving and fr >= (30 if k == 0 else 170) + 41:
                    fr, k = 0, k + 1
            elif typ == 173:
                v = 0
                if t > 64:
                    return
            if typ == 15:
                if dy > 0:
                    dy = max(0.0, dy - 0.07)
                    y += dy
                else:
                    v += 0.024
                    x -= v
            elif typ in (169, 170, 171):
                if (k == 0 and fr < 30) or (k > 0 and fr < 170):
                    x += v * math.cos(a)
                    y += v * math.sin(a)
            else:
                x += v * math.cos(a)
                y += v * math.sin(a)
            fr += 1
            if x < -w - 8 or x > SCREEN_W + 40 or y < -h - 8 or y > SCREEN_H + 8:
                return
            yield t, x, y

    def hits_terrain(self, frame, typ, x, y, angle, speed):
        """The first frame in which the enemy's hit box meets terrain, or None."""
        if typ in self.scrolling:
            return self.scrolling_hits(frame, typ, x, y, angle)
        ox, oy, bw, bh = self.hitbox[typ]
        xs = (ox + 2, ox + bw / 2, ox + bw - 2)
        ys = (oy + 2, oy + bh / 2, oy + bh - 2)
        for t, px, py in self.path(typ, x, y, angle, speed):
            f = frame + t
            if f >= len(self.view):
                return None
            row, vx, fy = self.view[f]
            for sy in ys:
                if 0 <= py + sy < SCREEN_H:
                    line = self.solid[row + int((fy + py + sy) // TILE)]
                    for sx in xs:
                        if 0 <= px + sx < SCREEN_W:
                            c = int((vx + px + sx) // TILE)
                            if c < len(line) and line[c]:
                                return f
        return None

    def scrolling_hits(self, frame, typ, x, y, angle):
        """The same for an enemy carried by the map: it only drifts over it
        (slowly), so its spot in the map is checked along 300 frames of drift."""
        ox, oy, bw, bh = self.hitbox[typ]
        route = self.route
        row, col, fx, fy, _ = route.frames[min(frame, len(route.frames) - 1)]
        mx, my = col * TILE + fx + x, row * TILE + fy + y
        a = math.radians(angle)
        for t in range(0, 300, 10):
            d = self.scrolling[typ] * t
            for sx in (ox + 2, ox + bw / 2, ox + bw - 2):
                for sy in (oy + 2, oy + bh / 2, oy + bh - 2):
                    r = int((my + d * math.sin(a) + sy) // TILE)
                    c = int((mx + d * math.cos(a) + sx) // TILE)
                    if 0 <= r < BAND_ROWS and 0 <= c < len(self.grid[r]) and 'a' <= self.grid[r][c] <= 'z':
                        return frame + t
        return None

    def fit(self, frame, typ, x, y, angle, speed=0):
        """(frame, x, y) moved to the nearest start whose path stays clear of
        terrain, or None."""
        if typ not in self.size:
            return frame, x, y
        across = abs(math.sin(math.radians(angle))) > 0.9 and typ not in self.upright
        for df in self.frames:
            for d in self.shifts:
                nx, ny = (x + d, y) if across else (x, y + d)
                if across and not 0 <= nx <= SCREEN_W - 40:
                    continue
                if not across and not -20 <= ny <= SCREEN_H - 20:
                    continue
                if frame + df >= 0 and self.hits_terrain(frame + df, typ, nx, ny, angle, speed) is None:
                    return frame + df, nx, ny
        self.misfits.append((frame, typ, x, y))
        return None

    def spawn(self, frame, typ, x=SCREEN_W, y=200, angle=180, item=NO_ITEM, speed=0):
        start = self.fit(frame, typ, x, y, angle, speed)
        if start:       # (an enemy with no clear way is left out)
            self.s.spawn(start[0], typ, start[1], start[2], angle, item, speed)

    items_of = staticmethod(Stage._items)

    def column(self, frame, typ, ys, x=SCREEN_W, every=0, angle=180, items=None, speed=0):
        for k, (y, it) in enumerate(zip(ys, self.items_of(items, len(ys)))):
            self.spawn(frame + every * k, typ, x, y, angle, it, speed)

    def stream(self, frame, typ, y, count, every, x=SCREEN_W, angle=180, items=None, speed=0):
        self.column(frame, typ, [y] * count, x, every, angle, items, speed)

    def from_behind(self, frame, typ, ys, every=0, items=None):
        x = -self.size[typ][0] + 1
        self.column(frame, typ, ys, x, every, 0, items)

    def from_above(self, frame, typ, xs, every=0, angle=90, items=None, speed=0):
        for k, (x, it) in enumerate(zip(xs, self.items_of(items, len(xs)))):
            self.spawn(frame + every * k, typ, x, -self.size[typ][1] + 1, angle, it, speed)

    def from_below(self, frame, typ, xs, every=0, angle=270, items=None, speed=0):
        for k, (x, it) in enumerate(zip(xs, self.items_of(items, len(xs)))):
            self.spawn(frame + every * k, typ, x, SCREEN_H - 1, angle, it, speed)

    def vee(self, frame, typ, y, count=5, spread=40, every=10, angle=180, items=None):
        order, k = [(0, 0)], 1
        while len(order) < count:
            order.append((k, -k))
            if len(order) < count:
                order.append((k, k))
            k += 1
        for (step, side), it in zip(order, self.items_of(items, count)):
            self.spawn(frame + every * step, typ, SCREEN_W, y + spread * side, angle, it)

    def spawner(self, frame, y, item=NO_ITEM, x=SCREEN_W, angle=180):
        """Five surging fliers in a line (the spawner itself stays put): the
        line is fitted as its first flier."""
        for df in (0, 20, -20, 40, -40):
            for d in (0, 16, -16, 32, -32, 48, -48, 64, -64):
                f, ny = frame + df, y + d
                if 0 <= ny <= SCREEN_H - 32 and all(self.hits_terrain(f + 45 * k, 0, x, ny, angle, 0) is None
                                                    for k in range(5)):
                    self.s.spawn(f, 1, x, ny, angle, item)
                    return
        self.misfits.append((frame, 1, x, y))

    def rammer(self, frame, x, y):
        """A rammer fading in where it can be seen, clear of the rocks."""
        start = self.fit(frame, 173, x, y, 180)
        if start:
            self.s.spawn(start[0], 173, start[1], start[2], 180)

    def runs(self, frame, x):
        """The open runs of rows (top, bottom in pixels) at screen x in a frame."""
        frames = self.route.frames
        row, col, fx, fy, _ = frames[min(frame, len(frames) - 1)]
        c = col + int((fx + x) // TILE)
        out, start = [], None
        for r in range(BAND_ROWS):
            line = self.grid[row + r]
            open_ = not ('a' <= line[c] <= 'z') if c < len(line) else True
            if open_ and start is None:
                start = r
            if not open_ and start is not None:
                out.append((start * TILE - fy, r * TILE - fy))
                start = None
        if start is not None:
            out.append((start * TILE - fy, BAND_ROWS * TILE - fy))
        return out

    def lane(self, frame, x=600, pick=0):
        """The middle of an open run at screen x: the widest (pick 0), or the
        upper (-1) or lower (+1) one where the way forks."""
        rs = [r for r in self.runs(frame, x) if r[1] - r[0] >= 96]
        if not rs:
            return 240
        if pick < 0:
            r = rs[0]
        elif pick > 0:
            r = rs[-1]
        else:
            r = max(rs, key=lambda r: r[1] - r[0])
        return int((max(r[0], 48) + r[1]) / 2)

    def report(self):
        """With STAGE_LINT set: the enemies left out, on stderr."""
        if os.environ.get('STAGE_LINT'):
            for m in self.misfits:
                print('no clear path: frame %d type %d at (%d, %d)' % m, file=sys.stderr)


class Sweep:
    """Waves swept along their first seconds of flight (each enemy as it
    behaves, the map's scroll apart) and checked against the terrain: a
    coarser check than Flights, for stages that move whole formations.

    `size` and `speed` are the stage's tables (types missing from `size`
    are not checked); `scrolls` the types carried by the map, checked
    where they start."""

    def __init__(self, stage, route, size, speed, scrolls=()):
        self.route = route
        self.solid = [[m is not None for m in row] for row in stage.mat]
        self.width = stage.width
        self.size, self.speed, self.scrolls = size, speed, set(scrolls)

    def path(self, type, x, y, angle, speed, frames=200):
        """The top-left corner frame by frame in screen pixels, the enemy's
        own motion only (weavers turn every 25 frames, carriers stand while
        they wait, rockets fly straight)."""
        return first_flight(type, x, y, angle, speed, self.speed, frames, weave=25, waits=True, rockets=False)

    def touches(self, frame, type, x, y, angle, speed):
        """How often the enemy's box meets the terrain in its first seconds
        (a spawner: along each of its five fliers' flights)."""
        if type == 1:
            return sum(self.touches(frame + 45 * k, 0, x, y, angle, speed) for k in range(5))
        if type not in self.size:
            return 0
        w, h = self.size[type]
        n = 0
        frames, solid = self.route.frames, self.solid
        last = len(frames) - 1
        for t, px, py in self.path(type, x, y, angle, speed, 420 if type == 182 else 200):
            if t % 3:
                continue
            if px < -w or px > SCREEN_W or py < -h or py > SCREEN_H:
                if t > 40:
                    break
                continue
            row, col, fx, fy, _ = frames[min(frame if type in self.scrolls else frame + t, last)]
            vx, vy = TILE * col + fx, TILE * row + fy
            for i in range(3):
                for j in range(3):
                    qx, qy = px + w * i / 2, py + h * j / 2
                    r, c = int((vy + qy) // TILE), int((vx + qx) // TILE)
                    if 0 <= qx < SCREEN_W and 0 <= qy < SCREEN_H and 0 <= r < len(solid) \
                            and 0 <= c < self.width and solid[r][c]:
                        n += 1
        return n



def first_flight(type, x, y, angle, speed, pace, frames=180, weave=26, waits=False, rockets=True):
    """(t, x, y) of an enemy's top-left corner frame by frame for its first
    frames, by its own motion as its behaviour moves it (the map's scroll not
    included): a quick model of the game's enemies for laying waves. `pace`
    gives the types' own speeds (the others take speed / 10); weavers turn
    every `weave` frames; with `waits`, carriers stand still while they
    wait; with `rockets`, rockets drop before they fire off."""
    a = math.radians(angle)
    v = pace.get(type, speed / 10)
    if type == 168:
        a = math.radians(260)
    state, n, turn, dy = 0, 0, 0.0, 2.4
    for t in range(frames):
        yield t, x, y
        if type in (0, 1):
            v -= 0.06
            if v < 0.143:
                v = 3.6
        elif type == 7:
            a += 0.05 if (t // weave) % 2 == 0 else -0.05
        elif type == 168:
            if state == 0:
                v -= 0.12
                if v < 3.6:
                    state = 1
            elif state == 1:
                a -= 0.042
                if a < 1.75:
                    state = 2
            else:
                v += 0.12
        elif type == 180:
            if state == 0 and x < 140:
                state, turn = 1, (-0.032 if y + 19 < 240 else 0.032)
            elif state == 1:
                a += turn
                if a > 2 * math.pi or a < 0:
                    a, state = 0, 2
        elif type in (157, 159, 162):
            if state == 0:
                v -= 0.05
                if v <= 0.01:
                    state, n = 1, 0
            elif state == 1:
                n += 1
                if n > 47:
                    state = 2
                if waits:
                    continue
            else:
                v = min(v + 0.035, 5)
        elif type in (169, 170, 171):
            n += 1
            if state == 0 and n >= 30:
                state, n = 1, 0
            elif state == 1:
                if n >= 41:
                    state, n = 0, -140
                continue
        elif type == 182:
            n += 1
            limit = 60 if state % 2 == 0 else 130
            x, y = x + (0, -3.3, 0, 3.3)[state], y - (1.1, 0, 1.1, 0)[state]
            if n > limit:
                state, n = (state + 1) % 4, 0
            continue
        elif type == 15 and rockets:
            if dy > 0:
                dy = max(dy - 0.07, 0)
                y += dy
            else:
                v += 0.024
                x -= v
            continue
        elif type == 164:
            v = min(v + 0.008, 10)
        elif type in (173, 183):
            continue
        x += math.cos(a) * v
        y += math.sin(a) * v



def lay_wave(stage, kind, f, k, item, wave, clear, fallback, swaps):
    """Lays the wave `kind` (wave(kind, f, k, item) adds its events) and has
    clear(first event, kind) check it; where that raises StageError the
    wave is taken back and fallback[kind] laid instead (noted in swaps as
    (frame, kind, the kind instead)). A kind without a fallback lets the
    error through; a fallback of None leaves the wave out."""
    while True:
        first = len(stage.events)
        wave(kind, f, k, item)
        try:
            clear(first, kind)
            return
        except StageError:
            del stage.events[first:]
            if kind not in fallback:
                raise
            swaps.append((f, kind, fallback[kind]))
            kind = fallback[kind]
            if kind is None:
                return


class Formations:
    """Formations of a one-band stage flown along their first seconds (each
    type as it behaves, the map's scroll apart), checked against the
    terrain and moved to where they meet the least of it.

    `size` and `speed` are the stage's tables (types missing from `size`
    are not checked); `scrolls` the types carried by the map, `long` those
    followed for 420 frames rather than 180. With `follow_map`, a carried
    enemy counts as on screen where the map has taken it; with `whole_box`,
    the points of its box off the screen count too. `room` is the span
    (top, bottom) a formation from the side may be moved within."""

    def __init__(self, stage, route, size, speed, scrolls=(), long=(), follow_map=False,
                 whole_box=False, room=(40, 440)):
        self.s = stage
        self.route = route
        self.solid = [[m is not None for m in row] for row in stage.mat]
        self.size, self.speed = size, speed
        self.scrolls, self.long = set(scrolls), set(long)
        self.follow_map, self.whole_box, self.room = follow_map, whole_box, room

    def solid_px(self, px, py):
        r, c = int(py // TILE), int(px // TILE)
        return 0 <= r < BAND_ROWS and 0 <= c < self.s.width and self.solid[r][c]

    def view_px(self, frame):
        frames = self.route.frames
        row, col, fx, fy, _ = frames[min(frame, len(frames) - 1)]
        return TILE * col + fx, TILE * row + fy

    def flight(self, type, x, y, angle, speed, frames=180):
        """The enemy's top-left corner frame by frame, by its own motion (the
        map's scroll not included), as its behaviour moves it."""
        return list(first_flight(type, x, y, angle, speed, self.speed, frames))

    def hits(self, frame, type, x, y, angle, speed):
        """Points of the enemy's box on terrain while it is on screen in its
        first seconds (spawners: along each child's flight)."""
        if type not in self.size:
            return 0
        w, h = self.size[type]
        vx0, vy0 = self.view_px(frame)
        starts = [frame + 45 * k for k in range(5)] if type == 1 else [frame]
        carried = type in self.scrolls
        n = 0
        for f0 in starts:
            path = self.flight(0 if type == 1 else type, x, y, angle, speed, 420 if type in self.long else 180)
            for t, px, py in path[::4]:
                vx, vy = (vx0, vy0) if carried else self.view_px(f0 + t)
                sx = px - (self.view_px(f0 + t)[0] - vx0) if carried and self.follow_map else px
                if sx < -w or sx > SCREEN_W or py < -h or py > SCREEN_H:
                    if t > 30:
                        break
                    continue
                for i in range(3):
                    for j in range(3):
                        qx, qy = px + w * i / 2, py + h * j / 2
                        if (self.whole_box or (0 <= qx < SCREEN_W and 0 <= qy < SCREEN_H)) \
                                and self.solid_px(vx + qx, vy + qy):
                            n += 1
        return n

    def settle(self, first, reach=200, each=False):
        """Moves the formation spawned since event `first` up or down
        (sideways for those from above or below) to the nearest place where
        it meets the least terrain; with `each`, every member on its own.
        Returns the hits left."""
        events = self.s.events
        if each:
            left = 0
            for k in range(first, len(events)):
                rest = events[k + 1:]
                del events[k + 1:]
                left += self.settle(k, reach)
                events.extend(rest)
            return left
        group = events[first:]
        if not group:
            return 0
        vertical = all(e[3] < 0 or e[3] >= SCREEN_H - 8 for e in group)
        axis = 2 if vertical else 3
        lo = min(e[axis] for e in group)
        hi = max(e[axis] for e in group)
        room = (60, 620) if vertical else self.room
        best = None
        for d in sorted(range(-reach, reach + 1, 8), key=abs):
            if lo + d < room[0] or hi + d > room[1]:
                continue
            cost = sum(self.hits(e[0], e[1], *((e[2] + d, e[3]) if vertical else (e[2], e[3] + d)), e[4], e[6])
                       for e in group)
            if best is None or cost < best[0]:
                best = (cost, d)
            if cost == 0:
                break
        if best is None:
            return 1 << 20
        d = best[1]
        if d:
            events[first:] = [e[:axis] + (e[axis] + d,) + e[axis + 1:] for e in group]
        return best[0]


class Straights:
    """Formations flown in straight lines for their first 90 frames (weavers
    along their mean heading, divers and climbers the way they turn) and
    moved to where they meet the least terrain: the quick check for open
    skies with scattered terrain.

    `size` and `pace` are the stage's tables (types missing from `size` are
    not checked; an event's own speed wins over `pace`); `carried` the type
    that moves with the map; `step` the settling search's step in pixels."""

    def __init__(self, stage, route, size, pace, carried=164, step=16):
        self.s = stage
        self.route = route
        self.solid = [[m is not None for m in row] for row in stage.mat]
        self.size, self.pace, self.carried, self.step = size, pace, carried, step

    def terrain_at(self, frame, x, y):
        """Is there terrain under the screen point (x, y) in this frame?"""
        frames = self.route.frames
        row, col, fx, fy, _ = frames[min(frame, len(frames) - 1)]
        r = int((TILE * row + fy + y) // TILE)
        c = int((TILE * col + fx + x) // TILE)
        return 0 <= r < len(self.solid) and 0 <= c < self.s.width and self.solid[r][c]

    def path_hits(self, frame, type, x, y, angle, speed):
        """Points of the enemy's box on terrain along its first 90 frames of
        straight flight."""
        if type not in self.size:
            return 0
        w, h = self.size[type]
        speed = speed / 10 if speed else self.pace.get(type, 0)
        if type == 7:
            angle += 36
        if type == 168:
            angle = 260
        if type == 182:
            angle = 270
        a = math.radians(angle)
        hits = 0
        for dt in range(0, 91, 10):
            px, py = x + math.cos(a) * speed * dt, y + math.sin(a) * speed * dt
            # the carried type moves with the map: its terrain stays where it was
            when = frame if type == self.carried else frame + dt
            for i in range(3):
                for j in range(3):
                    qx, qy = px + w * i / 2, py + h * j / 2
                    if 0 <= qx < SCREEN_W and 0 <= qy < SCREEN_H and self.terrain_at(when, qx, qy):
                        hits += 1
        return hits

    def settle(self, first, each=False):
        """Moves the formation spawned since event `first` to the nearest
        place (within 160 pixels) where it meets the least terrain; with
        `each`, every member on its own."""
        events = self.s.events
        if each:
            for k in range(first, len(events)):
                rest = events[k + 1:]
                del events[k + 1:]
                self.settle(k)
                events.extend(rest)
            return
        group = events[first:]
        if not group:
            return
        vertical = all(e[3] < 0 or e[3] >= SCREEN_H - 8 for e in group)
        axis = 2 if vertical else 3
        lo = min(e[axis] for e in group)
        hi = max(e[axis] for e in group)
        room = (100, 600) if vertical else (40, 420)
        best = None
        for d in sorted(range(-160, 161, self.step), key=abs):
            if lo + d < room[0] or hi + d > room[1]:
                continue
            cost = 0
            for e in group:
                x, y = (e[2] + d, e[3]) if vertical else (e[2], e[3] + d)
                cost += self.path_hits(e[0], e[1], x, y, e[4], e[6])
            if best is None or cost < best[0]:
                best = (cost, d)
            if cost == 0:
                break
        if best and best[1]:
            d = best[1]
            events[first:] = [e[:axis] + (e[axis] + d,) + e[axis + 1:] for e in group]
