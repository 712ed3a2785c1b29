#pragma once

#include "engine/base/event.h"
#include "engine/ui/scroll_rect.h"

namespace Zarn {

/// A scroll view that asks for more when the player pulls its content down past the top and
/// lets go: once the content has sprung back to the top, `OnRefresh` is raised (a chat loads
/// older messages with it).
class ScrollRectRef : public engine::ScrollRect {
public:
    /// How far past the top, in canvas units, a pull must go to arm a refresh.
    float LimitOffset = 100.0f;
    engine::Event<> OnRefresh;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    /// Within this of the top the content counts as back.
    static constexpr float kBackAtTop = 0.01f;

    void OnObjectCreated() override;
    void OnLateFrame() override;

private:
    void OnScrolled(engine::Vector2 position);

    bool _isDrag = false;
    float _lastOffsetY = 0.0f;
    bool _needRefresh = false;
};

} // namespace Zarn
