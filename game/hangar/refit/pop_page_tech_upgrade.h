#pragma once

#include "engine/scene/ref.h"
#include "game/hangar/refit/upgrade_burst.h"
#include "game/planes/attributes/tech_rows.h"
#include "game/store/cost_res_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// Raises one technology position of one plane by a level: its bonus and the pilot experience of
/// the next level, and that level's costs, each marked by whether the player holds it. The costs
/// go through the spending flow; the server raises the level, and the page follows the profile
/// update of the reply. A position brought to its top level plays the technology page's
/// completion on it.
class PopPage_TechUpgrade : public AbstractPage {
public:
    void OnTapUpgrade();
    void RefreshPage(const std::string& code, std::int32_t techPos);

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string TechIcon() const { return _privateTechIconProperty.Value; }
    std::string TechAttr() const { return _privateTechAttrProperty.Value; }
    std::string LevStatus() const { return _privateLevStatusProperty.Value; }
    std::string UpgradedExp() const { return _privateUpgradedExpProperty.Value; }
    Zarn::Collection<Zarn::CostResModel>& CostList() { return _privateCostList; }
    std::string UpgradeCompleted() const { return _privateUpgradeCompletedProperty.Value; }
    bool IsFull() const { return _privateIsFullProperty.Value; }
    const std::shared_ptr<const Zarn::TechPrice>& Price() const { return _price; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
    void OnFinishDismiss(bool destroyed) override;

private:
    void Refresh();
    void PlayUpgradeAnimIfNeed();

    /// The flash over the technology's picture as the upgrade is asked for; absent, nothing plays.
    engine::Ref<Zarn::UpgradeBurst> upgradeAnim;
    engine::Ref<engine::Transform> _techIcon;
    std::string _planeName;
    std::int32_t _techPos = 0;
    std::shared_ptr<const Zarn::TechPrice> _price;
    bool _upgraded = false;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTechIconProperty;
    Zarn::Property<std::string> _privateTechAttrProperty;
    Zarn::Property<std::string> _privateLevStatusProperty;
    Zarn::Property<std::string> _privateUpgradedExpProperty;
    Zarn::Collection<Zarn::CostResModel> _privateCostList;
    Zarn::Property<std::string> _privateUpgradeCompletedProperty;
    Zarn::BoolProperty _privateIsFullProperty;
};

} // namespace ZarnGUI
