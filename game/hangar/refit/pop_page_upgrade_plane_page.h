#pragma once

#include "game/hangar/refit/blueprint_item.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <functional>
#include <memory>
#include <string>

namespace ZarnGUI {

/// What a level-up of one plane brings: the level and score before and after, the pilot
/// experience it earns, the attribute gains of the next level and its gold price. The blueprints
/// must be held; the price goes through the spending flow, which may offer diamonds for a
/// shortfall, and the server levels the plane.
class PopPage_UpgradePlanePageModel : public AbstractModel {
public:
    explicit PopPage_UpgradePlanePageModel(AbstractPage* page);

    std::string PlaneCode;

    void RefreshPage();
    void OnTapUpgrade();
    /// Pays with "gold" or one super gold "CJJB".
    void HandleTapUpgrade(const std::string& useResId);
    void ClickSuperGold();
    void ShowThemePlaneBubble();

    /// Pays the level-up through the spending flow and asks the server for it; on success tells
    /// the hangar and the player, then runs `onDone` while `page` still lives.
    static void SendUpgrade(const std::string& code, const std::string& useResId, engine::Ref<AbstractPage> page,
                            std::function<void()> onDone);

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string PlaneFullName() const { return _privatePlaneFullNameProperty.Value; }
    std::int32_t NeedGold() const { return _privateNeedGoldProperty.Value; }
    engine::Color NeedGoldTxtColor() const { return _privateNeedGoldTxtColorProperty.Value; }
    /// Whether the gold held pays `NeedGold`: what the template colours the price by.
    bool IsGoldEnough() const { return _privateIsGoldEnoughProperty.Value; }
    bool IsOwned() const { return _privateIsOwnedProperty.Value; }
    bool IsMaxLevel() const { return _privateIsMaxLevelProperty.Value; }
    /// A level-up can be asked for now: the plane is the player's, below its top level, and the
    /// blueprints are held or a scroll the player holds makes them up.
    bool CanUpgrade() const { return _privateCanUpgradeProperty.Value; }
    /// Blueprints still missing for the next level while they stand in the way of a level-up.
    std::int32_t BpMissing() const { return _privateBpMissingProperty.Value; }
    /// The level-up button's word: using the scroll while the scroll makes up the blueprints, so
    /// that the amber button never says a level-up the blueprints held cannot pay.
    std::string UpgradeLabel() const { return _privateUpgradeLabelProperty.Value; }
    /// The gold price stands under the button only while the button asks for the level-up itself.
    bool PriceShown() const { return _privatePriceShownProperty.Value; }
    std::string LevelFrom() const { return _privateLevelFromProperty.Value; }
    std::string LevelTo() const { return _privateLevelToProperty.Value; }
    std::int32_t ScoreFrom() const { return _privateScoreFromProperty.Value; }
    std::int32_t ScoreTo() const { return _privateScoreToProperty.Value; }
    std::string UpgradedExp() const { return _privateUpgradedExpProperty.Value; }
    BlueprintItem& BpItem() { return *_bpItem; }
    bool HasBpItem() const { return _bpItem != nullptr; }
    std::string BtnSprite() const { return _privateBtnSpriteProperty.Value; }
    std::string Attr() const { return _privateAttrProperty.Value; }
    bool PlayEffect() const { return _privatePlayEffectProperty.Value; }
    bool IsThemePlane() const { return _privateIsThemePlaneProperty.Value; }

private:
    std::shared_ptr<BlueprintItem> _bpItem;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privatePlaneFullNameProperty;
    Zarn::IntProperty _privateNeedGoldProperty;
    Zarn::ColorProperty _privateNeedGoldTxtColorProperty;
    Zarn::BoolProperty _privateIsGoldEnoughProperty;
    Zarn::BoolProperty _privateIsOwnedProperty;
    Zarn::BoolProperty _privateIsMaxLevelProperty;
    Zarn::BoolProperty _privateCanUpgradeProperty;
    Zarn::IntProperty _privateBpMissingProperty;
    Zarn::Property<std::string> _privateUpgradeLabelProperty;
    Zarn::BoolProperty _privatePriceShownProperty;
    Zarn::Property<std::string> _privateLevelFromProperty;
    Zarn::Property<std::string> _privateLevelToProperty;
    Zarn::IntProperty _privateScoreFromProperty;
    Zarn::IntProperty _privateScoreToProperty;
    Zarn::Property<std::string> _privateUpgradedExpProperty;
    Zarn::Property<std::string> _privateBtnSpriteProperty;
    Zarn::Property<std::string> _privateAttrProperty;
    Zarn::BoolProperty _privatePlayEffectProperty;
    Zarn::BoolProperty _privateIsThemePlaneProperty;
};

/// The level-up page of one plane, shown with the parameter "planeCode"; the blueprint list's
/// card of an owned plane opens it.
class PopPage_UpgradePlanePage : public AbstractPageOf<PopPage_UpgradePlanePageModel> {
protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnRefresh() override;
};

} // namespace ZarnGUI
