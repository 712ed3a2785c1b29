#pragma once

#include "engine/text/text_layout.h"

#include <string>
#include <string_view>

namespace engine {

/// Lays texts out for drawing and measures them, with or without anything on screen: the
/// same layout serves both, so a measured size is the size drawn. Positions are in pixels
/// relative to the rectangle's pivot; a text control divides them by its pixels per unit.
///
/// A generator keeps its last layout and does nothing when asked for the same text and
/// settings again, unless the font's atlas changed under it (its texture coordinates would be
/// stale). With best fit on, the size is the largest from the settings' minimum to maximum at
/// which the whole text fits the rectangle (its height, and its width when lines do not wrap),
/// or the minimum when none does.
class TextGenerator {
public:
    /// False, with an empty layout, when the settings have no font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    /// Forgets the last layout, so the next Populate lays out again.
    void Invalidate();

    const std::vector<UIVertex>& Verts() const { return _out.vertices; }
    const std::vector<UICharInfo>& Characters() const { return _out.characters; }
    const std::vector<UILineInfo>& Lines() const { return _out.lines; }
    int VertexCount() const { return static_cast<int>(_out.vertices.size()); }
    /// UTF-16 units of the text, plus one for the end.
    int CharacterCount() const { return static_cast<int>(_out.characters.size()); }
    int CharacterCountVisible() const { return _out.characterCountVisible; }
    int LineCount() const { return static_cast<int>(_out.lines.size()); }
    /// Pixels: the rectangle laid out in, or with updateBounds what the text covers.
    Rect RectExtents() const { return _out.extents; }
    int FontSizeUsedForBestFit() const { return _fontSizeUsed; }
    /// The atlas version the texture coordinates belong to.
    std::uint32_t AtlasVersion() const { return _atlasVersion; }

    /// The widest line with no wrapping, in pixels; best fit is not applied. Needs no canvas and
    /// no device, and leaves the last layout as it was.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    /// The height of every line wrapped at the settings' width, in pixels; best fit is not applied.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    struct Measured {
        std::string text;
        TextGenerationSettings settings;
        float value = 0.0f;
        bool valid = false;
    };
    float Measure(std::string_view text, TextGenerationSettings settings, bool width, Measured& cache);
    int BestFitSize(std::u16string_view text, const TextGenerationSettings& settings);

    LaidOutText _out;
    std::string _text;
    TextGenerationSettings _settings;
    bool _valid = false;
    std::uint32_t _atlasVersion = 0;
    int _fontSizeUsed = 0;
    Measured _width;
    Measured _height;
};

} // namespace engine
