/*
 * Sound and music entry points that generate nothing and list no tracks.
 */
#include "assets.h"





void MakeSounds() {}
std::vector<int> MusicTracks() { return {}; }
double MusicTrackSeconds(int) { return 0; }
void MakeMusicTrack(int) {}
