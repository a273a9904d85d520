// The enemy behaviours: one routine per entry of the behaviour table
// (behaviours.cpp), each taking the enemy's pool index. The ordinary enemies
// live in ordinary_behaviours_*.cpp; the bosses, their parts, the mid-bosses
// and the enemies they release in bosses/.
#pragma once

#include "enemy/enemy.h"

// Ordinary enemies, ground and ceiling installations, spawners.
void FlierSurge(int index);              //   0: type 0: flies in surges, aimed shots
void SpawnerLine(int index);             //   1: type 1: releases a line of five type-0 fliers
void PinnedPart(int index);              //   3: boss parts moved by their boss: does nothing
void FlierWeave(int index);              //   4: type 7: weaving flight
void HomingDrone(int index);             //   5: type 8: homing drone released by bosses
void FlierFlap(int index);               //   6: types 9, 156
void TumblingDebris(int index);          //   8: types 14, 97
void SinkingRocket(int index);           //   9: type 15
void TwinGunner(int index);              //  13: type 19: shots up and down
void FloorGun(int index);                //  83: type 150
void FloorBurster(int index);            //  84: type 151
void FloorSprayer(int index);            //  85: type 152
void FloorWalkerGun(int index);          //  86: type 153
void FloorWalkerBurster(int index);      //  87: type 154
void FloorWalkerSprayer(int index);      //  88: type 155
void Carrier(int index);                 //  89: types 157, 159, 162
void CarrierDroneRing(int index);        //  90: type 158
void CarrierDroneHoming(int index);      //  91: type 160
void DroneTrail(int index);              //  92: type 161
void CarrierDroneDasher(int index);      //  93: type 163
void SpinningMine(int index);            //  94: types 164, 191
void FloorCannon(int index);             //  95: type 165
void FloorWalkerLobber(int index);       //  96: type 166
void FloorWalkerRocket(int index);       //  97: type 167
void SwoopingFighter(int index);         //  98: type 168
void PauseRing(int index);               //  99: type 169
void PauseFan(int index);                // 100: type 170
void PauseBackfire(int index);           // 101: type 171
void FloorSprinkler(int index);          // 102: type 172
void FadeInRammer(int index);            // 103: type 173
void LoopingFlier(int index);            // 110: type 180
void StraightGunner(int index);          // 111: type 181
void ZigZagClimber(int index);           // 112: type 182
void ArmouredPod(int index);             // 113: type 183
void DartGunner(int index);              // 114: type 184
void SplittingBlob(int index);           // 115: type 185
void SplittingBlobSmall(int index);      // 116: type 186
void Blob(int index);                    // 117: types 187-190
void BobbingTurret(int index);           // 118: type 193
void PenaltyDrone(int index);            // 119: type 194
void DroneSpawner(int index);            // 120: type 195
void CeilingGun(int index);              // 121: type 196
void CeilingBurster(int index);          // 122: type 197
void CeilingSprayer(int index);          // 123: type 198
void CeilingWalkerGun(int index);        // 124: type 199
void CeilingWalkerBurster(int index);    // 125: type 200
void CeilingWalkerSprayer(int index);    // 126: type 201
void CeilingCannon(int index);           // 127: type 202
void CeilingWalkerLobber(int index);     // 128: type 203
void CeilingWalkerRocket(int index);     // 129: type 204
void CeilingSprinkler(int index);        // 130: type 205

