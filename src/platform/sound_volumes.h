// The game's volumes (0..255) of the sound effects and the music. The game
// sets them when it loads the sounds; the asset generator levels the effects
// by them and the tests check the levels as the game plays them.
#pragma once

constexpr int SE_VOLUME = 28;
constexpr int MUSIC_VOLUME = 190;

// Effects louder or quieter than SE_VOLUME.
struct VolumeRow {
    int sound;
    int volume;
};
constexpr VolumeRow SOUND_VOLUMES[] = {
    { 0, 80},  // player shot kind 0
    { 1,  4},  // player shot kind 1
    { 2,  5},  // player shots kinds 2-4
    {10, 38},  // bomb launched
    {46, 38},  // bomb
    {11,  3},  // enemy hit
    { 3, 20},  // explosion
    {12, 36},  // boss final explosion
    {14, 20},  // boss behaviours
    {19, 12},  // boss behaviours
    {20,  8},  // enemy shots
    {31, 20},  // enemy shots, boss behaviours
};

// The volume the game plays effect `sound` at.
constexpr int SoundVolume(int sound) {
    for (const VolumeRow& row : SOUND_VOLUMES)
        if (row.sound == sound) return row.volume;
    return SE_VOLUME;
}
