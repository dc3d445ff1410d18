// Cost of text through the recording seam: nanoseconds per Chinese glyph in
// each glyph set, a typical frame's worth of HUD and menu lines, and the
// measuring and fitting that centred and clipped labels do every frame.
#include "cjk/font.hpp"
#include "render/text.hpp"

#include "support/gfx_record.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr gfx::Color INK{236, 228, 204, 255};

// Lines of the kind one frame of play and its HUD shows.
const std::vector<std::string> FRAME_LINES = {
    "HP 86/120",      "护盾 3/5",        "金币 1250",  "第3层 冰霜洞窟", "霰弹风暴",   "弹药 24/30",
    "技能就绪",       "大招 100%",       "伤害 x12",   "暴击!",          "获得 金币 x5", "L/R 切换武器",
};

size_t glyphs_in(const std::string& text) {
    size_t glyphs = 0;
    for (unsigned char byte : text) glyphs += byte >= 0xc0; // one lead byte a non-ASCII character
    return glyphs;
}

// One line of Chinese only: every call is a glyph.
void BM_Glyphs(benchmark::State& state) {
    const uint32_t size = uint32_t(state.range(0));
    const std::string line = "霰弹风暴冰霜洞窟伤害金币获得技能就绪切换武器";
    const size_t glyphs = glyphs_in(line);
    size_t calls = 0;
    for (auto _ : state) {
        render::text(line, size, INK, 20, 40);
        calls += gfx::calls().size();
        gfx::clear_calls();
    }
    state.counters["ns_per_glyph"] =
        benchmark::Counter(double(glyphs), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["rects_per_glyph"] = double(calls) / double(state.iterations() * glyphs);
}
BENCHMARK(BM_Glyphs)->Arg(12)->Arg(28);

// A frame's text: every line drawn once, each measured first as centred
// labels are.
void BM_FrameText(benchmark::State& state) {
    size_t glyphs = 0;
    for (const std::string& line : FRAME_LINES) glyphs += glyphs_in(line);
    size_t calls = 0;
    for (auto _ : state) {
        float y = 8;
        for (const std::string& line : FRAME_LINES) {
            const float width = render::measure(line, 12);
            render::text(line, 12, INK, 320 - width / 2, y);
            y += 18;
        }
        calls += gfx::calls().size();
        gfx::clear_calls();
    }
    state.counters["calls_per_frame"] = double(calls) / double(state.iterations());
    state.counters["glyphs_per_frame"] = double(glyphs);
}
BENCHMARK(BM_FrameText);

void BM_Fit(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(render::fit("霰弹风暴 MK-II 强化", 12, 90));
}
BENCHMARK(BM_Fit);

// The table search alone, over every glyph of the font.
void BM_GlyphLookup(benchmark::State& state) {
    std::vector<uint32_t> points;
    const auto& index = cjk::GLYPHS_16.index;
    for (size_t at = 0; at < index.size(); at += 8)
        points.push_back(uint32_t(index[at]) | uint32_t(index[at + 1]) << 8 | uint32_t(index[at + 2]) << 16);
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(cjk::glyph(points[i++ % points.size()], 16));
}
BENCHMARK(BM_GlyphLookup);

} // namespace
