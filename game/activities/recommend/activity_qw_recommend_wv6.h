#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/scroll_rect.h"
#include "game/missions/academy/pop_page_pilot_academy.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The cross-promotion's tab of the activity centre: the player's recommendation code, and two
/// lists of tasks, the other game's (tab 0, counted by the server) and this game's (tab 1,
/// counted by the players who came with the code). An unfinished row leads to where its task is
/// done: the other game's store page or the invitation page.
class Activity_QWRecommendWV6 : public AbstractPage {
public:
    engine::Ref<engine::ScrollRect> ScrollRect;

    void OnTapTabBtn(std::int32_t k);
    /// The sub-tab buttons, "RecommendMissionLabel1" and "RecommendMissionLabel2".
    void OnTapTab0() { OnTapTabBtn(0); }
    void OnTapTab1() { OnTapTabBtn(1); }
    void OnTapInvite();
    void OnTapRule();

    const std::string& InviteCode() const { return _privateInviteCodeProperty.Value; }
    std::int32_t TabIndex() const { return _privateTabIndexProperty.Value; }
    Zarn::Collection<PilotAcademyItem>& TaskList() { return _privateTaskList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void Subscribe(bool on);
    void Redisplay();
    void OnTapTaskItem(std::shared_ptr<Zarn::ItemContext> item);

    Zarn::Property<std::string> _privateInviteCodeProperty;
    Zarn::Collection<PilotAcademyItem> _privateTaskList;
    Zarn::IntProperty _privateTabIndexProperty;
    bool _subscribed = false;
};

/// The other game, recommended: what its rewards are worth here, and the way to its store page.
class PopPage_QWRecommend : public AbstractPage {
public:
    /// Opens the other game's page in the store of this build's distribution; a device that
    /// cannot open an address says so.
    static void onTapGo();
    /// The address of that page, by the build's distribution.
    static std::string StoreAddress();

    void OnTapGo();
    void ClickClose();
    void OnTapClose() override { ClickClose(); }

    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& RewardsWorthTip() const { return _privateRewardsWorthTipProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override {}

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateRewardsWorthTipProperty;
};

} // namespace ZarnGUI
