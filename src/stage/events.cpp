// The event runner: the stage's timetable fires by the stage frame counter.
#include <cstdio>

#include "enemy/enemy.h"
#include "platform/platform.h"
#include "stage/stage.h"

namespace {

constexpr int CODE_BOSS = 10000;
constexpr int CODE_MUSIC = 19000;
constexpr int CODE_SCROLL = 20000;
constexpr int CODE_SCROLL_STOP = 20001;
constexpr int SE_BOSS_WARNING = 45;
// Below 10000 the code is the spawn parameter. Types multiply it (the hands
// of bosses 15 and 16 take 500 hit points per unit), so a huge negative code
// is held where that arithmetic stays in range.
constexpr int32_t SPAWN_PARAM_MIN = -1000000;

void StartBossWarning(int number) {
    // The picture of an earlier warning is released first.
    if (BossWarningImage >= 0) DeleteGraph(BossWarningImage);
    char path[64];
    std::snprintf(path, sizeof path, "data/img/enemy/boss%d_warning.png", number);
    BossWarningImage = LoadGraph(path);
    PrefetchBossPictures(number);
    BossEntryActive = 1;
    BossNumber = number;
    BossWarning = 1;
    BossWarningTimer = 0;
    BossWarningBlink = 1;
    SoundRequests[SE_BOSS_WARNING] = 1;
}

void RequestMusic(int b) {
    if (b == 999) {
        MusicStopRequest = 1;
    } else if (b >= 200) {
        MusicRequest = b - 200;
        MusicReplay = 1;
    } else if (b >= 100) {
        MusicHold = 1;
        MusicRequest = b - 100;
    } else {
        MusicRequest = b;
    }
}

// Stops the scroll at once: the next UpdateScroll ends it.
void StopScrollNow() {
    ScrollStateRecord& s = ScrollState;
    s.target_speed = 0;
    s.stopping = true;
    s.speed = 0;
    s.fine_x -= s.step_x;
    s.fine_y -= s.step_y;
}

}  // namespace

// Every record whose frame has come fires, in file order; a record is never
// marked as used, since event_frame only grows.
void RunStageEvents() {
    for (const StageEventRecord& ev : StageEvent) {
        if (ev.active != 1 || ev.frame != event_frame) continue;
        const int32_t code = ev.code;
        if (code < CODE_BOSS) {
            const int32_t param = code < SPAWN_PARAM_MIN ? SPAWN_PARAM_MIN : code;
            SpawnEnemy(ev.type, ev.item, param, ev.x, ev.y, ev.angle, ev.speed);
        } else if (code < CODE_MUSIC) {
            StartBossWarning(code - CODE_BOSS);
        } else if (code < CODE_SCROLL) {
            RequestMusic(code - CODE_MUSIC);
        } else if (code == CODE_SCROLL_STOP) {
            StopScrollNow();
        }
    }
    if (event_frame < INT32_MAX) event_frame += 1;
}
