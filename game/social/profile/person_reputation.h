#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/rule_tips.h"

#include <string>

namespace ZarnGUI {

/// The reputation tab: the conduct score, whether it allows online battles, and when it
/// recovers its next step; refreshed every second while shown.
class Person_Reputation : public AbstractPage {
public:
    std::int32_t Score() const { return _privateScoreProperty.Value; }
    const std::string& Countdown() const { return _privateCountdownProperty.Value; }
    void Refresh();
    void OnTapInfo();

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::IntProperty _privateScoreProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::Property<std::string> _privateCountdownProperty;
};

/// The rules of the reputation score, one line each.
class PopPage_CreditScoreHelper : public AbstractPage {
public:
    Zarn::Collection<RuleTips>& CreditScoreDesList() { return _privateCreditScoreDesList; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<RuleTips> _privateCreditScoreDesList;
};

} // namespace ZarnGUI
