#!/usr/bin/env python3
"""Stage 6: the crawler nest."""
from stagekit import *

s = Stage(6, width=440, about="""\
the crawler nest: a low, winding cave alive with walkers on its floor and
ceiling, rolling mines and climbing crawlers, and swollen blobs that split
when shot in the two wider chambers; the nest itself is the last and
tightest stretch.  At the far end the cave drops away into a chasm, where
the leaping fortress falls in.  The slow, close one of the cavern stages.""")

# ---------------------------------------------------------------- terrain
# The tunnels as (column, ceiling depth, open rows): the way winds up and
# down while it stays six or seven rows high; each point holds to the next.
WAY = [
    # the cave mouth
    (0, 2, 10), (16, 2, 9), (24, 3, 8),
    # the first tunnel
    (32, 3, 7), (40, 4, 7), (48, 5, 7), (56, 6, 6), (64, 5, 6), (72, 4, 7), (80, 3, 7), (88, 2, 7),
    (96, 3, 7), (104, 4, 7), (110, 3, 9),
    # the first chamber
    (116, 2, 11), (146, 3, 9),
    # the second tunnel
    (152, 4, 7), (160, 5, 6), (168, 6, 6), (176, 5, 7), (184, 4, 6), (192, 3, 7), (200, 2, 7),
    (208, 3, 6), (216, 4, 7), (224, 3, 8),
    # the second chamber
    (230, 2, 11), (274, 3, 9),
    # the nest: the tightest stretch
    (280, 4, 7), (288, 5, 6), (296, 6, 6), (304, 5, 6), (312, 4, 6), (320, 3, 6), (328, 2, 7),
    (336, 3, 6), (344, 4, 6), (352, 5, 6), (360, 4, 7), (368, 3, 8),
    # out of the nest: the cave opens over the chasm
    (376, 2, 10), (384, 2, 11),
]
s.ceiling([(c, top) for c, top, _ in WAY])
s.floor([(c, BAND_ROWS - top - gap) for c, top, gap in WAY])
# the chasm: the floor breaks off at a cliff and the cave roof ends in a
# ragged overhang on the left of the arena; nothing below, nothing where the
# fortress falls and hops
s.carve(0, 392, 48, BAND_ROWS)
s.ceiling([(392, 3), (396, 4), (400, 3), (404, 2), (406, 1), (408, 0)])

# violet crystal in the chambers: cover and obstacles
s.island(6, 126, 2, 2)
s.island(7, 138, 3, 1)
s.island(5, 244, 2, 2)
s.island(9, 256, 3, 1)
s.island(6, 266, 2, 2)

# ---------------------------------------------------------------- the crawlers
# floor walkers: D aimed, E bursting, F spraying, H ahead-and-up, I straight up;
# ceiling walkers: P, Q, R, T, U.  Each is introduced on its own first.
CRAWLERS = [
    ('D', 19), ('D', 26), ('P', 42), ('E', 48), ('I', 57), ('U', 73), ('Q', 77), ('D', 81), ('I', 88),
    ('T', 97), ('H', 105), ('U', 100),
    # the first chamber: turrets on the floor and the roof
    ('A', 122), ('M', 130), ('A', 140),
    # the second tunnel: the first eggs
    ('E', 153), ('Q', 161), ('F', 169), ('D', 172), ('P', 177), ('K', 186), ('U', 188), ('R', 193),
    ('E', 201), ('T', 204), ('U', 209), ('K', 218), ('Q', 220),
    # the second chamber
    ('B', 236), ('N', 246), ('C', 254), ('O', 262),
    # the nest: eggs everywhere, walkers on both sides
    ('D', 281), ('Q', 282), ('K', 285), ('T', 289), ('E', 297), ('U', 298), ('P', 305), ('K', 309),
    ('F', 313), ('Q', 315), ('I', 321), ('E', 324), ('K', 327), ('U', 329), ('H', 337), ('R', 339),
    ('E', 345), ('K', 349), ('Q', 346), ('P', 353), ('T', 356), ('E', 361), ('Q', 363), ('I', 368),
]
for ch, col in CRAWLERS:
    s.place(ch, col)

s.stop(420)

# ---------------------------------------------------------------- waves
route = Route(s.grid())


at = route.at          # the first frame the view's left edge reaches a column


FLIER, LINE, WEAVER, MINE, CARRIER, CLIMBER = 0, 1, 7, 164, 159, 182
BLOB, HARD_BLOB, HARD_BLOB_S, PHANTOM, TURNER = 185, 188, 190, 173, 181


def behind(col, type, y, item=NO_ITEM):
    """One from behind, heading right."""
    s.spawn(at(col), type, x=-48, y=y, angle=0, item=item)


