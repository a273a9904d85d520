// The boss warning and the assembly of each boss from its body and parts.
#include <cstring>

#include "enemy/enemy.h"
#include "stage/stage.h"

int32_t BossEntryActive;
int32_t BossNumber;
int32_t BossWarning;
int32_t BossWarningTimer;
int32_t BossWarningBlink;
int BossWarningImage = -1;

namespace {

constexpr int BOSS_COUNT = 28;
constexpr double DEGREES = PI / 180;
// Parts wait off screen until they are pinned.
constexpr double OFF_SCREEN = 999;
constexpr int CHAIN_LINKS = 16;
constexpr int HANDS = 4;

// The order of the spawn calls, which decides the pool slots.
enum SpawnOrder {
    PARTS_BODY,           // P0, P1, .., body
    BODY_PARTS,           // body, P0, P1, ..
    PARTS_REVERSED_BODY,  // .., P1, P0, body
    GUNS_BODY_CORE,       // P1, .., body, P0
    SERPENT,              // tail, segments from the back, head
    CHAINED_HANDS,        // per hand its links then the hand; the body last
};

// Part k has type first_part + k (for the chained hands: the hand type, and
// its links are of the next type).
struct BossAssembly {
    int32_t part_count;
    int32_t body_type;
    double x, y;
    double angle;  // degrees
    int32_t first_part;
    SpawnOrder order;
    int32_t free;  // 0: parts are pinned to the body; 1: they move by themselves
};

constexpr BossAssembly BOSS_ASSEMBLY[BOSS_COUNT] = {
    // parts body     x      y  angle  part  order                free
    {  4,      2,  640,   180,  235,     3, PARTS_BODY,          0 },  // 1  bouncing battleship
    {  3,     10,  640,   180,  235,    11, PARTS_BODY,          0 },  // 2  sweeping carrier
    { 16,     16,  700,   100,    0,    17, SERPENT,             1 },  // 3  serpent
    {  7,     20,  640,   209,  180,    21, BODY_PARTS,          0 },  // 4  hopping gun carriage
    {  7,     28,  640,   209,  180,    29, BODY_PARTS,          0 },  // 5  hopping gun carriage
    {  5,     36,  700,  -100,  180,    37, GUNS_BODY_CORE,      0 },  // 6  leaping fortress
    {  5,     43,  700,  -100,  180,    44, GUNS_BODY_CORE,      0 },  // 7  leaping fortress
    {  9,     49,  740,   319,  180,    50, PARTS_BODY,          0 },  // 8  jumping tank
    {  3,     59,  740,   100,  180,    60, BODY_PARTS,          0 },  // 9  wandering gunship
    {  2,     64,  640,   130,   90,    65, PARTS_BODY,          0 },  // 10 rushing warship
    {  2,     69,  640,   130,   90,    70, PARTS_BODY,          0 },  // 11 rushing warship
    {  1,     72,  690,   230,  240,    73, PARTS_BODY,          0 },  // 12 rushing warship
    {  4,     75,  650,   200,  260,    76, BODY_PARTS,          0 },  // 13 drifting gun core
    {  4,     80,  650,   200,  260,    81, BODY_PARTS,          0 },  // 14 drifting gun core
    {  4,     85,  428,  -240,   90,    86, CHAINED_HANDS,       1 },  // 15 chained hands
    {  4,     88,  428,  -240,   90,    89, CHAINED_HANDS,       1 },  // 16 chained hands
    {  3,     92,  320,   640,  270,    93, PARTS_BODY,          0 },  // 17 charging carrier
    { 11,     98,  660,    10,  180,    99, PARTS_REVERSED_BODY, 0 },  // 18 reshaping column
    {  1,    110,  660,   139,  180,   111, BODY_PARTS,          0 },  // 19 giant fortress
    {  1,    112,  660,   139,  180,   113, BODY_PARTS,          0 },  // 20 giant fortress
    {  1,    114,  660,   139,  180,   115, BODY_PARTS,          0 },  // 21 giant fortress
    {  4,    116,  800,   135,    0,   117, BODY_PARTS,          1 },  // 22 wheel of four arms
    {  3,    124,  700,   140,  180,   125, PARTS_BODY,          0 },  // 23 distant fly-by
    {  1,    130,  640,   155,  180,   131, PARTS_BODY,          0 },  // 24 escort waves
    {  5,    136,  200,   540,  180,   137, BODY_PARTS,          0 },  // 25 long carrier
    {  0,    146,  320,     0,  180,     0, BODY_PARTS,          0 },  // 26 rotating giant
    {  0,    148,  320,     0,  180,     0, BODY_PARTS,          0 },  // 27 rotating giant
    {  0,    149,  320,     0,  180,     0, BODY_PARTS,          0 },  // 28 rotating giant
};

// Serpent: every element starts with a history of eight points at this spot.
constexpr double SERPENT_X = 700, SERPENT_Y = 100;
constexpr double SERPENT_HISTORY_X = 725, SERPENT_HISTORY_Y = 125;
constexpr int SERPENT_TAIL_TYPE = 18;

int FreeEnemySlots() {
    int n = 0;
    for (const Enemy& e : Enemies) n += e.active == 0;
    return n;
}

// Spawns an enemy that comes before the body in the spawn order. When the
// pool is nearly full, the last free slot is kept for the body: a boss
// without some parts can still be fought, one without a body cannot.
int SpawnBeforeBody(int type, int param, double x, double y, double speed) {
    if (FreeEnemySlots() <= 1) return -1;
    return SpawnEnemy(type, -1, param, x, y, 0, speed);
}

// Records part k; a part that could not be spawned is entered as -1, which
// every reader takes for "no enemy".
void RecordPart(int k, int slot) {
    BossParts[k].slot = slot;
    BossParts[k].serial = EnemySerial(slot);
}

void SpawnPart(const BossAssembly& a, int k, bool before_body) {
    const int type = a.first_part + k;
    RecordPart(k, before_body ? SpawnBeforeBody(type, 0, OFF_SCREEN, OFF_SCREEN, -1)
                              : SpawnEnemy(type, -1, 0, OFF_SCREEN, OFF_SCREEN, 0, -1));
}

int SpawnBody(const BossAssembly& a, double speed) {
    return SpawnEnemy(a.body_type, -1, 0, a.x, a.y, a.angle * DEGREES, speed);
}

void FillSerpentHistory(int slot) {
    if (!IsEnemySlot(slot)) return;
    Enemy& e = Enemies[slot];
    for (int k = 0; k < 16; k += 2) {
        e.fwork[k] = SERPENT_HISTORY_X;
        e.fwork[k + 1] = SERPENT_HISTORY_Y;
    }
}

// Sixteen segments behind a head, the tail spawned first; each element
// follows the one ahead of it. A segment that could not be spawned is left
// out of the chain: the one behind it follows the next element ahead.
int AssembleSerpent(const BossAssembly& a) {
    for (int k = a.part_count - 1; k >= 0; k--) {
        const int type = k == a.part_count - 1 ? SERPENT_TAIL_TYPE : a.first_part;
        RecordPart(k, SpawnBeforeBody(type, 0, SERPENT_X, SERPENT_Y, 0));
    }
    const int head = SpawnBody(a, 0);
    for (int k = 0; k < a.part_count; k++) FillSerpentHistory(BossParts[k].slot);
    FillSerpentHistory(head);

    int ahead = head;
    for (int k = 0; k < a.part_count; k++) {
        BossParts[k].free = 1;
        const int slot = BossParts[k].slot;
        if (!IsEnemySlot(slot)) continue;
        if (IsEnemySlot(ahead)) Enemies[slot].parent = ahead;
        ahead = slot;
    }
    return head;
}

// A link holds the next element toward its hand (work[0]) and that
// element's spawn serial (work[1]), so that the chain can tell its own
// elements from enemies that later take a freed slot.
void TieLink(int link, int next) {
    Enemies[link].work[0] = next;
    Enemies[link].work[1] = static_cast<int32_t>(EnemySerial(next));
}

// Four hands, each tied to the body by sixteen links: L0 at the anchor,
// L15 next to the hand; the hand also holds L0's spawn serial (work[2]),
// where the walk along the chain starts. A hand whose links could not all be
// spawned gets no chain at all: the links it did get are released and its
// chain ends are -1.
void SpawnChainedHand(const BossAssembly& a, int h) {
    const int hand_type = a.first_part;
    const int link_type = a.first_part + 1;
    int links[CHAIN_LINKS];
    bool whole = true;
    for (int& link : links) {
        link = SpawnBeforeBody(link_type, 0, OFF_SCREEN, OFF_SCREEN, -1);
        if (link < 0) whole = false;
    }
    if (!whole) {
        for (int link : links) {
            if (link >= 0) Enemies[link].active = 0;
        }
    }
    const int hand = SpawnBeforeBody(hand_type, h, OFF_SCREEN, OFF_SCREEN, -1);
    RecordPart(h, hand);
    if (hand < 0) {
        if (whole) {
            for (int link : links) Enemies[link].active = 0;
        }
        return;
    }
    Enemy& e = Enemies[hand];
    if (!whole) {
        e.work[0] = -1;
        e.work[1] = -1;
        return;
    }
    e.work[0] = links[CHAIN_LINKS - 1];
    e.work[1] = links[0];
    e.work[2] = static_cast<int32_t>(EnemySerial(links[0]));
    for (int i = 0; i < CHAIN_LINKS - 1; i++) TieLink(links[i], links[i + 1]);
    TieLink(links[CHAIN_LINKS - 1], hand);
}

}  // namespace

