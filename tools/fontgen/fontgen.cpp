// fontgen: rasterises the game's glyph set from an installed font to one bit
// per pixel and writes it as the rectangle tables the game draws its Chinese
// text from (src/cjk/glyphs_16.cpp, src/cjk/glyphs_32.cpp). A build-time tool
// only: the game itself never needs FreeType or a font file.
//
//   fontgen --cell 16|32 --font FILE [--face FAMILY] [--threshold 1..255]
//           --chars charset.txt --out glyphs_N.cpp
//
// The em square of the font fills the cell: its top edge (the font's typo
// ascender) is the cell's top row, so ideographs and full-width marks keep
// their designed place in the box. Narrow glyphs (·, ∞) are centred on their
// advance. Pixels whose coverage reaches the threshold are set.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    int cell = 0;              // 16 or 32 pixels
    std::string font;          // font file path
    std::string face;          // family name inside a collection, empty = first face
    int threshold = 128;       // coverage 0..255 from which a pixel is set
    std::string chars;         // UTF-8 file of the characters to draw
    std::string out;           // C++ source to write
};

struct Rect {
    uint8_t x = 0, y = 0, w = 0, h = 0; // pixels inside the cell
};

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "fontgen: %s\n", message.c_str());
    std::exit(1);
}

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--cell") o.cell = std::stoi(value);
        else if (key == "--font") o.font = value;
        else if (key == "--face") o.face = value;
        else if (key == "--threshold") o.threshold = std::stoi(value);
        else if (key == "--chars") o.chars = value;
        else if (key == "--out") o.out = value;
        else return std::nullopt;
    }
    if (argc % 2 == 0 || (o.cell != 16 && o.cell != 32) || o.font.empty() || o.chars.empty() ||
        o.out.empty() || o.threshold < 1 || o.threshold > 255)
        return std::nullopt;
    return o;
}

// The distinct non-ASCII code points of a UTF-8 text, ascending; ASCII
// (the layout of the file) is skipped since raylib draws it.
std::set<uint32_t> read_charset(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<uint8_t>(text[i]);
        int length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) fail(path + " is not UTF-8");
        uint32_t cp = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<uint8_t>(text[i + k]) & 0x3f);
        if (cp >= 0x80) points.insert(cp);
        i += length;
    }
    return points;
}

FT_Face open_face(FT_Library library, const Options& o) {
    FT_Face face = nullptr;
    for (FT_Long index = 0;; ++index) {
        if (FT_New_Face(library, o.font.c_str(), index, &face)) fail("cannot open " + o.font);
        if (o.face.empty() || o.face == face->family_name) return face;
        FT_Long faces = face->num_faces;
        FT_Done_Face(face);
        if (index + 1 >= faces) fail("no face \"" + o.face + "\" in " + o.font);
    }
}

std::string hex(uint32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", cp);
    return text;
}

// One glyph as a cell × cell bitmap, row by row.
std::vector<bool> rasterise(FT_Face face, uint32_t cp, const Options& o, int baseline) {
    FT_UInt index = FT_Get_Char_Index(face, cp);
    if (index == 0) fail("the font has no glyph for " + hex(cp));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
        fail("cannot render a glyph");
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    int advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    int left = slot->bitmap_left + (advance < o.cell ? (o.cell - advance) / 2 : 0);
    int top = baseline - slot->bitmap_top;
    std::vector<bool> pixels(o.cell * o.cell, false);
    int clipped = 0;
    // Outline fonts render as coverage; embedded bitmaps arrive one bit a pixel.
    auto set = [&](unsigned row, unsigned col) {
        const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (line[col / 8] >> (7 - col % 8) & 1) != 0;
        return line[col] >= o.threshold;
    };
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned col = 0; col < bitmap.width; ++col) {
            if (!set(row, col)) continue;
            int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
            if (x < 0 || y < 0 || x >= o.cell || y >= o.cell) ++clipped;
            else pixels[y * o.cell + x] = true;
        }
    if (clipped > 0) std::fprintf(stderr, "fontgen: %s loses %d pixels outside the cell\n", hex(cp).c_str(), clipped);
    return pixels;
}

// Horizontal runs row by row; a run repeated with the same start and length
// in the rows directly below becomes one taller rectangle. Emitted by top
// edge, then left edge.
std::vector<Rect> code_rects(const std::vector<bool>& pixels, int cell) {
    auto runs_of = [&](int y) {
        std::map<int, int> runs; // start -> length
        for (int x = 0; x < cell;) {
            if (!pixels[y * cell + x]) { ++x; continue; }
            int start = x;
            while (x < cell && pixels[y * cell + x]) ++x;
            runs[start] = x - start;
        }
        return runs;
    };
    std::vector<std::map<int, int>> rows;
    for (int y = 0; y < cell; ++y) rows.push_back(runs_of(y));
    std::vector<Rect> rects;
    for (int y = 0; y < cell; ++y)
        for (auto [start, length] : rows[y]) {
            if (y > 0) {
                auto above = rows[y - 1].find(start);
                if (above != rows[y - 1].end() && above->second == length) continue; // merged into the one above
            }
            int height = 1;
            while (y + height < cell) {
                auto below = rows[y + height].find(start);
                if (below == rows[y + height].end() || below->second != length) break;
                ++height;
            }
            rects.push_back({static_cast<uint8_t>(start), static_cast<uint8_t>(y), static_cast<uint8_t>(length),
                             static_cast<uint8_t>(height)});
        }
    return rects;
}

