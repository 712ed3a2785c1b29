#pragma once

namespace engine {
class GameObject;
}

namespace Zarn {

/// Folds or unfolds a list row to a height: sets the preferred height of the row's layout element,
/// at once or over `seconds`, so that the rows below it follow. A fold under way gives way to the
/// next; a row without a layout element is left as it is.
void FoldRowTo(engine::GameObject& row, float height, float seconds);

} // namespace Zarn
