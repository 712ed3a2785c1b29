#pragma once

#include "game/activities/centre/activity_btn_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The bulletin tab: a button per listed bulletin down the left, with its dot, and the chosen one's
/// heading, message and, by its layout, its reward with the button that collects it, the badge
/// of a collected one, or the button of its promotion or of the account's binding.
class OA_Bulletin : public AbstractPage {
public:
    Zarn::Collection<ActivityBtnModel>& BtnList() { return _privateBtnList; }
    std::int32_t CurrentId() const { return _currentId; }
    bool HasBulletins() const { return _privateHasBulletinsProperty.Value; }

    void Refresh();
    void RefreshContent();
    void RefreshMark();
    /// The bottom button: collect, open the promotion or bind the account, by the layout.
    void OnTapButton();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void OnSelect(std::shared_ptr<Zarn::ItemContext> item);
    void Select(const std::shared_ptr<ActivityBtnModel>& button);
    void OnUserProfileUpdate();
    void DisplayReward(const std::string& reward);
    void ShowRewardPart(bool confirmed);
    void Claim(std::int32_t id);
    static void RefreshModelMark(ActivityBtnModel& button);

    Zarn::Collection<ActivityBtnModel> _privateBtnList;
    Zarn::Property<std::string> _privateHeadProperty;
    Zarn::Property<std::string> _privateMessageProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateRwdValProperty;
    Zarn::Property<std::string> _privateRwdNameProperty;
    Zarn::Property<std::string> _privateBtnTxtProperty;
    Zarn::BoolProperty _privateShowButtonProperty;
    Zarn::BoolProperty _privateShowRwdProperty;
    Zarn::BoolProperty _privateShowBtnReceivedProperty;
    Zarn::BoolProperty _privateShowBotBarProperty;
    Zarn::BoolProperty _privateHasBulletinsProperty;
    std::shared_ptr<ActivityBtnModel> _clicked;
    std::int32_t _currentId = 0;
    bool _subscribed = false;
};

} // namespace ZarnGUI
