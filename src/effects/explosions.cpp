// Explosions: the 16-frame blast picture drifting with the destroyed enemy.
// The end of a boss explosion is what clears the stage.
#include <cmath>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/enemy_shot.h"
#include "platform/platform.h"

Effect Effects[EFFECT_MAX];

namespace {

constexpr int EXPLOSION_FRAMES = 16;
constexpr int EXPLOSION_SIZE = 96;

struct ExplosionKind {
    double scale;       // drawing magnification
    int32_t steps;      // frames per animation step
};

constexpr ExplosionKind EXPLOSION_KINDS[] = {
    {1.0, 1},  // 0 ordinary enemy: 16 frames
    {3.0, 2},  // 1 mid-boss: 32 frames
    {6.0, 3},  // 2 boss: 48 frames, then the stage is cleared
};
constexpr int EXPLOSION_KIND_COUNT = 3;
constexpr int KIND_BOSS = 2;

constexpr int STATE_STAGE_CLEAR = 400;
constexpr int MUSIC_STAGE_CLEAR = 6;

void ClearStage()
{
    GameProgress.clear_timer = 0;
    const int stage = GameProgress.stage;
    if (stage >= 0 && stage < STAGE_COUNT) GameProgress.cleared[stage] = 1;
    func_state = STATE_STAGE_CLEAR;
    // Stage 0 keeps its music through the clear.
    if (stage > 0) MusicRequest = MUSIC_STAGE_CLEAR;
}

}  // namespace

void ClearEffects()
{
    for (Effect& e : Effects) e = Effect{};
}

// Kinds other than 0..2 are never requested; they are refused rather than
// left in the pool forever with no size and no animation.
void SpawnExplosion(double x, double y, double speed, double angle, int kind)
{
    if (kind < 0 || kind >= EXPLOSION_KIND_COUNT) return;
    for (Effect& e : Effects) {
        if (e.active != 0) continue;
        e.active = 1;
        e.tick = 0;
        e.kind = kind;
        e.cx = x;
        e.cy = y;
        e.dx = 0;
        e.dy = 0;
        e.frame = 0;
        e.speed = speed;
        e.angle = angle;
        e.scale = EXPLOSION_KINDS[kind].scale;
        e.width = EXPLOSION_SIZE;
        e.height = EXPLOSION_SIZE;
        SoundRequests[3] = 1;
        e.x = e.cx - e.width / 2;
        e.y = e.cy - e.height / 2;
        return;
    }
}

void UpdateEffects()
{
    for (Effect& e : Effects) {
        if (e.active != 1) continue;
        e.dx = std::cos(e.angle) * e.speed;
        e.dy = std::sin(e.angle) * e.speed;
        e.x += e.dx;
        e.y += e.dy;
        e.tick += 1;
        const bool known = e.kind >= 0 && e.kind < EXPLOSION_KIND_COUNT;
        if (known && e.tick >= EXPLOSION_KINDS[e.kind].steps) {
            e.frame += 1;
            e.tick = 0;
        }
        if (e.frame >= EXPLOSION_FRAMES) {
            e.active = 0;
            if (e.kind == KIND_BOSS) ClearStage();
        }
        e.cx = e.x + e.width * 0.5;
        e.cy = e.y + e.height * 0.5;
    }
}

void DrawEffects()
{
    for (const Effect& e : Effects) {
        if (e.active == 0 || e.frame < 0 || e.frame >= EXPLOSION_FRAMES) continue;
        SceneDraw.rota(PixelOf(e.cx), PixelOf(e.cy), e.scale, 0, ImgBomb00[e.frame], TRUE, FALSE);
    }
}
