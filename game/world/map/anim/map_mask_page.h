#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "game/ui/pages/abstract_page.h"

namespace ZarnGUI {

/// A translucent cover laid over the campaign map while it settles; it can hide itself after a
/// while ("alpha", default 0.65; "autoHide" seconds, default 0 = stays).
class MapMaskPage : public AbstractPage {
public:
    engine::Ref<engine::Graphic> maskImage;

    void AutoHide();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
};

} // namespace ZarnGUI