void ClearBossEntry() {
    BossEntryActive = 0;
    BossNumber = 0;
    BossWarning = 0;
    BossWarningTimer = 0;
    BossWarningBlink = 0;
    BossSlot = 0;
    BossSerial = 0;
    BossPartCount = 0;
    std::memset(BossParts, 0, sizeof BossParts);
    BossX = 0;
    BossY = 0;
}

// Spawns the boss of the given number with its parts and records them in the
// boss-fight globals. Any enemy a full pool refuses is skipped; only with no
// free slot at all is there no body: BossSlot is then -1.
void AssembleBoss(int boss_number) {
    if (boss_number < 1 || boss_number > BOSS_COUNT) return;
    const BossAssembly& a = BOSS_ASSEMBLY[boss_number - 1];
    BossPartCount = a.part_count;

    int body = -1;
    switch (a.order) {
    case PARTS_BODY:
        for (int k = 0; k < a.part_count; k++) SpawnPart(a, k, true);
        body = SpawnBody(a, -1);
        break;
    case BODY_PARTS:
        body = SpawnBody(a, -1);
        for (int k = 0; k < a.part_count; k++) SpawnPart(a, k, false);
        break;
    case PARTS_REVERSED_BODY:
        for (int k = a.part_count - 1; k >= 0; k--) SpawnPart(a, k, true);
        body = SpawnBody(a, -1);
        break;
    case GUNS_BODY_CORE:
        for (int k = 1; k < a.part_count; k++) SpawnPart(a, k, true);
        body = SpawnBody(a, -1);
        SpawnPart(a, 0, false);
        break;
    case SERPENT:
        body = AssembleSerpent(a);
        break;
    case CHAINED_HANDS:
        for (int h = 0; h < HANDS; h++) SpawnChainedHand(a, h);
        body = SpawnBody(a, -1);
        break;
    }
    BossSlot = body;
    BossSerial = EnemySerial(body);

    // The serpent has linked its elements one behind the other instead.
    if (a.order == SERPENT) return;

    for (int k = 0; k < a.part_count; k++) {
        BossParts[k].free = a.free;
        if (body >= 0 && IsEnemySlot(BossParts[k].slot)) Enemies[BossParts[k].slot].parent = body;
    }
    if (body < 0) return;
    Enemy& b = Enemies[body];
    BossX = b.x;
    BossY = b.y;
    // Boss 1 keeps the spawn point SpawnEnemy gave it.
    if (boss_number != 1) {
        b.x0 = b.x;
        b.y0 = b.y;
    }
}

