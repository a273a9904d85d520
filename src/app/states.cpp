// The game-state machine: which handlers run in a frame for each func_state.
#include <cstring>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "harness/harness.h"
#include "platform/platform.h"
#include "player/player.h"
#include "screens/screens.h"
#include "stage/stage.h"

// Picks which branch of RunStateHandlers runs each frame. It starts at 5 so the first frame loads
// resources, and a value with no case prints a message every frame and stays unchanged.
int func_state = 5;
// FadeOut adds 30 a frame: 30, 60 ... 240, 270, so it ends on the ninth frame and goes back to 0
// for the next fade.
int fade_out_level = 0;
// FadeIn takes 40 a frame from 255: 215 ... 15, -25, so it ends on the seventh frame and goes back
// to 255.
int fade_in_level = 255;

// What a practice run must leave as it found it (it restores these when the
// practice game is over).
static bool practice_active = false;
// Filled in state 10 before a practice run starts and copied back into the record in state 320
// once it is over.
static int32_t practice_counters[256], practice_missions[256];
static int32_t practice_scores[10], practice_stages[10], practice_new_entry;

int FadeOut() {
    fade_out_level += 30;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, fade_out_level < 255 ? fade_out_level : 255);
    DrawBox(0, 0, 640, 480, ColorBlack, TRUE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // Returns 1 only on the frame the black box reaches full opacity.
    if (fade_out_level >= 255) {
        fade_out_level = 0;
        return 1;
    }
    return 0;
}

int FadeIn() {
    fade_in_level -= 40;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, fade_in_level > 0 ? fade_in_level : 0);
    DrawBox(0, 0, 640, 480, ColorBlack, TRUE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    if (fade_in_level <= 0) {
        fade_in_level = 255;
        return 1;
    }
    return 0;
}

static void StartNewGame() {
    GameProgressRecord& g = GameProgress;
    // The counters of a damaged save may already be at the largest int.
    CountUp(COUNT_GAMES);
    // A level outside 0..3 adds no level count; each level's counter lies 3 slots past the one
    // before.
    if (g.level >= 0 && g.level <= 3) CountUp(COUNT_LEVEL_BASE + 3 * g.level);
    SaveGame();
    NewGame();
    func_state = 190;
}

static void SavePracticeSnapshot() {
    const GameProgressRecord& g = GameProgress;
    std::memcpy(practice_counters, g.counters, sizeof practice_counters);
    std::memcpy(practice_missions, g.missions, sizeof practice_missions);
    std::memcpy(practice_scores, g.high_scores, sizeof practice_scores);
    std::memcpy(practice_stages, g.high_stages, sizeof practice_stages);
    practice_new_entry = g.new_entry;
}

static void RestorePracticeSnapshot() {
    GameProgressRecord& g = GameProgress;
    std::memcpy(g.counters, practice_counters, sizeof practice_counters);
    std::memcpy(g.missions, practice_missions, sizeof practice_missions);
    std::memcpy(g.high_scores, practice_scores, sizeof practice_scores);
    std::memcpy(g.high_stages, practice_stages, sizeof practice_stages);
    g.new_entry = practice_new_entry;
}

// Updates run first and drawing last, so the frame shows this frame's state.
static void PlayFrame() {
    UpdateScroll();
    UpdatePlayer();
    UpdatePlayerShots();
    RunStageEvents();
    UpdateEnemies();
    UpdateEnemyShots();
    UpdateItems();
    UpdateEffects();
    UpdateBombBlasts();
    UpdateBossEntry();
    DrawPlayScene();
}

void RunStateHandlers() {
    switch (func_state) {
    case 1:
        // States 2 and 3 switch the window mode and then pass through 5, which loads resources and
        // resets controls again.
        func_state = GameProgress.full_screen == 1 ? 3 : 2;
        break;
    case 2:
        ChangeWindowMode(TRUE);
        func_state = 5;
        break;
    case 3:
        ChangeWindowMode(FALSE);
        func_state = 5;
        break;
    case 5:
        LoadResources();
        ResetControls();
        func_state = 10;
        break;
    case 10:
        func_state = 20;
        // practice_active blocks a second start, and state 320 sets Harness.stage to -1, so a
        // practice run starts at most once. If HarnessPracticeStart fails, the snapshot is taken
        // again on the next pass through 10.
        if (!practice_active && Harness.stage >= 0) {
            SavePracticeSnapshot();
            practice_active = HarnessPracticeStart();
        }
        break;
    case 20:
        PrefetchStage(0);  // a new game starts there
        DrawTitle();
        TitleInput();
        break;
    case 30:
        DrawTitle();
        if (FadeOut()) StartNewGame();
        break;
    case 100:
        // Clears the selection display once, then 110 runs every frame until input moves on.
        GameProgress.arrow_hidden = 0;
        GameProgress.blink_timer = 0;
        GameProgress.select_confirmed = 0;
        func_state = 110;
        break;
    case 110:
        PrefetchStage(GameProgress.select_target);
        StageSelectInput();
        DrawStageSelect();
        break;
    case 190:
        StartStage();
        func_state = 200;
        break;
    case 200:
        PlayFrame();
        break;
    case 300:
        DrawPlayScene();
        DrawGameOver();
        GameOverInput();
        break;
    case 310:
        DrawPlayScene();
        DrawGameOver();
        if (FadeOut()) func_state = 320;
        break;
    case 320:
        if (practice_active) {
            // A practice game ends back on the title with the record's
            // counters, missions and ranking as they were.
            RestorePracticeSnapshot();
            practice_active = false;
            Harness.stage = -1;
            func_state = 10;
            break;
        }
        func_state = 510;
        // func_state is set before the call, so any state CheckMissions chooses overrides the
        // ranking.
        CheckMissions();
        break;
    case 330:
        DrawMission();
        if (FadeIn()) func_state = 340;
        break;
    case 340:
        DrawMission();
        MissionInput();
        break;
    case 400:
        UpdateScroll();
        UpdatePlayer();
        UpdatePlayerShots();
        UpdateEffects();
        UpdateBombBlasts();
        StageClearStep();
        DrawClearScene();
        break;
    case 410:
        UpdateScroll();
        FlyOutPlayer();
        UpdatePlayerShots();
        UpdateEffects();
        UpdateBombBlasts();
        DrawClearScene();
        break;
    case 420:
        UpdateScroll();
        UpdatePlayer();
        UpdatePlayerShots();
        UpdateEffects();
        UpdateBombBlasts();
        GameProgress.clear_timer += 1;
        // 620 frames, a little over 10 seconds at 60 frames a second, then the ending starts.
        if (GameProgress.clear_timer >= 620) func_state = 600;
        DrawResultScene();
        break;
    case 500:
        DrawTitle();
        if (FadeOut()) func_state = 510;
        break;
    case 510:
        DrawRanking();
        RankingInput();
        break;
    case 520:
        SaveGame();
        func_state = 10;
        break;
    case 600:
        StartEnding();
        func_state = 605;
        break;
    case 605:
        EndingStep();
        break;
    case 610:
        EndingStep();
        if (FadeOut()) func_state = 320;
        break;
    default:
        // Draws nothing and keeps the state, so the message repeats every frame.
        printfDx("不明なfunc_state\n");
        break;
    }
}
