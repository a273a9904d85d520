// Explosions and the composition of the play screen with its HUD.
#pragma once

constexpr int EFFECT_MAX = 256;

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
