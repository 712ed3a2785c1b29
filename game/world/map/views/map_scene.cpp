#include "game/world/map/views/map_scene.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/views/map_templates.h"

namespace Zarn {

void MapScene::Build(engine::Transform* uiParent) {
    if (uiParent == nullptr)
        return;
    engine::GameObject* canvas = MapTemplates::Instantiate("MapUI", uiParent);
    if (canvas == nullptr)
        return;
    // Drawn and hit before nothing but the hangar behind it: every page lies over the map.
    if (engine::Transform* base = uiParent->Find("BaseParent"))
        canvas->GetTransform().SetSiblingIndex(base->GetSiblingIndex());
    canvas->SetActive(false);
    ZarnGUI::PageMgr::MapCanvas = canvas;
}

} // namespace Zarn