std::string utf8(uint32_t cp) {
    std::string s;
    if (cp < 0x800) {
        s += static_cast<char>(0xc0 | cp >> 6);
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xe0 | cp >> 12);
    } else {
        s += static_cast<char>(0xf0 | cp >> 18);
        s += static_cast<char>(0x80 | (cp >> 12 & 0x3f));
    }
    if (cp >= 0x800) s += static_cast<char>(0x80 | (cp >> 6 & 0x3f));
    s += static_cast<char>(0x80 | (cp & 0x3f));
    return s;
}

// Bytes as rows of a C++ initialiser, wrapped at about a hundred columns.
void put_bytes(std::ostringstream& out, const std::vector<uint8_t>& bytes) {
    std::string line = "   ";
    for (uint8_t b : bytes) {
        std::string item = " ";
        item += std::to_string(b);
        item += ',';
        if (line.size() + item.size() > 100) {
            out << line << "\n";
            line = "   ";
        }
        line += item;
    }
    if (line.size() > 3) out << line << "\n";
}

void put_u32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> parsed = parse(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "usage: fontgen --cell 16|32 --font FILE [--face FAMILY] [--threshold 1..255] "
                             "--chars charset.txt --out glyphs_N.cpp\n");
        return 2;
    }
    const Options& o = *parsed;
    std::set<uint32_t> points = read_charset(o.chars);

    FT_Library library;
    if (FT_Init_FreeType(&library)) fail("cannot start FreeType");
    FT_Face face = open_face(library, o);
    if (FT_Set_Pixel_Sizes(face, 0, o.cell)) fail("the font cannot be scaled to " + std::to_string(o.cell));
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    int ascender = os2 ? os2->sTypoAscender : face->ascender;
    int descender = os2 ? os2->sTypoDescender : face->descender;
    int baseline = static_cast<int>(std::lround(double(ascender) * o.cell / (ascender - descender)));

    std::ostringstream index_rows, data_rows;
    std::vector<uint8_t> index;
    size_t data_size = 0, rect_total = 0, rect_most = 0;
    for (uint32_t cp : points) {
        std::vector<Rect> rects = code_rects(rasterise(face, cp, o, baseline), o.cell);
        if (rects.size() > 255) fail("a glyph needs more than 255 rectangles");
        std::vector<uint8_t> entry;
        put_u32(entry, cp);
        put_u32(entry, static_cast<uint32_t>(data_size));
        index_rows << "    // " << hex(cp) << " " << utf8(cp) << "\n";
        put_bytes(index_rows, entry);
        std::vector<uint8_t> record{static_cast<uint8_t>(rects.size())};
        for (const Rect& r : rects) record.insert(record.end(), {r.x, r.y, r.w, r.h});
        data_rows << "    // " << hex(cp) << " " << utf8(cp) << "\n";
        put_bytes(data_rows, record);
        data_size += record.size();
        rect_total += rects.size();
        rect_most = std::max(rect_most, rects.size());
        index.insert(index.end(), entry.begin(), entry.end());
    }

    std::string cell = std::to_string(o.cell);
    std::ofstream out(o.out, std::ios::binary);
    if (!out) fail("cannot write " + o.out);
    out << "// The " << cell << "-pixel glyph set: " << points.size() << " glyphs, " << rect_total
        << " rectangles, at most " << rect_most << " in one glyph.\n"
        << "// Made by tools/fontgen from " << face->family_name << " " << face->style_name << " ("
        << o.font.substr(o.font.rfind('/') + 1) << "), coverage threshold " << o.threshold << ".\n"
        << "// Do not edit: run tools/fontgen/regenerate.sh.\n"
        << "#include \"cjk/font.hpp\"\n\n#include <array>\n\n"
        << "namespace cjk {\nnamespace {\n\n"
        << "// Code point, then record position in DATA, both u32 little-endian; by code point.\n"
        << "constexpr std::array<uint8_t, " << index.size() << "> INDEX = {\n"
        << index_rows.str() << "};\n\n"
        << "// Each record: the rectangle count, then x, y, width, height of each rectangle.\n"
        << "constexpr std::array<uint8_t, " << data_size << "> DATA = {\n"
        << data_rows.str() << "};\n\n"
        << "} // namespace\n\n"
        << "constexpr GlyphSet GLYPHS_" << cell << "{.index = INDEX, .data = DATA};\n\n"
        << "} // namespace cjk\n";
    std::printf("%s: %zu glyphs, %zu bytes of data, %zu rectangles, at most %zu in one glyph\n", o.out.c_str(),
                points.size(), data_size, rect_total, rect_most);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
