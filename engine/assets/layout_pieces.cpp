/*
 * Replaces Row, Column and Grid elements in an XML tree by their children, after writing a fixed
 * anchor and position into each child's RectTransform. Expand walks the tree; for a layout element
 * it measures the block from the leaves up with MeasureLayout and SizeOf, sets the block's box
 * against its anchor point, and passes the box down through Place and PlaceChild, which cut it
 * into slots. A block is measured before it is placed, since placing moves the children out of it.
 * Boxes count from the anchor point with y pointing up, and nested layouts append to one shared
 * output list, which keeps the written order.
 */
#include "engine/assets/layout_pieces.h"

#include "engine/assets/content_error.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kRow = "Row";
constexpr std::string_view kColumn = "Column";
constexpr std::string_view kGrid = "Grid";

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// A rectangle by its lower-left corner, relative to the anchor point of the block.
struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Top() const { return y + height; }
    float Right() const { return x + width; }
};

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

struct AnchorName {
    std::string_view name;
    Point point;
};
// Each point is a fraction of the parent's frame, counted from its lower-left corner, so top-right
// is 1,1. Layout::Read falls back to the first entry, so center must stay first.
constexpr AnchorName kAnchors[] = {
    {"center", {0.5f, 0.5f}},    {"top", {0.5f, 1.0f}},         {"bottom", {0.5f, 0.0f}},
    {"left", {0.0f, 0.5f}},      {"right", {1.0f, 0.5f}},       {"top-left", {0.0f, 1.0f}},
    {"top-right", {1.0f, 1.0f}}, {"bottom-left", {0.0f, 0.0f}}, {"bottom-right", {1.0f, 0.0f}},
};

enum class Align { Start, Center, End };

// Splits the text at commas, drops spaces around each item and reads it as a float: "24, 32" gives
// 24 and 32. An empty text, an empty item as in "1,,2" or a trailing comma throws, so the result
// holds at least one number and callers may use front().
std::vector<float> Numbers(const XmlElement& where, std::string_view attribute, std::string_view text) {
    std::vector<float> numbers;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        std::string_view item = text.substr(at, comma - at);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        float value = 0.0f;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // from_chars stops at the first character it cannot use, so a match must also reach the
        // end of the item; otherwise "12px" would pass as 12.
        if (item.empty() || error != std::errc() || end != item.data() + item.size())
            throw ContentError(where.file, where.line,
                               std::string(where.name) + "." + std::string(attribute) + ": \"" + std::string(text) +
                                   "\" is not a list of numbers");
        numbers.push_back(value);
        at = comma + 1;
    }
    return numbers;
}

// One number, or as many as `counts` allows; a lone number stands for all of them.
std::vector<float> Spread(const XmlElement& where, std::string_view attribute, std::string_view text,
                          std::size_t count) {
    std::vector<float> numbers = Numbers(where, attribute, text);
    if (numbers.size() == 1)
        return std::vector<float>(count, numbers.front());
    if (numbers.size() != count)
        throw ContentError(where.file, where.line,
                           std::string(where.name) + "." + std::string(attribute) + ": \"" + std::string(text) +
                               "\" needs 1 or " + std::to_string(count) + " numbers");
    return numbers;
}

// fmt writes the shortest digits that read back as the same float and ignores the locale, so the
// comma stays free to separate the two numbers.
std::string Pair(float x, float y) {
    return fmt::format("{},{}", x, y);
}

XmlElement* RectOf(XmlElement& object) {
    for (XmlElement& component : object.children)
        if (component.name == "RectTransform" || component.name == "engine::RectTransform")
            return &component;
    return nullptr;
}

Point PairOf(const XmlElement& rect, std::string_view field, Point fallback) {
    const std::string* text = rect.Find(field);
    if (text == nullptr)
        return fallback;
    const std::vector<float> numbers = Spread(rect, field, *text, 2);
    return {numbers[0], numbers[1]};
}

