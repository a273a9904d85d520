// The installed game and the desktop around it, with the real binary: the
// install, data and save folders, the settings file, bindings with replays,
// the pause with recordings, --help and --version, the launcher's validators.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "support/test_support.h"

namespace {

// Outcome of one child run. `status` is the exit code, 128 when the child did not exit normally,
// and 127 when chdir, redirection or exec failed in the child. `out` and `err` hold what the child
// wrote to stdout and stderr.
struct Result {
    int status = -1;
    std::string out, err;
};

// Runs argv[0] with the arguments in `cwd`, the given variables set (an
// empty value unsets one), headless drivers in the environment.
Result RunProgram(const std::vector<std::string>& argv, const std::string& cwd,
           const std::map<std::string, std::string>& env = {}) {
    // The output goes to files in a fresh temporary folder instead of pipes, so the parent only
    // has to wait and then read both files.
    const std::string tmp = MakeTempDir();
    const std::string out = tmp + "/out.txt", err = tmp + "/err.txt";
    pid_t pid = fork();
    if (pid == 0) {
        // Only the child changes folder. A setup failure exits with 127 and skips the program.
        if (chdir(cwd.c_str()) != 0) _exit(127);
        // The dummy drivers are set before the caller's variables, so an entry in `env` can
        // override or unset them.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& [name, value] : env) {
            if (value.empty()) unsetenv(name.c_str());
            else setenv(name.c_str(), value.c_str(), 1);
        }
        // The redirection happens before exec, so the program inherits these files as its stdout
        // and stderr.
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(127);
        // execvp needs mutable char pointers, so a local copy provides them. The pointer list ends
        // with the null pointer that execvp requires.
        std::vector<std::string> copy = argv;
        std::vector<char*> args;
        for (auto& a : copy) args.push_back(a.data());
        args.push_back(nullptr);
        // execvp searches PATH when the name has no slash, which is how "cmake" and the validators
        // are found. `_exit` keeps the child from running the parent's exit handlers or flushing
        // its copied stdio buffers.
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Result r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
}

// The user's folders of a run: data, config and home in a fresh folder.
std::map<std::string, std::string> UserFolders(const std::string& home) {
    // The empty value makes RunProgram unset VORLIN2_DATA, so a value inherited from the test's
    // own environment cannot choose the data folder.
    return {{"HOME", home}, {"XDG_DATA_HOME", home + "/share"}, {"XDG_CONFIG_HOME", home + "/config"},
            {"VORLIN2_DATA", ""}};
}

class Desktop : public ::testing::Test {
protected:
    // Each test gets its own working folder with the game data linked in, plus a separate empty
    // home that receives the user folders.
    void SetUp() override {
        dir = MakeTempDir();
        LinkGameData(dir);
        home = MakeTempDir();
        env = UserFolders(home);
    }
    // Every run starts from a fresh save, so that runs can be compared.
    Result Game(std::vector<std::string> args) {
        // Only the working folder's save is removed. A save under the home's data folder survives
        // between runs of one test.
        std::remove((dir + "/savedata.sav").c_str());
        // The binary becomes argv[0], ahead of the test's arguments.
        args.insert(args.begin(), VORLIN2_BIN);
        return RunProgram(args, dir, env);
    }
    void Settings(const std::string& text) {
        // mkdir creates one level at a time. Its failure on a folder that already exists is
        // ignored, so Settings can be called more than once.
        mkdir((home + "/config").c_str(), 0755);
        mkdir((home + "/config/vorlin2").c_str(), 0755);
        WriteFile(home + "/config/vorlin2/settings.ini", text);
    }
    std::string dir, home;
    std::map<std::string, std::string> env;
};

TEST_F(Desktop, InstalledGameRunsFromAnyFolderWithItsSaveInTheUserDataFolder) {
    const std::string prefix = MakeTempDir();
    Result install = RunProgram({"cmake", "--install", VORLIN_BUILD_DIR, "--prefix", prefix}, dir);
    ASSERT_EQ(install.status, 0) << install.err;
    for (const char* file : {"bin/vorlin2", "share/vorlin2/map/0_map.dat", "share/vorlin2/img/common",
                             "share/vorlin2/wav/0.wav", "share/applications/org.vorlin2.Vorlin2.desktop",
                             "share/metainfo/org.vorlin2.Vorlin2.metainfo.xml", "share/man/man6/vorlin2.6",
                             "share/icons/hicolor/16x16/apps/vorlin2.png",
                             "share/icons/hicolor/256x256/apps/vorlin2.png",
                             "share/icons/hicolor/scalable/apps/vorlin2.svg"})
        EXPECT_TRUE(FileExists(prefix + "/" + file)) << file;

    // Another folder, without data: Z on the title starts a game at stage 0.
    const std::string elsewhere = MakeTempDir();
    // Holds Z from frame 2 to frame 3, the same script e2e_test uses to start a game from the
    // title.
    WriteFile(elsewhere + "/in.txt", "2 Z\n3 -\n");
    Result run = RunProgram({prefix + "/bin/vorlin2", "--headless", "--seed", "1", "--frames", "40", "--input",
                      "in.txt", "--state-json", "s.json"},
                     elsewhere, env);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string json = ReadFile(elsewhere + "/s.json");
    EXPECT_EQ(JsonNumber(json, "func_state"), "200");
    EXPECT_EQ(json.find("read error"), std::string::npos) << json.substr(json.find("\"log\""), 300);
    // Run outside the source tree, the game writes its save under XDG_DATA_HOME rather than into
    // the working folder.
    EXPECT_FALSE(FileExists(elsewhere + "/savedata.sav"));
    const std::string save = ReadFile(home + "/share/vorlin2/savedata.sav");
    ASSERT_EQ(save.size(), 3072u);
    EXPECT_EQ(Int32At(save, 1020), 1);  // the game started was saved there
    // The first run leaves the player a settings file to edit.
    EXPECT_NE(ReadFile(home + "/config/vorlin2/settings.ini").find("# key_shot = Z"), std::string::npos);

    // A data folder named on the command line or in VORLIN2_DATA wins.
    Result missing = RunProgram({prefix + "/bin/vorlin2", "--headless", "--frames", "2", "--data", "nowhere"},
                         elsewhere, env);
    // An unusable --data folder ends the run with status 2 and names the folder on stderr.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("nowhere"), std::string::npos);
    // Only VORLIN2_DATA points at the arena here, with no --data option. The boss number in the
    // state then shows that this data was used.
    const std::string arena = MakeBossArena(1);
    auto with_arena = env;
    with_arena["VORLIN2_DATA"] = arena + "/data";
    Result stage = RunProgram({prefix + "/bin/vorlin2", "--headless", "--stage", "0", "--frames", "400",
                        "--state-json", "s2.json"},
                       elsewhere, with_arena);
    ASSERT_EQ(stage.status, 0) << stage.err;
    EXPECT_EQ(JsonNumber(ReadFile(elsewhere + "/s2.json"), "number"), "1");  // the arena's boss
}

// Run in the folder holding the linked data, the save lands in the working folder and the user
// data folder is never created.
TEST_F(Desktop, FromTheSourceTreeTheSaveStaysInTheWorkingFolder) {
    Result r = Game({"--headless", "--frames", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(FileExists(dir + "/savedata.sav"));
    EXPECT_FALSE(FileExists(home + "/share/vorlin2"));
}

TEST_F(Desktop, ABadSettingsFileIsReportedAndTheGameStarts) {
    Settings("music_volume = 50\nkey_shot = Banana\nscale = 9\n\x80\x81\n");
    Result r = Game({"--headless", "--frames", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string file = home + "/config/vorlin2/settings.ini";
    EXPECT_NE(r.err.find(file + ":2: 'Banana' is not a key"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(file + ":3: scale needs"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(file + ":4: "), std::string::npos) << r.err;
}

TEST_F(Desktop, AReplayPlaysBackTheSameWithOtherBindings) {
    // The autopilot run records its input. Playback then uses bindings that swap shot and bomb and
    // left and right. Because the recording holds game buttons rather than keys, recording again
    // must match byte for byte and report no desync.
    ASSERT_EQ(Game({"--headless", "--autopilot", "--seed", "9", "--frames", "700", "--record", "run.rec"}).status, 0);
    Settings("key_shot = X\nkey_bomb = Z\nkey_left = Right\nkey_right = Left\nkey_quit = Q\n"
             "pad_shot = b\npad_bomb = a\n");
    Result r = Game({"--headless", "--input", "run.rec", "--record", "again.rec"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("desync"), std::string::npos);
    // Recorded again under the swapped bindings, the game's buttons are the same.
    EXPECT_EQ(ReadFile(dir + "/again.rec"), ReadFile(dir + "/run.rec"));
}

TEST_F(Desktop, APausedRunRecordsTheSameAsAnUnpausedOne) {
    const std::vector<std::string> run = {"--headless", "--autopilot", "--seed", "5", "--frames", "500",
                                          "--state-json"};
    // `run` ends with "--state-json", so the name.json pushed next becomes its value. The options
    // added after it follow that value.
    auto with = [&](std::vector<std::string> more, const std::string& name) {
        std::vector<std::string> args = run;
        args.push_back(name + ".json");
        args.insert(args.end(), {"--record", name + ".rec"});
        args.insert(args.end(), more.begin(), more.end());
        Result r = Game(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return ReadFile(dir + "/" + name + ".json");
    };
    std::string plain = with({}, "plain");
    std::string paused = with({"--pause-at", "300"}, "paused");
    // Frame 2 is on the title, where a pause request has no effect.
    std::string title = with({"--pause-at", "2"}, "title");   // no pause on the title
    EXPECT_EQ(JsonNumber(plain, "paused_passes"), "0");
    EXPECT_EQ(JsonNumber(paused, "paused_passes"), "30");
    EXPECT_EQ(JsonNumber(title, "paused_passes"), "0");
    EXPECT_EQ(JsonNumber(paused, "func_state"), "200");
    const std::string recording = ReadFile(dir + "/plain.rec");
    EXPECT_GT(recording.size(), 100u);
    EXPECT_EQ(ReadFile(dir + "/paused.rec"), recording);
    EXPECT_EQ(ReadFile(dir + "/title.rec"), recording);
    // The 30 paused passes do not advance the frame counter or change the recording.
    EXPECT_EQ(JsonNumber(paused, "frame"), JsonNumber(plain, "frame"));
}

TEST_F(Desktop, HelpAndVersionExitWithZero) {
    // Each option must appear in the help text with two spaces before it and one space after it.
    Result help = Game({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--help", "--version", "--data", "--music-volume", "--sfx-volume", "--scale",
                               "--headless", "--frames", "--input", "--record", "--seed", "--state-json",
                               "--screenshot", "--trace", "--stage", "--level", "--invincible",
                               "--autopilot", "--pause-at"})
        EXPECT_NE(help.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    Result version = Game({"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind from position 0 tests whether the output starts with the program name.
    EXPECT_EQ(version.out.rfind("vorlin2 ", 0), 0u) << version.out;
    // Out-of-range option values end the run with status 2.
    EXPECT_EQ(Game({"--scale", "0"}).status, 2);
    EXPECT_EQ(Game({"--music-volume", "101"}).status, 2);
}

// The validators run from "/" and are found through PATH. desktop-file-validate must print nothing
// at all, not even warnings.
TEST(Launcher, DesktopFileAndMetainfoPassTheirValidators) {
    const std::string dist = std::string(VORLIN_SOURCE_DIR) + "/dist/";
    Result desktop = RunProgram({"desktop-file-validate", dist + "org.vorlin2.Vorlin2.desktop"}, "/");
    EXPECT_EQ(desktop.status, 0) << desktop.out << desktop.err;
    EXPECT_EQ(desktop.out + desktop.err, "");
    Result meta = RunProgram({"appstreamcli", "validate", "--no-net", dist + "org.vorlin2.Vorlin2.metainfo.xml"}, "/");
    EXPECT_EQ(meta.status, 0) << meta.out << meta.err;
}

}  // namespace
