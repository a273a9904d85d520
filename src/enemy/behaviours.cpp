// The behaviour table: entry n runs every enemy whose `behaviour` is n.
#include "enemy/behaviours.h"

// Boss behaviours not written yet do nothing; the boss files in bosses/
// define the real ones, which take the place of these at link time.
#define BOSS_DEFAULT __attribute__((weak))

// Each default has an empty body and an unnamed int parameter, so it ignores the enemy index and
// changes no enemy, shot or sound request. A definition elsewhere replaces it only when its name
// and parameter list match exactly, because the C++ linker symbol carries the parameter types. A
// boss written as taking two ints, or placed inside an anonymous namespace, would leave this empty
// default in the table without any link error.
BOSS_DEFAULT void Boss1Battleship(int) {}
BOSS_DEFAULT void Boss2Carrier(int) {}
BOSS_DEFAULT void Boss3Head(int) {}
BOSS_DEFAULT void Boss3Segment(int) {}
BOSS_DEFAULT void Boss3Tail(int) {}
BOSS_DEFAULT void Boss4Carriage(int) {}
BOSS_DEFAULT void Boss4GunA(int) {}
BOSS_DEFAULT void Boss4GunB(int) {}
BOSS_DEFAULT void Boss5Carriage(int) {}
BOSS_DEFAULT void Boss5GunA(int) {}
BOSS_DEFAULT void Boss5GunB(int) {}
BOSS_DEFAULT void Boss6Fortress(int) {}
// One definition serves the guns of both boss 6 and boss 7, as behaviours.h lists, so a real
// FortressGun has to handle both fortresses.
BOSS_DEFAULT void FortressGun(int) {}
// Not a boss, but it is released by bosses 6 and 7 and is defaulted the same way as them.
BOSS_DEFAULT void LeapingBouncer(int) {}
BOSS_DEFAULT void Boss7Fortress(int) {}
BOSS_DEFAULT void Boss8Tank(int) {}
BOSS_DEFAULT void Boss8Tread(int) {}
BOSS_DEFAULT void Boss9Gunship(int) {}
BOSS_DEFAULT void Boss9FanGun(int) {}
BOSS_DEFAULT void Boss9HeavyGun(int) {}
BOSS_DEFAULT void BombDropper(int) {}
// Entries 30 to 36 (Boss10Warship through HomingMine, these seven lines) have definitions at
// global scope in bosses/boss10_warships.cpp. When that file is linked, all seven defaults give
// way to those definitions. A second definition of any of these names in another boss file would
// be a duplicate symbol at link time, not an override.
BOSS_DEFAULT void Boss10Warship(int) {}
BOSS_DEFAULT void Boss10Gunner(int) {}
BOSS_DEFAULT void Boss10Dart(int) {}
BOSS_DEFAULT void Boss11Warship(int) {}
BOSS_DEFAULT void Boss12Warship(int) {}
BOSS_DEFAULT void Boss12Arm(int) {}
BOSS_DEFAULT void HomingMine(int) {}
BOSS_DEFAULT void Boss13Core(int) {}
BOSS_DEFAULT void Boss14Core(int) {}
// HandLink serves the hands of both boss 15 and boss 16, so one routine covers both.
BOSS_DEFAULT void Boss15Body(int) {}
BOSS_DEFAULT void Boss15Hand(int) {}
BOSS_DEFAULT void HandLink(int) {}
BOSS_DEFAULT void Boss16Body(int) {}
BOSS_DEFAULT void Boss16Hand(int) {}
BOSS_DEFAULT void HandHomer(int) {}
BOSS_DEFAULT void Boss17Carrier(int) {}
BOSS_DEFAULT void Boss17GunBlock(int) {}
BOSS_DEFAULT void Boss17Release(int) {}
BOSS_DEFAULT void Boss18Column(int) {}
BOSS_DEFAULT void Boss18Segment(int) {}
BOSS_DEFAULT void Boss19Fortress(int) {}
BOSS_DEFAULT void Boss19GunPod(int) {}
BOSS_DEFAULT void Boss20Fortress(int) {}
BOSS_DEFAULT void Boss20GunPod(int) {}
BOSS_DEFAULT void Boss21Fortress(int) {}
BOSS_DEFAULT void Boss21GunPod(int) {}
BOSS_DEFAULT void Boss22Wheel(int) {}
BOSS_DEFAULT void Boss22Arm1(int) {}
BOSS_DEFAULT void Boss22Arm2(int) {}
BOSS_DEFAULT void Boss22Arm3(int) {}
BOSS_DEFAULT void Boss22Arm4(int) {}
BOSS_DEFAULT void RockLarge(int) {}
BOSS_DEFAULT void RockMedium(int) {}
BOSS_DEFAULT void RockSmall(int) {}
BOSS_DEFAULT void Boss23FlyBy(int) {}
BOSS_DEFAULT void Boss23Release(int) {}
BOSS_DEFAULT void Boss23Bubble(int) {}
BOSS_DEFAULT void Boss24Body(int) {}
BOSS_DEFAULT void Boss24Fist(int) {}
BOSS_DEFAULT void Boss24Escort1(int) {}
BOSS_DEFAULT void Boss24Escort2(int) {}
BOSS_DEFAULT void Boss24Escort3(int) {}
BOSS_DEFAULT void Boss24Escort4(int) {}
BOSS_DEFAULT void Boss25Carrier(int) {}
BOSS_DEFAULT void Boss25Turret(int) {}
BOSS_DEFAULT void Boss25Release1(int) {}
BOSS_DEFAULT void Boss25Release2(int) {}
BOSS_DEFAULT void Boss25Release3(int) {}
BOSS_DEFAULT void Boss25Release4(int) {}
BOSS_DEFAULT void Boss26Giant(int) {}
BOSS_DEFAULT void GiantRelease(int) {}
BOSS_DEFAULT void Boss27Giant(int) {}
BOSS_DEFAULT void Boss28Giant(int) {}
// The mid-bosses take entries 104 to 108 and their missile 109, after the floor enemies rather
// than beside the stage bosses. Only the table position decides which enemies run them.
BOSS_DEFAULT void MidBoss1(int) {}
BOSS_DEFAULT void MidBoss2(int) {}
BOSS_DEFAULT void MidBoss3(int) {}
BOSS_DEFAULT void MidBoss4(int) {}
BOSS_DEFAULT void MidBoss5(int) {}
BOSS_DEFAULT void MidBossMissile(int) {}