# the cave mouth: a quiet start
s.spawn(120, FLIER, y=180, item=SHOT)
s.spawn(260, FLIER, y=260, item=SHOT)
s.column(400, WEAVER, [190, 250], every=12, angle=180, items=MISSILE)
s.spawn(560, TURNER, y=220, item=SHOT)
s.spawn(700, LINE, y=200, angle=180, speed=30, item=ARMOUR, note='a line of five fliers')

# the first tunnel: mines rolling in, fliers in lines, carriers
s.spawn(at(26), MINE, y=230, note='a rolling mine, alone')
s.spawn(at(30), FLIER, y=250, item=SHOT)
s.spawn(at(34), MINE, y=260)
s.spawn(at(38), CARRIER, y=260, item=SHOT)
s.spawn(at(42), LINE, y=280, angle=180, speed=30, item=SHOT)
s.spawn(at(48), MINE, y=280)
s.spawn(at(50), TURNER, y=300, item=MISSILE)
s.spawn(at(54), MINE, y=250)
s.spawn(at(56), HARD_BLOB_S, y=250, note='a small armoured blob drifting through')
s.spawn(at(58), CARRIER, y=260, item=ARMOUR)
behind(60, FLIER, 260)
s.spawn(at(62), FLIER, y=240)
s.spawn(at(66), MINE, y=220)
s.spawn(at(68), LINE, y=230, angle=180, speed=30, item=SHOT)
s.spawn(at(72), MINE, y=240)
s.spawn(at(76), CARRIER, y=190, item=MISSILE)
s.spawn(at(80), FLIER, y=170, item=SHOT)
s.spawn(at(84), TURNER, y=180)
s.spawn(at(86), MINE, y=160)
s.spawn(at(87), HARD_BLOB_S, y=150)
s.spawn(at(90), CARRIER, y=170, item=SHOT)
s.spawn(at(94), MINE, y=190)
s.spawn(at(96), LINE, y=200, angle=180, speed=30, item=ARMOUR)
s.spawn(at(100), MINE, y=220)

# the first chamber: a blob alone, then climbing crawlers around the next ones
s.spawn(at(104), BLOB, y=180, item=SHOT, note='a blob that splits, alone')
s.spawn(at(108), WEAVER, y=360)
s.spawn(at(112), CLIMBER, x=590, y=396, item=SHOT, note='a climbing crawler')
s.spawn(at(116), WEAVER, y=100)
s.spawn(at(118), CLIMBER, x=590, y=396)
s.spawn(at(120), BLOB, y=100, item=ARMOUR)
s.spawn(at(124), CLIMBER, x=590, y=396, item=MISSILE)
behind(126, WEAVER, 320)
behind(127, WEAVER, 110)
s.spawn(at(128), CLIMBER, x=560, y=360)
s.spawn(at(130), BLOB, y=260, item=SHOT)
s.spawn(at(134), FLIER, y=290, item=SHOT)
s.spawn(at(136), CLIMBER, x=420, y=360)
s.spawn(at(140), TURNER, y=240)

# the second tunnel: the walkers thicken
s.spawn(at(144), MINE, y=220)
s.spawn(at(146), CARRIER, y=260, item=SHOT)
s.spawn(at(150), LINE, y=270, angle=180, speed=30, item=SHOT)
s.spawn(at(154), MINE, y=260)
s.spawn(at(158), MINE, y=300)
s.spawn(at(159), HARD_BLOB_S, y=280)
s.spawn(at(160), TURNER, y=290)
s.spawn(at(164), CARRIER, y=250, item=MISSILE)
behind(166, FLIER, 250)
s.spawn(at(168), MINE, y=270)
s.spawn(at(172), FLIER, y=230, item=SHOT)
s.spawn(at(174), LINE, y=220, angle=180, speed=30, item=ARMOUR)
s.spawn(at(178), MINE, y=230)
s.spawn(at(182), MINE, y=200)
s.spawn(at(184), CARRIER, y=190, item=SHOT)
s.spawn(at(188), TURNER, y=170)
s.spawn(at(190), MINE, y=170)
s.spawn(at(191), HARD_BLOB_S, y=140)
s.spawn(at(194), LINE, y=170, angle=180, speed=30, item=SHOT)
behind(196, FLIER, 130)
s.spawn(at(198), MINE, y=180)
s.spawn(at(202), CARRIER, y=200, item=MISSILE)
s.spawn(at(206), MINE, y=220)
s.spawn(at(208), FLIER, y=240, item=SHOT)
s.spawn(at(212), MINE, y=240)
s.spawn(at(214), TURNER, y=220, item=ARMOUR)

