#!/usr/bin/env python3
"""Stage 5: the gun line at full speed."""
from stagekit import *

s = Stage(5, width=1020, about="""\
the gun line at full speed: the scroll races along the fortress's gun line,
rows of turrets on floor and ceiling sweeping past, pause-shooters and swooping
fighters among them; it slows only for the one open chamber, where the vertical
tracker waits, and for the drop into the courtyard where the leaping fortress
lands.  The fast one of the fortress stages.""")

# ---------------------------------------------------------------- terrain
# Speeds: 1 on the outer wall, 2 at the gate, 3 along the first gun line,
# 1 through the chamber, 2 past the armoured pods, 4 along the last gun line,
# 1 again over the courtyard.
FLOOR = [
    # the outer wall: open sky above
    (0, 2), (22, 3), (30, 2),
    # the first gun line (steps of one row, never steep at speed)
    (44, 3), (84, 2), (104, 3), (140, 4), (168, 3), (200, 2), (232, 3), (262, 4), (290, 3),
    (316, 2),
    # the open chamber
    (332, 1), (420, 2),
    # the armoured pods
    (440, 3), (468, 2),
    # the last gun line
    (490, 3), (528, 4), (560, 3), (594, 2), (626, 3), (660, 4), (696, 3), (730, 2),
    (764, 3), (800, 2), (828, 3), (858, 2),
    # the drop into the courtyard
    (878, 1), (884, 0),
]
CEILING = [
    (0, 0),
    # the fortress swallows the ship: a long overhang
    (40, 2), (42, 3),
    (70, 2), (96, 3), (128, 2), (156, 3), (186, 4), (214, 3), (246, 2), (276, 3), (306, 2),
    (420, 2), (444, 3), (472, 2),
    (490, 3), (516, 2), (546, 3), (578, 4), (610, 3), (642, 2), (676, 3), (710, 4), (744, 3),
    (780, 2), (814, 3), (846, 2),
    (870, 1), (876, 0),
]
s.floor(FLOOR)
s.ceiling(CEILING)
# brass gun decks along both gun lines, steel everywhere else
for c0, c1 in [(44, 96), (140, 200), (232, 316), (490, 560), (626, 696), (764, 858)]:
    s.material(METAL, c0, c1)
# the chamber: grey pillars of rubble standing and hanging, cover from the
# tracker's rings
for row, col, h in [(11, 350, 3), (2, 362, 2), (11, 374, 3), (2, 388, 2), (11, 400, 3)]:
    s.island(row, col, 2, h)

# ---------------------------------------------------------------- installations
# the outer wall
for ch, col in [('A', 23), ('A', 27)]:
    s.place(ch, col)
# the first gun line: batteries of a floor gun and a ceiling gun together
battery1 = [
    (50, 'A', 'M'), (60, 'G', None), (66, None, 'S'), (76, 'A', 'M'), (88, 'J', None),
    (100, None, 'M'), (108, 'A', None), (118, 'G', 'S'), (130, None, 'V'), (144, 'A', 'M'),
    (152, 'B', None), (162, None, 'N'), (172, 'A', 'M'), (180, 'C', None), (192, None, 'O'),
    (204, 'G', 'S'), (214, 'A', None), (222, None, 'M'), (236, 'J', 'V'), (246, 'A', 'M'),
    (256, 'B', None), (266, None, 'M'), (271, 'A', 'S'), (286, 'G', None), (296, None, 'N'),
    (304, 'A', 'M'), (312, 'K', None),
]
for col, fl, ce in battery1:
    if fl:
        s.place(fl, col)
    if ce:
        s.place(ce, col)
# walkers patrol the long straights
for ch, col in [('D', 124), ('P', 234), ('D', 296)]:
    s.place(ch, col)
# the armoured pods past the chamber
for ch, col in [('K', 428), ('M', 434), ('K', 448), ('A', 458), ('M', 464), ('K', 476)]:
    s.place(ch, col)
