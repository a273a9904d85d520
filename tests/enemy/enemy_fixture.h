// A clean world for the enemy tests: empty pools and map, rank 0, the ship
// parked far off (aimed at, never touched) unless a test moves it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/behaviours.h"
#include "enemy/enemy.h"
#include "enemy/enemy_shot.h"
#include "harness/harness.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

class EnemyWorld : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaults();
        ClearEnemies();
        ClearEnemyShots();
        ClearPlayerPools();
        ClearEffects();
        std::memset(SoundRequests, 0, sizeof SoundRequests);
        std::memset(StageMap.cells, ' ', sizeof StageMap.cells);
        std::memset(&ScrollState, 0, sizeof ScrollState);
        std::memset(BossParts, 0, sizeof BossParts);
        BossSlot = 0;
        BossSerial = 0;
        BossPartCount = 0;
        BossEntryActive = 0;
        MusicStopRequest = 0;
        MusicRequest = 0;
        Harness.invincible = true;  // contact tests count hit points, not lives
        func_state = 200;
        GameProgress.rank = 0;
        GameProgress.score = 0;
        GameProgress.stage = 1;
        SeedRand(1);
        ParkShip(-5000, 240);
    }

    // The ship's hit box is 4 x 4 at its top-left, centred on (cx, cy).
    static void ParkShip(double cx, double cy) {
        Player.x = cx - 2;
        Player.y = cy - 2;
        Player.hit_x = 0;
        Player.hit_y = 0;
        Player.hit_w = 4;
        Player.hit_h = 4;
        Player.cx = cx;
        Player.cy = cy;
        Player.hit = 0;
        Player.invincible = 0;
        Player.dead_timer = 0;
        Player.armour = 0;
        Player.armour_cooldown = 0;
    }

    // Puts tile 'a' in the map cell under the screen point (scroll at 0, 0).
    static void PutTile(double x, double y) {
        StageMap.cells[static_cast<int>(y) / TILE_SIZE][static_cast<int>(x) / TILE_SIZE] = 'a';
    }
    // A row of tiles covering map row `row`, all columns of the screen.
    static void PutFloorRow(int row, int first_col = 0, int last_col = 21) {
        for (int c = first_col; c <= last_col; c++) StageMap.cells[row][c] = 'a';
    }

    // A player shot with the given box, power and type (pierce 0).
    static int PutPlayerShot(double x, double y, double w, double h, int power, int type = 0, int life = 1) {
        for (int i = 0; i < PLAYER_SHOT_MAX; i++) {
            PlayerShot& s = PlayerShots[i];
            if (s.active) continue;
            s = PlayerShot{};
            s.active = 1;
            s.type = type;
            s.x = x;
            s.y = y;
            s.hit_w = w;
            s.hit_h = h;
            s.power = power;
            s.life = life;
            return i;
        }
        return -1;
    }

    static void Frames(int n) {
        for (int k = 0; k < n; k++) UpdateEnemies();
    }

    static int CountShots(int type = -1) {
        int n = 0;
        for (const EnemyShot& s : EnemyShots) n += s.active == 1 && (type < 0 || s.type == type);
        return n;
    }
    static std::vector<int> Shots(int type) {
        std::vector<int> v;
        for (int i = 0; i < ENEMY_SHOT_MAX; i++)
            if (EnemyShots[i].active == 1 && EnemyShots[i].type == type) v.push_back(i);
        return v;
    }
    static int CountEnemies(int type = -1) {
        int n = 0;
        for (const Enemy& e : Enemies) n += e.active == 1 && (type < 0 || e.type == type);
        return n;
    }
    static std::vector<int> EnemiesOfType(int type) {
        std::vector<int> v;
        for (int i = 0; i < ENEMY_MAX; i++)
            if (Enemies[i].active == 1 && Enemies[i].type == type) v.push_back(i);
        return v;
    }
    static int CountEffects(int kind = -1) {
        int n = 0;
        for (const Effect& e : Effects) n += e.active == 1 && (kind < 0 || e.kind == kind);
        return n;
    }
    static int CountItems() {
        int n = 0;
        for (const Item& it : Items) n += it.active == 1;
        return n;
    }
};
