// The command line and the input-script format.
#include <gtest/gtest.h>

#include "harness/harness_internal.h"

namespace {

// The args hold the options alone, with no program name in front.
struct OptionCase {
    std::vector<std::string> args;
    const char* error_mentions;  // nullptr: accepted
};

TEST(Options, RejectsBadOptionsAndValuesNamingTheOption) {
    // Each rejected case must name its own option. Frames must be positive and must not overflow.
    // 18446744073709551616 is one above the largest unsigned 64-bit seed, which is accepted.
    // Stages run 0..27, and --level is refused on its own and at 4. Flags take no =value. Volumes
    // run 0..100 and scale 1..8. --input is refused together with --autopilot.
    const OptionCase cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"game.sav"}, "game.sav"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--stage", "28"}, "--stage"},
        {{"--stage", "-1"}, "--stage"},
        {{"--stage", "3", "--level", "4"}, "--level"},
        {{"--level", "2"}, "--level"},
        {{"--input"}, "--input"},
        {{"--input="}, "--input"},
        {{"--headless=1"}, "--headless"},
        {{"--version=2"}, "--version"},
        {{"--data"}, "--data"},
        {{"--music-volume", "101"}, "--music-volume"},
        {{"--sfx-volume", "-1"}, "--sfx-volume"},
        {{"--scale", "0"}, "--scale"},
        {{"--scale", "9"}, "--scale"},
        {{"--pause-at", "x"}, "--pause-at"},
        {{"--data", "/opt/d", "--music-volume=0", "--sfx-volume", "100", "--scale", "8", "--pause-at", "0"},
         nullptr},
        {{"--autopilot", "--input", "run.rec"}, "--input"},
        {{"--headless", "--frames", "10", "--seed", "18446744073709551615"}, nullptr},
        {{"--frames=5", "--stage=27", "--level=0", "--invincible", "--autopilot"}, nullptr},
        {{"--input", "a.rec", "--record", "b.rec", "--state-json", "s.json",
          "--screenshot", "p.png"}, nullptr},
    };
    for (const OptionCase& c : cases) {
        HarnessOptions o;
        bool help = false;
        std::string error;
        // Both the "--opt value" and "--opt=value" forms are parsed.
        bool ok = ParseOptions(c.args, &o, &help, &error);
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        if (c.error_mentions) {
            EXPECT_FALSE(ok) << joined;
            EXPECT_NE(error.find(c.error_mentions), std::string::npos) << joined << "-> " << error;
            // Errors must fit on a single line.
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        } else {
            EXPECT_TRUE(ok) << joined << "-> " << error;
        }
    }
}

TEST(Options, StoresTheValues) {
    HarnessOptions o;
    // Starts true to show that the parser clears help when it is not asked for.
    bool help = true;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--headless", "--frames", "600", "--seed", "42", "--stage", "5",
                              "--level=3", "--record", "r.rec", "--invincible"},
                             &o, &help, &error));
    EXPECT_FALSE(help);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_TRUE(o.has_seed);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.stage, 5);
    EXPECT_EQ(o.level, 3);
    EXPECT_EQ(o.record_file, "r.rec");
    EXPECT_TRUE(o.invincible);
    EXPECT_FALSE(o.autopilot);
    EXPECT_TRUE(o.input_file.empty());
}

TEST(Options, StoresTheDesktopValues) {
    HarnessOptions o;
    bool help = true, version = false;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--data", "d", "--music-volume", "30", "--sfx-volume=70", "--scale", "2",
                              "--pause-at", "300", "--version"},
                             &o, &help, &error, &version));
    EXPECT_FALSE(help);
    EXPECT_TRUE(version);
    EXPECT_EQ(o.data_dir, "d");
    EXPECT_EQ(o.music_volume, 30);
    EXPECT_EQ(o.sfx_volume, 70);
    EXPECT_EQ(o.scale, 2);
    EXPECT_EQ(o.pause_at, 300);
    // Parsing again into the same struct puts unset values back to -1 instead of keeping the
    // earlier ones.
    ASSERT_TRUE(ParseOptions({}, &o, &help, &error, &version));
    EXPECT_FALSE(version);
    EXPECT_EQ(o.music_volume, -1);
    EXPECT_EQ(o.scale, -1);
    EXPECT_EQ(o.pause_at, -1);
}

