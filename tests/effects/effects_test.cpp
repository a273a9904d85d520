// Explosions (timing, drift, the stage clear at the end of a boss explosion)
// and what the scene drawers and the HUD put where.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/enemy_shot.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

// Plain draws record a scale of 1.0. The defaulted == lets tests compare whole call lists with
// EXPECT_EQ.
struct DrawCall {
    int x, y, handle;
    double scale;
    bool operator==(const DrawCall&) const = default;
};
// Filled in call order, so it gives the drawing order: later entries lie on top.
std::vector<DrawCall> g_calls;

// Stands in for the plain draw; the last argument is ignored.
int RecordGraph(int x, int y, int handle, int)
{
    g_calls.push_back({x, y, handle, 1.0});
    return 0;
}
// Stands in for the scaled, rotated draw; only position, scale and handle are kept.
int RecordRota(int x, int y, double scale, double, int handle, int, int)
{
    g_calls.push_back({x, y, handle, scale});
    return 0;
}
int IgnoreBlend(int, int) { return 0; }

// Records every picture the scene drawers place; fake handles name them.
class SceneWorld : public ::testing::Test {
protected:
    // The recorders replace SceneDraw before Reset runs, and TearDown restores the saved ops so
    // later tests draw normally.
    void SetUp() override
    {
        saved_ = SceneDraw;
        SceneDraw = {RecordGraph, RecordRota, IgnoreBlend};
        Reset();
    }
    void TearDown() override { SceneDraw = saved_; }

    // Fake handles lie in disjoint ranges (100+ small digits, 200+ middle digits, 300+ stage
    // numbers, 400..402 gauges, 500..515 explosion frames, 600 frame, 601 warning), so each handle
    // tells which table entry was drawn. func_state 200 and MusicRequest −77 are markers a test
    // can see change.
    static void Reset()
    {
        g_calls.clear();
        SetDefaults();
        ClearEffects();
        ClearEnemyShots();
        std::memset(SoundRequests, 0, sizeof SoundRequests);
        for (int d = 0; d < 10; d++) {
            ImgNumberSmall[d] = 100 + d;
            ImgNumberMiddle[d] = 200 + d;
        }
        for (int s = 0; s < STAGE_COUNT; s++) ImgStageNumber[s] = 300 + s;
        for (int k = 0; k < 3; k++) ImgPowerGauge[k] = 400 + k;
        for (int f = 0; f < 16; f++) ImgBomb00[f] = 500 + f;
        mainFrame = 600;
        BossWarningImage = 601;
        BossWarningBlink = 0;
        GameProgress.stage = 3;
        GameProgress.score = 0;
        Player.lives = 2;
        Player.bombs = 3;
        Player.shot_gauge = 0;
        Player.missile_gauge = 0;
        Player.armour_gauge = 0;
        func_state = 200;
        MusicRequest = -77;  // no request
    }

    // Recorded calls with handles in [lo, hi], both ends included, kept in drawing order.
    static std::vector<DrawCall> CallsWithHandles(int lo, int hi)
    {
        std::vector<DrawCall> out;
        for (const DrawCall& c : g_calls)
            if (c.handle >= lo && c.handle <= hi) out.push_back(c);
        return out;
    }

    SceneDrawOps saved_{};
};

TEST_F(SceneWorld, SmallExplosionDriftsAndLastsSixteenFrames)
{
    // Kind 0 draws once per update and ends on its 16th update, so only the first 15 of 20 updates
    // draw. The first draw shows ImgBomb00[1] at x 102.
    SpawnExplosion(100, 100, 2, 0, 0);
    EXPECT_EQ(SoundRequests[3], 1);
    int drawn = 0;
    for (int f = 0; f < 20; f++) {
        UpdateEffects();
        g_calls.clear();
        DrawEffects();
        if (f == 0) {
            ASSERT_EQ(g_calls.size(), 1u);
            EXPECT_EQ(g_calls[0], (DrawCall{102, 100, 501, 1.0}));
        }
        drawn += static_cast<int>(g_calls.size());
    }
    EXPECT_EQ(drawn, 15);
}

