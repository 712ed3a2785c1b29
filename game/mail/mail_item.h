/*
 * Holds what the mail page shows for a single list row and for a single reward of an attachment.
 * The page writes the setters when it rebuilds its lists, and each value lives in a property that
 * the getters read back. Both types also carry the object they were filled from, so that a tap on
 * the row or the reward can lead back to the mail, the report or the reward itself.
 */
#pragma once

#include "game/chests/reward_content_item.h"
#include "game/mail/battle_report.h"
#include "game/mail/mail_status.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <memory>
#include <string>

namespace ZarnGUI {

/// One row of the mail list: the mail's title and age, whether it is read or selected, its red
/// dot and attachment, and for a battle report the battle's result (2 won, 1 draw, 0 lost).
class MailItem : public Zarn::ItemContext {
public:
    // The page sets one of these two and clears the other on every fill. Select and
    // RefreshMailInfo test battleReport first, so a report left over from an earlier fill would
    // hide the mail.
    std::shared_ptr<Zarn::IMail> mail;
    std::shared_ptr<Zarn::BattleReport> battleReport;

    // The page's tab index: 0 for system mail, 1 for team mail, 2 for a battle report.
    std::int32_t Type() const { return _privateTypeProperty.Value; }
    void SetType(std::int32_t value) { _privateTypeProperty.SetValue(value); }
    std::string MailTitle() const { return _privateMailTitleProperty.Value; }
    void SetMailTitle(const std::string& value) { _privateMailTitleProperty.SetValue(value); }
    std::string Time() const { return _privateTimeProperty.Value; }
    void SetTime(const std::string& value) { _privateTimeProperty.SetValue(value); }
    // Mail rows hold 0 here as well, so 0 means a lost battle only where Type is 2.
    std::int32_t GameResult() const { return _privateGameResultProperty.Value; }
    void SetGameResult(std::int32_t value) { _privateGameResultProperty.SetValue(value); }
    bool IsRead() const { return _privateIsReadProperty.Value; }
    void SetIsRead(bool value) { _privateIsReadProperty.SetValue(value); }
    bool IsSelect() const { return _privateIsSelectProperty.Value; }
    void SetIsSelect(bool value) { _privateIsSelectProperty.SetValue(value); }
    // A system mail that was read keeps its dot while its attachment waits; the other two kinds
    // lose it once read.
    bool HasTip() const { return _privateHasTipProperty.Value; }
    void SetHasTip(bool value) { _privateHasTipProperty.SetValue(value); }
    // True only while an attachment can still be received, so a received one no longer counts.
    bool HasAttachment() const { return _privateHasAttachmentProperty.Value; }
    void SetHasAttachment(bool value) { _privateHasAttachmentProperty.SetValue(value); }

private:
    Zarn::IntProperty _privateTypeProperty;
    Zarn::Property<std::string> _privateMailTitleProperty;
    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::IntProperty _privateGameResultProperty;
    Zarn::BoolProperty _privateIsReadProperty;
    Zarn::BoolProperty _privateIsSelectProperty;
    Zarn::BoolProperty _privateHasTipProperty;
    Zarn::BoolProperty _privateHasAttachmentProperty;
};

/// One reward of the selected mail's attachment: its picture (a plane's own, or the reward's),
/// the amount, its name, and whether it was received already. A tap tells more of it.
class MailRewardItem : public Zarn::ItemContext {
public:
    Zarn::RewardContentItem rewardItem;

    void OnTapShowInfo();

    std::string Icon() const { return _privateIconProperty.Value; }
    void SetIcon(const std::string& value) { _privateIconProperty.SetValue(value); }
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    void SetAmount(std::int32_t value) { _privateAmountProperty.SetValue(value); }
    std::string Name() const { return _privateNameProperty.Value; }
    void SetName(const std::string& value) { _privateNameProperty.SetValue(value); }
    // The plane's code, which OnTapShowInfo also hands to the plane page. It is empty for other
    // rewards, as Icon is for planes.
    std::string PlaneIcon() const { return _privatePlaneIconProperty.Value; }
    void SetPlaneIcon(const std::string& value) { _privatePlaneIconProperty.SetValue(value); }
    bool IsPlane() const { return _privateIsPlaneProperty.Value; }
    void SetIsPlane(bool value) { _privateIsPlaneProperty.SetValue(value); }
    bool IsReceived() const { return _privateIsReceivedProperty.Value; }
    void SetIsReceived(bool value) { _privateIsReceivedProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateAmountProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privatePlaneIconProperty;
    Zarn::BoolProperty _privateIsPlaneProperty;
    Zarn::BoolProperty _privateIsReceivedProperty;
};

} // namespace ZarnGUI
