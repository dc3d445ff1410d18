/*
 * Checks a player's saved progress from single bytes up to the disk: UTF-8 and trimming helpers,
 * reading a text into a Meta, writing it back, repairing its references, and saving and loading.
 * The main parse table compares whole records, so a refused line has to leave the other fields
 * alone too. Run lines are checked in both directions against one pair of constants, a text and
 * the struct it stands for. The file tests work in the fixture's folder, disturb the disk with
 * limits, links and mounts, and then look at what save returned and what it left behind.
 */
#include "data/run_limits.hpp"
#include "data/weapons.hpp"
#include "meta/fields.hpp"
#include "meta/meta.hpp"

#include "support/save_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Inside a test body gtest's Test::Run hides the saved run's name, hence ::Run.

// Failures show the record as the file would hold it.
void PrintTo(const Meta& record, std::ostream* out) { *out << '\n' << record.text(); }
// gtest finds PrintTo by argument-dependent lookup, so both overloads stand at global scope beside
// the record types. Inside the unnamed namespace below they would not be found for them.
void PrintTo(const Run& run, std::ostream* out) { *out << Meta::encode(run); }

namespace {

// A run with every field off its default, as the line BASE_RUN holds it.
const char* const BASE_RUN = "3,1,7,16,12.5,4,2,1.25,0.15,165,1.2,1.5,0.8,0.05,1,1,0,42,88,0|3|11";
// Must agree with BASE_RUN piece by piece, since tests use the pair both as input and as expected
// output. Flags are 1 or 0 in the text, and the guns {0, 3, 11} are the single last piece 0|3|11.
const Run BASE = {.hero = 3, .skin = 1, .stage = 7, .max_hp = 16, .hp = 12.5f, .max_shield = 4, .shield = 2,
                  .power = 1.25f, .crit_chance = 0.15f, .speed = 165, .luck = 1.2f, .mag_mult = 1.5f,
                  .fire_mult = 0.8f, .lifesteal = 0.05f, .bounce_bonus = 1, .burn_rounds = true,
                  .frost_rounds = false, .run_coins = 42, .kills = 88, .weapons = {0, 3, 11}};

// A file that cannot be opened gives an empty string rather than an error, so a missing save shows
// up as a failed comparison.
std::string read_text(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stream is a temporary that dies at the end of the statement, so the bytes are flushed and
// the file closed before the caller loads it. An existing file is cut to the new text but keeps
// its mode.
void write_text(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Lists one level only, directories and leftovers included. A set makes the result independent of
// the order in which the file system returns entries.
std::set<std::string> names_in(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
    return names;
}

} // namespace

TEST(MetaFields, Utf8IsCheckedStrictly) {
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // The overlong rows all carry the slash, 0x2F: C0 AF gives 0 and 2F, and the longer forms only
    // add zero bits in front. ED A0 80 would be U+D800, the first surrogate, and F4 90 80 80 would
    // be U+110000, one past the last code point. The string with a NUL needs its explicit length,
    // or it would end after the a.
    const Case cases[] = {
        {"ascii", "coins=10\n", true},
        {"chinese", "名=\xE4\xB8\xAD", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"nul bytes", std::string("a\0b", 3), true},
        {"lone continuation", "\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead F5", "\xF5\x80\x80\x80", false},
        {"cut-off sequence", "coins=\xE4\xB8", false},
        {"missing continuation", "\xE4" "a" "\xAD", false},
        {"latin-1 text", "caf\xE9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(meta::is_utf8(c.bytes), c.valid) << c.name;
}

TEST(MetaFields, TrimDropsUnicodeWhiteSpace) {
    struct Case {
        std::string_view text, trimmed;
    };
    // White space goes as whole code points at both ends: U+3000 is three bytes, U+00A0 and U+0085
    // are two each. The plain space between the two Chinese characters stays. The literals are
    // split before 25 because a hex escape would otherwise take in the digits.
    const Case cases[] = {
        {" \t25\r", "25"},
        {"\xE3\x80\x80" "25\xE3\x80\x80", "25"}, // ideographic space, as a Chinese keyboard types it
        {"\xC2\xA0\xE4\xB8\xAD \xE6\x96\x87\xC2\x85", "\xE4\xB8\xAD \xE6\x96\x87"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(meta::trim(c.text), c.trimmed) << c.text;
}

// A value that cannot be read leaves what an earlier line set, or the default: after coins=30,
// coins=x still gives 30. A readable one below zero becomes 0, so -2147483648 gives 0 while
// -2147483649 does not fit 32 bits and is ignored. Invalid UTF-8 anywhere discards the whole text,
// even the good lines before it.
TEST(MetaParse, FileContents) {
    struct Case {
        const char* name;
        std::string text;
        Meta expected;
    };
    // Taken from the table sizes, so these rows stay out of range when a hero or a gun is added.
    const std::string past_the_heroes = std::to_string(data::HEROES.size()); // the first number no hero has
    const std::string past_the_guns = std::to_string(data::GUNS.size());
    // A skin is folded by the four there are: 6 gives 2, and 18446744073709551615 gives 3, while
    // one more does not fit 64 bits and is ignored. Valid guns fill the two rack places in order,
    // bad pieces are skipped, and a place left unfilled keeps its value: 5,6 followed by ",2"
    // gives {2, 6}. The hero is checked against the owned list after the last line, so hero=2 may
    // come before owned=2.
    const Case cases[] = {
        {"empty file", "", Meta{}},
        {"coins with a plus and spaces", "coins= +25 \n", Meta{.coins = 25}},
        {"spaces around the key", "  coins  =25", Meta{.coins = 25}},
        {"ideographic spaces", "coins=\xE3\x80\x80" "25\xE3\x80\x80", Meta{.coins = 25}},
        {"negative coins", "coins=-4\n", Meta{.coins = 0}},
        {"coins abc keeps the default", "coins=abc\n", Meta{}},
        {"malformed line keeps an earlier value", "coins=30\ncoins=x\n", Meta{.coins = 30}},
        {"later line overrides", "coins=30\ncoins=40\n", Meta{.coins = 40}},
        {"coins at the top of 32 bits", "coins=2147483647", Meta{.coins = 2147483647}},
        {"coins past 32 bits", "coins=2147483648", Meta{}},
        {"coins at the bottom of 32 bits", "coins=-2147483648", Meta{.coins = 0}},
        {"coins below 32 bits", "coins=50\ncoins=-2147483649", Meta{.coins = 50}},
        {"lone signs and empty values", "coins=+\ncoins=-\ncoins=\ncoins=+-3\ncoins=1 2", Meta{}},
        {"equals sign in the value", "coins==5", Meta{}},
        {"unknown keys, no equals sign, case", "Coins=50\ncoins\ngold=3\n=4\n", Meta{}},
        {"owned pieces 3, past the heroes, x, 5", "owned=3," + past_the_heroes + ",x,5\n", Meta{.owned = {0, 3, 5}}},
        {"owned keeps each hero once", "owned=0, 2 ,2,0,2", Meta{.owned = {0, 2}}},
        {"owned without a valid index", "owned=4\nowned=x," + past_the_heroes + ",-1\n", Meta{.owned = {0, 4}}},
        {"owned past 64 bits", "owned=18446744073709551616,4", Meta{.owned = {0, 4}}},
        {"hero not owned", "owned=0,2\nhero=4\n", Meta{.owned = {0, 2}}},
        {"hero owned", "hero=2\nowned=2\n", Meta{.owned = {0, 2}, .hero = 2}},
        {"a hero past the table is not taken", "owned=0,3\nhero=3\nhero=" + past_the_heroes, Meta{.owned = {0, 3}, .hero = 3}},
        {"hero past 64 bits", "owned=0,3\nhero=3\nhero=18446744073709551616", Meta{.owned = {0, 3}, .hero = 3}},
        {"skin 6", "skin=6", Meta{.skin = 2}},
        {"skin at the top of 64 bits", "skin=18446744073709551615", Meta{.skin = 3}},
        {"skin past 64 bits", "skin=1\nskin=18446744073709551616", Meta{.skin = 1}},
        {"weapons 14", "weapons=14", Meta{.weapons = {14, 1}}},
        {"a weapon past the guns, and 3", "weapons=" + past_the_guns + ",3", Meta{.weapons = {3, 1}}},
        {"weapons beyond the second", "weapons=7, 9 ,11", Meta{.weapons = {7, 9}}},
        {"weapons all invalid", "weapons=x,15,-2", Meta{}},
        {"weapons over an earlier line", "weapons=5,6\nweapons=,2", Meta{.weapons = {2, 6}}},
        {"file cut off in a key", "coins=25\nowned=0,3\nhero=3\nsk", Meta{.owned = {0, 3}, .hero = 3, .coins = 25}},
        {"file cut off in a value", "coins=25\nweapons=4,", Meta{.weapons = {4, 1}, .coins = 25}},
        {"file cut off in the run line", "coins=25\nrun=3,1,7,16", Meta{.coins = 25}},
        {"invalid UTF-8 anywhere", "coins=50\nowned=4\nhero=4\nweapons=20,20\n\xFF", Meta{}},
        {"overlong form", "coins=50\n\xC0\xAF", Meta{}},
        {"binary file", std::string("\x7F" "ELF\x02\x01\x01\x00\x00\xB7\x00\xE8\x03", 13), Meta{}},
        {"whole file", std::string("coins=95\nowned=0,3,7\nhero=7\nskin=3\nweapons=14,2\nrun=") + BASE_RUN + "\n",
         Meta{.owned = {0, 3, 7}, .run = BASE, .hero = 7, .skin = 3, .weapons = {14, 2}, .coins = 95}},
    };
    for (const auto& c : cases) EXPECT_EQ(Meta::parse(c.text), c.expected) << c.name;
}

TEST(MetaParse, CarriageReturnsReadLikeLineFeeds) {
    const std::string lf = std::string("coins=25\nowned=0,3\nhero=3\nskin=1\nweapons=4,5\nrun=") + BASE_RUN + "\n";
    std::string crlf;
    // Each line feed gains a carriage return, which then trails the last value of its line. On the
    // run line it follows the 11, and that gun would be lost if the return were not trimmed.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Meta::parse(crlf), Meta::parse(lf));
    // Compared with BASE as well, because two records that had both lost their run would still be
    // equal.
    EXPECT_EQ(Meta::parse(crlf).run, BASE);
}

// An editor's byte order mark before the first line loses nothing; one
// anywhere else is part of the text it stands in.
TEST(MetaParse, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const Meta marked = Meta::parse("\xEF\xBB\xBF" "coins=77\nowned=0,3\n");
    EXPECT_EQ(marked.coins, 77);
    EXPECT_EQ(marked.owned, (std::vector<uint64_t>{0, 3}));
    // In the middle of the text the mark becomes part of the key, which is then unknown, so coins
    // stays at its default. The mark is not white space, and trimming does not remove it.
    EXPECT_EQ(Meta::parse("owned=0,3\n\xEF\xBB\xBF" "coins=77\n").coins, Meta{}.coins);
}

TEST(MetaParse, RunLine) {
    struct Case {
        const char* name;
        std::string fields;
        // No value means the line had too few pieces to be a run. A line with enough pieces always
        // gives a run in this table, however bad the pieces are.
        std::optional<::Run> expected;
    };
    ::Run clamped;
    // Only the fields that differ from a fresh Run are set here and below. The others in the row,
    // such as a speed of 10 or a stage of -5, are too low and must end on the very values a fresh
    // Run holds.
    clamped.hero = 3; // folded from the count of heroes and 3
    clamped.skin = 2;
    clamped.crit_chance = 0.9f;
    clamped.burn_rounds = clamped.frost_rounds = true;
    ::Run unreadable;
    // A flag is true for a number other than zero: " 7 " and "+3" here, 2 and -1 in the
    // out-of-range row.
    unreadable.burn_rounds = unreadable.frost_rounds = true;
    unreadable.run_coins = 2147483647;
    unreadable.kills = 12;
    // Of 4, 14 and 15 the last is past the gun table and is dropped, while the other two keep
    // their order.
    unreadable.weapons = {4, 14};
    constexpr data::RunLimits most = data::RUN_LIMITS;
    // The fields not named keep a fresh Run's values. Hit points and shield are bounded by their
    // own maximum, so 3.4e38 hit points become max_hp and a shield of 2147483647 becomes
    // max_shield.
    const ::Run at_most = {.stage = most.last_stage, .max_hp = most.max_hp, .hp = most.max_hp,
                           .max_shield = most.max_shield, .shield = most.max_shield, .power = most.power,
                           .crit_chance = 0.9f, .speed = most.speed, .luck = most.luck, .mag_mult = most.mag_mult,
                           .fire_mult = most.fire_mult, .lifesteal = most.lifesteal, .bounce_bonus = most.bounce_bonus};
    ::Run formats;
    // Float fields take a leading plus, a bare point at either end and an exponent: 1e1 is 10 and
    // 2.5e2 is 250. Whole-number fields take no exponent, which is why the 1e3 given as a shield
    // in the unreadable row counts for nothing.
    formats.max_hp = 15;
    formats.hp = 10;
    formats.power = 0.5f;
    formats.crit_chance = 0.25f;
    formats.speed = 250;
    formats.luck = 2;
    formats.mag_mult = 0.75f;
    formats.fire_mult = 1;
    formats.lifesteal = 0.01f;
    formats.weapons = {2};
    // Twenty pieces are the least that makes a run, and further ones are ignored. The last row
    // cuts the encoded line down to its fields: substr skips the four characters of "run=", and
    // the length of size - 5 also leaves out the closing line feed.
    const Case cases[] = {
        {"twenty fields", BASE_RUN, BASE},
        {"pieces after the twentieth", std::string(BASE_RUN) + ",junk,9", BASE},
        {"spaces around the pieces", " 3 , 1,7 ,16,12.5,4,2,1.25,0.15,165,1.2,1.5,0.8,0.05,1,1,0,42,88, 0 | 3 |11",
         BASE},
        {"nineteen fields", "3,1,7,16,12.5,4,2,1.25,0.15,165,1.2,1.5,0.8,0.05,1,1,0,42,88", std::nullopt},
        {"empty value", "", std::nullopt},
        {"every piece empty", ",,,,,,,,,,,,,,,,,,,", ::Run{}},
        {"out of range", std::to_string(data::HEROES.size() + 3) + ",6,-5,0,0,-2,-1,-3,1.5,10,0.1,0.2,0.1,-0.5,-4,2,-1,-9,-8,99|x", clamped},
        {"unreadable, non-finite and overflowing",
         "2147483648,x,+-1,nan,inf,99999999999,1e3,abc,-nan,infinity,1e60,,+,0x10,++1, 7 ,+3,2147483647,+12, 4 | 14 | 15 ",
         unreadable},
        {"number formats", "0,0,0,+15,1e1,0,0,.5,0.25,2.5e2,2.,+0.75,1,0.01,0,0,0,0,0,2", formats},
        {"beyond what a run reaches",
         "0,0," + std::to_string(most.last_stage + 1) + "," + std::to_string(most.max_hp + 0.5f) + ",3.4e38," +
             std::to_string(most.max_shield + 1) + ",2147483647,1e30,0.9,3e38," + std::to_string(2 * most.luck) +
             ",1e30,2,0.3,2147483647,0,0,0,0,0",
         at_most},
        {"at what a run reaches", Meta::encode(at_most).substr(4, Meta::encode(at_most).size() - 5), at_most},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(meta::decode_run(c.fields), c.expected) << c.name;
        // The same fields go through the whole parser too, which shows that splitting at the first
        // equals sign and trimming the line change nothing about the result.
        EXPECT_EQ(Meta::parse("run=" + c.fields).run, c.expected) << c.name;
    }
}

TEST(MetaParse, ShortRunLineDropsAnEarlierRun) {
    // The run differs from the other keys here: a second coins line that cannot be read keeps the
    // earlier coins, but a second run line that is too short clears the earlier run.
    const Meta record = Meta::parse(std::string("run=") + BASE_RUN + "\nrun=1,2\n");
    EXPECT_FALSE(record.run.has_value());
}

TEST(MetaText, FreshRecordIsFiveLines) {
    // A record without a run has no run line at all, not an empty one. The order of the keys is
    // fixed, and the defaults are written out like other values.
    EXPECT_EQ(Meta{}.text(), "coins=10\nowned=0\nhero=0\nskin=0\nweapons=0,1\n");
}

TEST(MetaText, RunLineComesLast) {
    const Meta record{.owned = {0, 3, 7}, .run = BASE, .hero = 7, .skin = 3, .weapons = {14, 2}, .coins = 95};
    EXPECT_EQ(record.text(), std::string("coins=95\nowned=0,3,7\nhero=7\nskin=3\nweapons=14,2\nrun=") + BASE_RUN + "\n");
}

TEST(MetaText, EncodesPlainDecimals) {
    const ::Run run = {.hero = 2, .skin = 1, .stage = 5, .max_hp = 6, .hp = 4.5f, .max_shield = 3, .shield = 1,
                     .power = 1.08f, .crit_chance = 0.1f, .speed = 150, .luck = 1, .mag_mult = 1,
                     .fire_mult = 0.62f, .lifesteal = 0, .bounce_bonus = 1, .burn_rounds = true,
                     .frost_rounds = false, .run_coins = 48, .kills = 23, .weapons = {0, 3, 11}};
    // Floats get the fewest digits that still name them: 1.08f is stored as about 1.08000004 but
    // written 1.08, and whole values such as 150 have no point.
    EXPECT_EQ(Meta::encode(run), "run=2,1,5,6,4.5,3,1,1.08,0.1,150,1,1,0.62,0,1,1,0,48,23,0|3|11\n");
}

TEST(MetaText, AwkwardFloatsReadBackExactly) {
    // All values lie inside the run's limits, otherwise reading would bound them and the
    // comparison at the end would fail. The neighbours of 17, 1 and 0 need the full precision: the
    // last is the smallest subnormal, about 1.4e-45, and takes 45 decimal places.
    const ::Run run = {.hero = 9, .skin = 3, .stage = 29, .max_hp = std::nextafter(17.0f, 0.0f),
                     .hp = std::nextafter(1.0f, 2.0f), .max_shield = 13, .shield = 0, .power = 0.1f,
                     .crit_chance = 1e-7f, .speed = 234.5677f, .luck = 1.1f, .mag_mult = 1.1f, .fire_mult = 0.3f,
                     .lifesteal = std::nextafter(0.0f, 1.0f), .bounce_bonus = 0, .burn_rounds = false,
                     .frost_rounds = true, .run_coins = 0, .kills = 2147483647, .weapons = {14, 0}};
    const std::string line = Meta::encode(run);
    // Neither the key "run" nor a plain decimal holds an e, so finding one means an exponent was
    // written.
    EXPECT_EQ(line.find_first_of("eE"), std::string::npos) << line;
    // Twenty fields have nineteen commas between them. The guns are joined with bars and add none.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 19) << line;
    EXPECT_EQ(Meta::parse(line).run, run) << line;
}

// A number no run reaches is written as plainly, and read as the most a run reaches.
TEST(MetaText, HugeFloatsAreWrittenPlainly) {
    const ::Run run = {.max_hp = 3e9f, .hp = FLT_MAX, .speed = 1234.5677f, .luck = FLT_MAX};
    const std::string line = Meta::encode(run);
    EXPECT_EQ(line.find_first_of("eE"), std::string::npos) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 19) << line;
    const std::optional<::Run> read = Meta::parse(line).run;
    ASSERT_TRUE(read);
    EXPECT_EQ(read->max_hp, data::RUN_LIMITS.max_hp);
    // The hit points are held to the maximum as it was read, not to the 3e9 in the line.
    EXPECT_EQ(read->hp, data::RUN_LIMITS.max_hp);
    EXPECT_EQ(read->speed, data::RUN_LIMITS.speed);
    EXPECT_EQ(read->luck, data::RUN_LIMITS.luck);
}

TEST(MetaText, ParseOfTextGivesTheRecordBack) {
    ::Run many_guns = BASE;
    many_guns.weapons = {11, 3, 14, 0}; // as many as a hero carries
    // These records already satisfy what normalise repairs, since parse would otherwise change
    // them and the round trip could not match. The owned list {5, 0} shows that order is kept:
    // hero 0 is put in front only when it is absent.
    const Meta records[] = {
        Meta{},
        Meta{.owned = {0, 3, 7}, .hero = 7, .skin = 3, .weapons = {14, 0}, .coins = 0},
        Meta{.owned = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, .run = BASE, .hero = 9, .skin = 2, .coins = 2147483647},
        Meta{.owned = {5, 0}, .run = ::Run{}, .hero = 5, .weapons = {1, 0}, .coins = 1},
        Meta{.run = many_guns},
    };
    for (const auto& record : records) EXPECT_EQ(Meta::parse(record.text()), record);
}

// A run carries different guns, four at the most: a longer list, or one
// that repeats a gun, is read as the first four different ones.
TEST(MetaText, ARunCarriesWhatAHeroCan) {
    std::string guns;
    // Counts 0 to 14 over and over, about 467,000 characters, so the reader meets repeats as well
    // as far too many guns. The closing bar leaves an empty last piece.
    for (int i = 0; i < 200000; ++i) guns += std::to_string(i % 15) + "|";
    ::Run run = BASE;
    run.weapons = {0, 1, 2, 3};
    std::string line = Meta::encode(run);
    // The guns are the last field and hold no commas, so cutting after the last comma swaps the
    // list and keeps the other nineteen fields.
    line = line.substr(0, line.rfind(',') + 1) + guns + "\n";
    EXPECT_EQ(Meta::parse(line).run->weapons, (std::vector<uint64_t>{0, 1, 2, 3}));
    line = line.substr(0, line.rfind(',') + 1) + "5|5|7|5|2\n";
    // 5|5|7|5|2 has three different guns, and they stay in the order of their first appearance.
    EXPECT_EQ(Meta::parse(line).run->weapons, (std::vector<uint64_t>{5, 7, 2}));
}

TEST(MetaNormalise, RepairsReferences) {
    struct Case {
        const char* name;
        Meta given, expected;
    };
    // Each bad rack place goes back to its own default, so {15, 99} becomes {0, 1}. Two equal guns
    // are allowed in the rack, unlike in a run's list.
    const Case cases[] = {
        {"hero 0 put in front", Meta{.owned = {3, 5}, .hero = 5}, Meta{.owned = {0, 3, 5}, .hero = 5}},
        {"hero not owned", Meta{.owned = {0, 2}, .hero = 4}, Meta{.owned = {0, 2}}},
        {"rack guns out of range", Meta{.weapons = {15, 99}}, Meta{.weapons = {0, 1}}},
        {"rack guns in range", Meta{.weapons = {14, 14}}, Meta{.weapons = {14, 14}}},
    };
    // Copied by value, because normalise changes the record in place and the table is const.
    for (auto c : cases) {
        c.given.normalise();
        EXPECT_EQ(c.given, c.expected) << c.name;
    }
}

// Every test gets its own save directory; the player's file is never touched.
using SaveFile = SaveDirTest;

TEST_F(SaveFile, PathFollowsTheSaveDirectory) {
    struct Case {
        std::optional<std::string> value;
        fs::path expected;
    };
    // An unset variable, an empty one and one that is not UTF-8 all lead to the same name in the
    // working directory. A usable folder gets the shorter file name. The value changes between
    // rows of one process, so the path has to be worked out anew at each call.
    const Case cases[] = {
        {std::nullopt, "cindervault-save.txt"},
        {"", "cindervault-save.txt"},
        {"/saves/\xFF", "cindervault-save.txt"},
        {"/saves/\xE5\xAD\x98\xE6\xA1\xA3", "/saves/\xE5\xAD\x98\xE6\xA1\xA3/cindervault.txt"},
        {"saves", "saves/cindervault.txt"},
    };
    for (const auto& c : cases) {
        if (c.value) use_dir(*c.value);
        else unsetenv("TOVREN_SAVE_DIR");
        EXPECT_EQ(meta::save_path(), c.expected) << c.value.value_or("(unset)");
    }
}

TEST_F(SaveFile, EmptySaveDirectoryMeansTheWorkingDirectory) {
    const fs::path working = fs::current_path();
    fs::current_path(dir);
    use_dir("");
    // Not an ASSERT: a failed save must still reach the line that restores the working directory,
    // which the whole process shares.
    EXPECT_TRUE(Meta::save(Meta{.coins = 33}));
    fs::current_path(working);
    EXPECT_EQ(read_text(dir / "cindervault-save.txt"), Meta{.coins = 33}.text());
}

TEST_F(SaveFile, FreshSaveWritesFiveLines) {
    EXPECT_TRUE(Meta::save(Meta{}));
    EXPECT_EQ(read_text(dir / "cindervault.txt"), "coins=10\nowned=0\nhero=0\nskin=0\nweapons=0,1\n");
}

// The game never writes a file its reader would turn away: a text past the
// bound fails, and the old file stays; one at the bound is written.
TEST_F(SaveFile, ASaveNeverWritesMoreThanTheReaderTakes) {
    ASSERT_TRUE(Meta::save(Meta{.coins = 7}));
    const fs::path file = dir / "cindervault.txt";
    // The coins line is 8 bytes, so 1048568 spaces bring the text to exactly 1048576, and one more
    // space goes past the bound. The spaces form a line without an equals sign, which the reader
    // ignores.
    const std::string bound = "coins=8\n" + std::string((1 << 20) - 8, ' ');
    EXPECT_FALSE(meta::replace_file(file, bound + " "));
    EXPECT_EQ(read_text(file), Meta{.coins = 7}.text());
    EXPECT_TRUE(meta::replace_file(file, bound));
    EXPECT_EQ(Meta::load().coins, 8);
}

// A player who made the file private keeps it private.
TEST_F(SaveFile, ASaveKeepsTheFilesMode) {
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604)}) {
        write_text(dir / "cindervault.txt", "coins=4\n");
        // Set on every round, since writing over the file keeps the mode of the round before. The
        // three modes differ in who else may read, so a save that gave the new file one fixed mode
        // would fail at least two of them.
        fs::permissions(dir / "cindervault.txt", mode);
        EXPECT_TRUE(Meta::save(Meta{.coins = 5}));
        EXPECT_EQ(fs::status(dir / "cindervault.txt").permissions(), mode);
        EXPECT_EQ(Meta::load().coins, 5);
    }
}

TEST_F(SaveFile, LoadReadsWhatSaveWrote) {
    const Meta record{.owned = {0, 4}, .run = BASE, .hero = 4, .skin = 1, .weapons = {6, 9}, .coins = 250};
    EXPECT_TRUE(Meta::save(record));
    EXPECT_EQ(Meta::load(), record);
}

TEST_F(SaveFile, LoadNormalisesTheFile) {
    // 12 is past the heroes and x is no number, so both are dropped. Hero 0 is added in front, and
    // hero 5 stays because it is owned.
    write_text(dir / "cindervault.txt", "owned=3,12,x,5\r\nhero=5\r\n");
    EXPECT_EQ(Meta::load(), (Meta{.owned = {0, 3, 5}, .hero = 5}));
}

TEST_F(SaveFile, UnreadableFileGivesDefaults) {
    EXPECT_EQ(Meta::load(), Meta{}) << "missing file";
    // The first three lines are good on their own. The bad bytes at the end must discard them too,
    // not just their own line.
    write_text(dir / "cindervault.txt", "coins=50\nowned=4\nhero=4\n\xFF\xFE");
    EXPECT_EQ(Meta::load(), Meta{}) << "not UTF-8";
    // The file has to go first, as a directory cannot be made where a file stands.
    fs::remove(dir / "cindervault.txt");
    fs::create_directory(dir / "cindervault.txt");
    EXPECT_EQ(Meta::load(), Meta{}) << "a directory in its place";
}

TEST_F(SaveFile, MissingDirectoriesAreCreated) {
    const fs::path nested = dir / "a" / "b" / "c";
    use_dir(nested.string());
    EXPECT_TRUE(Meta::save(Meta{.coins = 12}));
    EXPECT_EQ(read_text(nested / "cindervault.txt"), Meta{.coins = 12}.text());
}

TEST_F(SaveFile, ReplacingLeavesNoTemporary) {
    EXPECT_TRUE(Meta::save(Meta{.coins = 1}));
    // The second save is the one that replaces an existing file; the first only creates it.
    EXPECT_TRUE(Meta::save(Meta{.coins = 2}));
    EXPECT_EQ(names_in(dir), std::set<std::string>{"cindervault.txt"});
    EXPECT_EQ(read_text(dir / "cindervault.txt"), Meta{.coins = 2}.text());
}

// What a save killed half-way leaves is cleared by the next save, but only
// when the program that wrote it is gone.
TEST_F(SaveFile, SavingClearsTemporariesOfProgramsThatAreGone) {
    // A child that has ended and been waited for supplies a process number that was real and is
    // now unused. It leaves through _exit, so it runs none of the test program's exit handlers and
    // flushes none of its buffers.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child remains as a zombie and its number may still count as
    // running.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string gone = std::to_string(child), running = std::to_string(getppid());
    // Each name misses the rule in one way: its writer still runs (the parent of this test), a
    // letter follows the number, there is no number, or it belongs to another file. All four must
    // survive the save.
    const std::set<std::string> kept = {"cindervault.txt.tmp-" + running, "cindervault.txt.tmp-" + gone + "x",
                                        "cindervault.txt.tmp-", "notes.txt.tmp-" + gone};
    for (const auto& name : kept) write_text(dir / name, "coins=1\n");
    write_text(dir / ("cindervault.txt.tmp-" + gone), "coins=1\n");
    EXPECT_TRUE(Meta::save(Meta{.coins = 3}));
    std::set<std::string> expected = kept;
    expected.insert("cindervault.txt");
    EXPECT_EQ(names_in(dir), expected);
    EXPECT_EQ(read_text(dir / "cindervault.txt"), Meta{.coins = 3}.text());
}

TEST_F(SaveFile, FailedWriteKeepsTheOldFile) {
    const Meta old{.owned = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, .run = BASE, .hero = 8, .coins = 999};
    EXPECT_TRUE(Meta::save(old));
    // A file-size limit below the new text makes the write itself fail, as a
    // full card would.
    rlimit saved_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
    rlimit tight = saved_limit;
    // Only the soft limit is lowered, so it can be raised again without privileges. Sixteen bytes
    // are fewer than even a fresh record takes.
    tight.rlim_cur = 16;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that save can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    // The result is kept and checked after the limit is lifted, because gtest's own output may go
    // to a file and would hit the same limit.
    const bool saved = Meta::save(Meta{.coins = 5});
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(read_text(dir / "cindervault.txt"), old.text());
    EXPECT_EQ(names_in(dir), std::set<std::string>{"cindervault.txt"});
}

TEST_F(SaveFile, FileThatCannotBeReplacedIsLeftAlone) {
    // The inner folder makes the directory non-empty, so neither a rename nor a plain remove can
    // put a file in its place.
    fs::create_directories(dir / "cindervault.txt" / "inside");
    EXPECT_FALSE(Meta::save(Meta{.coins = 5}));
    EXPECT_TRUE(fs::is_directory(dir / "cindervault.txt" / "inside"));
    EXPECT_EQ(names_in(dir), std::set<std::string>{"cindervault.txt"});
}

TEST_F(SaveFile, DirectoryThatCannotBeCreatedIsIgnored) {
    write_text(dir / "blocker", "not a directory");
    // The path leads through an ordinary file, so no folder can be created below it, even by root.
    use_dir((dir / "blocker" / "saves").string());
    EXPECT_FALSE(Meta::save(Meta{.coins = 5}));
    EXPECT_EQ(read_text(dir / "blocker"), "not a directory");
    EXPECT_EQ(names_in(dir), std::set<std::string>{"blocker"});
    EXPECT_EQ(Meta::load(), Meta{});
}

TEST_F(SaveFile, LinkedFileKeepsItsLink) {
    fs::create_directory(dir / "card");
    write_text(dir / "card" / "progress.txt", Meta{}.text());
    fs::create_symlink(dir / "card" / "progress.txt", dir / "cindervault.txt");
    // Renaming onto the link's own path would replace the link, so the new text has to go to the
    // path it points to.
    EXPECT_TRUE(Meta::save(Meta{.coins = 77}));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "cindervault.txt")));
    EXPECT_EQ(read_text(dir / "card" / "progress.txt"), Meta{.coins = 77}.text());
    // The folder of the link's target is checked as well, since a temporary made for this save
    // could be left there.
    EXPECT_EQ(names_in(dir / "card"), std::set<std::string>{"progress.txt"});
}

