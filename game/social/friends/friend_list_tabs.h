#pragma once

#include "engine/math/vector.h"
#include "game/social/friends/friend_items.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// The bubble's place on the list tabs, from the list's right edge.
inline constexpr engine::Vector2 kBubblePosToRightEdge{-1203.0f, 0.0f};

/// The received friend requests, newest first, each with accept and refuse; a mark on those
/// not seen yet.
class Friend_Apply : public AbstractPage {
public:
    Zarn::Collection<ApplyFriendItem>& ItemList() { return _privateItemList; }
    /// A tapped row opens the friend bubble beside it.
    void ClickListItem(std::shared_ptr<Zarn::ItemContext> item);
    void InitPage();
    bool HasApply() const { return _privateHasApplyProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Collection<ApplyFriendItem> _privateItemList;
    Zarn::BoolProperty _privateHasApplyProperty;
};

/// The blocked players, online ones first, each with the button that unblocks him.
class Friend_BlackList : public AbstractPage {
public:
    Zarn::Collection<BlackListItem>& ItemList() { return _privateItemList; }
    /// A tapped row opens the friend bubble beside it.
    void ClickListItem(std::shared_ptr<Zarn::ItemContext> item);
    void Refresh();
    bool HasBlackList() const { return _privateHasBlackListProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Collection<BlackListItem> _privateItemList;
    Zarn::BoolProperty _privateHasBlackListProperty;
};

/// The players of recent battles, the latest first, with their online state, to befriend.
class Friend_Match : public AbstractPage {
public:
    Zarn::Collection<RecentMatchItem>& ItemList() { return _privateItemList; }
    /// A tapped row opens the friend bubble beside it.
    void ClickListItem(std::shared_ptr<Zarn::ItemContext> item);
    void Refresh();
    void RefreshPerSec();
    bool NoMatch() const { return _privateNoMatchProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    Zarn::Collection<RecentMatchItem> _privateItemList;
    Zarn::BoolProperty _privateNoMatchProperty;
    bool isRequestRecentMatchList = false;
    double _nextRefresh = -1.0;
};

/// Players to befriend: the server's recommendations, renewed at most every five seconds, or the
/// result of a search by name; each row adds one, and a button adds them all.
class Friend_AddFriend : public AbstractPage {
public:
    Zarn::Collection<AddFriendItem>& ItemList() { return _privateItemList; }
    /// A tapped row opens the friend bubble beside it.
    void ClickListItem(std::shared_ptr<Zarn::ItemContext> item);
    static constexpr std::int32_t kRecommendCountdown = 5;

    void RefreshList();
    void RefreshRecommend();
    void RefreshSearchResult();
    void OnTapSearch();
    void OnTapChange();
    void OnTapAdd();
    void RecommendFriendCountdown();

    bool HasAdd() const { return _privateHasAddProperty.Value; }
    bool IsRecommending() const { return _privateIsRecommendingProperty.Value; }
    std::string RecommendTxt() const { return _privateRecommendTxtProperty.Value; }
    std::string InputText() const { return _privateInputTextProperty.Value; }
    void SetInputText(std::string value) { _privateInputTextProperty.SetValue(std::move(value)); }
    std::string AddFriendText() const { return _privateAddFriendTextProperty.Value; }
    /// A listed pilot can still be asked: Add all is the page's main action only then.
    bool CanAddAll() const { return _privateCanAddAllProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnObjectDestroyed() override;
    void OnFrame() override;

private:
    Zarn::Collection<AddFriendItem> _privateItemList;
    void Fill(const Zarn::FriendSysProfile::FriendList& list);

    Zarn::BoolProperty _privateHasAddProperty;
    Zarn::BoolProperty _privateIsRecommendingProperty;
    Zarn::Property<std::string> _privateRecommendTxtProperty;
    Zarn::Property<std::string> _privateInputTextProperty;
    Zarn::Property<std::string> _privateAddFriendTextProperty;
    Zarn::BoolProperty _privateCanAddAllProperty;
    std::int32_t recommendCountdownTime = kRecommendCountdown;
    bool isFirstEnter = true;
    bool IsRecommend = true;
    bool _listening = false;
    double _nextCountdown = -1.0;
};

} // namespace ZarnGUI
