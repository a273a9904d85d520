// The two stage files: the map reader, the events parser with its number
// conversions, the tile-set choice and loading a stage from disk.
#include <cmath>
#include <limits>

#include "stage/stage_fixture.h"

namespace {

constexpr double DEG = 0.017453292519943334;

// ---- Events parser: how the bytes split into fields and records ----------

struct FieldCase {
    const char* name;
    std::string text;
    int complete;               // records with all nine fields
    std::vector<int32_t> frames;  // `frame` of records 0, 1, ...
    std::vector<int32_t> codes;   // `code` of records 0, 1, ...
    std::vector<int32_t> active;  // `active` of records 0, 1, ...
};

class EventFields : public StageWorld, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(EventFields, SplitIntoRecords) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(ParseEvents(c.text), c.complete);
    for (size_t k = 0; k < c.frames.size(); k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(StageEvent[k].frame, c.frames[k]);
        EXPECT_EQ(StageEvent[k].code, c.codes[k]);
        EXPECT_EQ(StageEvent[k].active, c.active[k]);
    }
}

const std::string LINE = "300,7,640,200,180,0,-1,30,5";

INSTANTIATE_TEST_SUITE_P(Parser, EventFields, ::testing::Values(
    FieldCase{"one_line", LINE + "\n", 1, {300, 0}, {5, 0}, {1, 0}},
    FieldCase{"crlf_after_digit", LINE + "\r\n", 1, {300}, {5}, {1}},
    FieldCase{"two_events_one_line", "1,2,3,4,5,6,7,8,9,10,2,3,4,5,6,7,8,11\n", 2, {1, 10}, {9, 11}, {1, 1}},
    FieldCase{"event_across_lines", "1,2,3,4\n5,6,7,8\n9\n", 1, {1}, {9}, {1}},
    // A comment line gives no field.
    FieldCase{"comment_line", "/ wave one\n" + LINE + "\n", 1, {300}, {5}, {1}},
    // An empty line is a field of its own: everything after it shifts by one.
    FieldCase{"empty_line_shifts", "\n" + LINE + "\n", 1, {0, 5}, {30, 0}, {1, 0}},
    // ',' before CR LF: the CR alone is one more field (0).
    FieldCase{"comma_before_crlf", "1,2,3,4,5,6,7,8,\r\n" + LINE + "\n", 2, {1, 300}, {0, 5}, {1, 1}},
    FieldCase{"comma_crlf_shifts", LINE + ",\r\n" + LINE + "\n", 2, {300, 0, 5}, {5, 30, 0}, {1, 1, 0}},
    // The comment after 34 swallows it; the second field reads 56.
    FieldCase{"comment_swallows_field", "12,34/note\n56,3,4,5,6,7,8,9\n", 1, {12}, {9}, {1}},
    // A record cut short by the end of the file never becomes active, and a
    // field without its ',' or LF at the very end is dropped.
    FieldCase{"short_record", "1,2,3\n", 0, {1}, {0}, {0}},
    FieldCase{"last_field_unterminated", "1,2,3,4,5,6,7,8,9", 0, {1}, {0}, {0}},
    FieldCase{"comment_to_end_of_file", "1,2,3,4,5,6,7,8,9\n4/", 1, {1, 0}, {9, 0}, {1, 0}},
    // A field ends after 64 characters; the 65th begins the next field.
    FieldCase{"field_of_64", std::string(62, '0') + "12" + "7,0,0,0,0,0,0,42\n", 1, {12}, {42}, {1}},
    FieldCase{"empty_file", "", 0, {0}, {0}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageWorld, EventFieldsConvertByTheirType) {
    ASSERT_EQ(ParseEvents("300,7,640.5,-20,180,90,-1,30,5\n"), 1);
    const StageEventRecord& e = StageEvent[0];
    EXPECT_EQ(e.frame, 300);
    EXPECT_EQ(e.type, 7);
    EXPECT_EQ(e.x, 640.5);
    EXPECT_EQ(e.y, -20.0);
    EXPECT_EQ(e.angle, 180 * DEG);
    EXPECT_EQ(e.angle2, 90 * DEG);
    EXPECT_EQ(e.item, -1);
    EXPECT_EQ(e.speed, 3.0);
    EXPECT_EQ(e.code, 5);
}

// ---- Number conversions: lenient, and clamped where they overflow --------

struct NumberCase {
    const char* text;
    int32_t integer;  // read as `frame`
    double decimal;   // read as `x`
};

class EventNumbers : public StageWorld, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(EventNumbers, ConvertLeniently) {
    const NumberCase& c = GetParam();
    const std::string t = c.text;
    ASSERT_EQ(ParseEvents(t + ",0," + t + ",0,0,0,0,0,0\n"), 1);
    EXPECT_EQ(StageEvent[0].frame, c.integer) << c.text;
    EXPECT_EQ(StageEvent[0].x, c.decimal) << c.text;
    EXPECT_TRUE(std::isfinite(StageEvent[0].x));
}

constexpr int32_t IMAX = std::numeric_limits<int32_t>::max();
constexpr int32_t IMIN = std::numeric_limits<int32_t>::min();

INSTANTIATE_TEST_SUITE_P(Parser, EventNumbers, ::testing::Values(
    NumberCase{"12", 12, 12},
    NumberCase{" \t-7", -7, -7},
    NumberCase{"+5", 5, 5},
    NumberCase{"12abc", 12, 12},
    NumberCase{"3\r", 3, 3},
    NumberCase{"", 0, 0},
    NumberCase{"abc", 0, 0},
    NumberCase{"-", 0, 0},
    NumberCase{"1.5e2", 1, 150},
    NumberCase{".5", 0, 0.5},
    NumberCase{"7.", 7, 7},
    NumberCase{"1e", 1, 1},
    NumberCase{"2e+1x", 2, 20},
    NumberCase{"0x1A", 0, 0},
    NumberCase{"inf", 0, 0},
    NumberCase{"-infinity", 0, 0},
    NumberCase{"nan", 0, 0},
    NumberCase{"1e999", 1, 1e9},
    NumberCase{"-1e999", -1, -1e9},
    NumberCase{"1e-999", 1, 0},
    NumberCase{"5e300", 5, 1e9},
    NumberCase{"2147483647", IMAX, 2147483647.0 > 1e9 ? 1e9 : 0},
    NumberCase{"2147483648", IMAX, 1e9},
    NumberCase{"-2147483648", IMIN, -1e9},
    NumberCase{"99999999999999999999999999999999999999999", IMAX, 1e9},
    NumberCase{"-99999999999999999999999999999999999999999", IMIN, -1e9},
    NumberCase{"000000000000000000000000000000000000000001", 1, 1}));

TEST_F(StageWorld, EventsBeyondTheTableAreIgnored) {
    std::string text;
    for (int k = 0; k < EVENT_MAX + 40; k++) text += std::to_string(k) + ",1,2,3,4,5,6,7,8\n";
    EXPECT_EQ(ParseEvents(text), EVENT_MAX);
    EXPECT_EQ(StageEvent[EVENT_MAX - 1].frame, EVENT_MAX - 1);
    EXPECT_EQ(StageEvent[EVENT_MAX - 1].active, 1);
}

TEST_F(StageWorld, ParsingEmptiesTheTableFirst) {
    ParseEvents(LINE + "\n" + LINE + "\n");
    ASSERT_EQ(StageEvent[1].active, 1);
    EXPECT_EQ(ParseEvents(LINE + "\n"), 1);
    EXPECT_EQ(StageEvent[1].active, 0);
    EXPECT_EQ(StageEvent[1].frame, 0);
}

// ---- Map reader -----------------------------------------------------------

struct MapCase {
    const char* name;
    std::string bytes;
    int rows;
    std::vector<std::string> expect;  // rows 0, 1, ... as read
};

class MapLines : public StageWorld, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapLines, SplitIntoRows) {
    const MapCase& c = GetParam();
    std::memset(StageMap.cells, 'Z', sizeof StageMap.cells);
    EXPECT_EQ(ReadMap(c.bytes), c.rows);
    for (size_t r = 0; r < c.expect.size(); r++) EXPECT_EQ(Row(static_cast<int>(r)), c.expect[r]) << "row " << r;
    // Rows after the last line keep what they held.
    EXPECT_EQ(StageMap.cells[c.rows][0], 'Z');
}

INSTANTIATE_TEST_SUITE_P(Reader, MapLines, ::testing::Values(
    MapCase{"crlf_lines", "ab\r\ncd", 2, {"ab", "cd"}},
    MapCase{"final_crlf_adds_no_row", "ab\r\ncd\r\n", 2, {"ab", "cd"}},
    MapCase{"empty_line", "ab\r\n\r\ncd", 3, {"ab", "", "cd"}},
    MapCase{"lone_lf_is_a_cell", "a\nb\r\nc", 2, {"a\nb", "c"}},
    MapCase{"lone_cr_is_a_cell", "a\rb\r", 1, {"a\rb\r"}},
    MapCase{"empty_file", "", 0, {}},
    // Shift-JIS: the byte after a lead byte is its second half, even a CR.
    MapCase{"sjis_second_half_cr", "a\x82\r\nb\r\nc", 2, {"a\x82\r\nb", "c"}},
    MapCase{"sjis_pair", "\x82\xa0\r\nx", 2, {"\x82\xa0", "x"}},
    // ... also when the lead byte is the last byte of a 1023-byte row.
    MapCase{"sjis_lead_at_row_end", std::string(1022, 'a') + "\x82\r\nb\r\nc", 3,
            {std::string(1022, 'a') + "\x82", "\r\nb", "c"}},
    MapCase{"line_of_2000", std::string(1023, 'a') + std::string(977, 'b') + "\r\nc", 3,
            {std::string(1023, 'a'), std::string(977, 'b'), "c"}},
    // Exactly 1023 bytes fill the row; the CR LF then ends an empty row.
    MapCase{"line_of_1023", std::string(1023, 'a') + "\r\nc", 3, {std::string(1023, 'a'), "", "c"}},
    MapCase{"line_of_1022", std::string(1022, 'a') + "\r\nc", 2, {std::string(1022, 'a'), "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageWorld, CellsAfterAShortLineKeepTheirOldContents) {
    std::memset(StageMap.cells, 'Z', sizeof StageMap.cells);
    ReadMap("ab\r\nc");
    EXPECT_EQ(StageMap.cells[0][2], 0);
    EXPECT_EQ(StageMap.cells[0][3], 'Z');
    EXPECT_EQ(StageMap.cells[1][1], 0);
    EXPECT_EQ(StageMap.cells[1][2], 'Z');
}

TEST_F(StageWorld, OnlyNinetyRowsAreRead) {
    std::string text;
    for (int r = 0; r < 100; r++) text += "line" + std::to_string(r) + "\r\n";
    const int32_t tile0 = StageMap.tiles[0];
    EXPECT_EQ(ReadMap(text), MAP_ROWS);
    EXPECT_EQ(Row(0), "line0");
    EXPECT_EQ(Row(89), "line89");
    EXPECT_EQ(StageMap.tiles[0], tile0);  // the record after the grid is untouched
}

TEST_F(StageWorld, AHugeLineFillsAtMostNinetyRowsInsideTheGrid) {
    StageMap.tiles[0] = 12345;
    const std::string text(200000, 'q');
    EXPECT_EQ(ReadMap(text), MAP_ROWS);
    EXPECT_EQ(StageMap.cells[89][1022], 'q');
    EXPECT_EQ(StageMap.cells[89][1023], 0);
    EXPECT_EQ(StageMap.tiles[0], 12345);
}

// ---- Tile sets --------------------------------------------------------------

TEST(TileSet, ByStageNumber) {
    const struct { int stage, set; } cases[] = {
        {-5, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {7, 1}, {8, 1}, {9, 1},
        {10, 0}, {11, 0}, {12, 1}, {13, 0}, {14, 0}, {15, 4}, {18, 4}, {20, 4}, {21, 3}, {27, 3}, {500, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(TileSetForStage(c.stage), c.set) << "stage " << c.stage;
}

// ---- Loading a stage from its files ----------------------------------------

TEST_F(StageWorld, LoadStageReadsBothFilesAndSetsTheWrapWidth) {
    InTempDir tmp;
    tmp.MapFile("14_map.dat", Fixture("stage_example_map.dat"));
    tmp.MapFile("14_events.dat", Fixture("stage_example_events.dat"));
    ScrollState.bg_x = 77;
    LoadStage(14);
    EXPECT_EQ(StageMap.wrap_width, 1280);
    EXPECT_EQ(ScrollState.bg_x, 0);
    EXPECT_EQ(Row(14), std::string(40, 'a') + "  " + std::string(22, 'a'));
    EXPECT_EQ(StageEvent[0].active, 1);
    EXPECT_EQ(StageEvent[0].code, 19001);
}

TEST_F(StageWorld, MissingFilesAreReportedAndKeepTheGrid) {
    InTempDir tmp;
    Put(3, 0, "abc");
    ParseEvents(LINE + "\n");
    ClearDebugLog();
    const struct { int stage, wrap; } cases[] = {{14, 1280}, {15, 1280}, {21, 640}, {3, 640}};
    for (const auto& c : cases) {
        LoadStage(c.stage);
        EXPECT_EQ(StageMap.wrap_width, c.wrap) << "stage " << c.stage;
    }
    EXPECT_EQ(StageMap.cells[3][2], 'c');
    EXPECT_EQ(StageEvent[0].active, 0);
    const auto& log = DebugLogLines();
    int map_errors = 0, event_errors = 0;
    for (const std::string& line : log) {
        map_errors += line.find("map read error") != std::string::npos;
        event_errors += line.find("events read error") != std::string::npos;
    }
    EXPECT_EQ(map_errors, 4);
    EXPECT_EQ(event_errors, 4);
}

TEST_F(StageWorld, LoadingTheSameStageTwiceGivesTheSameGridAndEvents) {
    InTempDir tmp;
    tmp.MapFile("0_map.dat", Fixture("stage_example_map.dat"));
    tmp.MapFile("0_events.dat", Fixture("stage_example_events.dat"));
    LoadStage(0);
    std::vector<uint8_t> grid(&StageMap.cells[0][0], &StageMap.cells[0][0] + sizeof StageMap.cells);
    std::vector<uint8_t> events(reinterpret_cast<uint8_t*>(StageEvent),
                                reinterpret_cast<uint8_t*>(StageEvent) + sizeof StageEvent);
    // Play a little: enemies and commands are consumed from the grid.
    for (int f = 0; f < 300; f++) {
        UpdateScroll();
        DrawMap();
    }
    EXPECT_NE(std::memcmp(grid.data(), StageMap.cells, grid.size()), 0);
    LoadStage(0);
    EXPECT_EQ(std::memcmp(grid.data(), StageMap.cells, grid.size()), 0);
    EXPECT_EQ(std::memcmp(events.data(), StageEvent, events.size()), 0);
}

TEST_F(StageWorld, FilesAreReadLikeTheBytesInMemory) {
    InTempDir tmp;
    const std::string map = Fixture("stage_sjis_map.dat");
    const std::string events = Fixture("stage_traps_events.dat");
    ASSERT_FALSE(map.empty());
    ASSERT_FALSE(events.empty());
    tmp.MapFile("2_map.dat", map);
    tmp.MapFile("2_events.dat", events);
    LoadStage(2);
    std::vector<uint8_t> grid(&StageMap.cells[0][0], &StageMap.cells[0][0] + sizeof StageMap.cells);
    std::vector<uint8_t> table(reinterpret_cast<uint8_t*>(StageEvent),
                               reinterpret_cast<uint8_t*>(StageEvent) + sizeof StageEvent);
    std::memset(StageMap.cells, ' ', sizeof StageMap.cells);
    ReadMap(map);
    ParseEvents(events);
    EXPECT_EQ(std::memcmp(grid.data(), StageMap.cells, grid.size()), 0);
    EXPECT_EQ(std::memcmp(table.data(), StageEvent, table.size()), 0);
}

TEST_F(StageWorld, TrapsFixtureReadsAsDocumented) {
    EXPECT_EQ(ParseEvents(Fixture("stage_traps_events.dat")), 4);
    const struct { int32_t frame, type; double y; int32_t code; } expect[] = {
        {10, 7, 180, 99},  // the comment swallowed "200": every later field moved up
        {0, 20, 640, 30},  // the empty line was the frame
        {30, 7, 200, 0},   // whole
        {0, 7, 200, 0},    // the CR after the last ',' was the frame
    };
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(StageEvent[k].active, 1);
        EXPECT_EQ(StageEvent[k].frame, expect[k].frame);
        EXPECT_EQ(StageEvent[k].type, expect[k].type);
        EXPECT_EQ(StageEvent[k].y, expect[k].y);
        EXPECT_EQ(StageEvent[k].code, expect[k].code);
    }
    EXPECT_EQ(StageEvent[4].active, 0);  // eight fields only
    EXPECT_EQ(StageEvent[4].frame, 40);
}

TEST_F(StageWorld, ShiftJisFixtureReadsAsDocumented) {
    EXPECT_EQ(ReadMap(Fixture("stage_sjis_map.dat")), 6);
    EXPECT_EQ(Row(0), "aaaa\x83\x8d\x83\x93" "aaaa");
    EXPECT_EQ(Row(1), "bb\x82\r\nbb");
    EXPECT_EQ(Row(2), "  A  +  %");
    EXPECT_EQ(Row(3), std::string(1022, 'c') + "\x88");
    EXPECT_EQ(Row(4), "\r\ncc");
    EXPECT_EQ(Row(5), "last line without its CR LF");
}

}  // namespace
