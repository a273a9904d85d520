// The head-up display: stage number, score, lives, bombs and the three gauges.
#include <algorithm>

#include "app/game.h"
#include "effects/effects.h"
#include "platform/platform.h"
#include "player/player.h"
#include "screens/screens.h"

namespace {

constexpr int SCORE_DIGITS = 10;
constexpr int SCORE_UNITS_X = 200;  // the units digit; higher digits step 12 left
constexpr int SCORE_Y = 15;
constexpr int DIGIT_STEP = 12;
constexpr int LIVES_X = 268, BOMBS_X = 565, COUNT_Y = 11;
constexpr int GAUGE_BASE_Y = 32;    // the first segment; each next one 4 higher
constexpr int GAUGE_STEP = 4;
// Segments from the tenth on lie above the screen; a damaged save's gauge of
// two billion must not cost two billion draws.
constexpr int GAUGE_SEGMENTS_MAX = 10;

struct Gauge {
    int picture;  // ImgPowerGauge frame
    int x;
};
constexpr Gauge SHOT_GAUGE = {0, 340};
constexpr Gauge MISSILE_GAUGE = {1, 414};
constexpr Gauge ARMOUR_GAUGE = {2, 488};

void DrawGauge(const Gauge& g, int segments)
{
    segments = std::clamp(segments, 0, GAUGE_SEGMENTS_MAX);
    for (int i = 0; i < segments; i++)
        SceneDraw.graph(g.x, GAUGE_BASE_Y - GAUGE_STEP * i, ImgPowerGauge[g.picture], TRUE);
}

}  // namespace

void DrawHud()
{
    const int stage = GameProgress.stage;
    if (stage >= 0 && stage < STAGE_COUNT) SceneDraw.graph(599, 14, ImgStageNumber[stage], TRUE);

    // Ten digits with leading zeros. There is no minus sign: a score below
    // zero (the -100 drone) shows as all zeros.
    const int32_t score = GameProgress.score;
    for (int k = 0; k < SCORE_DIGITS; k++)
        SceneDraw.graph(SCORE_UNITS_X - DIGIT_STEP * k, SCORE_Y, ImgNumberSmall[DigitAt(score, k)], TRUE);

    SceneDraw.graph(LIVES_X, COUNT_Y, ImgNumberMiddle[CountDigit(Player.lives)], TRUE);
    SceneDraw.graph(BOMBS_X, COUNT_Y, ImgNumberMiddle[CountDigit(Player.bombs)], TRUE);

    DrawGauge(SHOT_GAUGE, Player.shot_gauge);
    DrawGauge(MISSILE_GAUGE, Player.missile_gauge);
    DrawGauge(ARMOUR_GAUGE, Player.armour_gauge);
}