// The position of each entry is its behaviour number, so the order has to stay in step with the
// numbers given in behaviours.h. Inserting or removing an entry shifts every later one and hands
// each enemy that holds one of those numbers a different routine. There are 131 initialisers,
// numbered 0 to 130. If ENEMY_BEHAVIOUR_COUNT is larger, the remaining slots are value-initialised
// to null pointers. If it is smaller, the array does not compile.
EnemyBehaviour const EnemyBehaviours[ENEMY_BEHAVIOUR_COUNT] = {
    FlierSurge,             //   0
    SpawnerLine,            //   1
    Boss1Battleship,        //   2
    PinnedPart,             //   3
    FlierWeave,             //   4
    HomingDrone,            //   5
    FlierFlap,              //   6
    Boss2Carrier,           //   7
    TumblingDebris,         //   8
    SinkingRocket,          //   9
    Boss3Head,              //  10
    Boss3Segment,           //  11
    Boss3Tail,              //  12
    TwinGunner,             //  13
    Boss4Carriage,          //  14
    Boss4GunA,              //  15
    Boss4GunB,              //  16
    Boss5Carriage,          //  17
    Boss5GunA,              //  18
    Boss5GunB,              //  19
    Boss6Fortress,          //  20
    FortressGun,            //  21
    LeapingBouncer,         //  22
    Boss7Fortress,          //  23
    Boss8Tank,              //  24
    Boss8Tread,             //  25
    Boss9Gunship,           //  26
    Boss9FanGun,            //  27
    Boss9HeavyGun,          //  28
    BombDropper,            //  29
    Boss10Warship,          //  30
    Boss10Gunner,           //  31
    Boss10Dart,             //  32
    Boss11Warship,          //  33
    Boss12Warship,          //  34
    Boss12Arm,              //  35
    HomingMine,             //  36
    Boss13Core,             //  37
    Boss14Core,             //  38
    Boss15Body,             //  39
    Boss15Hand,             //  40
    HandLink,               //  41
    Boss16Body,             //  42
    Boss16Hand,             //  43
    HandHomer,              //  44
    Boss17Carrier,          //  45
    Boss17GunBlock,         //  46
    Boss17Release,          //  47
    Boss18Column,           //  48
    Boss18Segment,          //  49
    Boss19Fortress,         //  50
    Boss19GunPod,           //  51
    Boss20Fortress,         //  52
    Boss20GunPod,           //  53
    Boss21Fortress,         //  54
    Boss21GunPod,           //  55
    Boss22Wheel,            //  56
    Boss22Arm1,             //  57
    Boss22Arm2,             //  58
    Boss22Arm3,             //  59
    Boss22Arm4,             //  60
    RockLarge,              //  61
    RockMedium,             //  62
    RockSmall,              //  63
    Boss23FlyBy,            //  64
    Boss23Release,          //  65
    Boss23Bubble,           //  66
    Boss24Body,             //  67
    Boss24Fist,             //  68
    Boss24Escort1,          //  69
    Boss24Escort2,          //  70
    Boss24Escort3,          //  71
    Boss24Escort4,          //  72
    Boss25Carrier,          //  73
    Boss25Turret,           //  74
    Boss25Release1,         //  75
    Boss25Release2,         //  76
    Boss25Release3,         //  77
    Boss25Release4,         //  78
    Boss26Giant,            //  79
    GiantRelease,           //  80
    Boss27Giant,            //  81
    Boss28Giant,            //  82
    FloorGun,               //  83
    FloorBurster,           //  84
    FloorSprayer,           //  85
    FloorWalkerGun,         //  86
    FloorWalkerBurster,     //  87
    FloorWalkerSprayer,     //  88
    Carrier,                //  89
    CarrierDroneRing,       //  90
    CarrierDroneHoming,     //  91
    DroneTrail,             //  92
    CarrierDroneDasher,     //  93
    SpinningMine,           //  94
    FloorCannon,            //  95
    FloorWalkerLobber,      //  96
    FloorWalkerRocket,      //  97
    SwoopingFighter,        //  98
    PauseRing,              //  99
    PauseFan,               // 100
    PauseBackfire,          // 101
    FloorSprinkler,         // 102
    FadeInRammer,           // 103
    MidBoss1,               // 104
    MidBoss2,               // 105
    MidBoss3,               // 106
    MidBoss4,               // 107
    MidBoss5,               // 108
    MidBossMissile,         // 109
    LoopingFlier,           // 110
    StraightGunner,         // 111
    ZigZagClimber,          // 112
    ArmouredPod,            // 113
    DartGunner,             // 114
    SplittingBlob,          // 115
    SplittingBlobSmall,     // 116
    Blob,                   // 117
    BobbingTurret,          // 118
    PenaltyDrone,           // 119
    DroneSpawner,           // 120
    CeilingGun,             // 121
    CeilingBurster,         // 122
    CeilingSprayer,         // 123
    CeilingWalkerGun,       // 124
    CeilingWalkerBurster,   // 125
    CeilingWalkerSprayer,   // 126
    CeilingCannon,          // 127
    CeilingWalkerLobber,    // 128
    CeilingWalkerRocket,    // 129
    CeilingSprinkler,       // 130
};
