#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Whether the first-purchase plane can be taken, and the page's commands; the plane buttons
/// pass the choice, 0 or 1.
class PopPage_FristPurchasePageModel : public AbstractModel {
public:
    explicit PopPage_FristPurchasePageModel(AbstractPage* page);

    void OnTapReceive(engine::ValueList args);
    void OnTapDetails(engine::ValueList args);
    void OnTapCharge();
    // The two planes' buttons.
    void ReceiveFirst() { OnTapReceive(engine::ValueList{engine::Value(0)}); }
    void ReceiveSecond() { OnTapReceive(engine::ValueList{engine::Value(1)}); }
    void DetailsFirst() { OnTapDetails(engine::ValueList{engine::Value(0)}); }
    void DetailsSecond() { OnTapDetails(engine::ValueList{engine::Value(1)}); }
    void Refresh();

    bool IsChinese() const { return _privateIsChineseProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    /// What the page asks of the player: a first purchase, or the choice of a plane.
    std::string Desc() const { return _privateDescProperty.Value; }
    std::string FirstPicture() const { return _privateFirstPictureProperty.Value; }
    std::string SecondPicture() const { return _privateSecondPictureProperty.Value; }
    Zarn::BoolProperty _privateIsChineseProperty;

private:
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::Property<std::string> _privateDescProperty;
    Zarn::Property<std::string> _privateFirstPictureProperty;
    Zarn::Property<std::string> _privateSecondPictureProperty;
};

/// The first-purchase reward: one of two planes, once, for an account that holds a purchase.
class PopPage_FristPurchasePage : public AbstractPageOf<PopPage_FristPurchasePageModel> {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;
};

} // namespace ZarnGUI
