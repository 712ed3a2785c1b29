#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// One plane tile of the blueprint request: the blueprint picture, class and level, and the
/// blueprints held against what the next level needs.
class DonationBpModel : public Zarn::ItemContext {
public:
    /// Neither full nor enough yet; enough for the next level; the level is full.
    static constexpr std::int32_t kBpShort = 0;
    static constexpr std::int32_t kBpEnough = 1;
    static constexpr std::int32_t kBpLevelFull = 2;

    std::string PlaneCode;
    std::int32_t needBp = 0;
    std::int32_t ownBp = 0;
    /// Why the plane may not be asked for; 0 for a plane in the allowed list.
    std::int32_t reason = 0;

    void SetUp(const std::string& planeCode);

    bool CanRequest() const { return _privateCanRequestProperty.Value; }
    void SetCanRequest(bool value) { _privateCanRequestProperty.SetValue(value); }
    bool Selected() const { return _privateSelectedProperty.Value; }
    void SetSelected(bool value) { _privateSelectedProperty.SetValue(value); }
    std::string PlaneName() const { return _privatePlaneNameProperty.Value; }
    std::string BpProgressStr() const { return _privateBpProgressStrProperty.Value; }
    float BpProgress() const { return _privateBpProgressProperty.Value; }
    std::int32_t BpState() const { return _privateBpStateProperty.Value; }

private:
    Zarn::Property<std::string> _privatePlaneIconProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privateCatIconProperty;
    Zarn::Property<std::string> _privateLevelStrProperty;
    Zarn::Property<std::string> _privateBpProgressStrProperty;
    Zarn::FloatProperty _privateBpProgressProperty;
    Zarn::IntProperty _privateBpStateProperty;
    Zarn::BoolProperty _privateCanRequestProperty;
    Zarn::BoolProperty _privateSelectedProperty;
};

/// The blueprint request: every plane of classes C to S that the player can see, split into those
/// he may ask his squadron for and those he may not, one chosen at a time. Asking for a refused
/// plane says why and sends nothing; an allowed one is posted to the server, and the request
/// itself comes back with the next team record. The hub opens it only when a request may be
/// posted at all.
class PopPage_DonateRequest : public AbstractPage {
public:
    engine::Ref<engine::GridLayoutGroup> allowLayout;
    engine::Ref<engine::GridLayoutGroup> banLayout;
    engine::Ref<engine::RectTransform> accTran;

    Zarn::Collection<DonationBpModel>& AllowList() { return _privateAllowList; }
    Zarn::Collection<DonationBpModel>& BanList() { return _privateBanList; }

    void Refresh();
    void FocusItem(int focusIndex);
    void OnDonationModelSelect(std::shared_ptr<Zarn::ItemContext> row);
    void OnTapRequest();
    void OnTapInfo();
    void OnTapAccTip();
    void OnTapClose() override;

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    bool CanRequest() const { return _privateCanRequestProperty.Value; }
    bool IsAccelerating() const { return _privateIsAcceleratingProperty.Value; }
    engine::Vector2 AllowSize() const { return _privateAllowSizeProperty.Value; }
    engine::Vector2 BanSize() const { return _privateBanSizeProperty.Value; }
    const std::string& SelectedPlane() const { return _selectedPlane; }
    std::int32_t RefusalReason() const { return _reason; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Collection<DonationBpModel> _privateAllowList;
    Zarn::Collection<DonationBpModel> _privateBanList;
    Zarn::BoolProperty _privateCanRequestProperty;
    Zarn::Vector2Property _privateAllowSizeProperty;
    Zarn::Vector2Property _privateBanSizeProperty;
    Zarn::BoolProperty _privateIsAcceleratingProperty;

    std::string _selectedPlane;
    std::shared_ptr<DonationBpModel> _lastSelected;
    std::int32_t _reason = 0;
    bool _listening = false;
};

} // namespace ZarnGUI
