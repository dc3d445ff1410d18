/*
 * Checks the mapping from keys and gamepad elements to logical inputs, and how raw input is
 * resolved through it. The first tests pin the built-in table and the name lookups; the next feed
 * documents to InputConfig::parse and files to load_mapping, comparing the outcome with the
 * built-in lists. The last build Pad and Raw values by hand and check merging, dead zones, buttons
 * and sticks. Most tests walk a table of cases, with a trace or a message that names the failing
 * one.
 */
#include "tovren/lib.hpp"

#include "builtin.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace tovren;

namespace {

using Names = std::vector<std::string>;

// Turns key indexes back into names in the same order, so that comparisons also check the order
// and a failure prints names instead of numbers.
Names key_names(const std::vector<uint8_t>& keys) {
    Names names;
    for (uint8_t k : keys) names.emplace_back(KEYS[k].name);
    return names;
}

Names position_names(const std::vector<uint8_t>& elements) {
    Names names;
    for (uint8_t e : elements) names.emplace_back(POSITIONS[e]);
    return names;
}

// The built-in mapping, row by row: logical input, keys, gamepad elements.
struct MappingRow {
    Logical input;
    Names keys;
    Names elements;
};

// An empty list means that nothing is bound. The rows may stand in any order, since each one is
// looked up by its logical input.
const std::vector<MappingRow> BUILT_IN = {
    {Logical::Up, {"ArrowUp", "KeyW"}, {"dpad_up"}},
    {Logical::Down, {"ArrowDown", "KeyS"}, {"dpad_down"}},
    {Logical::Left, {"ArrowLeft", "KeyA"}, {"dpad_left"}},
    {Logical::Right, {"ArrowRight", "KeyD"}, {"dpad_right"}},
    {Logical::A, {"Space", "Enter", "KeyK"}, {"east"}},
    {Logical::B, {"Backspace", "KeyJ"}, {"south"}},
    {Logical::X, {"KeyI"}, {"north"}},
    {Logical::Y, {"KeyU"}, {"west"}},
    {Logical::L1, {"KeyQ"}, {"left_shoulder"}},
    {Logical::R1, {"KeyE"}, {"right_shoulder"}},
    {Logical::L2, {"KeyZ"}, {"left_trigger"}},
    {Logical::R2, {"KeyC"}, {"right_trigger"}},
    {Logical::Select, {"KeyO"}, {"back"}},
    {Logical::Start, {"KeyP"}, {"start"}},
    {Logical::L3, {}, {"left_stick"}},
    {Logical::R3, {}, {"right_stick"}},
    {Logical::LeftStickUp, {}, {}},
    {Logical::LeftStickDown, {}, {}},
    {Logical::LeftStickLeft, {}, {}},
    {Logical::LeftStickRight, {}, {}},
    {Logical::RightStickUp, {"KeyR"}, {}},
    {Logical::RightStickDown, {"KeyF"}, {}},
    {Logical::RightStickLeft, {}, {}},
    {Logical::RightStickRight, {}, {}},
};

TEST(Mapping, BuiltInMappingIsTheDocumentedTable) {
    const InputConfig& config = DEFAULT();
    // Without this check a logical input added later but missing from the table would go untested
    // in silence.
    ASSERT_EQ(BUILT_IN.size(), LOGICAL_COUNT);
    for (const MappingRow& row : BUILT_IN) {
        SCOPED_TRACE(std::string(LOGICAL_NAMES[at(row.input)]));
        EXPECT_EQ(key_names(config.keyboard[at(row.input)]), row.keys);
        // The elements are compared for buttons only; for rows at or past BUTTON_COUNT that column
        // is not looked at.
        if (at(row.input) < BUTTON_COUNT) {
            EXPECT_EQ(position_names(config.gamepad[at(row.input)]), row.elements);
        }
    }
    EXPECT_FLOAT_EQ(config.left_deadzone, 0.2f);
    EXPECT_FLOAT_EQ(config.right_deadzone, 0.18f);
    EXPECT_FALSE(config.from_file);
}

TEST(Mapping, ReservedKeysAreTheTwentyTwo) {
    Names reserved;
    // Walks KEYS by index, so the expected list must follow the order of KEYS: Escape and Tab,
    // eight modifiers and twelve function keys make the 22.
    for (size_t k = 0; k < KEYS.size(); ++k) {
        if (RESERVED()[k]) reserved.emplace_back(KEYS[k].name);
    }
    const Names expected = {"Escape", "Tab", "ShiftLeft", "ShiftRight", "ControlLeft", "ControlRight",
                            "AltLeft", "AltRight", "MetaLeft", "MetaRight", "F1", "F2", "F3", "F4",
                            "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    EXPECT_EQ(reserved, expected);
}

TEST(Mapping, KeyNamesMatchExactly) {
    struct Case {
        std::string name;
        std::optional<uint8_t> index;
    };
    // The indexes are fixed numbers on purpose: moving an entry of KEYS fails here. Letters take 0
    // to 25 and the digits start at 26. A lookup neither folds case nor trims blanks, so "keya"
    // and "KeyA " find nothing.
    const std::vector<Case> cases = {
        {"KeyA", 0}, {"KeyZ", 25}, {"Digit0", 26}, {"ArrowRight", 39}, {"Slash", 55},
        {"MetaRight", 63}, {"F12", 75}, {"keya", std::nullopt}, {"KEYA", std::nullopt},
        {"KeyA ", std::nullopt}, {"", std::nullopt}, {"A", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_index(c.name), c.index) << c.name;
    }
    EXPECT_EQ(position_index("south"), 0);
    EXPECT_EQ(position_index("right_trigger"), 16);
    EXPECT_EQ(position_index("South"), std::nullopt);
}

TEST(Mapping, IndexesSkipUnknownAndRepeatedNames) {
    // KeyB gives 1 and KeyA gives 0; the second KeyB is dropped, and "Nope" and "keya" match no
    // key. The result keeps the order of first appearance, not the order of the indexes.
    EXPECT_EQ(indexes({"KeyB", "Nope", "KeyA", "KeyB", "keya"}, key_index), (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(indexes({}, position_index), std::vector<uint8_t>{});
}

// What a parsed user document should hold for `a`, or nothing when rejected.
struct ParseCase {
    std::string text;
    bool accepted;
    // The defaults from here on are the built-in values, so a case only spells out what its
    // document changes. A rejected case never has them compared.
    Names a_keys = {"Space", "Enter", "KeyK"};
    Names a_elements = {"east"};
    float left_deadzone = 0.2f;
    float right_deadzone = 0.18f;
};

TEST(Mapping, UserDocuments) {
    // A document is rejected as a whole when it is not valid JSON, is no object, lacks the integer
    // version 1, or is too deep or too long. Inside an accepted one, a section or value of the
    // wrong type is passed over and the built-in value stays. An empty list or one of unknown
    // names does unbind the input, while a list of reserved keys alone leaves the built-in keys.
    // The texts with a NUL pass their length, since a plain C string would end there: 14 bytes,
    // the NUL and 15 more make 30.
    const std::vector<ParseCase> cases = {
        {.text = R"({"version": 1})", .accepted = true},
        {.text = R"({"version": 2})", .accepted = false},
        {.text = R"({"version": 1.0})", .accepted = false},
        {.text = R"({"version": "1"})", .accepted = false},
        {.text = R"({"version": true})", .accepted = false},
        {.text = R"({"keyboard": {"a": ["KeyL"]}})", .accepted = false},
        {.text = R"([{"version": 1}])", .accepted = false},
        {.text = R"(1)", .accepted = false},
        {.text = "", .accepted = false},
        {.text = R"({"version": 1,)", .accepted = false},
        {.text = "{\"version\": 1, \"name\": \"\xff\"}", .accepted = false}, // not UTF-8
        {.text = std::string("{\"version\": 1}\0{\"keyboard\": 7}", 30), .accepted = false}, // bytes after a NUL
        {.text = std::string("{\"version\": 1}\0", 15), .accepted = false},
        // Only reserved keys: the built-in keys stay.
        {.text = R"({"version": 1, "keyboard": {"a": ["Escape", "F1"]}})", .accepted = true},
        {.text = R"({"version": 1, "keyboard": {"a": ["Escape", "KeyL"]}})", .accepted = true, .a_keys = {"KeyL"}},
        {.text = R"({"version": 1, "keyboard": {"a": []}})", .accepted = true, .a_keys = {}},
        {.text = R"({"version": 1, "keyboard": {"a": ["Nope"]}})", .accepted = true, .a_keys = {}},
        {.text = R"({"version": 1, "keyboard": {"a": ["keyl"]}})", .accepted = true, .a_keys = {}},
        {.text = R"({"version": 1, "keyboard": {"a": ["KeyL", "KeyM", "KeyL"]}})", .accepted = true, .a_keys = {"KeyL", "KeyM"}},
        {.text = R"({"version": 1, "keyboard": {"a": [1, null, "KeyL", ["KeyM"]]}})", .accepted = true, .a_keys = {"KeyL"}},
        {.text = R"({"version": 1, "keyboard": {"a": "KeyL"}})", .accepted = true},
        {.text = R"({"version": 1, "keyboard": ["a"]})", .accepted = true},
        {.text = R"({"version": 1, "gamepad": {"a": ["south", "south", "east"]}})", .accepted = true, .a_elements = {"south", "east"}},
        {.text = R"({"version": 1, "gamepad": {"a": ["Escape"]}})", .accepted = true, .a_elements = {}},
        {.text = R"({"version": 1, "gamepad": {"a": ["left_trigger"]}})", .accepted = true, .a_elements = {"left_trigger"}},
        {.text = R"({"version": 1, "sticks": {"left": {"deadzone": 1.5}}})", .accepted = true, .left_deadzone = 0.9f},
        {.text = R"({"version": 1, "sticks": {"left": {"deadzone": -0.3}}})", .accepted = true, .left_deadzone = 0.0f},
        {.text = R"({"version": 1, "sticks": {"left": {"deadzone": 1}, "right": {"deadzone": 0.5}}})", .accepted = true, .left_deadzone = 0.9f, .right_deadzone = 0.5f},
        {.text = R"({"version": 1, "sticks": {"left": {"deadzone": 1e300}}})", .accepted = true, .left_deadzone = 0.9f},
        // past a double's range: clamped as well, not fatal to the file
        {.text = R"({"version": 1, "sticks": {"left": {"deadzone": 1e400}, "right": {"deadzone": -1E+400}}})", .accepted = true, .left_deadzone = 0.9f, .right_deadzone = 0.0f},
        {.text = R"({"version": 1, "sticks": {"left": {"deadzone": "0.5"}, "right": 0.5}})", .accepted = true},
        {.text = R"({"version": 1, "comment": {"deep": [[[[[[[[["]"]]]]]]]]]}, "other": 3})", .accepted = true},
        // Brackets inside strings are not nesting.
        {.text = R"({"version": 1, "note": ")" + std::string(1000, '[') + R"("})", .accepted = true},
        // Nesting far past any mapping, and a size far past any mapping.
        {.text = std::string(1'000'000, '['), .accepted = false},
        {.text = R"({"version": 1, "x": )" + std::string(100, '[') + std::string(100, ']') + "}", .accepted = false},
        {.text = R"({"version": 1, "pad": ")" + std::string(2'000'000, ' ') + R"("})", .accepted = false},
    };
    for (const ParseCase& c : cases) {
        // Some texts run to a million characters or more, so the trace shows only the first 80.
        SCOPED_TRACE(c.text.substr(0, 80));
        const auto config = InputConfig::parse(c.text);
        // A wrong verdict ends the whole test here, so the cases after it are not run. Past this
        // line, an empty config means a rejection that was expected.
        ASSERT_EQ(config.has_value(), c.accepted);
        if (!config) continue;
        EXPECT_EQ(key_names(config->keyboard[at(Logical::A)]), c.a_keys);
        EXPECT_EQ(position_names(config->gamepad[at(Logical::A)]), c.a_elements);
        EXPECT_FLOAT_EQ(config->left_deadzone, c.left_deadzone);
        EXPECT_FLOAT_EQ(config->right_deadzone, c.right_deadzone);
        // Parsing alone does not set the mark; the LoadMapping tests expect it from load_mapping.
        EXPECT_FALSE(config->from_file);
    }
}

TEST(Mapping, UserDocumentLeavesOtherInputsBuiltIn) {
    // "jump" is no logical input and is skipped, and a gamepad list for a stick direction has no
    // effect. The empty list for "b" unbinds it on the gamepad only, while its keyboard list is
    // replaced by KeyL.
    const auto config = InputConfig::parse(
        R"({"version": 1, "keyboard": {"b": ["KeyL"], "left_stick_up": ["KeyW"], "jump": ["KeyX"]},
            "gamepad": {"left_stick_up": ["south"], "b": []}})");
    ASSERT_TRUE(config);
    InputConfig expected = DEFAULT();
    expected.keyboard[at(Logical::B)] = {*key_index("KeyL")};
    // KeyW stays bound to Up as well: giving a key to one input does not take it from another.
    expected.keyboard[at(Logical::LeftStickUp)] = {*key_index("KeyW")};
    expected.gamepad[at(Logical::B)] = {};
    EXPECT_EQ(config->keyboard, expected.keyboard);
    EXPECT_EQ(config->gamepad, expected.gamepad);
}

// Raw codes and stick axes for pads the library has no table for; a program
// that does not know these names skips them as it skips any unknown name.
TEST(Mapping, RawCodesAndStickAxes) {
    struct Case {
        std::string gamepad_a;                         // the "a" list
        std::vector<uint16_t> codes;                   // raw codes read
        std::vector<std::string> elements;             // elements read
        std::string left;                              // the left stick's object
        std::optional<AxisSource> x, y;                // its axes read
    };
    // Codes may be decimal or hexadecimal with either case of the x, and 0x2c1 is 705, so the
    // repeat is dropped. 767 is the highest code taken; 768, which is 0x300, and anything with a
    // sign, a blank, stray letters or a capital C is skipped. Axes run up to 63, must be strings,
    // and take one leading minus to invert them. Codes and named elements in one list end up in
    // separate fields, each in its own order.
    const std::vector<Case> cases = {
        {R"(["code:705"])", {705}, {}, "{}", {}, {}},
        {R"(["code:0x2c1", "east", "code:705", "code:0X2C0"])", {705, 704}, {"east"}, "{}", {}, {}},
        {R"(["code:767", "code:768", "code:0x300", "code:", "code:-1", "code:12a", "code: 5", "Code:5", "code:99999"])",
         {767}, {}, "{}", {}, {}},
        {"[]", {}, {}, R"({"x": "axis:2", "y": "-axis:0x3", "deadzone": 0.3})",
         AxisSource{.code = 2}, AxisSource{.code = 3, .inverted = true}},
        {"[]", {}, {}, R"({"x": "axis:64", "y": "--axis:1"})", {}, {}},
        {"[]", {}, {}, R"({"x": 2, "y": "axis:63"})", {}, AxisSource{.code = 63}},
    };
    for (const Case& c : cases) {
        const std::string text = R"({"version": 1, "gamepad": {"a": )" + c.gamepad_a +
                                 R"(}, "sticks": {"left": )" + c.left + "}}";
        SCOPED_TRACE(text);
        const auto config = InputConfig::parse(text);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->codes[at(Logical::A)], c.codes);
        EXPECT_EQ(position_names(config->gamepad[at(Logical::A)]), c.elements);
        EXPECT_EQ(config->stick_axes[0], c.x);
        EXPECT_EQ(config->stick_axes[1], c.y);
        // Entries 0 and 1 are the left stick's x and y. The document gives nothing for the right
        // stick, so entry 2 must stay empty.
        EXPECT_EQ(config->stick_axes[2], std::nullopt);
        // the rest of the pad keeps the built-in lists and no raw codes
        EXPECT_EQ(config->gamepad[at(Logical::B)], DEFAULT().gamepad[at(Logical::B)]);
        EXPECT_TRUE(config->codes[at(Logical::B)].empty());
    }
}

TEST(Resolve, RawCodesDriveButtonsAndPresses) {
    const auto config = InputConfig::parse(R"({"version": 1, "gamepad": {"start": ["code:0x2c1", "start"]}})");
    ASSERT_TRUE(config);
    Pad pad;
    pad.codes.set(0x2c1);
    Raw raw;
    // The idle pad in front shows that a code counts on any pad, not just the first. The list
    // holds copies, so the changes made to pad further down need a new Raw to be seen.
    raw.pads = {Pad{}, pad};
    EXPECT_TRUE(config->resolve(raw).buttons[at(Logical::Start)]);
    EXPECT_TRUE(config->resolve_presses(pad)[at(Logical::Start)]);
    pad.codes.reset(0x2c1);
    pad.codes.set(0x2c2); // another code drives nothing
    EXPECT_EQ(config->resolve(Raw{.keys = {}, .pads = {pad}}).buttons, (std::array<bool, BUTTON_COUNT>{}));
    // the built-in mapping names no codes, so a code alone drives nothing
    pad.codes.set(0x2c1);
    EXPECT_EQ(DEFAULT().resolve(Raw{.keys = {}, .pads = {pad}}).buttons, (std::array<bool, BUTTON_COUNT>{}));
}

// A user file named by TOVREN_INPUT_CONFIG, restored after each test.
class LoadMapping : public ::testing::Test {
  protected:
    // The environment belongs to the whole process, so a value left behind would reach later tests
    // that load a mapping.
    void TearDown() override { unsetenv("TOVREN_INPUT_CONFIG"); }

