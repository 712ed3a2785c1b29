/*
 * Looks up the language's entry once before the first frame and moves the element by or to its
 * offset; the first match wins if a language is listed twice.
 */
#include "game/ui/widgets/tools/local_pos_adapter.h"

#include "engine/scene/transform.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>

namespace Zarn {

void LocalPosAdapter::OnFirstFrame() {
    Adapt(LanguageManager::CurrentLanguage);
}

void LocalPosAdapter::Adapt(engine::SystemLanguage language) {
    const auto entry = std::find_if(localize.begin(), localize.end(),
                                    [language](const LocalizePos& e) { return e.language == language; });
    if (entry == localize.end())
        return;
    engine::Transform& transform = GetTransform();
    // Without direct, each further call shifts the element again.
    transform.SetLocalPosition(direct ? entry->offset : transform.GetLocalPosition() + entry->offset);
}

} // namespace Zarn
