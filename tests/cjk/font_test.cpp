/*
 * Checks the two glyph tables, with 16 and 32 pixel cells, at three levels: their raw bytes, the
 * lookups built on them, and the texts they have to cover. The character list read from the font
 * generator's folder says what the index must hold, and the rectangles of every listed glyph are
 * painted into a grid to prove their coding. Small hand-made tables and strings then cover lookups
 * past the data and malformed UTF-8. The last part scans the game's own sources with a small C++
 * literal reader, which has a test of its own, and looks up each non-ASCII character it finds in
 * both sizes.
 */
#include "cjk/font.hpp"
#include "cjk/utf8.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The loop has no step of its own: decode takes the position by reference and moves it past what
// it read, broken bytes included.
std::vector<uint32_t> code_points(std::string_view text) {
    std::vector<uint32_t> points;
    for (size_t at = 0; at < text.size();) points.push_back(cjk::decode(text, at));
    return points;
}

// The characters the font must hold, as the font generator reads them: every
// one the game's texts use, plus a few kept for texts to come.
std::vector<uint32_t> charset() {
    // A file that cannot be opened gives an empty list, which shows up as a size mismatch in
    // HoldExactlyTheGameCharacters.
    std::ifstream in(std::filesystem::path(CV_SOURCE_DIR) / "tools" / "fontgen" / "charset.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Line feeds are the one thing removed. Any other character in the file, a carriage return or
    // a space included, counts as one the font must hold.
    std::erase(text, '\n');
    return code_points(text);
}

// Little-endian, so the bytes 00 4e 00 00 read as 0x4e00. The caller must make sure that four
// bytes are left at the position.
uint32_t read_u32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

struct Rect {
    int x, y, w, h;
};

std::vector<Rect> rects_of(uint32_t size, const cjk::Glyph& glyph) {
    std::vector<Rect> rects;
    auto bytes = cjk::rects(size, glyph.start, glyph.count);
    // Four bytes make one rectangle: x, y, width, height. If the table ends early the list comes
    // out shorter than glyph.count, which the caller compares.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) rects.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
    return rects;
}

// The cell is the side of the square in pixels and doubles as the size passed to cjk::glyph to
// reach this set.
struct Set {
    const cjk::GlyphSet& glyphs;
    uint32_t cell;
};
const std::array<Set, 2> SETS = {Set{cjk::GLYPHS_16, 16}, Set{cjk::GLYPHS_32, 32}};

TEST(GlyphSets, HoldExactlyTheGameCharacters) {
    const std::vector<uint32_t> expected = charset();
    // The index is compared in order with the list as written, so the file itself has to be sorted
    // by code point.
    ASSERT_TRUE(std::is_sorted(expected.begin(), expected.end()));
    for (const Set& set : SETS) {
        // An index entry is eight bytes: the code point, then the position of its record in the
        // data. Matching the size first also ensures that the reads below stay within whole
        // entries.
        ASSERT_EQ(set.glyphs.index.size(), expected.size() * 8) << set.cell;
        std::vector<uint32_t> held;
        for (size_t at = 0; at < set.glyphs.index.size(); at += 8) held.push_back(read_u32(set.glyphs.index, at));
        EXPECT_EQ(held, expected) << set.cell;
    }
}

TEST(GlyphSets, RecordsFollowTheIndexBackToBack) {
    for (const Set& set : SETS) {
        size_t next = 0;
        for (size_t at = 0; at < set.glyphs.index.size(); at += 8) {
            ASSERT_EQ(read_u32(set.glyphs.index, at + 4), next) << set.cell << " entry " << at / 8;
            ASSERT_LT(next, set.glyphs.data.size());
            // A record is a count byte followed by four bytes per rectangle, so a count of 3 moves
            // on by 13. The assertion above keeps this read inside the data.
            next += 1 + 4 * size_t(set.glyphs.data[next]);
        }
        // Ending exactly at the size means no bytes are left over after the last record.
        EXPECT_EQ(next, set.glyphs.data.size()) << set.cell;
    }
}

// Every glyph has ink, and its rectangles are the canonical coding of its
// bitmap: inside the cell, apart, each row of each one a whole run of its
// row, none left unmerged with an equal run right below, by top then left.
TEST(GlyphSets, RectanglesAreMergedRunsInOrder) {
    for (const Set& set : SETS)
        for (uint32_t cp : charset()) {
            auto glyph = cjk::glyph(cp, set.cell);
            ASSERT_TRUE(glyph) << cp;
            std::vector<Rect> rects = rects_of(set.cell, *glyph);
            ASSERT_EQ(rects.size(), glyph->count);
            EXPECT_FALSE(rects.empty()) << "U+" << std::hex << cp << " is blank";
            const int cell = int(set.cell);
            // Holds for each pixel the number of the rectangle that covers it, or -1 for no ink.
            std::vector<int> owner(cell * cell, -1);
            for (size_t i = 0; i < rects.size(); ++i) {
                const Rect& r = rects[i];
                // This must pass before the painting below, which uses the coordinates as indexes
                // into the grid. They come from bytes, so they cannot be negative.
                ASSERT_TRUE(r.w > 0 && r.h > 0 && r.x + r.w <= cell && r.y + r.h <= cell) << cp;
                for (int y = r.y; y < r.y + r.h; ++y)
                    for (int x = r.x; x < r.x + r.w; ++x) {
                        ASSERT_EQ(owner[y * cell + x], -1) << "overlap in U+" << std::hex << cp;
                        owner[y * cell + x] = int(i);
                    }
                if (i > 0) {
                    const Rect& p = rects[i - 1];
                    EXPECT_TRUE(p.y < r.y || (p.y == r.y && p.x < r.x)) << "order in U+" << std::hex << cp;
                }
            }
            // A second pass, because the neighbour checks need the grid with all rectangles
            // painted.
            for (const Rect& r : rects) {
                for (int y = r.y; y < r.y + r.h; ++y) {
                    // Ink directly left or right of a row would belong to the same run, so the
                    // rectangle would not cover the whole run.
                    EXPECT_FALSE(r.x > 0 && owner[y * cell + r.x - 1] >= 0) << "split run in U+" << std::hex << cp;
                    EXPECT_FALSE(r.x + r.w < cell && owner[y * cell + r.x + r.w] >= 0)
                        << "split run in U+" << std::hex << cp;
                }
                // For example, {2, 3, 4, 1} and {2, 4, 4, 1} have the same x and width and touch,
                // so they have to be stored as {2, 3, 4, 2}.
                for (const Rect& below : rects)
                    EXPECT_FALSE(below.y == r.y + r.h && below.x == r.x && below.w == r.w)
                        << "unmerged run in U+" << std::hex << cp;
            }
        }
}

TEST(Glyph, SizeChoosesTheSet) {
    struct Case {
        uint32_t size;
        const cjk::GlyphSet* set;
    };
    // The large set starts at exactly 32; everything below, 0 included, takes the small one.
    const Case cases[] = {{0, &cjk::GLYPHS_16}, {16, &cjk::GLYPHS_16}, {24, &cjk::GLYPHS_16},
                          {31, &cjk::GLYPHS_16}, {32, &cjk::GLYPHS_32}, {44, &cjk::GLYPHS_32}};
    const uint32_t cp = 0x4e00; // 一
    // If both sets held this glyph at the same position, the comparison of starts below could not
    // tell which set was used.
    ASSERT_NE(cjk::find(cjk::GLYPHS_16, cp)->start, cjk::find(cjk::GLYPHS_32, cp)->start);
    for (const Case& c : cases) {
        auto got = cjk::glyph(cp, c.size);
        auto want = cjk::find(*c.set, cp);
        ASSERT_TRUE(got && want) << c.size;
        EXPECT_EQ(got->start, want->start) << c.size;
        EXPECT_EQ(got->count, want->count) << c.size;
    }
}

TEST(Glyph, MissingCharactersAreNotFound) {
    // Several of these sit right beside characters that are present: 0xb6 before the first entry
    // 0xb7, 0xff1b after the last entry 0xff1a, and 0x4dff and 0x4e01 around 0x4e00.
    const uint32_t missing[] = {0, 'A', 0xb6, 0x4dff, 0x4e01, 0xfffd, 0xff1b, 0x10ffff};
    for (uint32_t cp : missing) {
        EXPECT_FALSE(cjk::glyph(cp, 16)) << cp;
        EXPECT_FALSE(cjk::glyph(cp, 32)) << cp;
    }
    // The first and the last entry are found.
    EXPECT_TRUE(cjk::glyph(0xb7, 16));
    EXPECT_TRUE(cjk::glyph(0xff1a, 32));
}

TEST(Glyph, PositionOutsideTheDataIsNotFound) {
    // Two entries: 'A' at 0, 'B' pointing one byte past the end.
    constexpr std::array<uint8_t, 16> index = {'A', 0, 0, 0, 0, 0, 0, 0, 'B', 0, 0, 0, 5, 0, 0, 0};
    // One record: a count of 1, then the rectangle 0, 0, 3, 4. The start found for 'A' is 1 and
    // not 0 because it points past the count byte.
    constexpr std::array<uint8_t, 5> data = {1, 0, 0, 3, 4};
    const cjk::GlyphSet set{.index = index, .data = data};
    auto a = cjk::find(set, 'A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->start, 1u);
    EXPECT_EQ(a->count, 1u);
    EXPECT_FALSE(cjk::find(set, 'B'));
    EXPECT_FALSE(cjk::find(cjk::GlyphSet{}, 'A'));
}

TEST(Rects, StopAtTheEndOfTheTable) {
    struct Case {
        uint32_t size;
        uint32_t start, count;
        size_t bytes;
    };
    // Starts are counted back from the real table sizes, so the cases hold when the font grows.
    // Five rectangles ask for 20 bytes; with 8 left two fit, with 6 left just one.
    const size_t end16 = cjk::GLYPHS_16.data.size(), end32 = cjk::GLYPHS_32.data.size();
    const Case cases[] = {
        {16, 1, 3, 12},
        {32, 1, 0, 0},
        {16, uint32_t(end16 - 8), 5, 8},  // two whole rectangles left
        {16, uint32_t(end16 - 6), 5, 4},  // a part rectangle is dropped
        {32, uint32_t(end32), 1, 0},
        {32, uint32_t(end32 + 100), 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cjk::rects(c.size, c.start, c.count).size(), c.bytes) << c.size << " " << c.start;
}

TEST(Decode, ReadsCharactersAndSkipsBrokenBytes) {
    struct Case {
        std::string_view text;
        std::vector<uint32_t> points;
    };
    // Each byte that cannot be decoded gives one replacement, and a plain letter after a broken
    // lead byte is kept. Some literals are split in two because a hex escape would otherwise take
    // the following 'a' as another digit.
    const Case cases[] = {
        {"HP", {'H', 'P'}},
        {"·一", {0xb7, 0x4e00}},
        {"\xf0\x9f\x94\xa5", {0x1f525}},
        {"\xe4\xb8", {cjk::REPLACEMENT, cjk::REPLACEMENT}},        // cut off
        {"\x80" "a", {cjk::REPLACEMENT, 'a'}},                     // stray continuation
        {"\xe4" "a\x80", {cjk::REPLACEMENT, 'a', cjk::REPLACEMENT}}, // broken sequence
        {"\xff", {cjk::REPLACEMENT}},
    };
    for (const Case& c : cases) EXPECT_EQ(code_points(c.text), c.points) << c.text;
}

// --- Every character of every text the game can draw is in the font ---

// The characters written out in the string and character literals of a C++
// source, comments skipped. Escapes are left out: a character spelled as one
// is the code's own (a separator, a space the file reader trims), never a word
// for the player, whose texts are written as they read.
std::vector<std::string> literals(std::string_view src) {
    std::vector<std::string> found;
    auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    auto hex = [&](size_t i) { return i < src.size() && std::isxdigit(static_cast<unsigned char>(src[i])); };
    auto octal = [&](size_t i) { return i < src.size() && src[i] >= '0' && src[i] <= '7'; };
    // A quoted literal from its opening quote; returns the index after it.
    auto quoted = [&](size_t at) {
        const char quote = src[at++];
        std::string text;
        // A line end also closes the literal, so an unpaired quote cannot swallow the rest of the
        // source.
        while (at < src.size() && src[at] != quote && src[at] != '\n') {
            if (src[at] != '\\') {
                text += src[at++];
                continue;
            }
            const char e = at + 1 < src.size() ? src[at + 1] : '\\';
            // Steps over the backslash and the character after it, so at - 1 is the escape's own
            // character below. In \101 that is the first octal digit and up to two more follow; in
            // \x41z the digits stop at z, which stays in the text.
            at += 2;
            // Numeric escapes run on over their digits, as the compiler reads them.
            if (e == 'u' || e == 'U') at += e == 'u' ? 4 : 8;
            else if (e == 'x') while (hex(at)) ++at;
            else if (octal(at - 1)) for (int more = 0; more < 2 && octal(at); ++more) ++at;
        }
        found.push_back(text);
        return at + 1;
    };
    for (size_t at = 0; at < src.size();) {
        const char c = src[at];
        if (src.substr(at, 2) == "//") {
            at = src.find('\n', at);
        } else if (src.substr(at, 2) == "/*") {
            at = src.find("*/", at + 2);
            // Adding 2 to npos would wrap round to 1 and start the scan again near the top. Left
            // alone, npos ends the loop.
            if (at != std::string_view::npos) at += 2;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // A number, digit separators included.
            while (at < src.size() && (ident(src[at]) || src[at] == '.' || src[at] == '\'')) ++at;
        } else if (ident(c)) {
            // Words are read whole so that an R right before a quote is known to be a raw string
            // prefix and not the end of a longer name. Prefixes such as u8 or L just pass, and the
            // quote is handled on the next turn.
            const size_t start = at;
            while (at < src.size() && ident(src[at])) ++at;
            const std::string_view word = src.substr(start, at - start);
            if (at < src.size() && src[at] == '"' && word.ends_with('R') &&
                (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
                const size_t open = src.find('(', at);
                if (open == std::string_view::npos) break;
                // The delimiter is part of the closing mark: for u8R"x(a)"b)x" it is )x", so the
                // )" inside the text does not end it.
                const std::string close = ")" + std::string(src.substr(at + 1, open - at - 1)) + "\"";
                const size_t end = src.find(close, open);
                if (end == std::string_view::npos) break;
                found.emplace_back(src.substr(open + 1, end - open - 1));
                at = end + close.size();
            }
        } else if (c == '"' || c == '\'') {
            at = quoted(at);
        } else {
            ++at;
        }
    }
    return found;
}

TEST(Coverage, LiteralsAreReadLikeTheCompilerReadsThem) {
    struct Case {
        std::string_view source;
        std::vector<std::string> literals;
    };
    const Case cases[] = {
        {"auto s = \"伤害\";", {"伤害"}},
        {"// \"注释\"\nint x = 1; /* \"块\" */ f(\"a\");", {"a"}},
        {"auto r = R\"(原\"始)\"; auto q = u8R\"x(a)\"b)x\";", {"原\"始", "a)\"b"}},
        {"auto e = \"a\\u4e00bc\\x41z\\101\\\"\\n9\";", {"abcz9"}},
        {"int n = 1'000'000; char c = '\"'; auto t = \"字\";", {"\"", "字"}},
        {"auto p = u8\"伤\" L\"x\";", {"伤", "x"}},
        {"#include \"cjk/font.hpp\"", {"cjk/font.hpp"}},
    };
    for (const Case& c : cases) EXPECT_EQ(literals(c.source), c.literals) << c.source;
}

TEST(Coverage, EveryTextTheGameDrawsIsInTheFont) {
    const std::filesystem::path root = std::filesystem::path(CV_SOURCE_DIR) / "src";
    // Grouped by character, with each file named once however often it uses the character there.
    std::map<std::string, std::set<std::string>> missing; // character -> files
    size_t files = 0, chinese = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".hpp") continue;
        // The font tables themselves hold no texts.
        if (path.parent_path().filename() == "cjk" && path.filename().string().starts_with("glyphs_")) continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream source;
        source << in.rdbuf();
        ++files;
        for (const std::string& text : literals(source.str()))
            for (size_t at = 0; at < text.size();) {
                // decode moves the position on, so the start is kept to cut out the character's
                // own bytes for the report.
                const size_t start = at;
                const uint32_t cp = cjk::decode(text, at);
                // ASCII is not looked up in these sets; 'A', for one, is expected to be missing
                // from them.
                if (cp < 0x80) continue;
                ++chinese;
                if (!cjk::glyph(cp, 16) || !cjk::glyph(cp, 32))
                    missing[text.substr(start, at - start)].insert(path.lexically_relative(root).string());
            }
    }
    // Without these two checks, a scan that found no sources or no such text would pass with
    // nothing missing.
    EXPECT_GT(files, 0u) << "no sources under " << root;
    EXPECT_GT(chinese, 0u) << "no Chinese text found under " << root;
    for (const auto& [character, where] : missing)
        for (const std::string& file : where) ADD_FAILURE() << "\"" << character << "\" in " << file << " is not in the font";
}

} // namespace
