#pragma once

#include "engine/base/delegate.h"
#include "game/chests/reward_content_item.h"
#include "game/hangar/main/economy_model.h"
#include "game/mail/battle_report.h"
#include "game/mail/mail_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The mail page that the hangar's mail entry opens: a tab per box (system mail, team mail,
/// battle reports), the chosen box's mails newest first, and the selected mail with its sender,
/// time, text and, for system mail, its attachment. It receives one attachment or all of them,
/// marks all read and deletes the read ones, warning first about attachments the player cannot
/// use yet. It reads the boxes' lists and refreshes whenever a box tells of a change; selecting a
/// mail marks it read at once.
class MailPage : public AbstractPage {
public:
    enum Tab : std::int32_t { kSystemTab = 0, kTeamTab = 1, kReportTab = 2 };
    /// A reward text's amounts by key, in the order they first appear.
    using RewardDic = std::vector<std::pair<std::string, std::int32_t>>;
    using Action = engine::Delegate<void()>;

    void OnTapClose() override;
    void OnTapLeftBtn(const engine::ValueList& parameters);
    void OnTapSystemTab();
    void OnTapTeamTab();
    void OnTapReportTab();
    void SelectMailItem(std::shared_ptr<Zarn::ItemContext> row);
    void OnTapReadAll();
    void OnTapDeleteRead();
    void OnTapReceive();
    void OnTapReceiveAll();
    void RefreshPage();

    static std::string GetMailItemTime(std::int64_t createTime);
    static std::string GetBattleReportTitle(std::int32_t gameModeId);
    static std::string GetBattleReportContent(const Zarn::BattleReport& report);
    static RewardDic GetMailRewardDic(const std::vector<std::string>& attachments);
    static std::string GetMailRewardStr(const RewardDic& rewards);
    static std::string GetMailRewardStr(const std::string& reward);
    /// Runs `onSuccess`, behind the warnings the attachment calls for.
    static void CheckAttachment(const RewardDic& attachment, Action onSuccess);

    std::string Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<EconomyModel>& EconomyList() { return _privateEconomyList; }
    std::int32_t MailTypeIndex() const { return _privateMailTypeIndexProperty.Value; }
    bool HasMail() const { return _privateHasMailProperty.Value; }
    bool IsInTeam() const { return _privateIsInTeamProperty.Value; }
    bool IsChinese() const { return _privateIsChineseProperty.Value; }
    bool CanReadAll() const { return _privateCanReadAllProperty.Value; }
    /// The shown box holds a mail that "delete read" would take.
    bool CanDeleteRead() const { return _privateCanDeleteReadProperty.Value; }
    /// The system box holds an attachment that waits to be received.
    bool CanReceiveAll() const { return _privateCanReceiveAllProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }
    bool IsTipActive() const { return _privateIsTipActiveProperty.Value; }
    std::string MailTitle() const { return _privateMailTitleProperty.Value; }
    std::string MailContent() const { return _privateMailContentProperty.Value; }
    std::string MailSender() const { return _privateMailSenderProperty.Value; }
    std::string MailSendTime() const { return _privateMailSendTimeProperty.Value; }
    bool HasAttachment() const { return _privateHasAttachmentProperty.Value; }
    bool IsReceive() const { return _privateIsReceiveProperty.Value; }
    /// The selected mail's attachment waits to be received: the one main action of the page.
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    Zarn::Collection<MailItem>& MailItemList() { return _privateMailItemList; }
    Zarn::Collection<MailRewardItem>& RewardItemList() { return _privateRewardItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void RefreshMailItem();
    void RefreshFootButtons();
    void RefreshMailInfo(const MailItem& row);
    void Select(const std::shared_ptr<MailItem>& row, bool tellBox);
    std::int32_t& LastPosition();
    void Listen(bool on);

    std::int32_t lastSysMailPosition = 0;
    std::int32_t lastTeamMailPosition = 0;
    std::int32_t lastBattleReportPosition = 0;
    std::shared_ptr<MailItem> lastSelectMailItem;
    /// While a box is told that a mail was read: the refresh it broadcasts does not tell it again.
    bool _markingRead = false;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<EconomyModel> _privateEconomyList;
    Zarn::IntProperty _privateMailTypeIndexProperty;
    Zarn::BoolProperty _privateHasMailProperty;
    Zarn::BoolProperty _privateIsInTeamProperty;
    Zarn::BoolProperty _privateIsChineseProperty;
    Zarn::BoolProperty _privateCanReadAllProperty;
    Zarn::BoolProperty _privateCanDeleteReadProperty;
    Zarn::BoolProperty _privateCanReceiveAllProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::BoolProperty _privateIsTipActiveProperty;
    Zarn::Property<std::string> _privateMailTitleProperty;
    Zarn::Property<std::string> _privateMailContentProperty;
    Zarn::Property<std::string> _privateMailSenderProperty;
    Zarn::Property<std::string> _privateMailSendTimeProperty;
    Zarn::BoolProperty _privateHasAttachmentProperty;
    Zarn::BoolProperty _privateIsReceiveProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::Collection<MailItem> _privateMailItemList;
    Zarn::Collection<MailRewardItem> _privateRewardItemList;
};

} // namespace ZarnGUI
