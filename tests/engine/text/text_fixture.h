#pragma once

#include "engine/base/utf16.h"
#include "engine/text/text_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

/// Settings for a rectangle of the given size, origin at its bottom left, top-left anchored.
inline TextGenerationSettings Box(float width, float height, int size = 24) {
    TextGenerationSettings s;
    s.font = Font::Default();
    s.fontSize = size;
    s.generationExtents = {width, height};
    s.pivot = {0, 0};
    return s;
}

/// The natural width of a text at a size, in pixels.
inline float WidthOf(const std::string& text, int size = 24) {
    TextGenerator measure;
    return measure.GetPreferredWidth(text, Box(0, 0, size));
}

/// The text of each laid-out line, cut from the source at the lines' start indices.
inline std::vector<std::string> LineTexts(const TextGenerator& g, const std::string& text) {
    const std::u16string units = Utf16::FromUtf8(text);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < g.Lines().size(); ++i) {
        const auto start = static_cast<std::size_t>(g.Lines()[i].startCharIdx);
        const std::size_t end =
            i + 1 < g.Lines().size() ? static_cast<std::size_t>(g.Lines()[i + 1].startCharIdx) : units.size();
        lines.push_back(Utf16::ToUtf8(std::u16string_view(units).substr(start, end - start)));
    }
    return lines;
}

} // namespace engine::testing
