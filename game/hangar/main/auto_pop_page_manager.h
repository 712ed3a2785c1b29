#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton_ac.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ZarnGUI {
class AbstractPage;
}

namespace Zarn {

/// Shows, on top of the main hangar page, the pages a player should see without asking: once a
/// day a fixed sequence of start-up pages, one at a time and only while no other pop or tip page
/// is open. It records per user and per day which of them it has shown, so that each is shown at
/// most once a day. The main page calls `AutoPop` whenever it has come in; the manager lives with
/// the hangar scene and starts afresh with the next one.
class AutoPopPageManager : public ComponentSingletonAC<AutoPopPageManager> {
public:
    static constexpr const char* kLastShowTimeKey = "AutoPop_LastShowTime";
    static constexpr const char* kTerritoryNoticeMessage = "MSG_HasNewTerritoryNotice";
    static constexpr const char* kLeagueNoticeMessage = "MSG_HasNewChampionsLeagueNotice";
    static constexpr const char* kShownKeyPrefix = "AutoPop_";
    static constexpr const char* kEquipGiftPage = "PopPage_EquipGift";
    static constexpr const char* kNewerSignPage = "PopPage_NewerSign";
    static constexpr const char* kSignInPage = "PopPage_SignIn";
    static constexpr const char* kActivityCentrePage = "PopPage_OA";
    /// Game-scope flags: the newcomer's and the weekly sign-in were shown in this run of the game.
    static constexpr const char* kRegisterSignPoped = "RegisterSignPagePoped";
    static constexpr const char* kDailySignPoped = "DailySignPagePoped";
    static constexpr const char* kLeagueUpdateKey = "LeagueUpdate";
    /// 0 until the newbie equipment offer was shown, then -1.
    static constexpr const char* kNewbieEquipShownKey = "PopPage_EquipGift_1";
    /// The pass at which the equipment offer was last shown, -1 before.
    static constexpr const char* kEquipShownKey = "PopPage_EquipGift_2";

    /// Which equipment offer the offer page is shown for.
    enum class AllCheckTyp : std::int32_t { NewbieEquipPop = 0, EquipPop = 1 };
    /// The notices that features push while the hangar runs, shown once the sequence is over.
    enum class PushMsgTyp : std::int32_t {
        None = 0,
        TerritoryNotice = 1,
        ReplaceDeclaration = 2,
        ChampionsLeagueNotice = 3
    };

    /// The sequence has ended, or had nothing to show, for now.
    bool IsComplete = false;
    /// The main page is up; cleared by the main page when it goes.
    bool MainPageReady = false;

    static AutoPopPageManager* Inst();

    void AutoPop();
    void Init();
    bool CantAutoPop() const;
    /// The sequence condition of a page; a negative index means the current one.
    bool CanShowPage(std::int32_t pageIndex) const;
    /// Whether the offer page may show for that offer now: no other page is open, it was not
    /// shown for this offer yet, and the offer has time left.
    bool CanShowPage(AllCheckTyp type) const;
    /// Whether a pushed notice may show now.
    bool CanShowPage(PushMsgTyp type) const;
    /// The notices waiting, oldest first.
    const std::deque<PushMsgTyp>& PushedNotices() const { return pushMsgQueue; }
    void ShowPage(const std::string& pageName);
    bool NeedSetFlag(const std::string& pageName) const;
    void RecordPage(const std::string& pageName, bool isShowToday);
    bool IsShowToday(const std::string& pageName) const;
    void ResetState();
    /// The league's change of rank since the last hangar ("LeagueUpdate", two numbers joined by
    /// '/', taken out of the game scope): the rank page, told whether the rank moved. Not over
    /// the campaign map. Whether it showed a page.
    bool PriorityPopupLeagueUpdate();
    bool RegisterSignPagePoped() const;
    bool DailySignPagePoped() const;
    bool NewbieEquipPagePoped() const;
    bool EquipPagePoped() const;
    /// No daily reset has run yet, or the last one was on another day at the player's zone.
    bool IsNewDay() const;
    std::string LastShowTime() const;
    std::int32_t PagesCnt() const { return static_cast<std::int32_t>(pages.size()); }

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    /// One page of the start-up sequence: its template, whether it is flagged as shown today,
    /// and when it may show.
    struct AutoPage {
        std::string name;
        bool flagged = false;
        std::function<bool(const AutoPopPageManager&)> canShow;
    };

    void StartAutoPop();
    void EndAutoPop();
    void OnComplete();
    void OnTerritoryNotice();
    /// An outbid declaration joins the queue, unless a territory page shows it at once.
    void OnReplaceDeclare();
    void ShowNextNotice();
    bool IsNewbieDay() const;
    /// A champions cup battle's notice joins the queue.
    void OnLeagueNotice();
    std::vector<AutoPage> pages;
    std::vector<std::string> newbiePages;
    engine::Ref<ZarnGUI::AbstractPage> curPage;
    std::int32_t curPageIndex = -1;
    AllCheckTyp curAllCheckTyp = AllCheckTyp::NewbieEquipPop;
    /// The page of each pushed notice.
    std::map<PushMsgTyp, std::string> msgDic;
    std::deque<PushMsgTyp> pushMsgQueue;
    std::int32_t pagesCnt = 0;
};

} // namespace Zarn