// What a layout element writes, read once and checked.
struct Layout {
    std::string_view kind;
    Padding pad;
    // Rows and columns use x alone, as the gap along their line; a grid uses x between columns and
    // y between lines.
    Point gap;
    Align align = Align::Center;
    Point offset;
    const AnchorName* anchor = nullptr;
    // Zero means not written: a grid then puts all its children in one line.
    int columns = 0;
    Point cell;

    static Layout Read(const XmlElement& element, bool nested) {
        Layout layout;
        layout.kind = element.name;
        for (const XmlAttribute& attribute : element.attributes) {
            const std::string& value = attribute.value;
            if (attribute.name == "pad") {
                const std::vector<float> pad = Spread(element, attribute.name, value, 4);
                layout.pad = {pad[0], pad[1], pad[2], pad[3]};
            } else if (attribute.name == "gap") {
                const std::vector<float> gap = Spread(element, attribute.name, value, 2);
                layout.gap = {gap[0], gap[1]};
            } else if (attribute.name == "align") {
                if (value == "start")
                    layout.align = Align::Start;
                else if (value == "end")
                    layout.align = Align::End;
                else if (value != "center")
                    throw ContentError(element.file, element.line,
                                       element.name + ".align is start, center or end, not \"" + value + "\"");
            } else if (attribute.name == "offset") {
                const std::vector<float> offset = Spread(element, attribute.name, value, 2);
                layout.offset = {offset[0], offset[1]};
            } else if (attribute.name == "anchor" && !nested) {
                // A nested layout never gets here: its anchor attribute falls through to the last
                // branch, whose message names the reason.
                const auto* found = std::find_if(std::begin(kAnchors), std::end(kAnchors),
                                                 [&](const AnchorName& anchor) { return anchor.name == value; });
                if (found == std::end(kAnchors))
                    throw ContentError(element.file, element.line,
                                       element.name + ": there is no anchor \"" + value + "\"");
                layout.anchor = found;
            } else if (attribute.name == "columns" && element.name == kGrid) {
                layout.columns = static_cast<int>(Numbers(element, attribute.name, value).front());
                if (layout.columns < 1)
                    throw ContentError(element.file, element.line, "Grid.columns must be at least 1");
            } else if (attribute.name == "cell" && element.name == kGrid) {
                const std::vector<float> cell = Spread(element, attribute.name, value, 2);
                layout.cell = {cell[0], cell[1]};
            } else {
                throw ContentError(element.file, element.line,
                                   element.name + " has no setting '" + attribute.name + "'" +
                                       (attribute.name == "anchor" ? " inside another layout" : ""));
            }
        }
        if (layout.anchor == nullptr)
            layout.anchor = &kAnchors[0];
        return layout;
    }
};

Point SizeOf(XmlElement& child);

// Gives the outer size of a layout: its children's sizes, the gaps and the pad. The offset adds
// nothing. A row of 100x40 and 60x80 with gap 10 and pad 5 has content 170x80 and measures 180x90.
Point MeasureLayout(XmlElement& element, bool nested) {
    const Layout layout = Layout::Read(element, nested);
    std::vector<Point> sizes;
    for (XmlElement& child : element.children)
        sizes.push_back(SizeOf(child));
    Point content;
    const float count = static_cast<float>(sizes.size());
    if (layout.kind == kGrid) {
        Point cell = layout.cell;
        // One missing side is enough to bring in the children, and the written side then acts as a
        // minimum: "200,0" with a largest child of 100x50 gives cells of 200x50. Place repeats
        // this rule and must agree with it, or the slots would not fit the measured box.
        if (cell.x <= 0.0f || cell.y <= 0.0f)
            for (const Point& size : sizes)
                cell = {std::max(cell.x, size.x), std::max(cell.y, size.y)};
        const int columns = layout.columns > 0 ? layout.columns : static_cast<int>(sizes.size());
        // Rounds up, so a partly filled last line counts: 5 children in 2 columns take (5 + 1) / 2
        // = 3 lines. With cells of 100x50 and a gap of 10 the content is 210x170.
        const int lines = columns == 0 ? 0 : (static_cast<int>(sizes.size()) + columns - 1) / columns;
        const int across = std::min(columns, static_cast<int>(sizes.size()));
        content = {across * cell.x + std::max(0, across - 1) * layout.gap.x,
                   lines * cell.y + std::max(0, lines - 1) * layout.gap.y};
    } else {
        const bool column = layout.kind == kColumn;
        for (const Point& size : sizes) {
            if (column)
                content = {std::max(content.x, size.x), content.y + size.y};
            else
                content = {content.x + size.x, std::max(content.y, size.y)};
        }
        const float gaps = std::max(0.0f, count - 1.0f) * layout.gap.x;
        (column ? content.y : content.x) += gaps;
    }
    return {content.x + layout.pad.left + layout.pad.right, content.y + layout.pad.top + layout.pad.bottom};
}

