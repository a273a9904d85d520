// The settings file: good lines set their values, every bad line is
// reported with the file, its line and the reason, and keeps the default.
#include <gtest/gtest.h>

#include "app/settings.h"

namespace {

// Every message must begin with this name, then ':', the line number and a space.
const std::string FILE_NAME = "/home/u/.config/vorlin2/settings.ini";

// Wraps ParseSettings so that each test passes only the text and the list that collects messages.
GameSettings Parse(const std::string& text, std::vector<std::string>* messages) {
    return ParseSettings(text, FILE_NAME, messages);
}

TEST(Settings, EveryKindOfValueIsRead) {
    std::vector<std::string> messages;
    // The text exercises '#' and ';' comments, a section header, a blank line, a CRLF ending,
    // spaces around key and value, and a lower-case key name.
    GameSettings s = Parse("# comment\n; another\n[vorlin2]\n\n"
                           "key_shot = Space\r\n"
                           "  key_quit=q  \n"
                           "pad_bomb = rightshoulder\n"
                           "music_volume = 35\n"
                           "sfx_volume = 0\n"
                           "scale = 3\n"
                           "vsync = off\n",
                           &messages);
    // gtest evaluates the streamed messages[0] only when the check fails, so an empty list is
    // never indexed.
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(KeyName(s.keys[GK_SHOT]), "Space");
    // The value "q" in the text comes back from KeyName as "Q".
    EXPECT_EQ(KeyName(s.keys[GK_QUIT]), "Q");
    EXPECT_EQ(PadButtonName(s.pad[GP_BOMB]), "rightshoulder");
    EXPECT_EQ(s.music_volume, 35);
    EXPECT_EQ(s.sfx_volume, 0);
    EXPECT_EQ(s.scale, 3);
    EXPECT_FALSE(s.vsync);
    const GameSettings d = DefaultSettings();
    // A setting the text leaves out keeps its default value.
    EXPECT_EQ(s.keys[GK_BOMB], d.keys[GK_BOMB]);
}

TEST(Settings, ShotAndBombCanBeSwapped) {
    std::vector<std::string> messages;
    // Only the final bindings are checked for clashes. Shot moves from Z to X while bomb still
    // holds its default X, and then bomb moves to Z, so no message is reported.
    GameSettings s = Parse("key_shot = X\nkey_bomb = Z\n", &messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(s.keys[GK_SHOT], KEY_INPUT_X);
    EXPECT_EQ(s.keys[GK_BOMB], KEY_INPUT_Z);
}

TEST(Settings, EachBadLineIsReportedAndKeepsItsDefault) {
    struct Case {
        const char* line;
        const char* reason;   // part of the message
    };
    // Each reason only has to appear somewhere in the message, not be the whole message.
    const Case cases[] = {
        {"colour = red", "unknown setting 'colour'"},
        {"key_shot", "expected 'name = value'"},
        {"key_shot = Nowhere", "'Nowhere' is not a key"},
        {"key_shot = P", "'P' is not a key"},
        {"key_shot = ", "'' is not a key"},
        {"key_bomb = Z", "Z is already bound to key_shot"},
        {"key_up = Left", "Left is already bound to key_left"},
        {"pad_shot = start", "'start' is not a joypad button"},
        {"pad_continue = a", "a is already bound to pad_shot"},
        {"music_volume = 101", "from 0 to 100, not '101'"},
        {"music_volume = -5", "not '-5'"},
        {"music_volume = loud", "not 'loud'"},
        {"scale = 0", "from 1 to 8, not '0'"},
        {"scale = 2.5", "not '2.5'"},
        {"vsync = maybe", "on or off, not 'maybe'"},
        {"\x01\xff\xfe = \x80", "unknown setting '?\?\?'"},
    };
    const GameSettings d = DefaultSettings();
    for (const Case& c : cases) {
        std::vector<std::string> messages;
        // The bad line is line 2, after a good one.
        GameSettings s = Parse(std::string("sfx_volume = 40\n") + c.line + "\n", &messages);
        ASSERT_EQ(messages.size(), 1u) << c.line;
        // rfind with position 0 matches only at the start, so this checks the prefix, for example
        // the file name followed by ":2: ".
        EXPECT_EQ(messages[0].rfind(FILE_NAME + ":2: ", 0), 0u) << messages[0];
        EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
        // Each report must fit on one line.
        EXPECT_EQ(messages[0].find('\n'), std::string::npos);
        EXPECT_EQ(s.sfx_volume, 40) << c.line;
        // The bad line must leave every key, button and value at its default.
        for (int g = 0; g < GK_COUNT; g++) EXPECT_EQ(s.keys[g], d.keys[g]) << c.line;
        for (int b = 0; b < GP_COUNT; b++) EXPECT_EQ(s.pad[b], d.pad[b]) << c.line;
        EXPECT_EQ(s.music_volume, d.music_volume);
        EXPECT_EQ(s.scale, d.scale);
        EXPECT_EQ(s.vsync, d.vsync);
    }
}

TEST(Settings, ASettingGivenTwiceKeepsTheFirstLine) {
    std::vector<std::string> messages;
    GameSettings s = Parse("scale = 2\nscale = 4\n", &messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(":2: scale is already set on line 1"), std::string::npos) << messages[0];
    EXPECT_EQ(s.scale, 2);
}

TEST(Settings, TwoKeysOnOneKeyBothGoBack) {
    // Both lines name X: bomb (the later line) goes back to X, which then
    // clashes with the shot's X, so the shot goes back too.
    std::vector<std::string> messages;
    GameSettings s = Parse("key_shot = X\nkey_bomb = X\n", &messages);
    // One message is reported for bomb's clash and one for shot being sent back to its default.
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(s.keys[GK_SHOT], KEY_INPUT_Z);
    EXPECT_EQ(s.keys[GK_BOMB], KEY_INPUT_X);
}

TEST(Settings, TheTemplateUncommentedReadsAsTheDefaults) {
    std::string text = SettingsTemplate(), uncommented;
    size_t settings = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        at = end + 1;
        // Only lines that start with "# " and contain " = " count as commented settings. Other
        // comment lines are copied as they are.
        if (line.find(" = ") != std::string::npos && line.rfind("# ", 0) == 0) {
            line = line.substr(2);
            settings++;
        }
        uncommented += line + "\n";
    }
    // The template must offer exactly 15 settings.
    EXPECT_EQ(settings, 15u);
    std::vector<std::string> messages;
    GameSettings s = Parse(uncommented, &messages);
    // With every setting uncommented, the template must parse without any messages.
    EXPECT_TRUE(messages.empty()) << messages[0];
    const GameSettings d = DefaultSettings();
    for (int g = 0; g < GK_COUNT; g++) EXPECT_EQ(s.keys[g], d.keys[g]);
    for (int b = 0; b < GP_COUNT; b++) EXPECT_EQ(s.pad[b], d.pad[b]);
}

}  // namespace