    std::string write(const std::string& name, const std::string& text) {
        const std::string path = ::testing::TempDir() + name;
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before its path is returned. Binary mode writes the bytes as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string fifo(const std::string& name) {
        const std::string path = ::testing::TempDir() + name;
        // mkfifo fails when the path exists, so whatever an earlier run left there goes first.
        unlink(path.c_str());
        mkfifo(path.c_str(), 0600);
        return path;
    }
};

TEST_F(LoadMapping, UnsetEmptyOrNotUnicodeIsTheBuiltInMapping) {
    // The cast gives the list one element type, as a bare nullptr and string literals would not
    // agree on one. Null stands for an unset variable, since setenv needs a string.
    for (const char* value : {static_cast<const char*>(nullptr), "", "/tmp/\xff.json"}) {
        if (value) setenv("TOVREN_INPUT_CONFIG", value, 1);
        else unsetenv("TOVREN_INPUT_CONFIG");
        const InputConfig config = InputConfig::load_mapping();
        EXPECT_FALSE(config.from_file);
        EXPECT_EQ(config.keyboard, DEFAULT().keyboard);
    }
}

TEST_F(LoadMapping, NamedFileIsMarkedEvenWhenUnusable) {
    struct Case {
        std::string path;
        Names a_keys;
    };
    // Only the first file is usable; the others must give the built-in keys. The huge one ends in
    // a valid document after three million blanks, which JSON allows, so KeyL would turn up if its
    // length were not a reason to refuse it.
    const std::vector<Case> cases = {
        {write("good.json", R"({"version": 1, "keyboard": {"a": ["KeyL"]}})"), {"KeyL"}},
        {write("old.json", R"({"version": 2, "keyboard": {"a": ["KeyL"]}})"), {"Space", "Enter", "KeyK"}},
        {write("broken.json", "{"), {"Space", "Enter", "KeyK"}},
        {write("huge.json", std::string(3'000'000, ' ') + R"({"version": 1, "keyboard": {"a": ["KeyL"]}})"), {"Space", "Enter", "KeyK"}},
        {::testing::TempDir() + "missing.json", {"Space", "Enter", "KeyK"}},
        {::testing::TempDir(), {"Space", "Enter", "KeyK"}}, // a directory
        {fifo("nobody-writes.json"), {"Space", "Enter", "KeyK"}}, // read, it would wait for ever
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        setenv("TOVREN_INPUT_CONFIG", c.path.c_str(), 1);
        const InputConfig config = InputConfig::load_mapping();
        // The mark says that a file was named, not that it could be used, so it is expected in
        // every case, even for the missing file.
        EXPECT_TRUE(config.from_file);
        EXPECT_EQ(key_names(config.keyboard[at(Logical::A)]), c.a_keys);
    }
}

TEST(Mapping, SwapSouthEastExchangesOnlyThoseTwo) {
    InputConfig config = DEFAULT();
    // A list holding both elements shows that they trade places in one pass: south, east, west
    // becomes east, south, west. Replacing one after the other would leave the same element twice.
    config.gamepad[at(Logical::X)] = {at(Position::South), at(Position::East), at(Position::West)};
    config.swap_south_east();
    EXPECT_EQ(position_names(config.gamepad[at(Logical::A)]), Names{"south"});
    EXPECT_EQ(position_names(config.gamepad[at(Logical::B)]), Names{"east"});
    EXPECT_EQ(position_names(config.gamepad[at(Logical::X)]), (Names{"east", "south", "west"}));
    EXPECT_EQ(position_names(config.gamepad[at(Logical::Y)]), Names{"west"});
    EXPECT_EQ(config.keyboard, DEFAULT().keyboard);
}

TEST(MappingDeathTest, BrokenBuiltInDocumentStops) {
    struct Case {
        std::string reserved{};
        std::string mapping{};
        std::string message{};
    };
    // Each case fills either reserved or mapping, and the empty one is not run. The messages are
    // patterns searched for in what the dying process writes to standard error. Text that is no
    // JSON object is reported by the file name and a line break; a wrong part inside it is named
    // after the file. "Esc" is a well-formed string but no name in KEYS, hence its own message.
    const std::vector<Case> cases = {
        {.reserved = "not json", .message = "^spec/reserved.json\n"},
        {.reserved = R"({"keys": "Escape"})", .message = "spec/reserved.json keys"},
        {.reserved = R"({"keys": [1]})", .message = "spec/reserved.json keys"},
        {.reserved = R"({"keys": ["Escape", "Esc"]})", .message = "a reserved key in KEYS"},
        {.mapping = "[]", .message = "^spec/default.json\n"},
        {.mapping = R"({"gamepad": {}})", .message = "spec/default.json keyboard"},
        {.mapping = R"({"keyboard": {}, "gamepad": []})", .message = "spec/default.json gamepad"},
    };
    for (const Case& c : cases) {
        if (!c.reserved.empty()) {
            // The call runs in a child process, so its end does not stop the tests and the loop
            // goes on to the next case.
            EXPECT_DEATH(builtin::build_reserved(c.reserved), c.message);
        }
        if (!c.mapping.empty()) {
            EXPECT_DEATH(builtin::build_default(c.mapping), c.message);
        }
    }
}

TEST(Pad, MergeTakesEveryButtonAndTheStrongerAxis) {
    Pad first, second;
    first.buttons[at(Position::South)] = true;
    second.buttons[at(Position::Start)] = true;
    first.axes = {0.5f, -0.2f, 0.3f, 0, 0.4f, 0};
    second.axes = {-0.8f, 0.2f, -0.3f, 0, 0.1f, 1};
    // Merging changes first in place. Axes are weighed by magnitude and keep their sign: 0.5
    // against -0.8 gives -0.8, while -0.2 against 0.2 is a tie and stays -0.2.
    first.merge(second);
    EXPECT_TRUE(first.buttons[at(Position::South)]);
    EXPECT_TRUE(first.buttons[at(Position::Start)]);
    EXPECT_FALSE(first.buttons[at(Position::East)]);
    // Opposite sticks do not cancel; a tie keeps the first pad's value.
    EXPECT_EQ(first.axes, (std::array<float, 6>{-0.8f, -0.2f, 0.3f, 0, 0.4f, 1}));
}

TEST(Resolve, RadialDeadZone) {
    struct Case {
        std::array<float, 2> stick;
        std::array<float, 2> expected;
    };
    // The length of the stick counts, not each axis, and what lies past the dead zone is stretched
    // to the full range. With a left dead zone of 0.2, a push of 0.7 gives (0.7 - 0.2) / 0.8 =
    // 0.625, and 0.5 gives 0.375. The direction is kept, so (-0.6, 0.8), whose length is 1, comes
    // out unchanged.
    const std::vector<Case> cases = {
        {{0.7f, 0}, {0.625f, 0}},
        {{0.5f, 0}, {0.375f, 0}},
        {{0.2f, 0}, {0, 0}},       // on the edge of the dead zone
        {{0.1f, -0.1f}, {0, 0}},
        {{0, -1}, {0, -1}},
        {{1, 1}, {std::sqrt(0.5f), std::sqrt(0.5f)}}, // corner: length capped at 1
        {{-0.6f, 0.8f}, {-0.6f, 0.8f}},
    };
    const InputConfig config = DEFAULT();
    for (const Case& c : cases) {
        Pad pad;
        pad.axes[0] = c.stick[0];
        pad.axes[1] = c.stick[1];
        pad.axes[2] = c.stick[0]; // right stick, dead zone 0.18
        const PadState state = config.resolve(Raw{.keys = {}, .pads = {pad}});
        // The raw stick is the value before the dead zone and the cap, so it is compared exactly;
        // the corner still reads (1, 1) here.
        EXPECT_EQ(state.left_raw, c.stick);
        EXPECT_NEAR(state.left[0], c.expected[0], 1e-6f) << c.stick[0] << "," << c.stick[1];
        EXPECT_NEAR(state.left[1], c.expected[1], 1e-6f) << c.stick[0] << "," << c.stick[1];
    }
    Pad pad;
    pad.axes[2] = 0.59f;
    // The right stick has its own dead zone: (0.59 - 0.18) / 0.82 = 0.5.
    EXPECT_NEAR(config.resolve(Raw{.keys = {}, .pads = {pad}}).right[0], 0.5f, 1e-6f);
}

TEST(Resolve, KeysAndPadsDriveButtons) {
    const InputConfig config = DEFAULT();
    struct Case {
        std::vector<std::string> keys;
        std::vector<Position> held;
        std::array<float, 2> triggers;
        std::vector<Logical> expected;
        float l2;
    };
    // A trigger is both a button and an amount. A pull of 0.3 shows in l2 but presses nothing,
    // while 0.5 is already a press. A bound key counts as a full pull, so KeyZ raises l2 to 1
    // although the trigger itself is at 0.3. Several sources for one input, such as Enter, KeyK
    // and east, still make a single press.
    const std::vector<Case> cases = {
        {{"Space"}, {}, {0, 0}, {Logical::A}, 0},
        {{"Enter", "KeyK"}, {Position::East}, {0, 0}, {Logical::A}, 0},
        {{}, {Position::South, Position::DpadLeft}, {0, 0}, {Logical::B, Logical::Left}, 0},
        {{"Escape"}, {}, {0, 0}, {}, 0},           // reserved and unbound
        {{}, {}, {0.3f, 0}, {}, 0.3f},             // a light pull is no press
        {{}, {}, {0.5f, 0.9f}, {Logical::L2, Logical::R2}, 0.5f},
        {{"KeyZ"}, {}, {0.3f, 0}, {Logical::L2}, 1},
        {{"KeyR", "KeyF"}, {}, {0, 0}, {}, 0},     // stick keys are no buttons
    };
    for (const Case& c : cases) {
        Raw raw;
        for (const auto& key : c.keys) raw.keys.set(*key_index(key));
        Pad pad;
        for (Position p : c.held) pad.buttons[at(p)] = true;
        // Axes 4 and 5 are the left and right trigger.
        pad.axes[4] = c.triggers[0];
        pad.axes[5] = c.triggers[1];
        raw.pads = {Pad{}, pad};
        const PadState state = config.resolve(raw);
        std::array<bool, BUTTON_COUNT> expected{};
        for (Logical l : c.expected) expected[at(l)] = true;
        EXPECT_EQ(state.buttons, expected) << ::testing::PrintToString(c.keys);
        EXPECT_FLOAT_EQ(state.l2, c.l2);
        // Presses are worked out from a pad alone, so they must match a full resolve of that pad
        // with no keys held.
        EXPECT_EQ(config.resolve_presses(pad), config.resolve(Raw{.keys = {}, .pads = {pad}}).buttons);
    }
}

TEST(Resolve, KeysDriveTheSticks) {
    const auto config = InputConfig::parse(R"({"version": 1, "keyboard": {
        "left_stick_up": ["KeyW"], "left_stick_down": ["KeyS"],
        "left_stick_left": ["KeyA"], "left_stick_right": ["KeyD"]}})");
    ASSERT_TRUE(config);
    struct Case {
        std::vector<std::string> keys;
        std::array<float, 2> left;
    };
    // Keys that add up to a push replace the pad's stick instead of adding to it: KeyW and KeyD
    // give (1, -1) and the pad's 0.5 is gone. Up is negative y. KeyA and KeyD add up to zero,
    // which counts as no push.
    const std::vector<Case> cases = {
        {{"KeyW", "KeyD"}, {1, -1}},  // a diagonal keeps length sqrt 2
        {{"KeyA"}, {-1, 0}},
        {{"KeyA", "KeyD"}, {0.5f, 0}}, // cancelled keys leave the pad's stick
        {{}, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        Raw raw;
        for (const auto& key : c.keys) raw.keys.set(*key_index(key));
        Pad pad;
        // With the left dead zone of 0.2 this gives (0.6 - 0.2) / 0.8 = 0.5, the value expected
        // wherever the keys leave the stick to the pad.
        pad.axes[0] = 0.6f; // 0.5 past the dead zone
        raw.pads = {pad};
        const PadState state = config->resolve(raw);
        EXPECT_NEAR(state.left[0], c.left[0], 1e-6f);
        EXPECT_NEAR(state.left[1], c.left[1], 1e-6f);
    }
    // The built-in R and F push the right stick.
    Raw raw;
    raw.keys.set(*key_index("KeyR"));
    // No pad is needed for this: the raw input holds one key and an empty pad list.
    EXPECT_EQ(DEFAULT().resolve(raw).right, (std::array<float, 2>{0, -1}));
}

} // namespace
