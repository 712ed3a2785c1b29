/*
 * Holds the state and tap handlers of a page that shows one equipment kind of a plane at a time.
 * What the page displays sits in private properties, and the public getters hand out their current
 * value without computing anything, so a value is as fresh as the last write to its property. The
 * kind is chosen by number: the four kind taps pass 0 to 3 to one handler, and ShownKind turns the
 * active index back into a kind through typeList. The list of pieces is handed out by reference
 * instead, so callers work on the page's own collection.
 */
#pragma once

#include "engine/base/value_list.h"
#include "game/planes/equipment/lab/equip_items.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
// A forward declaration is enough here because the header only holds a shared_ptr to the tween;
// code that creates or uses one needs the full type.
class Tween;
}

namespace ZarnGUI {

/// The laboratory's installation tab, for the plane the hangar shows: one kind at a time, the
/// piece fitted (or the empty slot) with its effect, doubled with a countdown while it is being
/// strengthened, and the spare pieces of the kind that suit the plane's nature. Fitting and
/// taking off are paid at the plane's price; each change is read back from the records.
class Equipment_Install : public AbstractPage {
public:
    // The order is part of the contract: the position of a kind is the number its tap passes and
    // the index ShownKind looks up. Moving an entry without changing the taps below would make a
    // button open another kind.
    static constexpr std::array<Zarn::EquipmentType, 4> typeList{Zarn::EquipmentType::engine,
                                                                 Zarn::EquipmentType::armor, Zarn::EquipmentType::radar,
                                                                 Zarn::EquipmentType::crane};

    // Common entry for the kind buttons. The kind travels as the first value of the list, as a
    // position in typeList; for example OnTapRadar passes 2, and typeList[2] is radar.
    void OnTapTopBtn(engine::ValueList args);
    void OnTapEngine() { OnTapTopBtn(engine::ValueList{engine::Value(0)}); }
    void OnTapArmor() { OnTapTopBtn(engine::ValueList{engine::Value(1)}); }
    void OnTapRadar() { OnTapTopBtn(engine::ValueList{engine::Value(2)}); }
    void OnTapCrane() { OnTapTopBtn(engine::ValueList{engine::Value(3)}); }
    void OnTapUninstall();
    void OnTapStrengthen();
    void OnTapTheme();
    /// A plane not owned is developed once bought: the tap opens its purchase.
    void OnTapBuyPlane();
    void Refresh();
    void RefreshPerSec();
    void RefreshThemeTime();
    void InitThemePlane();
    void ControlParticle(bool needDelete);
    void OnStrengthenSuccess();

    // The getters from here on return copies, so a string taken from one does not follow later
    // changes of the page. Code that wants the new value has to ask again.
    bool IsThemePlane() const { return _privateIsThemePlaneProperty.Value; }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    bool PlaneOwn() const { return _privatePlaneOwnProperty.Value; }
    std::string ThemePlaneTime() const { return _privateThemePlaneTimeProperty.Value; }
    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    std::string ItemType() const { return _privateItemTypeProperty.Value; }
    bool InstallVisible() const { return _privateInstallVisibleProperty.Value; }
    std::string EquipIdx() const { return _privateEquipIdxProperty.Value; }
    bool HasEquip() const { return _privateHasEquipProperty.Value; }
    std::int32_t PlaneScore() const { return _privatePlaneScoreProperty.Value; }
    std::string EquipmentName() const { return _privateEquipmentNameProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string NullIcon() const { return _privateNullIconProperty.Value; }
    std::string EquipAttr() const { return _privateEquipAttrProperty.Value; }
    bool IsStrengthening() const { return _privateIsStrengtheningProperty.Value; }
    std::string EquippedBKG() const { return _privateEquippedBKGProperty.Value; }
    std::string NatureIcon() const { return _privateNatureIconProperty.Value; }
    bool NatureIconActive() const { return _privateNatureIconActiveProperty.Value; }
    std::string StrengthenStatus() const { return _privateStrengthenStatusProperty.Value; }
    std::string StrengthenTimLeftHint() const { return _privateStrengthenTimLeftHintProperty.Value; }
    std::string StrengthenTimLeftValue() const { return _privateStrengthenTimLeftValueProperty.Value; }
    bool RotationActive() const { return _privateRotationActiveProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    bool CanBuyPlane() const { return _privateCanBuyPlaneProperty.Value; }
    std::string IconParticle() const { return _privateIconParticleProperty.Value; }
    std::string AttrParticle() const { return _privateAttrParticleProperty.Value; }
    float AlphaNum() const { return _privateAlphaNumProperty.Value; }
    // Returned by reference, unlike the values above: what a caller changes in it changes the
    // page's own list.
    Zarn::Collection<InstallEquipItem>& ItemList() { return _privateItemList; }

protected:
    // Nothing is prepared once per page here, and no profile updates are subscribed to at this
    // point, unlike in the storage tab's OnCreate.
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    // The active index must be 0 to 3, since the array's operator[] does not check its range and a
    // negative index would turn into a huge one through the cast. With index 1 the result is
    // armor.
    Zarn::EquipmentType ShownKind() const { return typeList[static_cast<std::size_t>(ActiveIndex())]; }
    void StartPerSecond();

    // Shared ownership: the page's reference keeps the tween object alive for as long as it is
    // held here, even if nobody else keeps one.
    std::shared_ptr<engine::Tween> curTween;

    // Each property below has a public getter of the same name without the prefix and suffix.
    // Outside code can therefore read the values but not set them, and a new displayed value needs
    // both a field here and a getter above.
    Zarn::BoolProperty _privateIsThemePlaneProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::BoolProperty _privatePlaneOwnProperty;
    Zarn::Property<std::string> _privateThemePlaneTimeProperty;
    Zarn::IntProperty _privateActiveIndexProperty;
    Zarn::Property<std::string> _privateItemTypeProperty;
    Zarn::BoolProperty _privateInstallVisibleProperty;
    Zarn::Property<std::string> _privateEquipIdxProperty;
    Zarn::BoolProperty _privateHasEquipProperty;
    Zarn::IntProperty _privatePlaneScoreProperty;
    Zarn::Property<std::string> _privateEquipmentNameProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNullIconProperty;
    Zarn::Property<std::string> _privateEquipAttrProperty;
    Zarn::BoolProperty _privateIsStrengtheningProperty;
    Zarn::Property<std::string> _privateEquippedBKGProperty;
    Zarn::Property<std::string> _privateNatureIconProperty;
    Zarn::BoolProperty _privateNatureIconActiveProperty;
    Zarn::Property<std::string> _privateStrengthenStatusProperty;
    Zarn::Property<std::string> _privateStrengthenTimLeftHintProperty;
    Zarn::Property<std::string> _privateStrengthenTimLeftValueProperty;
    Zarn::BoolProperty _privateRotationActiveProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::BoolProperty _privateCanBuyPlaneProperty;
    Zarn::Property<std::string> _privateIconParticleProperty;
    Zarn::Property<std::string> _privateAttrParticleProperty;
    Zarn::FloatProperty _privateAlphaNumProperty;
    Zarn::Collection<InstallEquipItem> _privateItemList;
};

} // namespace ZarnGUI
