// The three scene drawers: the whole screen from back to front.
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "enemy/enemy_shot.h"
#include "platform/platform.h"
#include "player/player.h"
#include "screens/screens.h"
#include "stage/stage.h"

SceneDrawOps SceneDraw = {DrawGraph, DrawRotaGraph, SetDrawBlendMode};

bool SceneDrawsNothing() {
    return SceneDraw.graph == DrawGraph && SceneDraw.rota == DrawRotaGraph && SceneDraw.blend == SetDrawBlendMode &&
           !PlatformDrawsPixels();
}

namespace {

// The ship, its shots, the explosions, the bomb blasts and the HUD: what the
// stage-end scenes keep of the play scene. DrawMap runs in every scene, as it
// also acts on map commands and spawns map-placed enemies.
void DrawStageEndScene()
{
    DrawBackground();
    DrawMap();
    DrawPlayer();
    DrawPlayerShots();
    DrawEffects();
    DrawBombBlasts();
    SceneDraw.graph(0, 0, mainFrame, TRUE);
    DrawHud();
}

}  // namespace

void DrawPlayScene()
{
    DrawBackground();
    DrawMap();
    DrawEnemies();
    DrawItems();
    DrawPlayer();
    DrawPlayerShots();
    DrawEnemyShots();
    DrawEffects();
    DrawBombBlasts();
    // The warning lies over every object and under the HUD frame.
    if (BossWarningBlink == 1) SceneDraw.graph(0, 0, BossWarningImage, TRUE);
    SceneDraw.graph(0, 0, mainFrame, TRUE);
    DrawHud();
}

void DrawClearScene()
{
    DrawStageEndScene();
    DrawStageClear();
}

void DrawResultScene()
{
    DrawStageEndScene();
    DrawAllClear();
}
