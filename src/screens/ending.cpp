// The ending: a story that scrolls up through a window of the ending
// picture above the route flown, then the closing picture.
#include <cstring>

#include "app/game.h"
#include "platform/platform.h"
#include "screens/screens.h"

char EndingLines[ENDING_LINES][ENDING_LINE_BYTES];
double ending_y;
int ending_timer;
int ImgEnding = -1;
int ImgEndingText = -1;

constexpr double ENDING_START_Y = 192;
constexpr double ENDING_SPEED = 0.25;   // pixels per frame
constexpr double ENDING_LOWEST_Y = -1000;
constexpr int ENDING_LINE_HEIGHT = 28;
constexpr int ENDING_CLOSING_FRAME = 1900;  // the last line has left the window
constexpr int ENDING_CLOSED = 9999;

// One story for each stage of the last map column; blank lines are part of
// the layout.
const char* const EndingStories[7][ENDING_STORY_LINES] = {
    {   // 21
        "激しい戦いは終わった。",
        "ヴォルリンは最後の敵を撃ち落とし、",
        "静かになった空をしばらく飛び続けた。",
        "眼下には、守りぬいた街の灯が",
        "ひとつ、またひとつとともっていく。",
        "「これで、みんな眠れるな」",
        "そうつぶやいて、彼は機首を返した。",
        "基地では仲間たちが手を振っている。",
        "油のにおいと、温かいスープ。",
        "いつもの毎日が戻ってきたのだ。",
        "けれど彼は知っている。",
        "空がまた呼ぶ日が来ることを。",
        "その日まで、翼を休めよう。",
    },
    {   // 22
        "要塞の最深部が崩れ落ちていく。",
        "ヴォルリンは炎の中をすり抜け、",
        "ぎりぎりで外の空へ飛び出した。",
        "背後で、大きな光がはじけた。",
        "",
        "通信機から、雑音まじりの声がする。",
        "「ヴォルリン、聞こえるか？",
        "　よくやった。本当によくやった」",
        "彼は笑って、",
        "短く「腹がへった」とだけ答えた。",
        "",
        "帰り道の夕焼けは、やけにまぶしかった。",
        "ヴォルリンの長い一日が終わった。",
    },
    {   // 23
        "雲の海の上に、朝日がのぼる。",
        "",
        "敵の艦隊は、もうどこにもいない。",
        "ヴォルリンはひとり、風の音を聞いていた。",
        "",
        "",
        "思えば長い旅だった。",
        "いくつもの空を越え、",
        "いくつもの危機をくぐりぬけてきた。",
        "",
        "",
        "「さて、帰るか」",
        "小さな機体は、光の中へ消えていった。",
    },
    {   // 24
        "最後の砲声がやんだ。",
        "",
        "",
        "ヴォルリンは海の上に機体を降ろした。",
        "",
        "波の音だけが聞こえる。",
        "見上げれば、どこまでも青い空。",
        "",
        "",
        "あの空を守るために、彼は飛んだ。",
        "それだけで、十分だった。",
        "",
        "ヴォルリンは波にゆられて、少しだけ眠った。",
    },
    {   // 25
        "巨大な空母が、炎をあげて沈んでいく。",
        "その最後を見とどけると、",
        "ヴォルリンは大きく息をはいた。",
        "",
        "レーダーには、もう何も映らない。",
        "空は、ふたたび自由になったのだ。",
        "",
        "「次は、のんびり遊覧飛行でもするか」",
        "",
        "そんな冗談も、今日は素直に言える。",
        "",
        "仲間の待つ基地へ、まっすぐに。",
        "ヴォルリンの翼は、軽かった。",
    },
    {   // 26
        "回り続けていた巨大な影が、止まった。",
        "砕けた装甲が、星のように降っていく。",
        "ヴォルリンは、その光景を見つめていた。",
        "",
        "怖くなかったと言えば、うそになる。",
        "それでも最後まで、操縦桿をはなさなかった。",
        "",
        "街の人々が、空を見上げている。",
        "子どもたちが、小さな機体に手を振った。",
        "",
        "ヴォルリンは翼を左右にふって応えた。",
        "英雄と呼ばれるのは、少し照れくさい。",
        "今日も空は、平和だ。",
    },
    {   // 27
        "すべての戦いが、終わった。",
        "",
        "最強の敵を倒したヴォルリンは、",
        "",
        "まだ震える手で、操縦桿をにぎっていた。",
        "",
        "",
        "はるか遠く、地平線が白く光る。",
        "新しい一日が始まろうとしている。",
        "",
        "",
        "「ただいま」",
        "ヴォルリンの物語は、ここで幕を閉じる。",
    },
};

