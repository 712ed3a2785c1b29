/*
 * Turns a text and its settings into vertices, per-unit cursor positions and line records, all in
 * pixels with y pointing up and the pivot at zero. Run parses the tags, MakeItems looks up glyphs
 * and advances, BreakLines splits the items into lines and CloseLine gives each item its pen
 * position. Run then stacks the lines, decides how many fit, may end the last one with an
 * ellipsis, aligns the block and emits the quads. Items point into the parsed characters and lines
 * hold item indices, so neither list may be resized between these stages.
 */
#include "engine/text/text_layout.h"

#include "engine/text/line_breaking.h"
#include "engine/text/rich_text.h"

#include <optional>

namespace engine {

namespace {

// A tab moves the pen by this many spaces.
constexpr float kTabSpaces = 4.0f;
// Lines count as inside the rectangle with this much rounding slack.
constexpr float kFitSlack = 0.01f;
// What ends the last line shown of a text that its rectangle cuts short.
constexpr char32_t kEllipsis = U'\u2026';

/// One styled character with what the layout needs of it.
struct Item {
    const StyledCharacter* source = nullptr;
    Glyph glyph;
    int pixelSize = 0;
    float advance = 0.0f;
    float kerning = 0.0f;
    FontMetrics metrics;
    bool white = false;
    bool newline = false;
    bool drawn = false;
    /// Pen position of the glyph's origin from its line's start, set when its line closes.
    float x = 0.0f;
};

struct Line {
    int first = 0;
    int end = 0;
    int startIndex = 0;
    float width = 0.0f;
    float inkLeft = 0.0f;
    float inkRight = 0.0f;
    FontMetrics metrics;
    float top = 0.0f;
    float pitch = 0.0f;
};

int PixelSize(float size, float scale) {
    // At least one pixel: 14 at scale 1.5 gives 21, while 0.3 at scale 1 rounds to 0 and becomes
    // 1.
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

/// Each item's glyph and advance, and kerning against the glyph before it.
std::vector<Item> MakeItems(const std::vector<StyledCharacter>& characters, Font& font, float scale) {
    // Sized once here, because `previous` points into it during the loop.
    std::vector<Item> items(characters.size());
    const Item* previous = nullptr;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const StyledCharacter& c = characters[i];
        Item& item = items[i];
        item.source = &c;
        item.pixelSize = PixelSize(c.size, scale);
        item.metrics = font.Metrics(item.pixelSize);
        item.white = !c.quad && LineBreaking::IsWhiteSpace(c.code);
        item.newline = c.code == U'\n' && !c.quad;
        if (c.quad) {
            const float height = c.size * scale;
            const float width = height * c.quadAspect;
            item.glyph.minX = 0.0f;
            item.glyph.maxX = width;
            // A quad stands on the descent of its own size, not on the baseline, and lifts the
            // ascent to hold its top: with height 20 and descent 4 it spans -4 to 16.
            item.glyph.minY = -item.metrics.descent;
            item.glyph.maxY = height - item.metrics.descent;
            item.advance = width;
            item.drawn = true;
            item.metrics.ascent = std::max(item.metrics.ascent, item.glyph.maxY);
        } else if (item.newline || c.code == U'\r') {
            item.advance = 0.0f;
        } else if (c.code == U'\t') {
            item.advance = kTabSpaces * font.GetGlyph(U' ', item.pixelSize, c.style).advance;
        } else {
            item.glyph = font.GetGlyph(c.code, item.pixelSize, c.style);
            item.advance = item.glyph.advance;
            item.drawn = !item.white;
            // Kerning applies between two drawn glyphs of one style and pixel size; a space, tab,
            // line end or quad in between resets `previous`.
            if (item.drawn && previous && previous->source->style == c.style && previous->pixelSize == item.pixelSize)
                item.kerning = font.Kerning(previous->glyph, item.glyph, item.pixelSize);
        }
        previous = item.drawn && !c.quad ? &item : nullptr;
    }
    return items;
}

/// Closes the line [first, end): positions its items and measures it.
Line CloseLine(std::vector<Item>& items, int first, int end, int startIndex, const FontMetrics& empty) {
    Line line{.first = first, .end = end, .startIndex = startIndex};
    float pen = 0.0f;
    bool any = false, anyInk = false;
    for (int i = first; i < end; ++i) {
        Item& item = items[static_cast<std::size_t>(i)];
        // The glyph that the first item was kerned against is on the line before.
        if (i > first)
            pen += item.kerning;
        item.x = pen;
        pen += item.advance;
        // Trailing spaces move the pen but not the width, so they neither shift a centred or
        // right-aligned line nor count in the measured width.
        if (!item.white && !item.newline)
            line.width = pen;
        if (item.drawn) {
            line.inkLeft = anyInk ? line.inkLeft : item.x + item.glyph.minX;
            line.inkRight = item.x + item.glyph.maxX;
            anyInk = true;
        }
        // A line end adds no height to a line with other items, but alone on its line it gives the
        // empty line the height of its own size.
        if (!item.newline || end - first == 1) {
            line.metrics.ascent = std::max(any ? line.metrics.ascent : 0.0f, item.metrics.ascent);
            line.metrics.descent = std::max(any ? line.metrics.descent : 0.0f, item.metrics.descent);
            line.metrics.lineGap = std::max(any ? line.metrics.lineGap : 0.0f, item.metrics.lineGap);
            any = true;
        }
    }
    if (!any)
        line.metrics = empty;
    if (!anyInk)
        line.inkLeft = line.inkRight = 0.0f;
    return line;
}

/// Greedy line breaking: as many items on a line as fit, broken at the last place the rules
/// allow, or inside the word when it is longer than a whole line.
std::vector<Line> BreakLines(std::vector<Item>& items, bool wrap, float maxWidth, const FontMetrics& empty) {
    std::vector<Line> lines;
    const int count = static_cast<int>(items.size());
    int first = 0;
    int startIndex = 0;
    // Index of the item that would start the next line at the latest allowed break, or -1 when
    // there is none.
    int lastBreak = -1;
    float pen = 0.0f;
    for (int i = 0; i < count; ++i) {
        Item& item = items[static_cast<std::size_t>(i)];
        if (item.newline) {
            lines.push_back(CloseLine(items, first, i + 1, startIndex, empty));
            first = i + 1;
            // Starts right behind the line end, so tags opening the new line belong to it; a
            // wrapped line starts at its first item instead.
            startIndex = item.source->index + item.source->units;
            lastBreak = -1;
            pen = 0.0f;
            continue;
        }
        // Noted before the width test, so that the item that overflows can itself start the next
        // line.
        if (i > first &&
            LineBreaking::CanBreakBetween(items[static_cast<std::size_t>(i - 1)].source->code, item.source->code))
            lastBreak = i;
        const float right = pen + (i > first ? item.kerning : 0.0f) + item.advance;
        // White space may hang past the edge, and the first item of a line stays however wide it
        // is, so a wrap closes a line of at least one item.
        if (wrap && !item.white && i > first && right > maxWidth + kFitSlack) {
            const bool forced = lastBreak <= first;
            int breakAt = forced ? i : lastBreak;
            // A word longer than the line is cut, but still not before a closing mark.
            while (forced && breakAt - 1 > first &&
                   (LineBreaking::IsNoLineStart(items[static_cast<std::size_t>(breakAt)].source->code) ||
                    LineBreaking::IsNoLineEnd(items[static_cast<std::size_t>(breakAt - 1)].source->code)))
                --breakAt;
            lines.push_back(CloseLine(items, first, breakAt, startIndex, empty));
            first = breakAt;
            startIndex = items[static_cast<std::size_t>(breakAt)].source->index;
            lastBreak = -1;
            pen = 0.0f;
            // Adds up the items carried over to the new line. With advances of 10 and a limit of
            // 50, "ab cde" overflows at 'e' (60): the line closes before 'c', the pen restarts at
            // 20 for "cd", and 'e' takes it to 30.
            for (int j = first; j < i; ++j)
                pen += (j > first ? items[static_cast<std::size_t>(j)].kerning : 0.0f) +
                       items[static_cast<std::size_t>(j)].advance;
        }
        pen += (i > first ? item.kerning : 0.0f) + item.advance;
    }
    // Added even when no items are left, so there is at least one line and "a\n" has two; Run
    // relies on this when it reads lines.back().
    lines.push_back(CloseLine(items, first, count, startIndex, empty));
    return lines;
}

float HorizontalFactor(TextAnchor anchor) {
    // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so 7 % 3 = 1
    // gives 0.5 here and 7 / 3 = 2 gives 1 for the vertical factor.
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

float VerticalFactor(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

Vector2 UvAt(const GlyphAtlas& atlas, float x, float y) {
    // Atlas rows count down from the top while v counts up: row 128 of 512 gives 0.75.
    return {x / static_cast<float>(atlas.Width()), 1.0f - y / static_cast<float>(atlas.Height())};
}

void EmitQuad(const Item& item, float x, float baseline, const GlyphAtlas& atlas, std::vector<UIVertex>& out) {
    const Glyph& g = item.glyph;
    // The left edge is put on a whole pixel and the right one follows from the width, so rounding
    // cannot stretch the glyph. The baseline comes in rounded already.
    const float left = std::round(x + g.minX), right = left + (g.maxX - g.minX);
    const float top = baseline + g.maxY, bottom = baseline + g.minY;
    Vector2 uvTl{}, uvTr{}, uvBr{}, uvBl{};
    if (item.source->quad || g.slot.width == 0) {
        // Blank: every corner samples the atlas' clear top-left pixel.
        uvTl = uvTr = uvBr = uvBl = UvAt(atlas, 0.5f, 0.5f);
    } else {
        const auto& s = g.slot;
        const float sx = static_cast<float>(s.x), sy = static_cast<float>(s.y);
        const float sw = static_cast<float>(s.width), sh = static_cast<float>(s.height);
        uvTl = UvAt(atlas, sx, sy);
        uvTr = UvAt(atlas, sx + sw, sy);
        uvBr = UvAt(atlas, sx + sw, sy + sh);
        uvBl = UvAt(atlas, sx, sy + sh);
    }
    const Color32 color = item.source->color;
    out.push_back({{left, top, 0.0f}, color, uvTl});
    out.push_back({{right, top, 0.0f}, color, uvTr});
    out.push_back({{right, bottom, 0.0f}, color, uvBr});
    out.push_back({{left, bottom, 0.0f}, color, uvBl});
}

} // namespace

bool TextLayout::Run(std::u16string_view text, const TextGenerationSettings& settings, int fontSize, LaidOutText& out) {
    out = LaidOutText{};
    if (!settings.font)
        return false;
    Font& font = *settings.font;
    const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    // Must stay alive and unchanged to the end: the items and the ellipsis keep pointers to these
    // characters.
    const auto characters =
        RichText::Parse(text, settings.richText,
                        {.size = static_cast<float>(fontSize), .style = settings.fontStyle, .color = settings.color});

    // Looking glyphs up can fill the atlas to the top and clear it; then every slot taken
    // before is gone, and the glyphs are looked up again. The ellipsis that ends a text cut
    // short is looked up with them, at the text's own size and style.
    const int basePixelSize = PixelSize(static_cast<float>(fontSize), scale);
    std::vector<Item> items;
    Glyph ellipsis;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint32_t clears = font.Atlas().Clears();
        items = MakeItems(characters, font, scale);
        ellipsis = font.GetGlyph(kEllipsis, basePixelSize, settings.fontStyle);
        if (font.Atlas().Clears() == clears)
            break;
    }

    const float rectWidth = settings.generationExtents.x * scale;
    const float rectHeight = settings.generationExtents.y * scale;
    const float xMin = -settings.pivot.x * rectWidth;
    const float yMin = -settings.pivot.y * rectHeight;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const FontMetrics empty = font.Metrics(PixelSize(static_cast<float>(fontSize), scale));
    std::vector<Line> lines = BreakLines(items, wrap, rectWidth, empty);

    // Stack the lines from a top of 0 and see how many fit.
    float top = 0.0f;
    for (Line& line : lines) {
        line.top = top;
        // Line spacing stretches the step to the next line but not the line's own height. Ascent
        // 12, descent 4, gap 2 and spacing 1 give a step of 18 and tops of 0, -18 and -36.
        line.pitch = (line.metrics.ascent + line.metrics.descent + line.metrics.lineGap) * settings.lineSpacing;
        top -= line.pitch;
        out.width = std::max(out.width, line.width);
    }
    // The gap under a line is left out, so the last line needs no room for it: in those numbers
    // the third line ends at 36 + 16 = 52.
    const auto bottomOf = [](const Line& line) { return -line.top + line.metrics.ascent + line.metrics.descent; };
    out.height = bottomOf(lines.back());
    const bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate && !settings.generateOutOfBounds;
    std::size_t kept = lines.size();
    // Counts lines from the top up to the first that does not fit: a height of 40 takes the
    // second, ending at 34, but not the third. `kept` may be 0, and then nothing is drawn.
    if (truncate)
        for (kept = 0; kept < lines.size() && bottomOf(lines[kept]) <= rectHeight + kFitSlack;)
            ++kept;
    // Also set when lines are allowed to overflow; the best-fit search depends on that.
    out.truncated = kept < lines.size() || out.height > rectHeight + kFitSlack;
    out.overflowsWidth = out.width > rectWidth + kFitSlack;
    // A text cut short ends its last line shown with an ellipsis, so that a long name reads as
    // cut rather than as whole: the line gives up as many of its last characters as the
    // ellipsis needs room for. A line in another size or style than the text's keeps its end.
    std::optional<Item> cutMark;
    int firstHidden = kept < lines.size() ? lines[kept].startIndex : static_cast<int>(text.size());
    if (kept > 0 && kept < lines.size() && ellipsis.advance > 0.0f) {
        Line& last = lines[kept - 1];
        const Item* style = last.end > last.first ? &items[static_cast<std::size_t>(last.end - 1)] : nullptr;
        if (style == nullptr ||
            (!style->source->quad && style->pixelSize == basePixelSize && style->source->style == settings.fontStyle)) {
            int end = last.end;
            const auto reach = [&](int i) {
                const Item& item = items[static_cast<std::size_t>(i)];
                return item.x + item.advance;
            };
            // Uses the positions CloseLine set. With advances of 10 and a 60-pixel width, "Hello "
            // loses its space, and 'o' ends at 50, so the mark just fits behind it. If nothing can
            // stay, the mark stands alone at the line's start.
            while (end > last.first && (items[static_cast<std::size_t>(end - 1)].white ||
                                        items[static_cast<std::size_t>(end - 1)].newline ||
                                        reach(end - 1) + ellipsis.advance > rectWidth + kFitSlack))
                --end;
            Item mark;
            mark.source = style != nullptr ? style->source : nullptr;
            mark.glyph = ellipsis;
            mark.pixelSize = basePixelSize;
            mark.advance = ellipsis.advance;
            mark.drawn = true;
            mark.x = end > last.first ? reach(end - 1) : 0.0f;
            for (int i = end; i < last.end; ++i)
                if (items[static_cast<std::size_t>(i)].drawn) {
                    firstHidden = items[static_cast<std::size_t>(i)].source->index;
                    break;
                }
            // The width now takes in the mark, so alignment below moves the shortened line and its
            // ellipsis as one.
            last.end = end;
            last.width = mark.x + mark.advance;
            last.inkRight = mark.x + ellipsis.maxX;
            if (mark.source != nullptr)
                cutMark = mark;
        }
    }
    const float blockHeight = kept > 0 ? bottomOf(lines[kept - 1]) : 0.0f;
    // The anchor shares out the free height: a rectangle of 100 with pivot 0.5 and a block of 40,
    // centred, puts the top at -50 + 100 - 60 * 0.5 = 20.
    const float blockTop =
        std::round(yMin + rectHeight - (rectHeight - blockHeight) * VerticalFactor(settings.textAnchor));

    const std::size_t unitCount = text.size();
    out.characters.assign(unitCount + 1, UICharInfo{});
    std::vector<bool> placed(unitCount + 1, false);
    out.vertices.reserve(items.size() * 4);
    const float h = HorizontalFactor(settings.textAnchor);
    float boundsLeft = xMin + rectWidth;
    Vector2 endCursor{};
    // Goes over hidden lines too, since their characters get cursor positions; quads and line
    // records are made for the kept ones alone.
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float origin = xMin + (rectWidth - line.width) * h;
        // Subtracting inkLeft brings the first glyph's ink, not its origin, to the edge.
        if (settings.alignByGeometry)
            origin = xMin + (rectWidth - (line.inkRight - line.inkLeft)) * h - line.inkLeft;
        origin = std::round(origin);
        const float lineTop = blockTop + line.top;
        const float baseline = std::round(lineTop - line.metrics.ascent);
        if (l < kept)
            boundsLeft = std::min(boundsLeft, origin);
        for (int i = line.first; i < line.end; ++i) {
            const Item& item = items[static_cast<std::size_t>(i)];
            const StyledCharacter& c = *item.source;
            const auto index = static_cast<std::size_t>(c.index);
            const float x = origin + item.x;
            out.characters[index] = {{x, lineTop}, item.advance};
            placed[index] = true;
            // The second half of a surrogate pair gets the position behind the glyph and no width
            // of its own.
            for (int unit = 1; unit < c.units; ++unit) {
                out.characters[index + static_cast<std::size_t>(unit)] = {{x + item.advance, lineTop}, 0.0f};
                placed[index + static_cast<std::size_t>(unit)] = true;
            }
            if (c.quad) {
                // The whole tag is one blank character; its first unit carries the width.
                for (int unit = 1; unit < c.units; ++unit)
                    out.characters[index + static_cast<std::size_t>(unit)].cursorPos.x = x;
            }
            if (item.newline)
                out.characters[index].charWidth = 0.0f;
            if (item.drawn && l < kept)
                EmitQuad(item, x, baseline, font.Atlas(), out.vertices);
            endCursor = {x + item.advance, lineTop};
        }
        // Without items the end cursor would stay on the line before; here it moves to the start
        // of the empty line.
        if (line.first == line.end)
            endCursor = {origin, lineTop};
        if (cutMark && l + 1 == kept)
            EmitQuad(*cutMark, origin + cutMark->x, baseline, font.Atlas(), out.vertices);
        if (l < kept)
            out.lines.push_back({.startCharIdx = line.startIndex,
                                 .height = line.metrics.ascent + line.metrics.descent,
                                 .topY = lineTop,
                                 .leading = line.pitch - (line.metrics.ascent + line.metrics.descent)});
    }
    // Tag characters sit where the next character starts.
    out.characters[unitCount] = {endCursor, 0.0f};
    // Runs backwards so that a whole run of unplaced units, tags or characters dropped for the
    // ellipsis, takes the position of the placed one behind it, or of the end.
    for (std::size_t i = unitCount; i-- > 0;)
        if (!placed[i])
            out.characters[i] = {out.characters[i + 1].cursorPos, 0.0f};

    out.characterCountVisible = kept < lines.size() ? firstHidden : static_cast<int>(unitCount);
    out.extents = settings.updateBounds ? Rect{boundsLeft, blockTop - blockHeight, out.width, blockHeight}
                                        : Rect{xMin, yMin, rectWidth, rectHeight};
    return true;
}

} // namespace engine
