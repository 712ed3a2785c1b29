/*
 * Takes a snapshot of both regions' states when the server choice opens, and keeps the chosen
 * region in the preferences. The page reads the snapshot through GetServerState, so refreshing it
 * shows the same states until ShowSelectServer runs again.
 */
#include "game/startup/scenes/server_mgr.h"

#include "engine/device/preferences.h"
#include "game/data/config/game_config.h"
#include "game/net/server_state_checker.h"
#include "game/startup/scenes/select_server_page.h"
#include "game/ui/pages/page_mgr.h"

namespace Zarn {

void ServerMgr::Construct() {
    GetGameObject().SetName("ServerMgr");
    _serverStates.reserve(2);
}

void ServerMgr::ShowSelectServer(std::function<void()> action) {
    ServerStateChecker* checker = ServerStateChecker::Inst();
    // Filled before the page is shown, because the page asks for these states while it updates.
    for (const auto& [region, name] :
         {std::pair{ServerRegion::China, "China"}, std::pair{ServerRegion::Global, "Global"}})
        _serverStates[region] = checker->GetState(name, false).first ? ServerState::Fluent : ServerState::Maintain;
    // If the page is not of this type, the action is not handed over and never runs.
    if (auto* page = dynamic_cast<ZarnGUI::SelectServerPage*>(ZarnGUI::PageMgr::ShowPopPage("SelectServerPage")))
        page->StartAction = std::move(action);
}

ServerState ServerMgr::GetServerState(ServerRegion region) const {
    const auto found = _serverStates.find(region);
    return found != _serverStates.end() ? found->second : ServerState::Fluent;
}

std::string SelectedRegionMgr::Key() {
    return "SelectedRegion_" + GameConfig::PlatformName();
}

void SelectedRegionMgr::SetSelectedRegion(ServerRegion region) {
    // Stored as the enum's number, so renumbering ServerRegion would change the meaning of saved
    // choices.
    engine::Preferences::SetInt(Key(), static_cast<int>(region));
    engine::Preferences::Save();
}

ServerRegion SelectedRegionMgr::GetSelectedRegion() {
    // A missing key also reads as 0; HasSelectedRegion tells the two cases apart.
    return static_cast<ServerRegion>(engine::Preferences::GetInt(Key(), 0));
}

bool SelectedRegionMgr::HasSelectedRegion() {
    return engine::Preferences::HasKey(Key());
}

} // namespace Zarn