// A game won with a continue ends as a dream.
static const char CONTINUE_LINE_2[] = "夢でした・・・・・";
static const char CONTINUE_LINE_12[] = "To Be Continued........?";

// Copies `text` into an ending line, cut to the line's size if ever longer.
static void SetEndingLine(int line, const char* text) {
    std::strncpy(EndingLines[line], text, ENDING_LINE_BYTES - 1);
    EndingLines[line][ENDING_LINE_BYTES - 1] = '\0';
}

void StartEnding() {
    GameProgressRecord& g = GameProgress;
    // Loaded at every ending; the previous ending's pictures are released.
    if (ImgEnding != -1) DeleteGraph(ImgEnding);
    if (ImgEndingText != -1) DeleteGraph(ImgEndingText);
    ImgEnding = LoadGraph("data/img/common/ImgEnding.png");
    ImgEndingText = LoadGraph("data/img/common/ImgEndingText.png");
    ending_y = ENDING_START_Y;
    ending_timer = 0;

    // The ending is the only user of the default font.
    SetFontSize(14);
    SetFontThickness(5);
    ChangeFont("MS ゴシック", -1);
    ChangeFontType(2);

    InsertHighScore();
    bool perfect = !ContinueUsed();
    CountUp(COUNT_CLEARS);
    if (perfect) CountUp(COUNT_PERFECT);
    if (g.level >= 0 && g.level <= 3) {
        CountUp(COUNT_LEVEL_BASE + 3 * g.level + 1);
        if (perfect) CountUp(COUNT_LEVEL_BASE + 3 * g.level + 2);
    }
    FillEndingText();
    MusicRequest = 13;
    all_clear_paid = 0;  // the game is over; the next one may earn its bonus
}

void FillEndingText() {
    std::memset(EndingLines, 0, sizeof EndingLines);
    if (ContinueUsed()) {
        SetEndingLine(2, CONTINUE_LINE_2);
        SetEndingLine(12, CONTINUE_LINE_12);
        return;
    }
    int stage = GameProgress.stage;
    if (stage < FINAL_STAGE_FIRST || stage >= STAGE_COUNT) return;
    for (int k = 0; k < ENDING_STORY_LINES; k++) {
        SetEndingLine(k, EndingStories[stage - FINAL_STAGE_FIRST][k]);
    }
}

void EndingStep() {
    DrawGraph(0, 0, ImgEnding, FALSE);
    ending_y -= ENDING_SPEED;
    ending_timer += 1;
    if (ending_y < ENDING_LOWEST_Y) ending_y = ENDING_LOWEST_Y;

    unsigned int black = GetColor(0, 0, 0);
    unsigned int white = GetColor(255, 255, 255);
    int top = (int)ending_y;
    for (int k = 0; k < ENDING_LINES; k++) {
        int y = top + ENDING_LINE_HEIGHT * k;
        if (y < -31 || y > 479) continue;
        const char* line = EndingLines[k];
        int width = GetDrawStringWidth(line, (int)std::strlen(line));
        int x = (SCREEN_W - width) / 2;
        DrawString(x + 3, y + 3, line, black);
        DrawString(x, y, line, white);
    }
    // The picture is drawn again above and below the text window, so the
    // text shows only between y = 63 and y = 188.
    DrawRectGraph(0, 0, 0, 0, 640, 63, ImgEnding, FALSE, FALSE);
    DrawRectGraph(0, 189, 0, 189, 640, 291, ImgEnding, FALSE, FALSE);
    DrawStageMap();

    if (ending_timer >= ENDING_CLOSING_FRAME) {
        DrawGraph(42, 399, ImgEndingText, TRUE);
        ending_timer = ENDING_CLOSED;
    }
    if (Button(BTN_SHOT) == 1) {
        if (ending_timer < ENDING_CLOSED) {
            // A first press skips to the closing picture.
            ending_y = ENDING_LOWEST_Y;
            ending_timer = ENDING_CLOSED;
        } else {
            MusicStopRequest = 1;
            func_state = 610;
        }
    }
}
