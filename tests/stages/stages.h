// The stages as they ship: every data/map/N_map.dat / N_events.dat pair that
// exists (N = 0..27) and every recorded run tests/replays/stageN.rec. The
// stage tests are tables over these, so a new stage needs only its files.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

constexpr int STAGE_MAX = 28;

inline std::string SourcePath(const std::string& rel) { return std::string(VORLIN_SOURCE_DIR) + "/" + rel; }
inline std::string StageMapPath(int n) { return SourcePath("data/map/" + std::to_string(n) + "_map.dat"); }
inline std::string StageEventsPath(int n) { return SourcePath("data/map/" + std::to_string(n) + "_events.dat"); }
inline std::string StageReplayPath(int n) { return SourcePath("tests/replays/stage" + std::to_string(n) + ".rec"); }
inline std::string StageScriptPath(int n) { return SourcePath("tools/stages/stage" + std::to_string(n) + ".py"); }

// Stages with a map file or an events file (a lone one fails the pair test).
inline std::vector<int> ShippedStages() {
    std::vector<int> out;
    for (int n = 0; n < STAGE_MAX; n++)
        if (FileExists(StageMapPath(n)) || FileExists(StageEventsPath(n))) out.push_back(n);
    return out;
}

inline std::vector<int> RecordedStages() {
    std::vector<int> out;
    for (int n = 0; n < STAGE_MAX; n++)
        if (FileExists(StageReplayPath(n))) out.push_back(n);
    return out;
}

inline std::string StageTestName(const ::testing::TestParamInfo<int>& info) {
    return "stage" + std::to_string(info.param);
}

// Entry n of progress.cleared in a state dump ("" when missing).
std::string ClearedEntry(const std::string& json, int n);
