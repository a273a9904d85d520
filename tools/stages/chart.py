#!/usr/bin/env python3
"""The pacing chart of a stage, from a trace of the game (--trace FILE).

    python3 tools/stages/chart.py trace.csv out.png [--title TEXT]

Charts the first stage played in the trace against its stage frames (the
frames of the events file): enemies on screen and enemy shots, the mid-boss
and the boss warning as vertical lines, stretches of more than 5 s with no
enemy on screen shaded. Prints a summary of the stretch before the warning:
its length, the median enemies on screen, the longest time without one and
the peak of enemy shots. Pure standard library: the PNG is written with zlib.
"""
import csv
import statistics
import struct
import sys
import zlib

FPS = 60
QUIET_SECONDS = 5        # a longer stretch with no enemy on screen is shaded
PLAY_STATE = 200

# ---------------------------------------------------------------- reading


def read_trace(path):
    """The rows of the first stage in the trace that were played (func_state
    200), as dicts of ints (boss_hp None when there is no boss)."""
    rows = []
    with open(path, newline='') as f:
        for rec in csv.DictReader(f):
            if int(rec['func_state']) != PLAY_STATE:
                continue
            row = {k: (int(v) if v not in ('', None) else None) for k, v in rec.items()}
            # The runner has counted this frame already: its events are those
            # of stage frame event_frame - 1, the frame numbers of the events file.
            row['event_frame'] -= 1
            # a stage frame smaller than the last one: the next stage began
            if rows and row['event_frame'] < rows[-1]['event_frame']:
                break
            rows.append(row)
    return rows


def runs(flags):
    """(start, end) index pairs of the runs of true values."""
    out, start = [], None
    for i, f in enumerate(flags):
        if f and start is None:
            start = i
        if not f and start is not None:
            out.append((start, i))
            start = None
    if start is not None:
        out.append((start, len(flags)))
    return out


