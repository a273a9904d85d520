// Scrolling, the map commands met by the tile-map scan, map enemies, terrain
// look-up and the grid's bounds.
#include <cmath>
#include <limits>

#include "stage/stage_fixture.h"

namespace {

const double STEP = static_cast<double>(0.01f);

void Frame() {
    UpdateScroll();
    DrawMap();
}

// ---- Speed --------------------------------------------------------------------

TEST_F(StageWorld, SpeedRampsTowardsTheTargetAndHoversThere) {
    ScrollState.target_speed = 3;
    for (int f = 0; f < 200; f++) UpdateScroll();
    EXPECT_NEAR(ScrollState.speed, 3.0, 1e-6);
    for (int f = 0; f < 100; f++) {
        UpdateScroll();
        EXPECT_LE(std::fabs(ScrollState.speed - 3.0), STEP + 1e-6);
        EXPECT_TRUE(ScrollState.active);
    }
}

TEST_F(StageWorld, NegativeTargetEndsScrollingWhenTheSpeedFirstDropsBelowZero) {
    ScrollState.target_speed = -1;
    int frames = 0;
    while (ScrollState.active && frames < 1000) {
        const double before = ScrollState.speed;
        UpdateScroll();
        frames++;
        if (ScrollState.active) EXPECT_GE(ScrollState.speed, 0.0);
        else EXPECT_LT(before - STEP, 0.0);
    }
    EXPECT_EQ(frames, 101);
    EXPECT_EQ(ScrollState.speed, 0.0);
    UpdateScroll();
    EXPECT_EQ(ScrollState.moved_x, 0.0);
    EXPECT_EQ(ScrollState.moved_y, 0.0);
}

// One frame's change of speed is the single-precision hundredth, for the ramp
// and for the run-down alike; the step is taken between the two.
TEST_F(StageWorld, TheSpeedMovesBySinglePrecisionHundredths) {
    const struct { double speed, target; bool stopping; double step, after; } cases[] = {
        {1, 3, false, 1 + STEP, 1 + STEP},
        {1, 0, false, 1 - STEP, 1 - STEP},
        {1, 1, true, 1, 1 - STEP},
        {2, 1, true, 2 - STEP, 2 - STEP - STEP},
        {2, 3, true, 2 + STEP, 2 + STEP - STEP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " to " << c.target << (c.stopping ? " stopping" : ""));
        ScrollState.speed = c.speed;
        ScrollState.target_speed = c.target;
        ScrollState.stopping = c.stopping;
        UpdateScroll();
        EXPECT_EQ(ScrollState.step_x, c.step);
        EXPECT_EQ(ScrollState.speed, c.after);
    }
}

// The speed never lands exactly on a target of 0: the step after it is
// below 0, and that ends scrolling as surely as a negative target.
TEST_F(StageWorld, ATargetOfZeroEndsTheScrollOneStepPastIt) {
    const struct { double speed; int frames; } cases[] = {{1, 101}, {3, 301}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        ScrollState.active = true;
        ScrollState.speed = c.speed;
        ScrollState.target_speed = 0;
        int frames = 0;
        while (ScrollState.active && frames < 1000) {
            UpdateScroll();
            frames++;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FALSE(ScrollState.stopping);
    }
}

TEST_F(StageWorld, StoppingHoldsWhileTheTargetIsAboveTheSpeed) {
    ScrollState.stopping = true;
    for (int f = 0; f < 50; f++) UpdateScroll();
    // The ramp adds back what the stop takes away.
    EXPECT_NEAR(ScrollState.speed, 1.0 - STEP, 1e-9);
    EXPECT_TRUE(ScrollState.active);
    ScrollState.target_speed = 0;
    int frames = 0;
    while (ScrollState.active && frames < 1000) {
        UpdateScroll();
        frames++;
    }
    EXPECT_EQ(frames, 50);  // two steps a frame
}

// ---- Position and wrapping ------------------------------------------------------

struct WrapCase {
    double speed;
    int digit_eighths;  // direction in eighths of a turn
    int frames;
};

class ScrollWrap : public StageWorld, public ::testing::WithParamInterface<WrapCase> {};

// However fast and in whichever direction, the fine offsets stay in [0, 32]
// and the view position adds up to the distance travelled.
TEST_P(ScrollWrap, FineOffsetsStayInTheirRange) {
    const WrapCase& c = GetParam();
    ScrollState.speed = ScrollState.target_speed = c.speed;
    ScrollState.direction = c.digit_eighths * PI / 4;
    ScrollState.col = 500;
    ScrollState.row = 45;
    double x = 500 * 32, y = 45 * 32;
    for (int f = 0; f < c.frames; f++) {
        UpdateScroll();
        x += ScrollState.moved_x;
        y += ScrollState.moved_y;
        ASSERT_GE(ScrollState.fine_x, 0.0);
        ASSERT_LE(ScrollState.fine_x, 32.0);
        ASSERT_GE(ScrollState.fine_y, 0.0);
        ASSERT_LE(ScrollState.fine_y, 32.0);
    }
    EXPECT_NEAR(ScrollState.col * 32 + ScrollState.fine_x, x, 1e-6 * c.frames * c.speed + 1e-6);
    EXPECT_NEAR(ScrollState.row * 32 + ScrollState.fine_y, y, 1e-6 * c.frames * c.speed + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scroll, ScrollWrap, ::testing::Values(
    WrapCase{1, 0, 100}, WrapCase{1, 4, 100}, WrapCase{3, 3, 100},
    WrapCase{32, 0, 10}, WrapCase{33, 0, 10}, WrapCase{100, 4, 10},
    WrapCase{250, 1, 10}, WrapCase{70, 6, 10}, WrapCase{1000, 7, 3}));

TEST_F(StageWorld, ExactlyThirtyTwoDoesNotWrap) {
    ScrollState.fine_x = 31;
    UpdateScroll();
    EXPECT_EQ(ScrollState.fine_x, 32.0);
    EXPECT_EQ(ScrollState.col, 0);
    UpdateScroll();
    EXPECT_EQ(ScrollState.col, 1);
    EXPECT_EQ(ScrollState.fine_x, 1.0);
}

TEST_F(StageWorld, BackgroundFollowsTheHorizontalStepAndWraps) {
    StageMap.wrap_width = 640;
    ScrollState.bg_x = 639.5;
    UpdateScroll();
    EXPECT_DOUBLE_EQ(ScrollState.bg_x, 0.5);
    ScrollState.direction = PI;
    UpdateScroll();
    UpdateScroll();
    EXPECT_DOUBLE_EQ(ScrollState.bg_x, 638.5);
    EXPECT_EQ(ScrollState.bg_y, 0.0);
}

// ---- Map commands -----------------------------------------------------------------

TEST_F(StageWorld, SpeedCommandsChangeOnlyTheTargetAndAreBlanked) {
    const struct { char c; double target; } cases[] = {{'!', 0}, {'+', 2}, {'-', 0}};
    for (const auto& c : cases) {
        ScrollState.target_speed = 1;
        Put(4, 10, std::string(1, c.c));
        DrawMap();
        EXPECT_EQ(ScrollState.target_speed, c.target) << c.c;
        EXPECT_EQ(ScrollState.speed, 1.0);
        EXPECT_EQ(StageMap.cells[4][10], ' ');
    }
}

// Each digit sets the direction and gives back this frame's step.
TEST_F(StageWorld, DirectionDigitsTurnTheViewAndGiveBackTheStep) {
    const struct { char digit; int eighths; } cases[] = {
        {'6', 0}, {'3', 1}, {'2', 2}, {'1', 3}, {'4', 4}, {'7', 5}, {'8', 6}, {'9', 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digit);
        ScrollState.direction = PI / 4;  // a step with both components
        ScrollState.fine_x = 10;
        ScrollState.fine_y = 10;
        UpdateScroll();
        const double x = ScrollState.fine_x - ScrollState.step_x;
        const double y = ScrollState.fine_y - ScrollState.step_y;
        Put(2, 3, std::string(1, c.digit));
        DrawMap();
        EXPECT_EQ(ScrollState.direction, c.eighths * PI / 4);
        EXPECT_EQ(ScrollState.fine_x, x);
        EXPECT_EQ(ScrollState.fine_y, y);
        EXPECT_EQ(StageMap.cells[2][3], ' ');
    }
}

TEST_F(StageWorld, TwoDigitsInOneFrameGiveBackTwoStepsAndTheLaterOneWins) {
    ScrollState.fine_x = 10;
    UpdateScroll();  // step 1 to the right
    Put(0, 12, "2");  // scanned later: higher column
    Put(5, 4, "8");
    DrawMap();
    EXPECT_DOUBLE_EQ(ScrollState.fine_x, 9.0);
    EXPECT_EQ(ScrollState.direction, 2 * PI / 4);
}

TEST_F(StageWorld, DigitInTheFrameOfAWrapIsRepairedByTheNextStep) {
    ScrollState.fine_x = 31.5;
    UpdateScroll();  // wraps: col 1, fine 0.5
    ASSERT_EQ(ScrollState.col, 1);
    Put(3, 8, "2");
    DrawMap();
    EXPECT_DOUBLE_EQ(ScrollState.fine_x, -0.5);
    UpdateScroll();
    EXPECT_EQ(ScrollState.col, 0);
    EXPECT_NEAR(ScrollState.fine_x, 31.5, 1e-9);
}

TEST_F(StageWorld, FiveRunsTheSpeedDownAndEndsTheScroll) {
    Put(7, 20, "!5");
    UpdateScroll();
    const double x = ScrollState.fine_x - ScrollState.step_x;
    DrawMap();
    EXPECT_TRUE(ScrollState.stopping);
    EXPECT_EQ(ScrollState.target_speed, 0.0);
    EXPECT_EQ(ScrollState.fine_x, x);
    int frames = 0;
    while (ScrollState.active && frames < 1000) {
        Frame();
        frames++;
    }
    EXPECT_LT(frames, 60);
    EXPECT_FALSE(ScrollState.active);
    const int col = ScrollState.col;
    const double fine = ScrollState.fine_x;
    for (int f = 0; f < 10; f++) Frame();
    EXPECT_EQ(ScrollState.col, col);
    EXPECT_EQ(ScrollState.fine_x, fine);
}

TEST_F(StageWorld, PercentGoesOnAtColumnZeroOfTheNextBand) {
    ScrollState.col = 9;
    Put(3, 30, "%");       // window (21, 3)
    Put(15 + 3, 21, "!");  // window cell (21, 3) of the new band: blanked unread
    Put(15 + 5, 21, "+");  // scanned after the jump in the same frame
    Put(15 + 2, 21, "-");  // above the '%' row: not scanned again this frame
    DrawMap();
    EXPECT_EQ(ScrollState.row, 15);
    EXPECT_EQ(ScrollState.col, 0);
    EXPECT_EQ(StageMap.cells[3][30], '%');  // stays in the grid
    EXPECT_EQ(StageMap.cells[18][21], ' ');
    EXPECT_EQ(StageMap.cells[20][21], ' ');
    EXPECT_EQ(StageMap.cells[17][21], '-');
    EXPECT_EQ(ScrollState.target_speed, 2.0);  // only the '+' acted
}

// A '*' jumps back ten columns and stays: the ten columns before it repeat
// for as long as the scroll runs, and their enemies come only once.
TEST_F(StageWorld, StarLoopsTheTenColumnsBeforeIt) {
    ScrollState.col = 70;
    ScrollState.speed = ScrollState.target_speed = 4;
    Put(0, 100, "*");
    Put(6, 95, "A");
    Put(9, 90, "a");  // the cell ten columns left of the '*' row's jump target
    int lowest = 1 << 30, highest = -(1 << 30);
    for (int f = 0; f < 3000; f++) {
        UpdateScroll();
        highest = std::max(highest, ScrollState.col);
        DrawMap();
        lowest = std::min(lowest, ScrollState.col);
    }
    EXPECT_EQ(lowest, 69);
    EXPECT_EQ(highest, 79);
    EXPECT_EQ(StageMap.cells[0][100], '*');
    EXPECT_EQ(LiveEnemies().size(), 1u);
    EXPECT_EQ(StageMap.cells[6][95], ' ');
    EXPECT_EQ(StageMap.cells[0][90], ' ');  // blanked by the first jump
    EXPECT_EQ(StageMap.cells[9][90], 'a');
}

// ---- Map enemies ---------------------------------------------------------------------

TEST_F(StageWorld, MapEnemiesSpawnAtTheirCellWithTheirOffsets) {
    const struct { char c; int type; double dx, dy; } cases[] = {
        {'A', 150, 0, 0}, {'F', 155, 0, 0}, {'G', 165, 0, 20}, {'H', 166, 0, 20}, {'I', 167, 0, 20},
        {'J', 172, 0, 0}, {'K', 183, -23, -27}, {'L', 192, 0, 0}, {'M', 196, 0, 0}, {'V', 205, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c);
        ClearEnemies();
        ScrollState.fine_x = 4.75;
        ScrollState.fine_y = 1.5;
        Put(10 + 3, 40 + 2, std::string(1, c.c));
        ScrollState.col = 40;
        ScrollState.row = 10;
        DrawMap();
        EXPECT_EQ(StageMap.cells[13][42], ' ');
        ASSERT_EQ(Enemies[0].type, c.type);
        EXPECT_EQ(Enemies[0].x0, 64 - 4.75 + c.dx);
        EXPECT_EQ(Enemies[0].y0, 96 - 1.5 + c.dy);
        EXPECT_EQ(Enemies[0].item, -1);
        EXPECT_EQ(Enemies[1].active, 0);
    }
}

TEST_F(StageWorld, MapEnemiesSpawnInScanOrderAndRunWithoutPixels) {
    PlatformConfig cfg;
    cfg.headless = true;
    cfg.draw_pixels = false;
    PlatformConfigure(cfg);
    Put(5, 3, "B");
    Put(2, 3, "A");  // same column, higher: scanned first
    Put(0, 1, "C");  // lower column: scanned first of all
    DrawMap();
    const std::vector<std::pair<int, int>> expect = {{0, 152}, {1, 150}, {2, 151}};
    EXPECT_EQ(LiveEnemies(), expect);
}

TEST_F(StageWorld, AMapEnemyRefusedByAFullPoolIsLost) {
    FillPool();
    Put(4, 4, "A");
    DrawMap();
    EXPECT_EQ(StageMap.cells[4][4], ' ');
    Enemies[7].active = 0;
    DrawMap();
    EXPECT_EQ(Enemies[7].active, 0);
}

TEST_F(StageWorld, OtherBytesAreBlankedTilesStay) {
    Put(1, 1, "0W#Z");
    StageMap.cells[2][1] = 0;
    StageMap.cells[3][1] = 0xFF;
    Put(4, 1, "az");
    DrawMap();
    EXPECT_EQ(Row(1).substr(0, 6), "      ");
    EXPECT_EQ(StageMap.cells[2][1], ' ');
    EXPECT_EQ(StageMap.cells[3][1], ' ');
    EXPECT_EQ(StageMap.cells[4][1], 'a');
    EXPECT_EQ(StageMap.cells[4][2], 'z');
    EXPECT_TRUE(LiveEnemies().empty());
}

// ---- Terrain look-up -------------------------------------------------------------------

struct CellCase {
    const char* name;
    int col, row;
    double fine_x, fine_y;
    double x, y;
    int expect;
};

class CellAt : public StageWorld, public ::testing::WithParamInterface<CellCase> {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        StageMap.cells[15][5] = 'c';
        StageMap.cells[0][0] = 'a';
        StageMap.cells[89][1023] = 'z';
        StageMap.cells[1][0] = 'b';  // what a spill past column 1023 of row 0 would read
        StageMap.cells[20][20] = 'A';
        StageMap.cells[21][20] = '0';
        StageMap.cells[22][20] = 0xFF;
    }
};

TEST_P(CellAt, ReadsTheCellUnderAScreenPoint) {
    const CellCase& c = GetParam();
    ScrollState.col = c.col;
    ScrollState.row = c.row;
    ScrollState.fine_x = c.fine_x;
    ScrollState.fine_y = c.fine_y;
    EXPECT_EQ(MapCellAt(c.x, c.y), c.expect);
}

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Map, CellAt, ::testing::Values(
    CellCase{"fine_offset_within_the_cell", 5, 15, 31.9, 0, 0, 0, 2},
    CellCase{"tile", 0, 0, 0, 0, 31, 31, 0},
    CellCase{"next_cell_is_space", 0, 0, 0, 0, 32, 0, -65},
    CellCase{"last_cell", 1000, 75, 0, 0, 23 * 32 + 1, 14 * 32 + 1, 25},
    CellCase{"upper_case", 20, 20, 0, 0, 0, 0, 'A' - 'a'},
    CellCase{"digit", 20, 21, 0, 0, 0, 0, '0' - 'a'},
    CellCase{"high_byte_is_signed", 20, 22, 0, 0, 0, 0, -1 - 'a'},
    // Truncation toward zero: a point just left of the grid reads column 0.
    CellCase{"just_left_truncates_to_zero", 0, 0, 0, 0, -0.5, 0, 0},
    CellCase{"left_of_the_grid", 0, 0, 0, 0, -40, 0, -65},
    CellCase{"above_the_grid", 0, 0, 0, 0, 0, -40, -65},
    CellCase{"column_1024_does_not_spill", 1023, 0, 0, 0, 32, 0, -65},
    CellCase{"row_90", 1023, 89, 0, 0, 0, 32, -65},
    CellCase{"view_far_outside", -2000000, 5000000, 0, 0, 0, 0, -65},
    CellCase{"huge_point", 0, 0, 0, 0, 1e300, 0, -65},
    CellCase{"infinite_point", 0, 0, 0, 0, -INF, 0, -65},
    CellCase{"nan_point", 0, 0, 0, 0, NaN, NaN, -65}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The grid's bounds ---------------------------------------------------------------------

// The view of band 5 shows a 16th row (90), a '%' there leads to row 90, a
// '*' near column 0 and left or up scrolling look left of or above the grid:
// all of that reads spaces and writes nothing.
TEST_F(StageWorld, TheScanNeverReadsOrWritesOutsideTheGrid) {
    const struct { const char* name; int col, row; int put_row, put_col; char c; bool spill; } cases[] = {
        {"band_5_percent", 100, 75, 80, 103, '%', true},
        {"star_near_column_0", 0, 0, 4, 3, '*', false},
        {"view_left_of_grid", -15, 0, 2, 1, '!', false},
        {"view_above_grid", 0, -10, 1, 1, '!', false},
        {"view_past_last_column", 1010, 0, 3, 1020, '!', true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(StageMap.cells, ' ', sizeof StageMap.cells);
        for (int32_t& t : StageMap.tiles) t = 4242;
        StageMap.background = 4343;
        // A spill from row 0's column 1024 would act on this.
        if (c.spill) StageMap.cells[1][0] = '+';
        ScrollState.col = c.col;
        ScrollState.row = c.row;
        ScrollState.target_speed = 1;
        StageMap.cells[c.put_row][c.put_col] = static_cast<uint8_t>(c.c);
        for (int f = 0; f < 3; f++) DrawMap();
        for (int32_t t : StageMap.tiles) EXPECT_EQ(t, 4242);
        EXPECT_EQ(StageMap.background, 4343);
        if (c.spill) {
            EXPECT_EQ(StageMap.cells[1][0], '+');
        }
    }
}

TEST_F(StageWorld, SetAndReadCellsOutsideTheGrid) {
    const struct { int64_t row, col; } outside[] = {
        {-1, 0}, {0, -1}, {90, 0}, {0, 1024}, {89, 1024}, {1LL << 40, 3}, {3, -(1LL << 40)}};
    StageMap.tiles[0] = 99;
    for (const auto& o : outside) {
        SetMapCell(o.row, o.col, 'a');
        EXPECT_EQ(MapCell(o.row, o.col), ' ');
    }
    EXPECT_EQ(StageMap.tiles[0], 99);
    EXPECT_EQ(StageMap.cells[1][0], ' ');
}

}  // namespace
