#include "assets.h"
void MakeEnemyArt() {}
void MakeBossArt() {}

void MakeMapArt() {}
void MakeScreenArt() {}
void MakeSounds() {}
std::vector<int> MusicTracks() { return {}; }
double MusicTrackSeconds(int) { return 0; }
void MakeMusicTrack(int) {}
