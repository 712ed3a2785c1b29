/*
 * Puts a sale to the player and carries it through. OnBringIn turns the plane code it is given
 * into the catalogue entry, name and price that OnTapSell later relies on. OnTapSell checks these
 * again, sends one blocking request and leaves the rest to the reply: a tip, a broadcast for some
 * planes, and DealUsing, which rewrites the stored choices that still name the sold plane. The
 * reply works on copies and does not touch the page.
 */
#include "game/hangar/info/pop_page_plane_sell.h"

#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

namespace {

void Tip(const std::string& key, const std::vector<std::string>& args = {}) {
    TipsMgr::Inst()->Create(key, engine::Color{0, 0, 0, 0}, args);
}

} // namespace

void PopPage_PlaneSell::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("SellPlaneTitle"));
}

void PopPage_PlaneSell::OnBringIn() {
    const std::string code = Param.TryPopGet<std::string>("planeCode", "");
    if (code.empty())
        return;
    _info = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(code);
    _planeName = Zarn::LocalizeUtils::GetPlaneName(code);
    // A null entry gives a price of 0, which OnTapSell refuses before anything is sent.
    _price = _info ? _info->SellGold : 0;
    _privateContentProperty.SetValue(
        Zarn::LanguageManager::GetValue("SellPlaneConfirmMsg", Zarn::NumberText::Count(_price), _planeName));
}

bool PopPage_PlaneSell::StillValid() {
    // A plane sold meanwhile (from another way into this page) is not offered for sale again.
    return _info && _info->ID && Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneOwned(*_info->ID);
}

void PopPage_PlaneSell::OnTapClose() {
    Hide(true);
}

void PopPage_PlaneSell::OnTapSell() {
    Hide(true);
    // The page is already closed here, so a tip is how a refusal reaches the player. A price of 0
    // counts as not for sale, and the ID is tested first because the lines below dereference it.
    if (!_info || !_info->ID || _price == 0) {
        Tip("SellPlaneFailed");
        return;
    }
    if (!Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneOwned(*_info->ID)) {
        Tip("PlaneNotOwn");
        return;
    }
    // Taken before the request, as the carousel may have moved or gone by the time the reply
    // comes; -1 stands for no carousel.
    const std::int32_t index = Zarn::Han::Exist() ? Zarn::Han::Inst()->GetCurrentPlaneIndex() : -1;
    // The copied pointer keeps the entry alive for the reply even if OnBringIn has since put
    // another plane in _info.
    auto info = _info;
    const std::string name = _planeName;
    // The page is hidden, so a second tap cannot reach it until the reply is in.
    Zarn::AsyncRPCExtensions::OnRequestCompleted(Zarn::Client::BlockedRequest(Zarn::PlaneProfile::SellPlane(*info->ID)),
                                                 [info, name, index](const Zarn::JsonRPCResult& reply) {
                                                     // A failed sale leaves the stored choices as they
                                                     // were.
                                                     if (!reply.Success()) {
                                                         Tip("SellPlaneFailed");
                                                         return;
                                                     }
                                                     Tip("PlaneSoldTip", {name});
                                                     if (info->IsPushPlane())
                                                         Zarn::Messenger<std::int32_t>::Broadcast(
                                                             "MSG_SellPlane", index,
                                                             Zarn::MessengerMode::DontRequireListener);
                                                     Zarn::GameAnalysis::GA_SellPlane(*info->ID);
                                                     DealUsing(*info);
                                                 });
}

void PopPage_PlaneSell::DealUsing(const Zarn::PlaneEtcInfo& sold) {
    auto local = Zarn::ProfileMgr::LocalUserProfile();
    if (!local || !sold.ID)
        return;
    const std::string category(Zarn::PlaneCategoryName(sold.Category));
    const auto owned = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->GetOwnedPlanes(sold.Category);
    // The last owned plane of the same category steps in. With A and B in the list and C sold, a
    // choice of C becomes B and a choice of A stays. An empty list gives an empty replacement,
    // which the three modes below store as it is.
    const std::string replacement = owned.empty() ? std::string() : owned.back();
    struct Choice {
        const char* mode;
        // Getter and mode name in a row must belong together: the loop reads through one and
        // writes under the other.
        std::string (Zarn::LocalUserProfile::*get)(std::string_view) const;
    };
    const Choice choices[] = {
        {"ColSato", &Zarn::LocalUserProfile::GetChoosePlane_ColSato},
        {"Territory", &Zarn::LocalUserProfile::GetChoosePlane_Territory},
        {"LtGenVictor", &Zarn::LocalUserProfile::GetChoosePlane_LtGenVictor},
    };
    for (const Choice& choice : choices) {
        if (((*local).*choice.get)(category) == *sold.ID)
            local->SetChoosePlane(choice.mode, category, replacement);
    }
    // Unlike the modes above, this choice falls back to the category's basic plane when no owned
    // one is left.
    if (local->GetChoosePlane_CommonPayActivity(category) == *sold.ID)
        local->SetChoosePlane("CPA_" + category, category,
                              owned.empty() ? Zarn::PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(sold.Category)
                                            : replacement);
}

} // namespace ZarnGUI