TEST_F(SaveFile, DanglingLinkHasItsTargetMade) {
    fs::create_directory(dir / "card");
    // A relative target counts from the folder that holds the link, not from the working directory
    // of the program.
    fs::create_symlink("card/progress.txt", dir / "cindervault.txt"); // relative, as players write them
    EXPECT_TRUE(Meta::save(Meta{.coins = 78}));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "cindervault.txt")));
    EXPECT_EQ(read_text(dir / "card" / "progress.txt"), Meta{.coins = 78}.text());
    EXPECT_EQ(Meta::load(), Meta{.coins = 78});
}

// What may stand in the file's place, or at the end of a link to it: the start
// reads defaults at once, and a save counts as failed and leaves it as it is.
TEST_F(SaveFile, SomethingThatIsNotAFileIsNeverReadNorReplaced) {
    struct Case {
        const char* name;
        bool linked;
    };
    const fs::path file = dir / "cindervault.txt", thing = dir / "thing";
    for (const Case c : {Case{"fifo", false}, Case{"fifo", true}, Case{"device", true}, Case{"link loop", false}}) {
        // Clears the round before. Removing a link takes the link and not its target, so both
        // paths are cleared, and removing a missing path is no error.
        fs::remove(file);
        fs::remove(thing);
        const fs::path made = c.linked ? thing : file;
        if (std::string_view(c.name) == "fifo") {
            // Opening a fifo to read waits until a writer appears, and none does here, so a load
            // that simply opened it would hang the test.
            ASSERT_EQ(mkfifo(made.c_str(), 0600), 0);
        } else if (std::string_view(c.name) == "device") {
            // a scratch node of its own, never one of the machine's
            if (mknod(made.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) continue; // needs root
        } else {
            // A link to itself never resolves, so following it gives an error rather than a file.
            fs::create_symlink(file, file);
        }
        if (c.linked) fs::create_symlink(thing, file);
        // Looks at the object itself without following links, so a loop still counts as a link and
        // a save that swapped it for a regular file would show.
        const fs::file_type before = fs::symlink_status(made).type();

        EXPECT_EQ(Meta::load(), Meta{}) << c.name << (c.linked ? " behind a link" : "");
        EXPECT_FALSE(Meta::save(Meta{.coins = 5})) << c.name << (c.linked ? " behind a link" : "");
        EXPECT_EQ(fs::symlink_status(made).type(), before) << c.name;
        EXPECT_EQ(names_in(dir), (c.linked ? std::set<std::string>{"cindervault.txt", "thing"}
                                           : std::set<std::string>{"cindervault.txt"}))
            << c.name;
    }
}

// A real file is a few hundred bytes; one over a mebibyte is damaged: it is
// not read (so it cannot take the memory) and the next save replaces it.
TEST_F(SaveFile, OversizedFileGivesDefaultsAndIsReplaced) {
    const std::string lines = "coins=50\nowned=0,4\nhero=4\n";
    const size_t limit = size_t{1} << 20;
    for (const size_t size : {limit, limit + 1}) {
        // The lines take 26 bytes and line feeds fill the rest. Empty lines mean nothing to the
        // reader, so the size alone decides: 1048576 bytes are read, 1048577 are not.
        write_text(dir / "cindervault.txt", lines + std::string(size - lines.size(), '\n'));
        const Meta loaded = Meta::load();
        if (size == limit) {
            EXPECT_EQ(loaded, (Meta{.owned = {0, 4}, .hero = 4, .coins = 50})) << "exactly the bound";
        } else {
            EXPECT_EQ(loaded, Meta{}) << "a byte over";
            EXPECT_TRUE(Meta::save(loaded));
            EXPECT_EQ(read_text(dir / "cindervault.txt"), Meta{}.text());
        }
    }
}

// A card remounted read-only after an error, and a file that cannot be
// renamed over (a mount on it): each save says it failed and keeps the file as
// it was; once the card is writable again the next save goes through. Needs
// root for a mount namespace of its own, in a child process.
TEST_F(SaveFile, ReadOnlyFolderAndFailedRenameAreReported) {
    if (geteuid() != 0) GTEST_SKIP() << "mounts need root";
    const Meta old{.coins = 40};
    ASSERT_TRUE(Meta::save(old));
    const fs::path pinned = dir / "pinned.txt";
    write_text(pinned, "pinned");
    // The new namespace and the mounts belong to the child and vanish with it. The child reports
    // through its exit code, because a gtest check failing there would not reach the parent's
    // results.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // bit 1: the read-only save failed; bit 2: it left the file; 4: the
        // rename onto a mount failed; 8: the file was left; 16: writable again, it saved
        int result = 0;
        // Making the tree private keeps the mounts below from spreading back to the machine's own
        // namespace.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(64);
        // Binding the folder onto itself turns it into a mount that can be made read-only alone.
        // This takes a second call, since the first bind ignores the read-only flag.
        if (mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            _exit(65);
        if (!Meta::save(Meta{.coins = 41})) result |= 1;
        if (read_text(dir / "cindervault.txt") == old.text()) result |= 2;
        // The read-only mount comes off first, so that the next failure is due to the rename
        // alone. A path that is a mount point cannot be renamed over.
        if (umount(dir.c_str()) != 0 ||
            mount(pinned.c_str(), (dir / "cindervault.txt").c_str(), nullptr, MS_BIND, nullptr) != 0)
            _exit(66);
        if (!Meta::save(Meta{.coins = 42})) result |= 4;
        if (read_text(dir / "cindervault.txt") == "pinned") result |= 8;
        if (umount((dir / "cindervault.txt").c_str()) != 0) _exit(67);
        if (Meta::save(Meta{.coins = 43}) && read_text(dir / "cindervault.txt") == Meta{.coins = 43}.text()) result |= 16;
        _exit(result);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Codes from 64 up mean that a mount step failed. The result bits add up to 31 at most, so the
    // two cannot be confused.
    if (WEXITSTATUS(status) >= 64) GTEST_SKIP() << "no mount namespace here (step " << WEXITSTATUS(status) << ")";
    // 31 is 1 + 2 + 4 + 8 + 16, all checks passed. A 27, for instance, would mean that only the
    // save onto the mount wrongly reported success.
    EXPECT_EQ(WEXITSTATUS(status), 31);
    EXPECT_EQ(names_in(dir), (std::set<std::string>{"cindervault.txt", "pinned.txt"}));
}
