// Explosions and the composition of the play screen with its HUD.
#pragma once
#include <cstdint>

constexpr int EFFECT_MAX = 256;

// One explosion: a 96 x 96 animation of 16 frames, drifting in a line.
struct Effect {
    int32_t active;         // 1 = in use
    int32_t tick;           // frames since the last animation step
    int32_t kind;           // 0 small (enemy), 1 large (mid-boss), 2 huge (boss)
    double x, y;            // top-left corner of the 96 x 96 box
    double cx, cy;          // centre
    double dx, dy;          // displacement of the last update
    int32_t width, height;  // 96, 96
    int32_t frame;          // animation frame 0..15
    double angle;           // heading, radians
    double speed;           // pixels per frame along angle
    double scale;           // 1.0, 3.0 or 6.0 by kind
};

extern Effect Effects[EFFECT_MAX];

// The kit's picture operations as the scene drawers (explosions, enemy shots,
// the HUD and the scene frame) call them. Tests point them at recorders to
// check what is drawn where; the game never changes them.
struct SceneDrawOps {
    int (*graph)(int x, int y, int handle, int trans);
    int (*rota)(int cx, int cy, double scale, double angle, int handle, int trans, int turn);
    int (*blend)(int mode, int param);
};
extern SceneDrawOps SceneDraw;
// True when the scene's draws would reach a kit that draws nothing (a plain
// headless run): the drawers of the big pools then skip their scans.
bool SceneDrawsNothing();

// Explosions (explosions.cpp)
void SpawnExplosion(double x, double y, double speed, double angle, int kind);
void UpdateEffects();
void DrawEffects();
void ClearEffects();  // zero-filled at stage start

// Scenes and HUD (scene.cpp, hud.cpp)
void DrawPlayScene();
void DrawClearScene();
void DrawResultScene();
void DrawHud();