# the last gun line: denser, and spray guns in pairs
battery2 = [
    (494, 'A', 'M'), (502, 'G', None), (508, None, 'S'), (516, 'J', 'M'), (524, 'A', None),
    (532, 'B', 'N'), (540, None, 'M'), (548, 'A', 'O'), (556, 'G', None), (564, None, 'S'),
    (572, 'A', 'M'), (580, 'C', None), (588, None, 'V'), (596, 'A', 'M'), (604, 'G', None),
    (612, 'J', 'S'), (620, None, 'M'), (628, 'A', None), (636, 'B', 'N'), (646, 'A', 'M'),
    (654, None, 'O'), (662, 'G', None), (670, 'A', 'S'), (678, None, 'M'), (686, 'J', 'V'),
    (698, 'A', 'M'), (706, 'C', None), (714, None, 'S'), (722, 'G', 'M'), (732, 'A', None),
    (740, 'B', 'N'), (750, None, 'M'), (758, 'A', 'O'), (768, 'G', None), (776, 'J', 'S'),
    (786, 'A', 'M'), (794, None, 'V'), (804, 'A', None), (809, 'G', 'M'), (820, 'B', None),
    (830, 'A', 'S'), (840, None, 'M'), (848, 'A', None),
]
for col, fl, ce in battery2:
    if fl:
        s.place(fl, col)
    if ce:
        s.place(ce, col)
for ch, col in [('E', 566), ('Q', 624), ('D', 702), ('R', 760)]:
    s.place(ch, col)

# ---------------------------------------------------------------- scroll
s.faster(34)               # 2 at the gate
s.faster(58)               # 3 along the first gun line
s.slower(322, times=2)     # 1 for the chamber
s.faster(420)              # 2 past the pods
s.faster(502, times=2)     # 4 along the last gun line
s.slower(876, times=3)     # 1 over the courtyard
s.stop(920)                # the courtyard: open sky, no floor

# ---------------------------------------------------------------- waves
route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


TURNER, WEAVER, SWOOPER, DIVER, DART, FAST_DART = 181, 7, 180, 168, 156, 184
PAUSER8, PAUSER3, PAUSER5 = 169, 170, 171         # stop, fire a volley, fly on
CARRIER, BOBBER, BARGE = 157, 193, 19

# the outer wall at speed 1: a quiet start
s.column(120, WEAVER, [150, 200], every=12, angle=180, items=SHOT)
s.spawn(300, TURNER, y=100, item=SHOT)
s.column(420, WEAVER, [260, 310, 360], every=12, angle=210, items=[-1, -1, SHOT])
s.spawn(560, TURNER, y=260, item=MISSILE)
s.stream(660, DART, y=160, count=4, every=14, items=SHOT)
s.spawn(800, PAUSER8, y=150, speed=18, item=ARMOUR, note='the first pause-shooter, alone')