// Bosses, boss parts, mid-bosses and the enemies they release.
void Boss1Battleship(int index);         //   2: boss 1
void Boss2Carrier(int index);            //   7: boss 2
void Boss3Head(int index);               //  10: boss 3: head of the serpent
void Boss3Segment(int index);            //  11: boss 3: segment
void Boss3Tail(int index);               //  12: boss 3: tail
void Boss4Carriage(int index);           //  14: boss 4
void Boss4GunA(int index);               //  15: boss 4: gun, type 26
void Boss4GunB(int index);               //  16: boss 4: gun, type 27
void Boss5Carriage(int index);           //  17: boss 5
void Boss5GunA(int index);               //  18: boss 5: gun, type 34
void Boss5GunB(int index);               //  19: boss 5: gun, type 35
void Boss6Fortress(int index);           //  20: boss 6
void FortressGun(int index);             //  21: bosses 6 and 7: guns
void LeapingBouncer(int index);          //  22: type 42, released by bosses 6 and 7
void Boss7Fortress(int index);           //  23: boss 7
void Boss8Tank(int index);               //  24: boss 8
void Boss8Tread(int index);              //  25: boss 8: tread
void Boss9Gunship(int index);            //  26: boss 9
void Boss9FanGun(int index);             //  27: boss 9: fan guns, types 61, 62
void Boss9HeavyGun(int index);           //  28: boss 9: heavy gun, type 60
void BombDropper(int index);             //  29: type 63, released by boss 9
void Boss10Warship(int index);           //  30: boss 10
void Boss10Gunner(int index);            //  31: type 67, released by boss 10
void Boss10Dart(int index);              //  32: type 68, released by boss 10
void Boss11Warship(int index);           //  33: boss 11
void Boss12Warship(int index);           //  34: boss 12
void Boss12Arm(int index);               //  35: boss 12: gun arm
void HomingMine(int index);              //  36: type 74, released by boss 12
void Boss13Core(int index);              //  37: boss 13
void Boss14Core(int index);              //  38: boss 14
void Boss15Body(int index);              //  39: boss 15
void Boss15Hand(int index);              //  40: boss 15: hand
void HandLink(int index);                //  41: bosses 15 and 16: links of the hands
void Boss16Body(int index);              //  42: boss 16
void Boss16Hand(int index);              //  43: boss 16: hand
void HandHomer(int index);               //  44: type 91, released by bosses 15 and 16
void Boss17Carrier(int index);           //  45: boss 17
void Boss17GunBlock(int index);          //  46: boss 17: gun block
void Boss17Release(int index);           //  47: type 96, released by boss 17
void Boss18Column(int index);            //  48: boss 18
void Boss18Segment(int index);           //  49: boss 18: body segments
void Boss19Fortress(int index);          //  50: boss 19
void Boss19GunPod(int index);            //  51: boss 19: gun pod
void Boss20Fortress(int index);          //  52: boss 20
void Boss20GunPod(int index);            //  53: boss 20: gun pod
void Boss21Fortress(int index);          //  54: boss 21
void Boss21GunPod(int index);            //  55: boss 21: gun pod
void Boss22Wheel(int index);             //  56: boss 22
void Boss22Arm1(int index);              //  57: boss 22: arm, type 117
void Boss22Arm2(int index);              //  58: boss 22: arm, type 118
void Boss22Arm3(int index);              //  59: boss 22: arm, type 119
void Boss22Arm4(int index);              //  60: boss 22: arm, type 120
void RockLarge(int index);               //  61: type 121, released by boss 22
void RockMedium(int index);              //  62: type 122
void RockSmall(int index);               //  63: type 123
void Boss23FlyBy(int index);             //  64: boss 23
void Boss23Release(int index);           //  65: type 128, released by boss 23
void Boss23Bubble(int index);            //  66: type 129, released by boss 23
void Boss24Body(int index);              //  67: boss 24
void Boss24Fist(int index);              //  68: boss 24: rocket fist
void Boss24Escort1(int index);           //  69: type 132, released by boss 24
void Boss24Escort2(int index);           //  70: type 133
void Boss24Escort3(int index);           //  71: type 134
void Boss24Escort4(int index);           //  72: type 135
void Boss25Carrier(int index);           //  73: boss 25
void Boss25Turret(int index);            //  74: boss 25: laser turret
void Boss25Release1(int index);          //  75: type 142, released by boss 25
void Boss25Release2(int index);          //  76: type 143
void Boss25Release3(int index);          //  77: type 144
void Boss25Release4(int index);          //  78: type 145
void Boss26Giant(int index);             //  79: boss 26
void GiantRelease(int index);            //  80: type 147, released by bosses 26-28
void Boss27Giant(int index);             //  81: boss 27
void Boss28Giant(int index);             //  82: boss 28
void MidBoss1(int index);                // 104: type 174
void MidBoss2(int index);                // 105: type 175
void MidBoss3(int index);                // 106: type 176
void MidBoss4(int index);                // 107: type 177
void MidBoss5(int index);                // 108: type 178
void MidBossMissile(int index);          // 109: type 179, fired by mid-boss 5