def clock(frames):
    s = int(frames) // FPS
    return '%d:%02d' % (s // 60, s % 60)


def summarise(rows):
    """The numbers of a stage's pacing (before the boss warning)."""
    frames = [r['event_frame'] for r in rows]
    warn = next((r['event_frame'] for r in rows if r.get('boss_warning')), None)
    mid = next((r['event_frame'] for r in rows if r.get('midboss')), None)
    mid_end = None
    if mid is not None:
        mid_end = next((r['event_frame'] for r in rows if r['event_frame'] > mid and not r.get('midboss')), None)
    boss = next((r['event_frame'] for r in rows if r['boss_hp'] is not None), None)
    before = [r for r in rows if warn is None or r['event_frame'] < warn]
    enemies = [r['enemies_on_screen'] for r in before]
    quiet = [(before[a]['event_frame'], before[b - 1]['event_frame'] + 1)
             for a, b in runs([e == 0 for e in enemies])]
    long_quiet = [q for q in quiet if q[1] - q[0] > QUIET_SECONDS * FPS]
    peak = max(before, key=lambda r: r['enemy_shots']) if before else None
    fight = [r for r in rows if warn is not None and r['event_frame'] >= warn]
    return {
        'frames': frames,
        'warning': warn,
        'midboss': mid,
        'midboss_end': mid_end,
        'boss': boss,
        'end': frames[-1] + 1 if frames else 0,
        'median_enemies': statistics.median(enemies) if enemies else 0,
        'longest_quiet': max((b - a for a, b in quiet), default=0),
        'long_quiet': long_quiet,
        'peak_shots': peak['enemy_shots'] if peak else 0,
        'peak_shots_at': peak['event_frame'] if peak else None,
        'fight_peak_shots': max((r['enemy_shots'] for r in fight), default=0),
    }


def summary_text(s):
    lines = []
    if s['warning'] is not None:
        lines.append('length to the warning: %d frames (%s)' % (s['warning'], clock(s['warning'])))
    else:
        lines.append('no boss warning in the trace; %d stage frames charted (%s)' % (s['end'], clock(s['end'])))
    lines.append('median enemies on screen: %g' % s['median_enemies'])
    lines.append('longest stretch with no enemy: %.1f s' % (s['longest_quiet'] / FPS))
    if s['long_quiet']:
        lines.append('stretches over %d s with none: %s' % (QUIET_SECONDS, ', '.join(
            '%s-%s' % (clock(a), clock(b)) for a, b in s['long_quiet'])))
    if s['peak_shots_at'] is not None:
        lines.append('peak enemy shots: %d (frame %d, %s)' % (s['peak_shots'], s['peak_shots_at'],
                                                             clock(s['peak_shots_at'])))
    if s['midboss'] is not None:
        lines.append('mid-boss: frame %d (%s)%s' % (s['midboss'], clock(s['midboss']),
                                                    ', gone at %d (%s)' % (s['midboss_end'], clock(s['midboss_end']))
                                                    if s['midboss_end'] is not None else ''))
    if s['boss'] is not None:
        lines.append('boss fight: frame %d to %d (%s), peak shots %d' % (
            s['boss'], s['end'], clock(s['end'] - s['boss']), s['fight_peak_shots']))
    return '\n'.join(lines)


# ---------------------------------------------------------------- drawing

# 5 x 7 capitals, digits and a little punctuation; lower case prints as capitals.
FONT = {
    'A': '01110 10001 10001 11111 10001 10001 10001', 'B': '11110 10001 10001 11110 10001 10001 11110',
    'C': '01110 10001 10000 10000 10000 10001 01110', 'D': '11110 10001 10001 10001 10001 10001 11110',
    'E': '11111 10000 10000 11110 10000 10000 11111', 'F': '11111 10000 10000 11110 10000 10000 10000',
    'G': '01110 10001 10000 10111 10001 10001 01111', 'H': '10001 10001 10001 11111 10001 10001 10001',
    'I': '01110 00100 00100 00100 00100 00100 01110', 'J': '00111 00010 00010 00010 00010 10010 01100',
    'K': '10001 10010 10100 11000 10100 10010 10001', 'L': '10000 10000 10000 10000 10000 10000 11111',
    'M': '10001 11011 10101 10101 10001 10001 10001', 'N': '10001 11001 10101 10011 10001 10001 10001',
    'O': '01110 10001 10001 10001 10001 10001 01110', 'P': '11110 10001 10001 11110 10000 10000 10000',
    'Q': '01110 10001 10001 10001 10101 10010 01101', 'R': '11110 10001 10001 11110 10100 10010 10001',
    'S': '01111 10000 10000 01110 00001 00001 11110', 'T': '11111 00100 00100 00100 00100 00100 00100',
    'U': '10001 10001 10001 10001 10001 10001 01110', 'V': '10001 10001 10001 10001 10001 01010 00100',
    'W': '10001 10001 10001 10101 10101 10101 01010', 'X': '10001 10001 01010 00100 01010 10001 10001',
    'Y': '10001 10001 01010 00100 00100 00100 00100', 'Z': '11111 00001 00010 00100 01000 10000 11111',
    '0': '01110 10001 10011 10101 11001 10001 01110', '1': '00100 01100 00100 00100 00100 00100 01110',
    '2': '01110 10001 00001 00010 00100 01000 11111', '3': '11111 00010 00100 00010 00001 10001 01110',
    '4': '00010 00110 01010 10010 11111 00010 00010', '5': '11111 10000 11110 00001 00001 10001 01110',
    '6': '00110 01000 10000 11110 10001 10001 01110', '7': '11111 00001 00010 00100 01000 01000 01000',
    '8': '01110 10001 10001 01110 10001 10001 01110', '9': '01110 10001 10001 01111 00001 00010 01100',
    ' ': '00000 00000 00000 00000 00000 00000 00000', ':': '00000 01100 01100 00000 01100 01100 00000',
    '.': '00000 00000 00000 00000 00000 01100 01100', ',': '00000 00000 00000 00000 01100 00100 01000',
    '-': '00000 00000 00000 11111 00000 00000 00000', '+': '00000 00100 00100 11111 00100 00100 00000',
    '(': '00010 00100 01000 01000 01000 00100 00010', ')': '01000 00100 00010 00010 00010 00100 01000',
    '/': '00001 00010 00010 00100 01000 01000 10000', "'": '01100 00100 01000 00000 00000 00000 00000',
    '=': '00000 00000 11111 00000 11111 00000 00000', '%': '11001 11010 00010 00100 01000 01011 10011',
    '_': '00000 00000 00000 00000 00000 00000 11111', '?': '01110 10001 00001 00010 00100 00000 00100',
    '>': '01000 00100 00010 00001 00010 00100 01000', '<': '00010 00100 01000 10000 01000 00100 00010',
}


class Canvas:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = bytearray(bytes(colour) * (w * h))

    def rect(self, x0, y0, x1, y1, colour):
        """Fills [x0, x1) x [y0, y1)."""
        x0, x1 = max(0, int(x0)), min(self.w, int(x1))
        y0, y1 = max(0, int(y0)), min(self.h, int(y1))
        if x0 >= x1:
            return
        run = bytes(colour) * (x1 - x0)
        for y in range(y0, y1):
            i = 3 * (y * self.w + x0)
            self.px[i:i + len(run)] = run

    def dot(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = 3 * (int(y) * self.w + int(x))
            self.px[i:i + 3] = bytes(colour)

    def vline(self, x, y0, y1, colour, dash=0):
        for y in range(int(y0), int(y1)):
            if not dash or (y // dash) % 2 == 0:
                self.dot(x, y, colour)

    def hline(self, x0, x1, y, colour, dash=0):
        for x in range(int(x0), int(x1)):
            if not dash or (x // dash) % 2 == 0:
                self.dot(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        x0, y0, x1, y1 = int(x0), int(y0), int(x1), int(y1)
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def text(self, x, y, s, colour, scale=2):
        """Draws text with its top-left at (x, y); returns the width drawn."""
        for k, ch in enumerate(s.upper()):
            glyph = FONT.get(ch, FONT['?'])
            for j, bits in enumerate(glyph.split()):
                for i, b in enumerate(bits):
                    if b == '1':
                        self.rect(x + (6 * k + i) * scale, y + j * scale,
                                  x + (6 * k + i + 1) * scale, y + (j + 1) * scale, colour)
        return text_width(s, scale)

    def png(self):
        raw = b''.join(b'\0' + bytes(self.px[3 * y * self.w:3 * (y + 1) * self.w]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def text_width(s, scale=2):
    return 6 * scale * len(s) - scale


WHITE = (255, 255, 255)
INK = (40, 40, 48)
GRID = (228, 228, 232)
AXIS = (150, 150, 160)
QUIET = (255, 236, 190)
ENEMY_BAND = (170, 200, 240)
ENEMY_LINE = (30, 80, 170)
SHOT_BAND = (245, 180, 170)
SHOT_LINE = (190, 40, 30)
MIDBOSS = (230, 130, 0)
WARNING = (200, 0, 40)
TARGET = (60, 150, 60)


def nice_step(top, ticks=5):
    for step in (1, 2, 5, 10, 20, 25, 50, 100, 200, 500):
        if top / step <= ticks:
            return step
    return 1000


def draw_panel(cv, rows, key, x0, x1, y0, y1, end, band_colour, line_colour, label, target=None):
    """One series: per pixel column the range of the frames it covers (light)
    and their mean (dark)."""
    values = [r[key] for r in rows]
    top = max(max(values, default=0), 4)
    step = nice_step(top)
    top = ((top + step - 1) // step) * step
    h = y1 - y0

    def y_of(v):
        return y1 - v * h / top

    for v in range(0, top + 1, step):
        cv.hline(x0, x1, y_of(v), GRID if v else AXIS)
        cv.text(x0 - text_width(str(v)) - 8, y_of(v) - 7, str(v), INK)
    if target is not None and target <= top:
        cv.hline(x0, x1, y_of(target), TARGET, dash=6)
        note = 'median target %d' % target
        cv.text(x1 - text_width(note) - 4, y_of(target) - 18, note, TARGET)
    frames = [r['event_frame'] for r in rows]
    width = x1 - x0
    k = 0
    prev = None
    for px in range(width):
        f0, f1 = end * px / width, end * (px + 1) / width
        chunk = []
        while k < len(frames) and frames[k] < f1:
            if frames[k] >= f0:
                chunk.append(values[k])
            k += 1
        if not chunk:
            prev = None
            continue
        lo, hi, mean = min(chunk), max(chunk), sum(chunk) / len(chunk)
        cv.rect(x0 + px, y_of(hi), x0 + px + 1, y_of(lo) + 1, band_colour)
        y = y_of(mean)
        if prev is not None:
            cv.line(x0 + px - 1, prev, x0 + px, y, line_colour)
        cv.rect(x0 + px, y, x0 + px + 1, y + 2, line_colour)
        prev = y
    cv.text(x0 + 8, y0 + 4, label, line_colour)


def draw_chart(rows, s, title):
    W, H = 1400, 660
    L, R = 70, W - 40
    cv = Canvas(W, H, WHITE)
    cv.text(L, 14, title, INK, 3)
    sub = 'to the warning %s   median on screen %g   longest with none %.1f s   peak shots %d' % (
        clock(s['warning']) if s['warning'] is not None else '-', s['median_enemies'],
        s['longest_quiet'] / FPS, s['peak_shots'])
    cv.text(L, 46, sub, AXIS)
    panels = [(80, 330), (370, 600)]
    end = max(s['end'], 1)

    def x_of(frame):
        return L + (R - L) * frame / end

    # shaded quiet stretches and the time grid behind everything
    for a, b in s['long_quiet']:
        for y0, y1 in panels:
            cv.rect(x_of(a), y0, max(x_of(b), x_of(a) + 1), y1, QUIET)
    tick = 1800 if end > 6 * 1800 else 600
    for f in range(0, end + 1, tick):
        for y0, y1 in panels:
            cv.vline(x_of(f), y0, y1, GRID)
        label = clock(f)
        cv.text(x_of(f) - text_width(label) / 2, panels[1][1] + 10, label, INK)
    cv.text((L + R) / 2 - text_width('stage time (m:ss)') / 2, panels[1][1] + 34, 'stage time (m:ss)', AXIS)
    draw_panel(cv, rows, 'enemies_on_screen', L, R, *panels[0], end, ENEMY_BAND, ENEMY_LINE,
               'enemies on screen', target=3)
    draw_panel(cv, rows, 'enemy_shots', L, R, *panels[1], end, SHOT_BAND, SHOT_LINE, 'enemy shots')
    marks = []
    if s['midboss'] is not None:
        marks.append((s['midboss'], 'mid-boss', MIDBOSS, 4))
        if s['midboss_end'] is not None:
            marks.append((s['midboss_end'], '', MIDBOSS, 4))
    if s['warning'] is not None:
        marks.append((s['warning'], 'warning', WARNING, 0))
    if s['boss'] is not None:
        marks.append((s['boss'], 'boss', WARNING, 4))
    taken = []   # (level, x0, x1) of the labels drawn: close marks share no line
    for frame, label, colour, dash in marks:
        x = x_of(frame)
        for y0, y1 in panels:
            cv.vline(x, y0, y1, colour, dash)
            cv.vline(x + 1, y0, y1, colour, dash)
        if not label:
            continue
        w = text_width(label)
        for level in range(4):
            for lx in ((x + 6, x - w - 6) if x + w + 6 <= R else (x - w - 6,)):
                if all(lv != level or lx + w + 8 < a or lx > b + 8 for lv, a, b in taken):
                    break
            else:
                continue
            break
        taken.append((level, lx, lx + w))
        cv.text(lx, panels[0][0] - 18 + 20 * level, label, colour)
    if s['long_quiet']:
        cv.rect(R - 330, H - 26, R - 314, H - 12, QUIET)
        cv.text(R - 306, H - 26, 'over %d s with no enemy' % QUIET_SECONDS, AXIS)
    return cv


def main(argv):
    args = list(argv)
    title = None
    if '--title' in args:
        i = args.index('--title')
        if i + 1 >= len(args):
            sys.exit('chart.py: --title needs a text')
        title = args[i + 1]
        del args[i:i + 2]
    if len(args) != 2:
        sys.exit(__doc__.strip())
    trace, out = args
    rows = read_trace(trace)
    if not rows:
        sys.exit('chart.py: %s holds no frame of a stage being played' % trace)
    s = summarise(rows)
    cv = draw_chart(rows, s, title or 'pacing: ' + trace)
    with open(out, 'wb') as f:
        f.write(cv.png())
    print(summary_text(s))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