# the first gun line at speed 3: fighters in the open middle, the first peak
f = at(40)
s.spawn(f + 40, SWOOPER, y=210, item=SHOT, note='the first swooping fighter, alone')
s.stream(f + 180, DART, y=250, count=5, every=12, items=SHOT)
s.spawn(f + 300, PAUSER3, y=180, speed=20, item=MISSILE)
s.column(f + 400, WEAVER, [120, 180], x=-48, angle=0, every=12)
s.column(f + 470, SWOOPER, [200, 260, 320], every=18, items=[-1, SHOT, -1])
s.spawn(f + 600, TURNER, y=150, item=SHOT)
s.spawn(f + 630, TURNER, y=310, item=ARMOUR)
s.vee(f + 740, WEAVER, 230, count=5, angle=180, items=[-1, -1, -1, -1, SHOT])
s.stream(f + 820, DART, y=110, count=3, x=-60, angle=0, every=14)
s.spawn(f + 900, PAUSER8, y=180, speed=20, item=SHOT)
s.spawn(f + 930, PAUSER8, y=280, speed=20, item=MISSILE)
s.stream(f + 1060, FAST_DART, y=160, count=3, every=20)
s.stream(f + 1130, FAST_DART, y=300, count=3, every=20)
s.spawn(f + 1200, BOBBER, y=200, note='a bobbing gun riding the line')
s.column(f + 1300, SWOOPER, [150, 230, 310], every=16, items=[ARMOUR, -1, SHOT])
s.column(f + 1400, WEAVER, [200, 260], x=-48, angle=0, every=12)
s.spawn(f + 1460, CARRIER, y=230, item=SHOT)
s.spawn(f + 1600, PAUSER3, y=150, speed=20, item=SHOT)
s.spawn(f + 1630, PAUSER3, y=300, speed=20, item=MISSILE)
s.vee(f + 1760, DART, 230, count=5, items=[-1, -1, -1, -1, SHOT])
s.spawn(f + 1840, BOBBER, y=260)
s.column(f + 1920, SWOOPER, [160, 300], every=20, items=[-1, ARMOUR])
s.stream(f + 1990, DART, y=300, count=3, x=-60, angle=0, every=14)
s.spawn(f + 2060, PAUSER5, y=220, speed=20, item=SHOT)
s.stream(f + 2180, FAST_DART, y=200, count=4, every=16, items=MISSILE)
s.column(f + 2300, WEAVER, [150, 220, 290], every=12, angle=180, items=[-1, -1, SHOT])
s.column(f + 2420, SWOOPER, [180, 280], every=24, items=[-1, SHOT])
s.spawn(f + 2540, CARRIER, y=160)
s.spawn(f + 2600, TURNER, y=170)
s.spawn(f + 2630, TURNER, y=290)
# the run slows: a breather before the chamber
s.column(f + 2800, WEAVER, [200, 260], every=12, angle=180, items=[-1, ARMOUR])
s.spawn(f + 3000, TURNER, y=230, item=SHOT)

# the chamber at speed 1: the vertical tracker drops in from above, and
# when it has had its time the chamber fills again
g = at(318)
s.midboss(g + 160, 178, x=500, y=-127)
s.column(g + 600, WEAVER, [150, 310], angle=180, items=[SHOT, -1])
s.from_below(g + 1000, DIVER, [420, 540], every=30, items=[-1, MISSILE])
s.column(g + 1350, WEAVER, [150, 310], angle=180, items=[-1, ARMOUR])
s.stream(g + 1500, DART, y=110, count=3, every=16, items=SHOT)
s.from_below(g + 1700, DIVER, [380, 500, 600], every=24, items=[SHOT, -1, -1])
s.spawn(g + 1800, CARRIER, y=200, item=MISSILE)
s.column(g + 1950, WEAVER, [150, 200, 270, 320], every=8, angle=180, items=[-1, -1, -1, SHOT])
s.spawn(g + 2100, BOBBER, y=180)
s.spawn(g + 2150, TURNER, y=300, item=ARMOUR)
s.column(g + 2300, SWOOPER, [160, 300], every=20, items=[-1, SHOT])
s.stream(g + 2450, DART, y=140, count=4, every=14)
s.spawn(g + 2560, TURNER, y=300, item=MISSILE)
s.column(g + 2700, WEAVER, [200, 260], every=12, angle=180)

# past the armoured pods at speed 2: carriers and pods
h = at(410)
s.spawn(h, CARRIER, y=150, item=SHOT)
s.spawn(h + 120, TURNER, y=320)
s.spawn(h + 180, CARRIER, y=300, item=MISSILE)
s.stream(h + 300, DART, y=120, count=4, every=14)
s.spawn(h + 380, TURNER, y=220, item=SHOT)
s.from_below(h + 440, DIVER, [460, 560], every=30)
s.column(h + 500, WEAVER, [160, 280], every=12, angle=180, items=[-1, ARMOUR])
s.spawn(h + 600, BARGE, y=210, note='a gun barge firing up and down')
s.spawn(h + 680, PAUSER8, y=120, speed=15, item=BOMB)
s.column(h + 760, WEAVER, [300, 360], x=-48, angle=0, every=12)
s.column(h + 840, SWOOPER, [170, 290], every=20, items=[SHOT, -1])

