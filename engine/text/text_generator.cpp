/*
 * Caches the last layout and the last width and height measurement, and hands the layout work
 * itself to TextLayout::Run. Populate converts the text to UTF-16, picks a font size and runs the
 * layout into _out, while Measure runs into a local result and leaves _out untouched.
 */
#include "engine/text/text_generator.h"

#include "engine/base/utf16.h"

namespace engine {

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    if (_valid && settings.font && text == _text && settings == _settings &&
        settings.font->Atlas().Version() == _atlasVersion)
        return true;
    _text.assign(text);
    _settings = settings;
    _valid = false;
    if (!settings.font) {
        _out = LaidOutText{};
        _fontSizeUsed = 0;
        return false;
    }
    const std::u16string units = Utf16::FromUtf8(text);
    _fontSizeUsed = settings.resizeTextForBestFit ? BestFitSize(units, settings) : settings.fontSize;
    // A layout that grows the atlas leaves coordinates of the old size in its first quads.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Comparing the version before and after the run shows whether the atlas changed under it;
        // a change calls for a second run, but not a third.
        const std::uint32_t version = settings.font->Atlas().Version();
        TextLayout::Run(units, settings, _fontSizeUsed, _out);
        _atlasVersion = settings.font->Atlas().Version();
        if (_atlasVersion == version)
            break;
    }
    _valid = true;
    return true;
}

void TextGenerator::Invalidate() {
    _valid = false;
}

int TextGenerator::BestFitSize(std::u16string_view text, const TextGenerationSettings& settings) {
    int low = settings.resizeTextMinSize;
    int high = std::max(low, settings.resizeTextMaxSize);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    TextGenerationSettings trial = settings;
    // Keeps Run from cutting lines and adding an ellipsis during trials; `truncated` still tells
    // when the full height passes the rectangle.
    trial.verticalOverflow = VerticalWrapMode::Overflow;
    LaidOutText out;
    const auto fits = [&](int size) {
        TextLayout::Run(text, trial, size, out);
        return !out.truncated && (wrap || !out.overflowsWidth);
    };
    // Larger sizes fit less; find the last size that fits.
    int best = low;
    while (low <= high) {
        // With 10 to 40 and 17 the largest that fits, the sizes tried are 25, 17, 21, 19 and 18.
        const int middle = low + (high - low) / 2;
        if (fits(middle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

float TextGenerator::Measure(std::string_view text, TextGenerationSettings settings, bool width, Measured& cache) {
    if (!settings.font)
        return 0.0f;
    // Settings that do not affect the result are levelled before the cache is compared, so
    // switching best fit on or off still finds the stored value.
    settings.resizeTextForBestFit = false;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    if (width)
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    if (cache.valid && cache.text == text && cache.settings == settings)
        return cache.value;
    LaidOutText out;
    TextLayout::Run(Utf16::FromUtf8(text), settings, settings.fontSize, out);
    cache = {std::string(text), settings, width ? out.width : out.height, true};
    return cache.value;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    return Measure(text, settings, true, _width);
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    return Measure(text, settings, false, _height);
}

} // namespace engine
