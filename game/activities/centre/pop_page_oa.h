#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/scroll_rect.h"
#include "game/activities/activity_type.h"
#include "game/activities/centre/activity_btn_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The activity centre: the activity tab (a button per open activity beside the chosen activity's
/// page) and the bulletin tab. "activeIndex" picks the tab (1 when absent or 0), "actType" the
/// activity to show. Over the campaign map it holds the map still while it is up.
class PopPage_OA : public AbstractPage {
public:
    static constexpr std::array<const char*, 3> kTabs{"", "OA_Activity", "OA_Bulletin"};

    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    void OnTapActivities();
    void OnTapBulletins();
    /// The tab buttons' command: the tab index, and optionally the activity to show.
    void ClickTabBtn(std::int32_t index, std::optional<Zarn::ActivityType> type = std::nullopt);
    void OnTapClose() override;

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::IntProperty _privateActiveIndexProperty;
};

/// The activity tab: the open activities' buttons in the registry's order, with their red dots,
/// and the page "Activity_" + type name of the chosen one. Every 3 seconds it looks whether a
/// period ended or began, or the day turned, and lists again.
class OA_Activity : public AbstractPage {
public:
    engine::Ref<engine::ScrollRect> btnScrollRect;

    Zarn::Collection<ActivityBtnModel>& BtnList() { return _privateBtnList; }
    bool HasActivities() const { return _privateHasActivitiesProperty.Value; }
    Zarn::ActivityType LastActType() const { return _lastActType; }

    void Refresh();
    /// Selects the first button of that type (else the first one) and shows its page.
    void ShowAct(Zarn::ActivityType type, bool needMove);
    void RefreshMark();
    /// The check of the 3-second repeat: true when the list may have changed.
    bool CheckStaleData();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void OnSelect(std::shared_ptr<Zarn::ItemContext> item);
    void SelectButton(const std::shared_ptr<ActivityBtnModel>& button);
    void CheckStale();
    static void RefreshModelMark(ActivityBtnModel& button);

    Zarn::Collection<ActivityBtnModel> _privateBtnList;
    Zarn::BoolProperty _privateHasActivitiesProperty;
    std::shared_ptr<ActivityBtnModel> _selected;
    Zarn::ActivityType _lastActType = Zarn::ActivityType::End;
    std::string _today;
    bool _subscribed = false;
};

} // namespace ZarnGUI