# the last gun line at speed 4: the hardest stretch
k = at(482)
s.column(k, SWOOPER, [140, 220, 300], every=14, items=[SHOT, -1, -1])
s.spawn(k + 130, PAUSER5, y=250, speed=25, item=SHOT)
s.stream(k + 240, FAST_DART, y=150, count=4, every=14, items=MISSILE)
s.stream(k + 300, FAST_DART, y=320, count=4, every=14)
s.column(k + 380, WEAVER, [150, 300], x=-48, angle=0, every=0)
s.spawn(k + 440, BARGE, y=200, item=ARMOUR)
s.column(k + 600, SWOOPER, [160, 240, 320], every=14, items=[-1, SHOT, -1])
s.spawn(k + 720, BOBBER, y=150)
s.spawn(k + 760, PAUSER8, y=160, speed=22, item=SHOT)
s.spawn(k + 780, PAUSER3, y=300, speed=22, item=MISSILE)
s.vee(k + 900, DART, 240, count=5, items=[SHOT, -1, -1, ARMOUR, -1])
s.stream(k + 980, DART, y=320, count=3, x=-60, angle=0, every=14)
s.spawn(k + 1060, CARRIER, y=180, item=SHOT)
s.spawn(k + 1100, CARRIER, y=290)
s.column(k + 1240, SWOOPER, [150, 230, 310], every=14, items=[-1, -1, SHOT])
s.spawn(k + 1380, PAUSER5, y=200, speed=25, item=ARMOUR)
s.spawn(k + 1410, PAUSER5, y=260, speed=25)
s.spawn(k + 1480, BOBBER, y=300)
s.spawn(k + 1500, PAUSER8, y=120, speed=25)
s.stream(k + 1560, FAST_DART, y=240, count=5, every=12, items=SHOT)
s.column(k + 1640, WEAVER, [160, 210], x=-48, angle=0, every=12)
s.spawn(k + 1720, BARGE, y=230, item=MISSILE)
s.column(k + 1880, SWOOPER, [140, 320], every=20, items=[SHOT, -1])
s.spawn(k + 2020, PAUSER8, y=170, speed=22, item=SHOT)
s.spawn(k + 2040, PAUSER8, y=290, speed=22, item=ARMOUR)
s.stream(k + 2120, DART, y=170, count=3, x=-60, angle=0, every=14)
s.spawn(k + 2160, PAUSER5, y=270, speed=25)
s.vee(k + 2200, WEAVER, 230, count=5, angle=180, items=[-1, -1, -1, -1, SHOT])
s.stream(k + 2360, FAST_DART, y=180, count=4, every=14, items=MISSILE)
s.stream(k + 2430, FAST_DART, y=290, count=4, every=14)
s.spawn(k + 2500, BOBBER, y=220)
s.spawn(k + 2520, BOBBER, y=120)
s.column(k + 2580, SWOOPER, [150, 230, 310], every=14, items=[-1, SHOT, -1])
s.spawn(k + 2720, PAUSER3, y=200, speed=25, item=SHOT)
s.spawn(k + 2750, PAUSER3, y=280, speed=25)
s.stream(k + 2880, FAST_DART, y=230, count=4, every=14, items=ARMOUR)
s.column(k + 2980, SWOOPER, [180, 280], every=20, items=[-1, SHOT])

# over the courtyard: a short calm, then the warning
m = at(860)
s.column(m - 60, WEAVER, [180, 300], angle=180, items=[SCORE, SHOT])
s.spawn(m + 100, TURNER, y=160, item=BOMB)
s.spawn(m + 160, TURNER, y=300)
s.column(m + 420, WEAVER, [150, 310], angle=180, items=[-1, ARMOUR])

s.boss(route.end_frame - 200)
s.main()