TEST_F(SceneWorld, LifetimesByKindAndUnknownKindsRefused)
{
    // Kind 0 lasts 16 updates at scale 1, kind 1 lasts 32 at scale 3, and kind 2 lasts 48 at scale
    // 6. The cap of 100 updates keeps a stuck effect from hanging the test.
    struct Case { int kind; int updates; double scale; } cases[] = {{0, 16, 1.0}, {1, 32, 3.0}, {2, 48, 6.0}};
    for (const Case& c : cases) {
        ClearEffects();
        SpawnExplosion(300, 200, 0, 0, c.kind);
        EXPECT_EQ(Effects[0].scale, c.scale);
        int updates = 0;
        while (Effects[0].active && updates < 100) {
            UpdateEffects();
            updates++;
        }
        EXPECT_EQ(updates, c.updates) << c.kind;
    }
    ClearEffects();
    std::memset(SoundRequests, 0, sizeof SoundRequests);
    // Kinds 3 and −1 take no slot and request no sound.
    SpawnExplosion(300, 200, 0, 0, 3);
    SpawnExplosion(300, 200, 0, 0, -1);
    EXPECT_EQ(Effects[0].active, 0);
    EXPECT_EQ(SoundRequests[3], 0);
}

TEST_F(SceneWorld, EndOfABossExplosionClearsTheStage)
{
    // Only the end of the kind-2 explosion (48 updates) clears the stage; kind 1 ends at 32
    // without effect. Stages 0 and −4 leave the −77 marker untouched, and 99 and −4 mark no stage
    // cleared.
    struct Case { int stage; int music; bool marks; } cases[] = {
        {0, -77, true},   // the first stage keeps its music
        {5, 6, true},
        {27, 6, true},
        {99, 6, false},   // a stage number outside the map marks nothing
        {-4, -77, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Reset();
        GameProgress.stage = c.stage;
        GameProgress.clear_timer = 123;
        // Copied before the explosions, so cleared and counters can be compared afterwards.
        const GameProgressRecord before = GameProgress;
        SpawnExplosion(300, 200, 0, 0, 1);  // a mid-boss dying with the boss
        SpawnExplosion(300, 200, 0, 0, 2);
        for (int f = 0; f < 47; f++) UpdateEffects();
        EXPECT_EQ(func_state, 200);  // the mid-boss explosion ended unnoticed
        UpdateEffects();
        EXPECT_EQ(func_state, 400);
        EXPECT_EQ(GameProgress.clear_timer, 0);
        EXPECT_EQ(MusicRequest, c.music);
        for (int s = 0; s < STAGE_COUNT; s++)
            EXPECT_EQ(GameProgress.cleared[s], c.marks && s == c.stage ? 1 : before.cleared[s]) << s;
        EXPECT_EQ(std::memcmp(&before.counters, &GameProgress.counters, sizeof before.counters), 0);
    }
}

TEST_F(SceneWorld, HudDigitsAndGauges)
{
    GameProgress.score = 1234;
    Player.lives = 2;
    Player.bombs = 7;
    Player.shot_gauge = 7;
    Player.missile_gauge = 1;
    Player.armour_gauge = 10;
    DrawHud();

    // Stage picture 303 at (599, 14), then ten score digits, units first, from x 200 leftward by
    // 12. Then lives 2 and bombs 7 as middle digits. Last come gauge segments stacked upward from
    // y 32 by 4: seven shot segments at x 340, one missile at 414 and ten armour at 488, the tenth
    // at y −4.
    std::vector<DrawCall> want = {{599, 14, 303, 1.0}};
    const int digits[10] = {4, 3, 2, 1, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 10; k++) want.push_back({200 - 12 * k, 15, 100 + digits[k], 1.0});
    want.push_back({268, 11, 202, 1.0});
    want.push_back({565, 11, 207, 1.0});
    for (int i = 0; i < 7; i++) want.push_back({340, 32 - 4 * i, 400, 1.0});
    want.push_back({414, 32, 401, 1.0});
    for (int i = 0; i < 10; i++) want.push_back({488, 32 - 4 * i, 402, 1.0});
    EXPECT_EQ(g_calls, want);
    // want[10] holds the tenth digit: 200 − 12·9 = 92.
    EXPECT_EQ(want[10].x, 92);  // the leftmost digit
}

// Values the digit tables cannot show are drawn with pictures from the tables.
TEST_F(SceneWorld, HudOutOfRangeValuesStayInTheTables)
{
    // INT_MIN counts as below zero and shows zeros, as −100 does. Counts below zero show 0 and
    // counts above 9 show 9. Stages 0 and 27 have a picture while 28 and −1 have none. Shot gauges
    // draw between 0 and 10 segments.
    struct Case { int score, lives, bombs, stage, gauge; int units, lives_pic, bombs_pic; int stage_pics, segments; } cases[] = {
        {-100, 12, 10, 0, 0, 100, 209, 209, 1, 0},           // below zero: all zeros; counts above 9: 9
        {2147483647, -1, 1000000, 27, -5, 107, 200, 209, 1, 0},
        {5, 0, 0, 28, 2000000000, 105, 200, 200, 0, 10},     // no stage picture; gauge capped
        {-2147483647 - 1, 9, 9, -1, 3, 100, 209, 209, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        g_calls.clear();
        GameProgress.score = c.score;
        GameProgress.stage = c.stage;
        Player.lives = c.lives;
        Player.bombs = c.bombs;
        Player.shot_gauge = c.gauge;
        DrawHud();
        for (const DrawCall& d : g_calls) {
            // Any handle outside the digit, stage and gauge ranges fails the case.
            const bool known = (d.handle >= 100 && d.handle <= 109) || (d.handle >= 200 && d.handle <= 209)
                               || (d.handle >= 300 && d.handle < 300 + STAGE_COUNT) || (d.handle >= 400 && d.handle <= 402);
            EXPECT_TRUE(known) << d.handle;
        }
        EXPECT_EQ(CallsWithHandles(300, 399).size(), static_cast<size_t>(c.stage_pics));
        const std::vector<DrawCall> score = CallsWithHandles(100, 109);
        ASSERT_EQ(score.size(), 10u);
        EXPECT_EQ(score[0].handle, c.units);
        const std::vector<DrawCall> counts = CallsWithHandles(200, 209);
        ASSERT_EQ(counts.size(), 2u);
        EXPECT_EQ(counts[0].handle, c.lives_pic);
        EXPECT_EQ(counts[1].handle, c.bombs_pic);
        EXPECT_EQ(CallsWithHandles(400, 400).size(), static_cast<size_t>(c.segments));
    }
    // 2147483647 shows its ten digits.
    g_calls.clear();
    GameProgress.score = 2147483647;
    DrawHud();
    const std::vector<DrawCall> score = CallsWithHandles(100, 109);
    const int digits[10] = {7, 4, 6, 3, 8, 4, 7, 4, 1, 2};
    for (int k = 0; k < 10; k++) EXPECT_EQ(score[k].handle, 100 + digits[k]) << k;
}

TEST_F(SceneWorld, WarningLiesOverTheObjectsAndUnderTheFrame)
{
    SpawnExplosion(300, 200, 0, 0, 0);
    // Gives the enemy shot a handle the order check can find.
    EnemyShotImages[0][0] = 700;
    SpawnEnemyShot(0, 100, 100, 0, 0);

    BossWarningBlink = 1;
    DrawPlayScene();
    std::vector<int> order;
    for (const DrawCall& c : g_calls)
        if (c.handle == 700 || c.handle == 500 || c.handle == 601 || c.handle == 600 || c.handle == 303)
            order.push_back(c.handle);
    // Enemy shot, then explosion, warning, frame and stage number, each drawn over the one before.
    EXPECT_EQ(order, (std::vector<int>{700, 500, 601, 600, 303}));

    // The stage-end scenes show neither enemy shots nor the warning.
    for (void (*scene)() : {DrawClearScene, DrawResultScene}) {
        g_calls.clear();
        scene();
        order.clear();
        for (const DrawCall& c : g_calls)
            if (c.handle == 700 || c.handle == 500 || c.handle == 601 || c.handle == 600 || c.handle == 303)
                order.push_back(c.handle);
        EXPECT_EQ(order, (std::vector<int>{500, 600, 303}));
    }
    BossWarningBlink = 0;
    g_calls.clear();
    DrawPlayScene();
    EXPECT_TRUE(CallsWithHandles(601, 601).empty());
}

}  // namespace
