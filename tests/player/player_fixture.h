// A clean game world for the ship, weapon and item tests: default ship in
// control in an empty map, empty pools, no buttons held.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "app/game.h"
#include "enemy/enemy.h"
#include "harness/harness.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

class PlayerWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaults();
        ClearPlayerPools();
        std::memset(Enemies, 0, sizeof Enemies);
        std::memset(EnemyShots, 0, sizeof EnemyShots);
        std::memset(SoundRequests, 0, sizeof SoundRequests);
        std::memset(StageMap.cells, ' ', sizeof StageMap.cells);
        std::memset(&ScrollState, 0, sizeof ScrollState);
        BossEntryActive = 0;
        BossSlot = 0;
        ResetControls();
        ReleaseAll();
        Harness.invincible = false;
        func_state = 200;
        SeedRand(1);

        Player.x = 200;
        Player.y = 200;
        Player.state = 1;  // in control
        Player.invincible = 0;
        Player.lives = 2;
        Player.bombs = 3;
    }

    // Holds a game button for `frames` frames (1 = pressed this frame).
    static void Hold(int slot, int frames = 1) { PadState[ButtonMap[slot]] = frames; }
    static void ReleaseAll() { std::memset(PadState, 0, sizeof PadState); }

    // Puts tile 'a' in the map cell under the screen point (scroll at 0, 0).
    static void PutTile(double x, double y)
    {
        StageMap.cells[static_cast<int>(y) / TILE_SIZE][static_cast<int>(x) / TILE_SIZE] = 'a';
    }

    static int ActiveShots()
    {
        int n = 0;
        for (const PlayerShot& s : PlayerShots) n += s.active;
        return n;
    }
};
