/*
 * Keeps the list of enabled objects that HighlightEffect walks, and the role and colour each one
 * carries. Changing the role does not touch the list; enabling, disabling and destruction do.
 */
#include "engine/render/highlightable_object.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<HighlightableObject*>& Enabled() {
    static std::vector<HighlightableObject*> enabled;
    return enabled;
}

} // namespace

HighlightableObject::~HighlightableObject() {
    std::erase(Enabled(), this);
}

const std::vector<HighlightableObject*>& HighlightableObject::All() {
    return Enabled();
}

bool HighlightableObject::AnyHighlighted() {
    return std::ranges::any_of(Enabled(), [](const HighlightableObject* h) { return h->_mode == Mode::Highlighted; });
}

void HighlightableObject::SetHighlighted(Color color) {
    _mode = Mode::Highlighted;
    _color = color;
}

// Switching off clears only the occluder role, so a highlighted object stays highlighted.
// Switching on replaces a highlight.
void HighlightableObject::SetOccluder(bool on) {
    if (on)
        _mode = Mode::Occluder;
    else if (_mode == Mode::Occluder)
        _mode = Mode::None;
}

void HighlightableObject::OnEnabled() {
    if (std::ranges::find(Enabled(), this) == Enabled().end())
        Enabled().push_back(this);
}

void HighlightableObject::OnDisabled() {
    std::erase(Enabled(), this);
}

} // namespace engine
