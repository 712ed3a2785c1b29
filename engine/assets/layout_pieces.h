#pragma once

#include "engine/assets/xml_element.h"

namespace engine {

/// Rows, columns and grids of a template, placed when it is packed. A layout element is no object
/// of its own: its children take its place in their parent, in written order, each anchored to the
/// same point of the parent's frame and positioned by its size, so that paths to them stay as they
/// were written and nothing moves at run time.
///
/// ```xml
/// <Column anchor="top" pad="40" gap="24">
///   <Label name="Tip" text="$SellPlaneTip$" width="800" height="60"/>
///   <Row gap="32">
///     <Button name="Cancel" text="$Cancel$" click="Hide"/>
///     <MainButton name="Sell" text="$Sell$" click="OnTapSell"/>
///   </Row>
/// </Column>
/// ```
///
/// - `anchor`: the point of the parent the whole block keeps to: `center` (the default), `top`,
///   `bottom`, `left`, `right`, `top-left`, `top-right`, `bottom-left`, `bottom-right`. A nested
///   row or column keeps to its outer block's anchor and takes no anchor of its own.
/// - `pad`: the space between the parent's edge and the block ("24", or "left,right,top,bottom").
/// - `gap`: the space between children ("16"; a grid also takes "across,down").
/// - `align`: where children sit across the line: `start`, `center` (the default) or `end`.
/// - `offset`: "x,y" moves the whole block.
/// - `Grid` also takes `columns` (the count of cells in a line) and `cell` ("width,height"; by
///   default the largest child's size); children are centred in their cells, line by line.
///
/// Each child is an object whose `RectTransform` gives it a fixed size (`_sizeDelta`, with both
/// anchors at one point); its pivot stays as written.
class LayoutPieces {
public:
    /// Whether an element of this name is a layout element.
    static bool Is(std::string_view element);

    /// Replaces every layout element under `element` by its placed children. A layout element at
    /// the root, a child with no fixed size, or a value that cannot be read throws `ContentError`
    /// at its line.
    static void Expand(XmlElement& element);
};

} // namespace engine
