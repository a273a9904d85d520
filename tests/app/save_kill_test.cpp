// The real game is killed (SIGKILL) at random moments while it saves over
// and over (the ranking screen and the level, then a game start); after
// every kill the save is whole and loads unchanged. VORLIN_KILLS sets the
// number of kills (a short run by default).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/game.h"
#include "support/test_support.h"

namespace {

constexpr int SAVES_PER_RUN = 40;

// Keys that, from the title cursor at `item`, walk to the ranking item and
// then SAVES_PER_RUN times flip the level and pass through the ranking
// (saved on leaving it), and finally start a game (saved again).
std::string SavingScript(int item, int* frames) {
    std::string s;
    int f = 2;  // the first title frame
    auto press = [&](const char* key, int wait) {
        s += std::to_string(f) + " " + key + "\n" + std::to_string(f + 1) + " -\n";
        f += wait;
    };
    for (int i = 0; i < (item + 1) % 4; i++) press("UP", 2);
    for (int i = 0; i < SAVES_PER_RUN; i++) {
        press("UP", 2);
        press("RIGHT", 2);  // level 0 <-> 1, so that every save differs
        press("DOWN", 2);
        press("Z", 14);     // fade to the ranking
        press("Z", 4);      // leave it: saved, back to the title
    }
    press("DOWN", 2);
    press("Z", 30);         // a game starts: saved
    *frames = f;
    return s;
}

pid_t StartGame(const std::string& dir, int frames) {
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
        std::string bin = VORLIN2_BIN, frames_arg = std::to_string(frames);
        execl(bin.c_str(), bin.c_str(), "--headless", "--seed", "1", "--input", "input.txt", "--frames",
              frames_arg.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Empty when the save is whole and loads unchanged, else the fault.
std::string CheckSave(const std::string& path, int32_t* games) {
    const std::string bytes = ReadFile(path);
    if (bytes.size() != sizeof(GameProgressRecord)) return "save has " + std::to_string(bytes.size()) + " bytes";
    const char* old_path = SaveFilePath;
    SaveFilePath = path.c_str();
    std::memset(&GameProgress, 0, sizeof GameProgress);
    LoadGame();
    SaveFilePath = old_path;
    if (std::memcmp(&GameProgress, bytes.data(), bytes.size()) != 0) return "save changed by loading";
    if (GameProgress.counters[COUNT_GAMES] < *games) return "an older save came back";
    *games = GameProgress.counters[COUNT_GAMES];
    return "";
}

TEST(SaveKill, SaveIsWholeAfterEveryKill) {
    const char* env = std::getenv("VORLIN_KILLS");
    const int kills_wanted = env ? std::atoi(env) : 12;
    const std::string dir = MakeTempDir();
    LinkGameData(dir);
    const std::string path = dir + "/savedata.sav";
    int32_t games = 0;

    // One whole run first: its length sets the range of the kill times.
    int frames = 0;
    WriteFile(dir + "/input.txt", SavingScript(0, &frames));
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = StartGame(dir, frames);
    int status = 0;
    waitpid(pid, &status, 0);
    const double run_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(CheckSave(path, &games), "");
    ASSERT_EQ(games, 1);

    std::mt19937 rng(std::random_device{}());
    std::uniform_real_distribution<double> when(0.0, run_ms);
    int kills = 0, runs = 0, mid_write = 0;
    while (kills < kills_wanted && runs < 4 * kills_wanted + 10) {
        runs++;
        const std::string before = ReadFile(path);
        WriteFile(dir + "/input.txt", SavingScript(Int32At(before, 1012), &frames));
        pid = StartGame(dir, frames);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(when(rng)));
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) kills++;
        // A temporary file left behind: the kill landed inside a save.
        if (FileExists(path + ".tmp")) {
            mid_write++;
            std::remove((path + ".tmp").c_str());
        }
        const std::string fault = CheckSave(path, &games);
        ASSERT_EQ(fault, "") << "after run " << runs;
    }
    EXPECT_GE(kills, kills_wanted);
    std::printf("%d kills in %d runs (%.0f ms a run, %d inside a save); %d games started\n", kills, runs, run_ms,
                mid_write, games);
}

}  // namespace