// Checks a child as well as measuring it. Place calls this for every child before PlaceChild sees
// one, which is why PlaceChild can use RectOf without a null test.
Point SizeOf(XmlElement& child) {
    if (LayoutPieces::Is(child.name))
        return MeasureLayout(child, true);
    if (child.name != "Object")
        throw ContentError(child.file, child.line, "a row, column or grid holds objects, not <" + child.name + ">");
    XmlElement* rect = RectOf(child);
    if (rect == nullptr)
        throw ContentError(child.file, child.line,
                           "a child of a row, column or grid needs a RectTransform with its size");
    const Point min = PairOf(*rect, "_anchorMin", {0.5f, 0.5f});
    const Point max = PairOf(*rect, "_anchorMax", {0.5f, 0.5f});
    // _sizeDelta is the full size only while both anchors are one point. Which point is written
    // does not matter, for PlaceChild overwrites it.
    if (min.x != max.x || min.y != max.y)
        throw ContentError(child.file, child.line,
                           "a child of a row, column or grid has a size of its own, and does not stretch");
    return PairOf(*rect, "_sizeDelta", {100.0f, 100.0f});
}

// Finds where a piece of the given size begins within a room: for start 0, room 200 and size 50 it
// is 0 at Start, 150 at End and 75 at Center.
float Along(Align align, float start, float room, float size) {
    switch (align) {
    case Align::Start:
        return start;
    case Align::End:
        return start + room - size;
    case Align::Center:
        break;
    }
    return start + (room - size) / 2.0f;
}

void Place(XmlElement& element, bool nested, const Box& outer, Point anchor, std::vector<XmlElement>& placed);

// Puts a child into its slot: a nested layout lays out its own children there, an object is
// anchored at the block's point and positioned by its pivot.
void PlaceChild(XmlElement& child, const Box& slot, Point anchor, std::vector<XmlElement>& placed) {
    if (LayoutPieces::Is(child.name)) {
        Place(child, true, slot, anchor, placed);
        return;
    }
    XmlElement& rect = *RectOf(child);
    const Point pivot = PairOf(rect, "_pivot", {0.5f, 0.5f});
    // _anchoredPosition is where the pivot goes, measured from the anchor: a slot at -50,10 of
    // 100x40 with pivot 0.5,0.5 gives 0,30.
    rect.Set("_anchorMin", Pair(anchor.x, anchor.y));
    rect.Set("_anchorMax", Pair(anchor.x, anchor.y));
    rect.Set("_anchoredPosition", Pair(slot.x + pivot.x * slot.width, slot.y + pivot.y * slot.height));
    // Layouts inside the object are expanded while child still holds its content, which the move
    // below takes away.
    LayoutPieces::Expand(child);
    placed.push_back(std::move(child));
}

