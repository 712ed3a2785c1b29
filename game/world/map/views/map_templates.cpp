/*
 * Turns a template name into a live object under the given parent.
 */
#include "game/world/map/views/map_templates.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/scene/game_object.h"
#include "game/ui/pages/page_mgr.h"

namespace Zarn {

engine::GameObject* MapTemplates::Instantiate(const std::string& name, engine::Transform* parent) {
    // The loader has to be installed before the first call; until then every name gives null, just
    // as an unknown template does.
    if (name.empty() || !ZarnGUI::PageMgr::PageLoader)
        return nullptr;
    const std::shared_ptr<engine::SceneTemplate> source = ZarnGUI::PageMgr::PageLoader(name);
    if (!source)
        return nullptr;
    engine::GameObject& object = engine::TemplateInstantiator::Instantiate(*source, parent);
    object.SetName(name);
    return &object;
}

} // namespace Zarn
