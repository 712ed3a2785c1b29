#include "bench/figure.h"
#include "engine/base/utf16.h"
#include "engine/text/text_layout.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kRuns = 200;

// 200 visible characters and a colour tag, wrapped at a pop-up's width: what a mail or a tip page
// lays out when it opens. Glyphs are already in the atlas, as they are after the first frame.
const char* const kParagraph =
    "Upgrade <color=#3CC8FF>Harrow 7</color> to level 7 for 12,000 gold: armour rises by 60, cannon damage by 4, "
    "missile damage by 18 and top speed by 10. Blueprints 18 / 15 collected; the hangar awaits you. Good luck out "
    "there!";

double TextLayout200CharsUs() {
    engine::TextGenerationSettings settings;
    settings.font = engine::Font::Default();
    settings.fontSize = 28;
    settings.generationExtents = {600, 400};
    const std::u16string text = engine::Utf16::FromUtf8(kParagraph);
    engine::LaidOutText out;
    engine::TextLayout::Run(text, settings, settings.fontSize, out);
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine::TextLayout::Run(text, settings, settings.fontSize, out);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

const bench::Figure kTextLayout("text_layout_200_chars_us", TextLayout200CharsUs);

} // namespace
