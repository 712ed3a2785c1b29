#pragma once

#include "engine/render/screen.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_behaviour.h"
#include "game/ui/widgets/layout/padding_data.h"

#include <vector>

namespace Zarn {

/// One set of paddings applied to a list of elements, on fringe screens only: elsewhere it
/// switches itself off and never moves anything. With `reAdapt` it follows the device to the
/// other landscape orientation.
class ScreenPadding : public engine::UIBehaviour {
public:
    bool GetReAdapt() const;
    void SetReAdapt(bool value);
    engine::RectOffset GetPadding() const;
    /// Takes effect at the next `PaddingSet`.
    void SetPadding(engine::RectOffset value);
    void PaddingSet();

    std::vector<PaddingData> posList;

protected:
    void OnObjectCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    engine::ScreenOrientation _deviceOrientation = engine::ScreenOrientation::Unknown;
    bool reAdapt = false;
    engine::RectOffset padding;
};

} // namespace Zarn