// Divides outer among the children and appends them to placed. The anchor comes from the outermost
// block and is handed on unchanged, so a nested layout's own default is not used.
void Place(XmlElement& element, bool nested, const Box& outer, Point anchor, std::vector<XmlElement>& placed) {
    const Layout layout = Layout::Read(element, nested);
    const Box inner{outer.x + layout.pad.left + layout.offset.x, outer.y + layout.pad.bottom + layout.offset.y,
                    outer.width - layout.pad.left - layout.pad.right,
                    outer.height - layout.pad.top - layout.pad.bottom};
    std::vector<Point> sizes;
    for (XmlElement& child : element.children)
        sizes.push_back(SizeOf(child));

    if (layout.kind == kGrid) {
        Point cell = layout.cell;
        if (cell.x <= 0.0f || cell.y <= 0.0f)
            for (const Point& size : sizes)
                cell = {std::max(cell.x, size.x), std::max(cell.y, size.y)};
        // Zero only when there are no children, and then the loop with its division does not run.
        const int columns = layout.columns > 0 ? layout.columns : static_cast<int>(sizes.size());
        for (std::size_t i = 0; i < element.children.size(); ++i) {
            const float across = static_cast<float>(static_cast<int>(i) % columns);
            const float down = static_cast<float>(static_cast<int>(i) / columns);
            const float left = inner.x + across * (cell.x + layout.gap.x);
            const float top = inner.Top() - down * (cell.y + layout.gap.y);
            // top is the cell's upper edge, so its lower edge is top - cell.y; half the spare room
            // on each axis centres the child.
            const Box slot{left + (cell.x - sizes[i].x) / 2.0f, top - cell.y + (cell.y - sizes[i].y) / 2.0f, sizes[i].x,
                           sizes[i].y};
            PlaceChild(element.children[i], slot, anchor, placed);
        }
        return;
    }
    const bool column = layout.kind == kColumn;
    // The cursor is the edge where the next child begins. In a column with its top at 100,
    // children 60 and 30 high and a gap of 10 get y 40 and y 0.
    float cursor = column ? inner.Top() : inner.x;
    for (std::size_t i = 0; i < element.children.size(); ++i) {
        const Point size = sizes[i];
        Box slot{0.0f, 0.0f, size.x, size.y};
        if (column) {
            // Top to bottom; `start` is the left edge.
            slot.y = cursor - size.y;
            slot.x = Along(layout.align, inner.x, inner.width, size.x);
            cursor = slot.y - layout.gap.x;
        } else {
            // Left to right; `start` is the top edge.
            slot.x = cursor;
            // Along counts from the lower edge while start means the top one, so Start and End
            // change places.
            slot.y = Along(layout.align == Align::Start ? Align::End
                           : layout.align == Align::End ? Align::Start
                                                        : Align::Center,
                           inner.y, inner.height, size.y);
            cursor = slot.Right() + layout.gap.x;
        }
        PlaceChild(element.children[i], slot, anchor, placed);
    }
}

} // namespace

bool LayoutPieces::Is(std::string_view element) {
    return element == kRow || element == kColumn || element == kGrid;
}

void LayoutPieces::Expand(XmlElement& element) {
    // A layout is replaced in its parent's child list, so one without a parent has nowhere to put
    // its children.
    if (Is(element.name))
        throw ContentError(element.file, element.line, "a " + element.name + " needs an object to lay out in");
    std::vector<XmlElement> children;
    for (XmlElement& child : element.children) {
        if (!Is(child.name)) {
            Expand(child);
            children.push_back(std::move(child));
            continue;
        }
        const Layout layout = Layout::Read(child, false);
        const Point size = MeasureLayout(child, false);
        const Point anchor = layout.anchor->point;
        // Sets the box so that its own anchor point falls on the parent's: for top, which is
        // 0.5,1, and a size of 200x100 the corner is at -100,-100 and the upper edge at 0.
        const Box outer{-anchor.x * size.x, -anchor.y * size.y, size.x, size.y};
        Place(child, false, outer, anchor, children);
    }
    element.children = std::move(children);
}

} // namespace engine
