/*
 * Keeps the package objects on the map in step with the profile's list of position ids and bonus
 * ids. The first frame and the received broadcast both lead to Refresh, which creates or updates
 * an object for each listed position it can place, then removes those no longer listed.
 * bonusItemDic, keyed by position id, records what has been made and is what both passes work on.
 */
#include "game/chests/bonus/view_rnd_bonus_pkg_mgr.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/chests/bonus/rnd_bonus_pkg_profile.h"
#include "game/chests/bonus/view_rnd_bonus_pkg.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/page_mgr.h"
#include "game/world/map/views/map_building_pos_mgr.h"

namespace Zarn {

void ViewRndBonusPkgMgr::Construct() {
    Messenger<>::AddListener(kRndBonusPackageReceived, {this, &ViewRndBonusPkgMgr::OnRndBonusPackageReceived});
}

// Takes off the listener added in Construct; the event name and the method must stay the same in
// both calls to match.
void ViewRndBonusPkgMgr::Release() {
    Messenger<>::RemoveListener(kRndBonusPackageReceived, {this, &ViewRndBonusPkgMgr::OnRndBonusPackageReceived});
}

void ViewRndBonusPkgMgr::OnFirstFrame() {
    Refresh();
}

void ViewRndBonusPkgMgr::OnRndBonusPackageReceived() {
    Refresh();
}

MapBuildingPosMgr* ViewRndBonusPkgMgr::PosMgr() const {
    // A position manager set on this component wins over the singleton; with neither, the result
    // is null and FindOrCreateItem reports the position as not found.
    if (posMgr)
        return posMgr.Get();
    return MapBuildingPosMgr::Exist() ? MapBuildingPosMgr::Inst() : nullptr;
}

void ViewRndBonusPkgMgr::Refresh() {
    const auto profile = ProfileMgr::Get<RndBonusPkgProfile>();
    const auto& listed = profile->BonusDic();
    for (const auto& [posId, bonusId] : listed) {
        // Null when the position is unknown or the template cannot be had; that package is skipped
        // and the rest are still laid out.
        if (engine::GameObject* obj = FindOrCreateItem(posId)) {
            if (auto* view = obj->GetComponent<ZarnGUI::ViewRndBonusPkg>())
                view->SetData(posId, bonusId);
        }
    }
    // The iterator moves on either by increment or by the result of erase, since erasing an entry
    // invalidates its own iterator.
    for (auto it = bonusItemDic.begin(); it != bonusItemDic.end();) {
        if (listed.contains(it->first)) {
            ++it;
            continue;
        }
        if (it->second)
            engine::Object::Destroy(it->second.Get());
        it = bonusItemDic.erase(it);
    }
}

engine::GameObject* ViewRndBonusPkgMgr::CreateItemObj() {
    // Loaded on first use and kept for later items; a failed load leaves the pointer empty, so the
    // next item tries again.
    if (!_rndBonusPkgTemplate && ZarnGUI::PageMgr::PageLoader)
        _rndBonusPkgTemplate = ZarnGUI::PageMgr::PageLoader("UIRndBonusPkg");
    if (!_rndBonusPkgTemplate)
        return nullptr;
    return &engine::TemplateInstantiator::Instantiate(*_rndBonusPkgTemplate, &GetTransform());
}

engine::GameObject* ViewRndBonusPkgMgr::FindOrCreateItem(const std::string& posId) {
    // An entry whose reference is empty counts as missing, and the new object takes its place in
    // the map below.
    if (const auto found = bonusItemDic.find(posId); found != bonusItemDic.end() && found->second)
        return found->second.Get();
    engine::Vector3 position;
    MapBuildingPosMgr* positions = PosMgr();
    // The layer shares the map's frame, so a marker's place within the map is the package's.
    if (positions == nullptr || !positions->TryGetLocalPos(posId, position)) {
        engine::Log::Error(posId + " 位置不存在");
        return nullptr;
    }
    engine::GameObject* obj = CreateItemObj();
    if (obj == nullptr)
        return nullptr;
    obj->SetName(posId);
    obj->GetTransform().SetParent(&GetTransform(), false);
    // A rect transform is placed by x and y alone; a plain transform also takes z.
    if (auto* rect = obj->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({position.x, position.y});
    else
        obj->GetTransform().SetLocalPosition(position);
    obj->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Recorded only once the object is placed, so a position that failed above is tried again at
    // the next Refresh.
    bonusItemDic[posId] = obj;
    return obj;
}

} // namespace Zarn