# the second chamber: a breather first, then blobs, an armoured blob
# drifting through, phantoms and crawlers
s.spawn(at(220), BLOB, y=120, item=SHOT)
s.spawn(at(224), CLIMBER, x=590, y=396)
s.spawn(at(228), HARD_BLOB, y=290, note='an armoured blob: it cannot be shot')
s.spawn(at(230), WEAVER, y=100, item=SHOT)
s.spawn(at(232), PHANTOM, x=480, y=120, item=MISSILE, note='a phantom fades in and lunges')
s.spawn(at(234), CLIMBER, x=590, y=396, item=SHOT)
s.spawn(at(236), BLOB, y=190, item=ARMOUR)
s.spawn(at(240), CLIMBER, x=590, y=390)
s.spawn(at(242), PHANTOM, x=500, y=330)
behind(244, WEAVER, 110)
s.spawn(at(248), CLIMBER, x=590, y=396)
s.spawn(at(252), PHANTOM, x=460, y=200, item=SHOT)
s.spawn(at(254), BLOB, y=110)
s.spawn(at(256), HARD_BLOB, y=130)
s.spawn(at(258), CLIMBER, x=540, y=350, item=MISSILE)
s.spawn(at(262), TURNER, y=250)

# the nest: the hardest stretch, walkers on both sides and everything else
s.spawn(at(266), MINE, y=240)
s.spawn(at(268), CARRIER, y=250, item=SHOT)
s.spawn(at(272), LINE, y=280, angle=180, speed=30, item=MISSILE)
s.spawn(at(276), MINE, y=260)
s.spawn(at(277), HARD_BLOB_S, y=280)
s.spawn(at(278), MINE, y=300)
s.spawn(at(280), CARRIER, y=280, item=ARMOUR)
s.spawn(at(282), PHANTOM, x=420, y=270)
s.spawn(at(283), LINE, y=260, angle=180, speed=30, item=SHOT)
behind(284, FLIER, 300)
s.spawn(at(286), TURNER, y=290, item=SHOT)
s.spawn(at(288), MINE, y=290)
s.spawn(at(289), FLIER, y=250)
s.spawn(at(292), CARRIER, y=260, item=SHOT)
s.spawn(at(294), LINE, y=250, angle=180, speed=30)
behind(295, FLIER, 220)
s.spawn(at(297), PHANTOM, x=440, y=240, item=SHOT)
s.spawn(at(296), MINE, y=250)
s.spawn(at(300), FLIER, y=230, item=SHOT)
s.spawn(at(302), MINE, y=220)
s.spawn(at(303), HARD_BLOB_S, y=200)
behind(303, FLIER, 260)
s.spawn(at(304), CARRIER, y=220, item=MISSILE)
behind(306, FLIER, 240)
s.spawn(at(308), MINE, y=200)
s.spawn(at(306), LINE, y=200, angle=180, speed=30)
s.spawn(at(310), PHANTOM, x=400, y=210)
s.spawn(at(312), TURNER, y=200, item=SHOT)
s.spawn(at(314), MINE, y=180)
s.spawn(at(315), HARD_BLOB_S, y=170)
s.spawn(at(316), LINE, y=170, angle=180, speed=30, item=ARMOUR)
s.spawn(at(320), CARRIER, y=170, item=SHOT)
s.spawn(at(321), CARRIER, y=230)
s.spawn(at(323), PHANTOM, x=430, y=170, item=MISSILE)
s.spawn(at(322), MINE, y=160)
behind(324, FLIER, 150)
s.spawn(at(326), MINE, y=180)
s.spawn(at(327), HARD_BLOB_S, y=190)
behind(327, FLIER, 200)
s.spawn(at(328), TURNER, y=190, item=SHOT)
s.spawn(at(332), MINE, y=200)
s.spawn(at(334), CARRIER, y=210, item=MISSILE)
s.spawn(at(336), LINE, y=230, angle=180, speed=30, item=SHOT)
s.spawn(at(338), PHANTOM, x=420, y=220)
behind(339, FLIER, 200)
s.spawn(at(340), MINE, y=250)
s.spawn(at(342), FLIER, y=250, item=SHOT)
s.spawn(at(343), FLIER, y=300)
s.spawn(at(344), MINE, y=260)
s.spawn(at(345), LINE, y=260, angle=180, speed=30, item=MISSILE)
behind(346, FLIER, 240)
s.spawn(at(348), CARRIER, y=250, item=ARMOUR)
s.spawn(at(350), PHANTOM, x=440, y=260, item=SHOT)
s.spawn(at(352), MINE, y=250)
s.spawn(at(353), HARD_BLOB_S, y=230)
behind(353, FLIER, 250)
s.spawn(at(354), TURNER, y=240, item=BOMB)
s.spawn(at(356), MINE, y=220)

# out over the chasm: a short calm
s.spawn(at(362), WEAVER, y=200, item=SCORE)
s.spawn(at(368), FLIER, y=160, item=SHOT)
s.spawn(at(374), FLIER, y=280, item=ARMOUR)
s.column(at(378), WEAVER, [140, 300], every=20, angle=180, items=[SHOT, -1])
behind(382, WEAVER, 300)
s.spawn(at(386), TURNER, y=220)

s.boss(route.end_frame - 200)
s.main()
