// The parts of the asset generator: each makes one family of files under the
// output folder (see canvas.h for Out).
#pragma once
#include <string>
#include <vector>

void MakePlayerArt();  // char/*, common/ImgBomb00.png, common/ImgItem.png
void MakeEnemyArt();   // enemy/0..75.png, enemy/boss_m*.png
void MakeBossArt();    // enemy/boss*.png and the warning pictures
void MakeShotArt();    // enemy_shot/*.png
void MakeMapArt();     // map/0..4.png, map/bg0..4.png
void MakeScreenArt();  // the other pictures of common/
void MakeDesktopArt(); // icons/vorlin2-*.png and .svg, common/ImgPause.png
void MakeSounds();     // wav/0..46.wav

// Music: the tracks in batches; each batch plays its tracks in order on one
// synthesizer (batches may run in parallel).
std::vector<std::vector<int>> MusicBatches();
double MusicTrackSeconds(int track);
void MakeMusicTracks(const std::vector<int>& tracks);
extern std::string MusicSpectrogramDir;  // when set, a spectrogram PNG of each track goes there

void WriteContactSheet(const std::string& file);
