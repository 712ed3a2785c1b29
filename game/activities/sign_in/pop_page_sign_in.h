#pragma once

#include "game/chests/reward_content_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// One day of a day list: its scheme, its number from 1 and its one or two rewards.
struct SignInData {
    std::int32_t SchemeId = 0;
    std::int32_t Day = 0;
    Zarn::RewardContentItem reward;
    Zarn::RewardContentItem anotherReward;
};

/// A day tile of the sign-in pages: the day's reward (a plane's picture or a reward's icon), its
/// name and amount, a second reward when the day has one, and whether it is today's, can be
/// claimed now or was claimed.
class SignInItem : public Zarn::ItemContext {
public:
    SignInData data;

    void SetUp(const SignInData& day);
    /// Empty for chests and planes, which come one at a time; else "×" and the amount.
    static std::string GetAmoutStr(const std::string& id, std::int32_t amount);
    void OnTapAnotherReward();

    std::int32_t Day() const { return _privateDayProperty.Value; }
    const std::string& DayStr() const { return _privateDayStrProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    bool CanClick() const { return _privateCanClickProperty.Value; }
    bool CheckMark() const { return _privateCheckMarkProperty.Value; }
    bool IsFJ() const { return _privateIsFJProperty.Value; }
    bool IsSingleReward() const { return _privateIsSingleRewardProperty.Value; }
    const std::string& Icon() const { return _privateIconProperty.Value; }
    const std::string& Amount() const { return _privateAmountProperty.Value; }
    const std::string& ItemName() const { return _privateItemNameProperty.Value; }
    const std::string& AnotherItemName() const { return _privateAnotherItemNameProperty.Value; }
    const std::string& AnotherAmount() const { return _privateAnotherAmountProperty.Value; }

    /// The day's state against the next day to claim and the wait before it (see the pages).
    void SetState(std::int32_t next, double wait);

private:
    Zarn::IntProperty _privateDayProperty;
    Zarn::Property<std::string> _privateDayStrProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::BoolProperty _privateCanClickProperty;
    Zarn::BoolProperty _privateCheckMarkProperty;
    Zarn::BoolProperty _privateIsFJProperty;
    Zarn::Property<std::string> _privateFJIconProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateItemNameProperty;
    Zarn::Property<std::string> _privateAmountProperty;
    Zarn::BoolProperty _privateIsSingleRewardProperty;
    Zarn::Property<std::string> _privateAnotherIconProperty;
    Zarn::Property<std::string> _privateAnotherItemNameProperty;
    Zarn::Property<std::string> _privateAnotherAmountProperty;
};

/// The day list both sign-in pages share: a tile per day, the activity's dates, and one sign
/// button that claims the next day once a calendar day. The days are built again whenever the
/// reward scheme they were built from is no longer the player's.
class SignInDayListPage : public AbstractPage {
public:
    void OnTapSign();
    void OnTapClose() override;
    std::shared_ptr<SignInItem> GetSignDayItem(std::int32_t day) const;
    Zarn::Collection<SignInItem>& ItemList() { return _privateItemList; }
    bool Signed() const { return _privateSignedProperty.Value; }
    const std::string& Time() const { return _privateTimeProperty.Value; }
    const std::string& Icon() const { return _privateIconProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

    /// The member's days, in order.
    virtual std::vector<SignInData> Days() const = 0;
    /// The scheme the days come from; a change rebuilds them.
    virtual std::int32_t Scheme() const = 0;
    virtual std::int32_t NextDay(double& wait) const = 0;
    virtual bool HasReceivedToday() const = 0;
    virtual void Claim(std::int32_t day) = 0;
    virtual std::string TimeText() const = 0;
    virtual std::string TitleArt() const = 0;
    virtual void OnTapDay(const SignInItem& item) = 0;
    void RefreshDays();

    // Shared by both members' templates, so not private.
    Zarn::Collection<SignInItem> _privateItemList;
    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::BoolProperty _privateSignedProperty;
    /// The sign button's caption: to sign, or to come back tomorrow.
    Zarn::Property<std::string> _privateSignTextProperty;
    Zarn::Property<std::string> _privateIconProperty;
    /// The scheme the tiles were built from; none before the first build.
    std::optional<std::int32_t> _builtScheme;
    bool _listening = false;

private:
    void BuildDays();
    void SignClick(std::shared_ptr<Zarn::ItemContext> item);
};

/// The weekly sign-in: the days of the scheme the server assigned this week.
class PopPage_SignIn : public SignInDayListPage {
public:
    void Reflash() { RefreshDays(); }

protected:
    std::vector<SignInData> Days() const override;
    std::int32_t Scheme() const override;
    std::int32_t NextDay(double& wait) const override;
    bool HasReceivedToday() const override;
    void Claim(std::int32_t day) override;
    std::string TimeText() const override;
    std::string TitleArt() const override;
    void OnTapDay(const SignInItem& item) override;
};

/// The newcomer's days: up to seven, a day's text holding one reward or two.
class PopPage_NewerSign : public SignInDayListPage {
public:
    void Refresh() { RefreshDays(); }

protected:
    std::vector<SignInData> Days() const override;
    std::int32_t Scheme() const override { return 0; }
    std::int32_t NextDay(double& wait) const override;
    bool HasReceivedToday() const override;
    void Claim(std::int32_t day) override;
    std::string TimeText() const override;
    std::string TitleArt() const override;
    void OnTapDay(const SignInItem& item) override;
};

} // namespace ZarnGUI