TEST(Options, NoOptionsIsThePlainGame) {
    HarnessOptions o;
    bool help = false;
    std::string error;
    ASSERT_TRUE(ParseOptions({}, &o, &help, &error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.has_seed);
    EXPECT_EQ(o.stage, -1);
    EXPECT_EQ(o.level, -1);
}

TEST(Script, ReadsSeedKeysQuitAndChecks) {
    // Comment and blank lines are skipped, and trailing spaces and a carriage return are allowed.
    // "-" means no keys, PAD_n sets pad bit n + 3, and the check hash is sixteen hex digits in
    // either case.
    const char* text =
        "# a replay\n"
        "seed 12345\n"
        "\n"
        "0 -\n"
        "3 Z\n"
        "  4 -  \r\n"
        "120 UP+Z+PAD_1+PAD_12\n"
        "check 120 00000000DEADbeef\n"
        "400 ESC\n"
        "401 QUIT\n";
    InputScript s;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text, &s, &error)) << error;
    EXPECT_TRUE(s.has_seed);
    EXPECT_EQ(s.seed, 12345u);
    // Only the six frame lines count; seed, check and skipped lines are kept apart.
    ASSERT_EQ(s.lines.size(), 6u);
    EXPECT_EQ(s.lines[1].frame, 3);
    EXPECT_EQ(s.lines[1].held.keys, 1u << SK_Z);
    EXPECT_EQ(s.lines[2].held, HeldKeys{});
    EXPECT_EQ(s.lines[3].held.keys, (1u << SK_UP) | (1u << SK_Z));
    EXPECT_EQ(s.lines[3].held.pad, (1u << 4) | (1u << 15));
    EXPECT_EQ(s.lines[4].held.keys, 1u << SK_ESC);
    EXPECT_TRUE(s.lines[5].held.quit);
    ASSERT_EQ(s.checks.size(), 1u);
    EXPECT_EQ(s.checks[0].frame, 120);
    EXPECT_EQ(s.checks[0].hash, 0xDEADBEEFull);
}

TEST(Script, BadLinesNameTheirLineNumber) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"0 -\n3 Q\n", "line 2"},                    // unknown key
        {"0 -\n3 Z+\n", "line 2"},                   // empty key name
        {"0 z\n", "line 1"},                         // names are capitals
        {"0 -\n5 Z\n5 -\n", "line 3"},               // frames must increase
        {"0 -\n5 Z\n4 -\n", "line 3"},
        {"0 -\nseed 4\n", "line 2"},                 // seed after the frames
        {"seed 1\nseed 2\n", "line 2"},
        {"seed -1\n", "line 1"},
        {"# c\n\n-1 Z\n", "line 3"},                 // negative frame
        {"7\n", "line 1"},                           // no keys
        {"7 Z X\n", "line 1"},                       // two key words
        {"7 QUIT+Z\n", "line 1"},
        {"check 60 1234\n", "line 1"},               // short hash
        {"check 60 00000000000000g0\n", "line 1"},
        {"check 60 0000000000000000\ncheck 60 0000000000000000\n", "line 2"},
        {"hello\n", "line 1"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, &s, &error)) << c.text;
        // Every error starts with "line N", where N counts comment and blank lines too.
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.text << "-> " << error;
    }
}

TEST(Script, FormattedKeysReadBackTheSame) {
    // Round trips include every script key at once, all sixteen pad bits, and quit.
    const HeldKeys samples[] = {
        {0, 0, false},
        {1u << SK_Z, 0, false},
        {(1u << SCRIPT_KEY_COUNT) - 1, 0xFFFF, false},
        {1u << SK_LEFT | 1u << SK_X, 1u << 3, false},
        {0, 0, true},
    };
    for (const HeldKeys& held : samples) {
        std::string line = "10 " + FormatHeldKeys(held) + "\n";
        InputScript s;
        std::string error;
        ASSERT_TRUE(ParseInputScript(line, &s, &error)) << line << error;
        EXPECT_EQ(s.lines[0].held, held) << line;
    }
    EXPECT_EQ(FormatHeldKeys({0, 0, false}), "-");
    // Key names come first, then pad names, joined by "+".
    EXPECT_EQ(FormatHeldKeys({1u << SK_UP | 1u << SK_Z, 1u << 4, false}), "UP+Z+PAD_1");
}

}  // namespace
