// Movement helpers: the straight step, easing, turning toward the ship (also
// for absurd headings), and the floor and ceiling crawlers on a small map.
#include <chrono>
#include <cmath>
#include <limits>

#include "enemy_fixture.h"

namespace {

using Movement = EnemyWorld;

TEST_F(Movement, FrozenEnemyStaysAndReportsNoStep) {
    const int i = SpawnEnemy(9, -1, 0, 100, 100, 0.5, 3);
    Enemies[i].dx = Enemies[i].dy = 7;
    Enemies[i].frozen = 1;
    MoveEnemy(i);
    EXPECT_EQ(Enemies[i].x, 100);
    EXPECT_EQ(Enemies[i].y, 100);
    EXPECT_EQ(Enemies[i].dx, 0);
    EXPECT_EQ(Enemies[i].dy, 0);
    Enemies[i].frozen = 0;
    MoveEnemy(i);
    EXPECT_EQ(Enemies[i].dx, std::cos(0.5) * 2.5999999046325684);
    EXPECT_EQ(Enemies[i].x, 100 + Enemies[i].dx);
}

TEST_F(Movement, Ease) {
    EXPECT_EQ(Ease(50, 0, 3, 9, 10), 3);
    EXPECT_EQ(Ease(50, 50, 3, 9, 10), 9);
    EXPECT_NEAR(Ease(50, 25, 0, 100, 10), 86.6, 0.05);
    EXPECT_DOUBLE_EQ(Ease(40, 10, 0, 100, 0), 25);       // strength 0 is linear
    EXPECT_LT(Ease(40, 10, 0, 100, -5), 25);            // negative: slow start
    EXPECT_GT(Ease(50, 60, 0, 100, 0), 100);            // beyond the end it extrapolates
}

TEST_F(Movement, TurnTowardPlayerTakesTheShorterWay) {
    struct Case { double ship_x, ship_y, heading, expected; };
    const double step = 0.036;
    const Case cases[] = {
        {400, 240, 0, +step},               // exactly ahead: target − heading = 0 < pi
        {300, 400, 0, +step},               // below: turn clockwise on screen
        {300, 100, 0, -step},               // above
        {100, 260, 0, +step},               // behind, slightly below
        {100, 220, 0, -step},               // behind, slightly above
        {300, 400, 7.0, +step},             // heading beyond one turn
        {300, 400, -6.0, +step},            // negative heading
        {300, 100, PI2 * 40 + 0.1, -step},  // forty turns out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ship_x << "," << c.ship_y << " heading " << c.heading);
        ParkShip(c.ship_x, c.ship_y);
        EXPECT_EQ(TurnTowardPlayer(300, 240, c.heading, step), c.expected);
    }
}

TEST_F(Movement, TurnTowardPlayerQuickTriplesWhileFarOff) {
    const double step = 0.02;
    ParkShip(300, 400);                                           // straight below: pi/2
    EXPECT_EQ(TurnTowardPlayerQuick(300, 240, 0, step), 3 * step);     // 90° off
    EXPECT_EQ(TurnTowardPlayerQuick(300, 240, PI / 2 - 0.1, step), step);  // within 30 steps
    EXPECT_EQ(TurnTowardPlayerQuick(300, 240, PI / 2 + 0.1, step), -step); // just past it
    EXPECT_EQ(TurnTowardPlayerQuick(300, 240, PI, step), -3 * step);
}

// The wrap adds or takes whole turns one at a time, as the game always did.
double ReferenceWrap(double a) {
    while (a < 0) a += PI2;
    while (a > PI2) a -= PI2;
    return a;
}

TEST_F(Movement, WrapAngleMatchesTheTurnByTurnLoopAndAlwaysEnds) {
    for (double a = -60; a <= 60; a += 0.37) EXPECT_EQ(WrapAngle(a), ReferenceWrap(a)) << a;
    EXPECT_EQ(WrapAngle(PI2), PI2);
    EXPECT_EQ(WrapAngle(0), 0);

    const auto start = std::chrono::steady_clock::now();
    for (double a : {1e300, -1e300, 1e18, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::nan(""),
                     std::numeric_limits<double>::max()}) {
        const double w = WrapAngle(a);
        EXPECT_GE(w, 0) << a;
        EXPECT_LE(w, PI2) << a;
        const double turn = TurnTowardPlayer(300, 240, a, 0.05);
        EXPECT_TRUE(turn == 0.05 || turn == -0.05) << a;
        const double quick = TurnTowardPlayerQuick(300, 240, a, 0.05);
        EXPECT_TRUE(std::isfinite(quick)) << a;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(Movement, ShipAtANonFiniteSpotDoesNotHang) {
    ParkShip(std::numeric_limits<double>::infinity(), std::nan(""));
    const double turn = TurnTowardPlayer(300, 240, 1.0, 0.05);
    EXPECT_TRUE(turn == 0.05 || turn == -0.05);
}

// A 64 x 64 floor crawler standing on map row 10 (y 320..351).
class Crawler : public EnemyWorld {
protected:
    int SpawnWalker(double x, double y, double heading) {
        const int i = SpawnEnemy(153, -1, 0, x, y, heading, -1);  // speed 1.3
        return i;
    }
};

TEST_F(Crawler, FloorWalkerTurnsAtAOneTileStep) {
    PutFloorRow(10);
    PutTile(256, 300);  // one tile on the floor at x 256..287
    const int i = SpawnWalker(100, 256, 0);
    double max_x = 0;
    for (int k = 0; k < 150; k++) {
        WalkFloor(i);
        max_x = std::max(max_x, Enemies[i].x);
        ASSERT_FALSE(BoxInTerrain(i)) << k;
    }
    EXPECT_LT(max_x + 64, 257);
    EXPECT_EQ(Enemies[i].angle, PI);  // walking left now
    EXPECT_LT(Enemies[i].x, max_x - 50);
    EXPECT_EQ(Enemies[i].y, 256);
}

TEST_F(Crawler, FloorWalkerTurnsBackAtALedge) {
    PutFloorRow(10, 0, 10);  // floor ends at x = 352
    const int i = SpawnWalker(200, 256, 0);
    for (int k = 0; k < 200; k++) {
        WalkFloor(i);
        ASSERT_TRUE(StandsOnFloor(i)) << k;
    }
    EXPECT_EQ(Enemies[i].y, 256);  // never fell
    EXPECT_LE(Enemies[i].x + 64, 352);
}

TEST_F(Crawler, WalkerInTheAirSinksOnePixelAFrame) {
    PutFloorRow(10);
    const int i = SpawnWalker(100, 200, 0);
    for (int k = 0; k < 5; k++) WalkFloor(i);
    EXPECT_EQ(Enemies[i].y, 205);
    EXPECT_EQ(Enemies[i].x, 100);
    for (int k = 0; k < 60; k++) WalkFloor(i);
    EXPECT_EQ(Enemies[i].y, 256);  // came to rest on the floor
}

TEST_F(Crawler, CeilingWalkerMirrorsTheFloorWalker) {
    PutFloorRow(2, 0, 10);  // ceiling y 64..95, ending at x = 352
    const int i = SpawnWalker(200, 110, 0);
    for (int k = 0; k < 14; k++) WalkCeiling(i);
    EXPECT_EQ(Enemies[i].y, 96);  // rose until it hangs from the ceiling
    for (int k = 0; k < 200; k++) {
        WalkCeiling(i);
        ASSERT_TRUE(HangsFromCeiling(i)) << k;
    }
    EXPECT_LE(Enemies[i].x + 64, 352);
}

TEST_F(Crawler, FrozenWalkerOnlyFlipsItsHeading) {
    PutFloorRow(10);
    PutTile(170, 300);  // under its front corner: in the wall at once
    const int i = SpawnWalker(100, 256, 0);
    Enemies[i].frozen = 1;
    WalkFloor(i);
    EXPECT_EQ(Enemies[i].x, 100);
    EXPECT_EQ(Enemies[i].angle, PI);  // in the wall from the start: it turns
}

}  // namespace
