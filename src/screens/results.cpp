// The stage-clear banner and its timer, the all-clear bonus screen, and the
// game-over screen with its give-up and continue.
#include "app/game.h"
#include "platform/platform.h"
#include "player/player.h"
#include "screens/screens.h"

int clear_lives, clear_bombs, clear_level;
int64_t bonus_lives, bonus_bombs, bonus_level, bonus_total;
int all_clear_paid;

// The score is an int in the saved record; a sum beyond its range stops at
// the bound instead of wrapping.
static int32_t SaturatedScore(int64_t score) {
    if (score > INT32_MAX) return INT32_MAX;
    if (score < INT32_MIN) return INT32_MIN;
    return (int32_t)score;
}

// Counts and bonuses of the all-clear screen: only a game won without a
// continue earns them. Computed in 64 bits, so any count is safe.
static void ComputeAllClearBonus() {
    if (!ContinueUsed()) {
        clear_lives = Player.lives;
        clear_bombs = Player.bombs;
        clear_level = GameProgress.level;
    } else {
        clear_lives = 0;
        clear_bombs = 0;
        clear_level = 0;
    }
    bonus_lives = clear_lives * BONUS_PER_LIFE;
    bonus_bombs = clear_bombs * BONUS_PER_BOMB;
    bonus_level = clear_level * BONUS_PER_LEVEL;
    bonus_total = bonus_lives + bonus_bombs + bonus_level;
}

void StageClearStep() {
    GameProgressRecord& g = GameProgress;
    g.clear_timer += 1;
    if (g.clear_timer < STAGE_CLEAR_TIME) return;

    if (g.level == 3 && !ContinueUsed() && g.stage >= 0 && g.stage < STAGE_COUNT) {
        CountUp(COUNT_STAGE_BASE + g.stage);
    }
    if (g.stage >= FINAL_STAGE_FIRST) {
        // A second boss explosion ending on the all-clear screen sends the
        // game through the stage clear again: the bonus is paid only once.
        if (!all_clear_paid) {
            ComputeAllClearBonus();
            g.score = SaturatedScore((int64_t)g.score + bonus_total);
            all_clear_paid = 1;
        }
        func_state = 420;
    } else {
        Player.exit_speed = 0;
        func_state = 410;
    }
}

void DrawStageClear() {
    const GameProgressRecord& g = GameProgress;
    if (g.clear_timer % 50 < 25) {
        DrawGraph(160, 229, ImgStageClear, TRUE);
        DrawGraph(210, 228, StageNumberImage(g.stage), TRUE);
    }
}

// Seven lowest decimal digits, leading zeros included, units at x = 196.
static void DrawSevenDigits(int64_t value, int y) {
    for (int place = 0; place < 7; place++) {
        DrawGraph(196 - 12 * place, y, ImgNumberSmall[DigitAt(value, place)], TRUE);
    }
}

void DrawAllClear() {
    DrawGraph(0, 0, ImgAllClear, TRUE);
    DrawGraph(220, 204, ImgNumberSmall[CountDigit(clear_lives)], TRUE);
    DrawSevenDigits(bonus_lives, 224);
    DrawGraph(236, 262, ImgNumberSmall[CountDigit(clear_bombs)], TRUE);
    DrawSevenDigits(bonus_bombs, 282);
    DrawGraph(148, 320, ImgNumberSmall[CountDigit(clear_level)], TRUE);
    DrawSevenDigits(bonus_level, 340);
    DrawSevenDigits(bonus_total, 398);
}

void DrawGameOver() {
    const GameProgressRecord& g = GameProgress;
    if (g.credits > 0) {
        DrawGraph(224, 228, ImgGameOver2, TRUE);
        DrawGraph(224, 416, ImgCredit, TRUE);
        DrawGraph(388, 419, ImgNumberMiddle[CountDigit(g.credits)], TRUE);
    } else {
        DrawGraph(224, 228, ImgGameOver, TRUE);
    }
}

void GameOverInput() {
    GameProgressRecord& g = GameProgress;
    // Giving up wins over a continue pressed in the same frame.
    if (Button(BTN_SHOT) == 1) {
        SoundRequests[9] = 1;
        MusicStopRequest = 1;
        func_state = 310;
        InsertHighScore();
        return;
    }
    if (Button(BTN_CONTINUE) == 1 && g.credits > 0) {
        g.credits -= 1;
        ContinuePlayer();
        CountUp(COUNT_CONTINUES);
        func_state = 200;
    }
}