// Counts the warning down while its picture blinks every 30 frames, assembles
// the boss in the 330th frame, and from then on pins every part that is not
// free to the boss, at the offset its type gave it.
void UpdateBossEntry() {
    if (BossEntryActive == 0) return;
    if (BossWarning == 1) {
        BossWarningTimer += 1;
        if (BossWarningTimer % BOSS_WARNING_BLINK == 0) BossWarningBlink = BossWarningBlink == 0 ? 1 : 0;
        if (BossWarningTimer >= BOSS_WARNING_FRAMES) {
            BossWarning = 0;
            BossWarningTimer = 0;
            BossWarningBlink = 0;
            AssembleBoss(BossNumber);
        }
    }

    const double bx = BossX;
    const double by = BossY;
    const int count = BossPartCount < BOSS_PART_MAX ? BossPartCount : BOSS_PART_MAX;
    for (int k = 0; k < count; k++) {
        const BossPart& part = BossParts[k];
        if (part.free != 0) continue;
        // Only the enemy recorded: a freed slot taken by another enemy is not
        // dragged onto the boss.
        if (!IsSameEnemy(part.slot, part.serial)) continue;
        Enemy& e = Enemies[part.slot];
        if (e.parent >= NO_PARENT) continue;
        e.x = bx + e.fwork[0];
        e.y = by + e.fwork[1];
    }
}
