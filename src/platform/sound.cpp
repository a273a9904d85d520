// Sound effect requests and the one music track, carried out once per frame.
#include <cstdio>

#include "platform/platform.h"

// Plays sound effects and a single music track, all driven by SoundStep once per frame from flags
// other code sets. A change of MusicRequest against MusicCurrent reloads and starts the track.
// StartMusic either reuses the loaded handle for a replay or deletes it and loads
// data/music/<n>.mp3. MusicHold loads a track without playing it.
int32_t SoundRequests[SOUND_MAX];
int SoundHandles[SOUND_MAX];
int MusicRequest, MusicCurrent, MusicHandle;
int MusicStopRequest, MusicHold, MusicReplay;

void SoundStep() {
    // Each requested effect plays once; a repeat cuts and restarts it.
    for (int i = 0; i < SOUND_MAX; i++) {
        // Requests are not cleared here, so a flag left at 1 plays again every frame.
        if (SoundRequests[i] != 1) continue;
        if (CheckSoundMem(SoundHandles[i]) != 0) StopSoundMem(SoundHandles[i]);
        PlaySoundMem(SoundHandles[i], DX_PLAYTYPE_BACK, TRUE);
    }
    if (MusicStopRequest == 1) {
        MusicStopRequest = 0;
        if (MusicHandle != 0) {
            StopSoundMem(MusicHandle);
            DeleteSoundMem(MusicHandle);
        }
    }
    if (MusicCurrent != MusicRequest) {
        MusicCurrent = MusicRequest;
        StartMusic();
    }
    if (MusicReplay == 1) StartMusic();
}

void StartMusic() {
    if (MusicReplay == 1) {
        MusicReplay = 0;
    } else {
        if (MusicHandle != 0) {
            StopSoundMem(MusicHandle);
            DeleteSoundMem(MusicHandle);
        }
        LoadMusic();
    }
    if (MusicHold == 1) {
        MusicHold = 0;
        return;
    }
    SetSoundCurrentTime(0, MusicHandle);
    PlaySoundMem(MusicHandle, DX_PLAYTYPE_BACK, TRUE);
    ChangeVolumeSoundMem(MUSIC_VOLUME, MusicHandle);
}

void LoadMusic() {
    char path[64];
    std::snprintf(path, sizeof path, "data/music/%d.mp3", MusicRequest);
    MusicHandle = LoadSoundMem(path, 3);
    SetSoundCurrentTime(0, MusicHandle);
}
