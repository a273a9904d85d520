// The game-wide record and the reset at the start of every game.
#include "app/game.h"
#include "platform/platform.h"

GameProgressRecord GameProgress;
PlayerRecord& Player = GameProgress.player;

void NewGame() {
    GameProgressRecord& g = GameProgress;
    PlayerRecord& p = g.player;
    p.shot_level = 0;
    p.shot_cooldown = 0;
    p.missile_level = 0;
    p.missile_cooldown = 0;
    p.armour_type = 0;
    p.armour = 0;
    p.armour_cooldown = 0;
    p.reserved196 = 0;
    p.reserved224 = 900;
    p.invincible = 1;
    p.dead_timer = 0;
    p.reserved236 = 1;
    p.reserved240 = 1;
    p.lives = 2;
    p.bombs = 3;
    p.bombing = 0;
    p.shot_gauge = 0;
    p.missile_gauge = 0;
    p.armour_gauge = 0;

    g.stage = 0;
    g.score = 0;
    g.new_entry = 9999;
    g.menu_item = 0;

    switch (g.level) {  // any other level keeps the rank it had
    case 0: g.rank = 0; break;
    case 1: g.rank = 50; break;
    case 2: g.rank = 100; break;
    case 3: g.rank = 180; break;
    }

    g.arrow_dy = 2;
    g.map_x = 47;
    g.map_y = 203;
    g.arrow_dx = -29;
    g.cell_w = 48;
    g.cell_h = 32;
    g.select_target = 0;
    g.branch = 0;
    // Seven columns; column k holds k + 1 stages, each leading to the two
    // stages beside it in the next column.
    int k = 0, r = 0;
    for (int i = 0; i < STAGE_COUNT; i++) {
        g.cell_x[i] = 80 * k;
        g.cell_y[i] = 18 * (2 * r + 6 - k);
        g.next_stage[i][0] = i + k + 1;
        g.next_stage[i][1] = i + k + 2;
        g.cleared[i] = 0;
        r += 1;
        if (r > k) {
            r = 0;
            k += 1;
        }
    }

    MusicCurrent = 999;
    MusicRequest = 999;
    MusicStopRequest = 0;
    MusicHold = 0;
    MusicReplay = 0;

    // Continues granted by missions; a later mission overrides an earlier one.
    int n = 0;
    if (g.missions[0] == 1) n = 1;
    if (g.missions[2] == 1) n = 2;
    if (g.missions[3] == 1) n = 3;
    if (g.missions[5] == 1) n = 4;
    if (g.missions[6] == 1) n = 5;
    if (g.missions[8] == 1) n = 9;
    g.credits = n;
    g.credits_start = n;
}
