#pragma once

#include "engine/scene/component.h"
#include "game/ui/widgets/layout/localize_pos.h"

#include <vector>

namespace Zarn {

/// Moves its element for the current language, once, before its first frame: to the entry's
/// offset with `direct`, else by it. Without an entry for the language it stays.
class LocalPosAdapter : public engine::Component {
public:
    std::vector<LocalizePos> localize;
    bool direct = false;

    /// Applies the entry of `language`, when there is one.
    void Adapt(engine::SystemLanguage language);

protected:
    void OnFirstFrame() override;
};

} // namespace Zarn
