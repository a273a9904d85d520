// Drawing of enemies: the hit flash wins over fading and tint, pictures out of
// the table draw nothing, and any position is drawn without overflow.
#include <cmath>
#include <limits>

#include "enemy_fixture.h"
#include "platform/kit_internal.h"

namespace {

// One recorded draw call. a and b hold the centre for 'r' and the mode and parameter for 'b'. The
// colour modulation is captured at the moment of the call.
struct Call {
    char op;  // 'b' blend, 'r' rotated picture
    int a, b, handle, turn;
    double scale, angle;
    int bright_r, bright_g, bright_b;  // colour modulation at the time of the call
};
// The recorders are free functions, so the log is a vector at file scope, emptied in SetUp and
// before each case.
std::vector<Call> calls;

// The unnamed parameter is ignored; the rest is logged with the modulation in effect at that
// moment.
int RecordRota(int cx, int cy, double scale, double angle, int handle, int, int turn) {
    calls.push_back({'r', cx, cy, handle, turn, scale, angle, Kit.bright_r, Kit.bright_g, Kit.bright_b});
    return 0;
}
int RecordBlend(int mode, int param) {
    calls.push_back({'b', mode, param, 0, 0, 0, 0, Kit.bright_r, Kit.bright_g, Kit.bright_b});
    return 0;
}

class DrawEnemiesTest : public EnemyWorld {
protected:
    // Routes rotated pictures and blend changes to the recorders, and puts handles 77 and 78 in
    // the first two slots of image 0. TearDown puts the draw ops back.
    void SetUp() override {
        EnemyWorld::SetUp();
        saved_ = SceneDraw;
        SceneDraw.rota = RecordRota;
        SceneDraw.blend = RecordBlend;
        calls.clear();
        saved_images_ = EnemyImages[0][0];
        EnemyImages[0][0] = 77;
        EnemyImages[0][1] = 78;
    }
    void TearDown() override {
        SceneDraw = saved_;
        EnemyImages[0][0] = saved_images_;
        EnemyImages[0][1] = 0;
    }
    SceneDrawOps saved_{};
    int saved_images_ = 0;
};

TEST_F(DrawEnemiesTest, FlashAlphaTintAndPlain) {
    struct Case {
        const char* what;
        int hp_shown_extra, alpha, item;
        std::vector<char> ops;
        int r, g, b;  // modulation of the picture
        int blend_mode, blend_param;
    };
    // Raising hp_shown above its spawn value forces the flash: INVSRC at 128 with white
    // modulation, even with alpha and an item. Without the flash, alpha below 255 blends at that
    // alpha and drops the tint. Item 2 tints to 128, 128, 255 only when the picture is drawn
    // without blending.
    const Case cases[] = {
        {"hit flash beats alpha and tint", 5, 100, 2, {'b', 'r', 'b'}, 255, 255, 255, DX_BLENDMODE_INVSRC, 128},
        {"fading, untinted",      0, 100, 2,  {'b', 'r', 'b'}, 255, 255, 255, DX_BLENDMODE_ALPHA, 100},
        {"plain",                 0, 255, -1, {'r'}, 255, 255, 255, 0, 0},
        {"tinted by its item",    0, 255, 2,  {'r'}, 128, 128, 255, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEnemies();
        calls.clear();
        const int i = SpawnEnemy(0, c.item, 0, 100.9, 50.2, 0.5, 0);
        Enemies[i].hp_shown += c.hp_shown_extra;
        Enemies[i].alpha = c.alpha;
        Enemies[i].flip = 1;
        Enemies[i].scale = 2.0;
        DrawEnemies();
        std::vector<char> ops;
        for (const Call& k : calls) ops.push_back(k.op);
        EXPECT_EQ(ops, c.ops);
        if (ops.size() == 3) {
            EXPECT_EQ(calls[0].a, c.blend_mode);
            EXPECT_EQ(calls[0].b, c.blend_param);
            // Any blended draw ends by setting NOBLEND again.
            EXPECT_EQ(calls[2].a, DX_BLENDMODE_NOBLEND);
        }
        const Call& r = calls[ops.size() == 3 ? 1 : 0];
        // Coordinates are truncated after 16 is added: 100.9 gives 116 and 50.2 gives 66.
        EXPECT_EQ(r.a, 116);  // trunc(100.9 + 16)
        EXPECT_EQ(r.b, 66);   // trunc(50.2 + 16)
        EXPECT_EQ(r.handle, 77);
        EXPECT_EQ(r.turn, TRUE);
        EXPECT_EQ(r.scale, 2.0);
        EXPECT_EQ(r.angle, 0.5);
        EXPECT_EQ(r.bright_r, c.r);
        EXPECT_EQ(r.bright_g, c.g);
        EXPECT_EQ(r.bright_b, c.b);
        // After drawing, the modulation is back to white, 255 on each channel.
        EXPECT_EQ(Kit.bright_r + Kit.bright_g + Kit.bright_b, 3 * 255);  // reset afterwards
    }
}

TEST_F(DrawEnemiesTest, PicturesOutsideTheTableDrawNothing) {
    struct Case { int image, anim; bool drawn; };
    const Case cases[] = {
        {0, 1, true}, {0, 10, false}, {0, -1, false}, {-1, 0, false},
        {ENEMY_IMAGE_SLOTS, 0, false}, {99999, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.image << "/" << c.anim);
        ClearEnemies();
        calls.clear();
        const int i = SpawnEnemy(0, -1, 0, 100, 100, 0, 0);
        Enemies[i].image = c.image;
        Enemies[i].anim = c.anim;
        DrawEnemies();
        EXPECT_EQ(!calls.empty(), c.drawn);
    }
    EXPECT_EQ(EnemyImageHandle(0, 1), 78);
    // An image outside the table gives a handle of -1.
    EXPECT_EQ(EnemyImageHandle(222, 0), -1);
}

TEST_F(DrawEnemiesTest, FarAwayOrBrokenPositionsStillDraw) {
    const double inf = std::numeric_limits<double>::infinity();
    const int a = SpawnEnemy(0, -1, 0, 0, 0, 0, 0);
    const int b = SpawnEnemy(0, -1, 0, 0, 0, 0, 0);
    const int c = SpawnEnemy(0, -1, 0, 0, 0, 0, 0);
    Enemies[a].cx = 1e300;
    Enemies[a].cy = -1e300;
    Enemies[b].cx = inf;
    Enemies[b].cy = std::nan("");
    Enemies[c].cx = -3.7;
    DrawEnemies();
    ASSERT_EQ(calls.size(), 3u);
    // Values out of int range clamp to its ends, NaN becomes 0, and -3.7 truncates to -3.
    EXPECT_EQ(calls[0].a, std::numeric_limits<int>::max());
    EXPECT_EQ(calls[0].b, std::numeric_limits<int>::min());
    EXPECT_EQ(calls[1].b, 0);
    EXPECT_EQ(calls[2].a, -3);  // toward zero
}

TEST_F(DrawEnemiesTest, FreeSlotsAreNotDrawn) {
    const int i = SpawnEnemy(0, -1, 0, 100, 100, 0, 0);
    // An enemy with active at 0 is skipped entirely, with no blend call either.
    Enemies[i].active = 0;
    DrawEnemies();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
