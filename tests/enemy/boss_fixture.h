// The enemy world for the boss tests, and a recorder of what every update
// fires and releases.
#pragma once
#include <cmath>
#include <vector>

#include "enemy/bosses/boss_framework.h"
#include "enemy_fixture.h"

class BossWorld : public EnemyWorld {
protected:
    // What one update of the enemies produced.
    struct Step {
        int frame;                      // `frame` the watched enemy's behaviour saw
        int state;                      // its state before the update
        double x, y;                    // its top-left before the update
        std::vector<EnemyShot> shots;   // shots fired in this update
        std::vector<Enemy> spawned;     // the enemies spawned in it, as they were then
    };

    // One update, watching the enemy in `slot`. The shots fired are taken
    // out of the pool, so long fights never fill it.
    static Step Update(int slot) {
        const Enemy& e = Enemies[slot];
        Step s{e.frame, e.state, e.x, e.y, {}, {}};
        const uint32_t first = EnemySerialNext;
        UpdateEnemies();
        for (const EnemyShot& shot : EnemyShots)
            if (shot.active == 1) s.shots.push_back(shot);
        ClearEnemyShots();
        for (int i = 0; i < ENEMY_MAX; i++)
            if (Enemies[i].active == 1 && Enemies[i].serial >= first) s.spawned.push_back(Enemies[i]);
        return s;
    }

    static std::vector<Step> Run(int slot, int updates) {
        std::vector<Step> steps;
        for (int u = 0; u < updates; u++) steps.push_back(Update(slot));
        return steps;
    }

    // Enemies of `type` among the spawned ones.
    static int Spawned(const Step& s, int type) {
        int n = 0;
        for (const Enemy& e : s.spawned) n += e.type == type;
        return n;
    }
    static int Fired(const Step& s, int type) {
        int n = 0;
        for (const EnemyShot& shot : s.shots) n += shot.type == type;
        return n;
    }

    // Frames (as the behaviour saw them) in state `state` on which shots of
    // `type` were fired, or enemies of `type` released.
    static std::vector<int> FiringFrames(const std::vector<Step>& steps, int state, int type) {
        std::vector<int> v;
        for (const Step& s : steps)
            if (s.state == state && Fired(s, type) > 0) v.push_back(s.frame);
        return v;
    }
    static std::vector<int> ReleaseFrames(const std::vector<Step>& steps, int state, int type) {
        std::vector<int> v;
        for (const Step& s : steps)
            if (s.state == state && Spawned(s, type) > 0) v.push_back(s.frame);
        return v;
    }

    // 1-based updates after which the watched enemy was in a new state.
    static std::vector<int> StateChanges(int slot, int updates) {
        std::vector<int> v;
        for (int u = 1; u <= updates; u++) {
            const int before = Enemies[slot].state;
            UpdateEnemies();
            ClearEnemyShots();
            if (Enemies[slot].state != before) v.push_back(u);
        }
        return v;
    }

    // n, n + p, n + 2p, ... up to `last`.
    static std::vector<int> Multiples(int p, int last, int first = -1) {
        std::vector<int> v;
        for (int f = first < 0 ? p : first; f <= last; f += p) v.push_back(f);
        return v;
    }

    static double Single(float v) { return static_cast<double>(v); }

    // Kills the boss in `slot` and follows its death sequence: its behaviour
    // and its parts' stop, every other enemy is swept without score, and
    // after 140 frames only its final blast is left.
    static void ExpectDeathSequence(int slot) {
        GameProgress.score = 0;
        Enemies[slot].hp = 0;
        UpdateEnemies();
        ClearEnemyShots();  // shots fired in that frame by enemies ahead of it in the pool
        EXPECT_EQ(Enemies[slot].dying, 1);
        for (int u = 0; u < 138; u++) {
            const Step s = Update(slot);
            EXPECT_TRUE(s.spawned.empty());
            EXPECT_TRUE(s.shots.empty());
        }
        EXPECT_EQ(CountEnemies(), 1);            // only the dying boss is left
        EXPECT_EQ(GameProgress.score, 100000);  // nothing swept scores
        UpdateEnemies();
        EXPECT_EQ(Enemies[slot].active, 0);
        EXPECT_EQ(CountEffects(2), 1);
    }
};
