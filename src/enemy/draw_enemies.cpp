// Drawing of the enemies: hit flash, fading and item tint.
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "platform/platform.h"

int EnemyImageHandle(int image, int anim) {
    // Each image slot holds 10 animation frames. A negative or larger frame, or a slot outside the
    // table, gives -1 instead of reading outside EnemyImages.
    if (image < 0 || image >= ENEMY_IMAGE_SLOTS || anim < 0 || anim >= 10) return -1;
    return EnemyImages[image][anim];
}

// The branches below are exclusive, in this order: the hit flash wins over fading, and fading wins
// over the item tint. So a fading enemy that is hit is drawn at blend 128, and a tinted enemy that
// fades loses its tint.
void DrawEnemies() {
    if (SceneDrawsNothing()) return;
    for (int i = 0; i < EnemyTop; i++) {
        const Enemy& e = Enemies[i];
        if (e.active == 0) continue;
        const int handle = EnemyImageHandle(e.image, e.anim);
        if (handle < 0) continue;  // a slot or frame outside the table draws nothing
        const int x = TruncToInt(e.cx), y = TruncToInt(e.cy);
        const int turn = e.flip == 1 ? TRUE : FALSE;
        if (e.hp_shown > e.hp) {
            // Hit this frame or lately: drawn with inverted colours.
            SceneDraw.blend(DX_BLENDMODE_INVSRC, 128);
            SceneDraw.rota(x, y, e.scale, e.rotation, handle, TRUE, turn);
            // The blend mode is reset after each draw so that the next enemy, and anything drawn
            // later, starts unblended.
            SceneDraw.blend(DX_BLENDMODE_NOBLEND, 0);
        } else if (e.alpha < 255) {
            SceneDraw.blend(DX_BLENDMODE_ALPHA, e.alpha);
            SceneDraw.rota(x, y, e.scale, e.rotation, handle, TRUE, turn);
            SceneDraw.blend(DX_BLENDMODE_NOBLEND, 0);
        } else if (e.tint_r >= 255 && e.tint_g >= 255 && e.tint_b >= 255) {
            SceneDraw.rota(x, y, e.scale, e.rotation, handle, TRUE, turn);
        } else {
            SetDrawBright(e.tint_r, e.tint_g, e.tint_b);
            SceneDraw.rota(x, y, e.scale, e.rotation, handle, TRUE, turn);
            SetDrawBright(255, 255, 255);
        }
    }
}
