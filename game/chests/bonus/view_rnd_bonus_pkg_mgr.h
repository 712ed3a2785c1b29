#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
struct SceneTemplate;
} // namespace engine

namespace Zarn {

class MapBuildingPosMgr;

/// The campaign map's layer of random bonus packages: one package object at each position the
/// profile lists, made from the "UIRndBonusPkg" template. It lays them out on its first frame and
/// again after each collect, when the collected package's position has left the list.
class ViewRndBonusPkgMgr : public ComponentSingleton<ViewRndBonusPkgMgr> {
public:
    /// Broadcast by a package once its collect has been paid.
    static constexpr const char* kRndBonusPackageReceived = "RndBonusPackageReceived";

    engine::Ref<MapBuildingPosMgr> posMgr;

    void Refresh();
    engine::GameObject* FindOrCreateItem(const std::string& posId);
    const std::map<std::string, engine::Ref<engine::GameObject>>& Items() const { return bonusItemDic; }

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    engine::GameObject* CreateItemObj();
    void OnRndBonusPackageReceived();
    MapBuildingPosMgr* PosMgr() const;

    std::shared_ptr<engine::SceneTemplate> _rndBonusPkgTemplate;
    std::map<std::string, engine::Ref<engine::GameObject>> bonusItemDic;
};

} // namespace Zarn
