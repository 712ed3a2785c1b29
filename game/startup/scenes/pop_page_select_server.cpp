/*
 * The page gathers a short pilot summary per region in ServerAccounts, first from the local
 * preferences and then from each region's server, whose answer replaces the stored one. Rows read
 * that map again on every frame, so a late answer shows without any notification. A tap on a row
 * selects its region and closes the page, and the dismissal writes the summaries back to the
 * preferences for the next opening.
 */
#include "game/startup/scenes/pop_page_select_server.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "game/data/config/game_config.h"
#include "game/net/account/identifys.h"
#include "game/net/async_json_rpc.h"
#include "game/net/json_rpc_param.h"
#include "game/net/server_config.h"
#include "game/startup/scenes/select_server_page.h"
#include "game/startup/scenes/server_mgr.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <memory>
#include <vector>

namespace ZarnGUI {

namespace {

// Decides which regions OnCreate looks up and asks; a platform without a case of its own gets
// both.
std::vector<Zarn::ServerRegion> ListedRegions() {
    switch (Zarn::GameConfig::GetPlatform()) {
    case Zarn::Platform::Official:
    case Zarn::Platform::China:
        return {Zarn::ServerRegion::China};
    case Zarn::Platform::GooglePlay:
    case Zarn::Platform::Amazon:
        return {Zarn::ServerRegion::Global};
    default:
        return {Zarn::ServerRegion::China, Zarn::ServerRegion::Global};
    }
}

// These names end the preference keys, so changing one would lose sight of the summaries already
// stored under it.
const char* RegionName(Zarn::ServerRegion region) {
    return region == Zarn::ServerRegion::China ? "China" : "Global";
}

} // namespace

void ServerItem::SetUp(Zarn::ServerRegion serverRegion, Zarn::ServerRegion selectedRegion, PopPage_SelectServer* page) {
    _page = page;
    _region = serverRegion;
    Selected = serverRegion == selectedRegion;
    _privateServerNameProperty.SetValue(Zarn::LocalizeUtils::GetServerName(serverRegion));
    // Comes last because Update reads the region and the page stored above.
    Update();
}

void ServerItem::Update() {
    _serverState = Zarn::ServerMgr::Inst()->GetServerState(_region);
    _privateFluencyIconProperty.SetValue(Zarn::UIDataUtils::GetFluencyIcon(_serverState));
    _privateOpenProperty.SetValue(_serverState == Zarn::ServerState::Fluent);
    bool has = false;
    if (_page != nullptr) {
        // Looked up with find, since indexing would insert an empty entry for a region that has
        // not answered.
        const auto found = _page->ServerAccounts.find(_region);
        // An id of 0 means no pilot; it is also what ReadProfile leaves when the value is no
        // object.
        has = found != _page->ServerAccounts.end() && found->second && found->second->id != 0;
    }
    _privateHasAccountProperty.SetValue(has);
    _privateAccountTextProperty.SetValue(has ? Zarn::LanguageManager::GetValue("HasPilotHere") : std::string());
}

void ServerItem::Click() {
    if (_page == nullptr)
        return;
    // Another region is stored as the selection and the row is set up again to match; a tap on the
    // selected one just closes the page.
    if (!Selected) {
        Zarn::SelectedRegionMgr::SetSelectedRegion(_region);
        _page->UpdatePage();
    }
    _page->OnTapClose();
}

// The key joins the user's hash and the region name, so players who share a device keep separate
// summaries.
std::string PopPage_SelectServer::GetKey(Zarn::ServerRegion region) {
    return Zarn::Identifys::UserIdMd5().value_or("") + RegionName(region);
}

PopPage_SelectServer::BrieflyProfile PopPage_SelectServer::ReadProfile(const engine::Value& value) {
    BrieflyProfile profile;
    try {
        const auto dict = value.AsDict();
        // Caught below like any other read failure, so the caller gets a default profile instead
        // of an exception.
        if (!dict)
            throw engine::FormatError("a brief profile is no object");
        // Read first because the id alone decides whether a pilot exists: if a later field fails,
        // the region still counts as having one.
        profile.id = static_cast<std::int32_t>(dict->At("id").ToInt64());
        profile.UserAlias = dict->At("UserAlias").ToString();
        profile.Exp = static_cast<std::int32_t>(dict->At("Exp").ToInt64());
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "BrieflyProfile");
    }
    return profile;
}

void PopPage_SelectServer::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("SelectSever"));
    _privateSilenceProperty.SetValue(false);
    for (const Zarn::ServerRegion region : ListedRegions()) {
        // The stored summary fills the row at once, and it remains if the request fails or is
        // refused.
        const std::string stored = engine::Preferences::GetString(GetKey(region), "");
        if (!stored.empty()) {
            if (const auto parsed = engine::Json::TryParse(stored))
                ServerAccounts[region] = ReadProfile(*parsed);
        }
        const auto endpoint = Zarn::ServerConfig::GetUrl(region);
        if (!endpoint)
            continue;
        const engine::Ref<PopPage_SelectServer> self(this);
        Zarn::AsyncJsonRPC::RawRequest(*endpoint, Zarn::JsonRPCParam{"CheckHasProfile", {}})
            .Then([self, region](const engine::Task<Zarn::AsyncJsonRPC::RawReply>& done) {
                // The answer can come after the page has gone, so the reference is tested before
                // anything is written through it.
                if (!self || done.IsFaulted())
                    return;
                const auto reply = engine::Json::TryParse(done.Result().text);
                const auto dict = reply ? reply->AsDict() : nullptr;
                const engine::Value* code = dict ? dict->Find("code") : nullptr;
                const engine::Value* profile = dict ? dict->Find("profile") : nullptr;
                // Only a code of 0 together with a profile object replaces the entry; any other
                // reply leaves the stored summary alone.
                if (code == nullptr || code->ToInt64() != 0 || profile == nullptr || !profile->AsDict())
                    return;
                self->ServerAccounts[region] = ReadProfile(*profile);
            });
    }
    // Does not wait for the requests started above; their results reach the row through OnFrame.
    UpdatePage();
}

void PopPage_SelectServer::UpdatePage() {
    const auto item = Zarn::UIBindingHelper::GetItem(0, _privateItemList);
    // Setting up the same item again refreshes its Selected flag after a tap has changed the
    // region.
    item->SetUp(Zarn::GameConfig::Region(), SelectServerPage::GetSelectRegion(), this);
}

void PopPage_SelectServer::OnFrame() {
    for (int i = 0; i < _privateItemList.Count(); ++i)
        _privateItemList.GetItem(i)->Update();
}

void PopPage_SelectServer::OnTapClose() {
    Hide(true);
}

void PopPage_SelectServer::OnDismiss(bool destroyed) {
    for (const auto& [region, profile] : ServerAccounts) {
        // Skipping empty profiles keeps a failed read from overwriting a summary stored earlier.
        if (!profile || profile->id == 0)
            continue;
        auto dict = std::make_shared<engine::ValueDict>();
        // The field names must match those ReadProfile looks for, since OnCreate parses this text
        // the next time.
        dict->Set("id", profile->id);
        dict->Set("UserAlias", profile->UserAlias);
        dict->Set("Exp", profile->Exp);
        engine::Preferences::SetString(GetKey(region), engine::Json::Write(engine::Value(dict)));
    }
    engine::Preferences::Save();
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
