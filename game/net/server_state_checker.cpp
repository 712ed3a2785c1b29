/*
 * Asks the state service which services are open and turns its reply into stored state, an
 * optional Lua run, new server endpoints and a maintenance broadcast. `Check` posts the query and
 * hands the reply body to `ApplyReply`, which replaces `_state` and then calls `Analyze`; that
 * reads the region's entry through `GetState`. The two schedule methods run `Check` on a timer and
 * share the `_scheduled` flag. Window times are compared in seconds with the server timestamp.
 */
#include "game/net/server_state_checker.h"

#include "game/core/utils/utils.h"
#include "game/data/config/about.h"
#include "game/ui/pages/dialog_page.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/core/base/dont_destroy.h"
#include "game/core/base/messenger.h"
#include "game/core/device/utility.h"
#include "game/core/time/time_manager.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/config/sealed_settings.h"
#include "game/net/server_config.h"
#include "game/script/script_env_manager.h"

#include <cmath>

namespace Zarn {
namespace {

std::int64_t NowSeconds() {
    return static_cast<std::int64_t>(TimeManager::InstAC()->ServerTimestamp());
}

} // namespace

void ServerStateChecker::Construct() {
    GetGameObject().AddComponent<DontDestroy>();
}

// Strips every trailing slash before adding one, so "host//" and "host" both give "host/".
std::string ServerStateChecker::URL() {
    std::string address = SealedSettings::Http();
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address + "/";
}

// An entry is either a bool or a window. With "st" 1000 and "et" 2000, a time of 900 gives (true,
// 1000), 1500 gives (false, -1) and 2500 gives (true, 1000). An entry of another type, or a window
// without a numeric "st", counts as open.
std::pair<bool, std::int64_t> ServerStateChecker::GetState(const std::string& key, bool strict) const {
    const engine::Value* entry = _state.Find(key);
    if (entry == nullptr)
        return {strict, -1};
    if (entry->Is<bool>())
        return {entry->Get<bool>(), -1};
    const auto window = entry->AsDict();
    if (!window)
        return {true, -1};
    const engine::Value* start = window->Find("st");
    if (start == nullptr || !start->IsNumber())
        return {true, -1};
    const std::int64_t st = start->ToInt64();
    const std::int64_t now = NowSeconds();
    if (now < st)
        return {true, st};
    // Without a numeric "et" the window has no end: the state stays closed from "st" on.
    const engine::Value* end = window->Find("et");
    if (end == nullptr || !end->IsNumber() || now < end->ToInt64())
        return {false, -1};
    return {true, st};
}

void ServerStateChecker::Analyze() const {
    const std::string region = GameConfig::Region() == ServerRegion::China ? "China" : "Global";
    const auto [open, start] = GetState(region, true);
    if (!open) {
        Messenger<std::int64_t>::Broadcast("MSG_MaintainNotify", 0);
        return;
    }
    if (start == -1) {
        Messenger<std::int64_t>::Broadcast("MSG_MaintainNotify", kNoMaintenance);
        return;
    }
    // A window that is over still reports its start, so `left` is negative and nothing is sent. A
    // start 600 seconds or more ahead is silent too; one 300 seconds ahead broadcasts 300.
    const std::int64_t left = start - NowSeconds();
    if (left > 0 && left < static_cast<std::int64_t>(intervalTime))
        Messenger<std::int64_t>::Broadcast("MSG_MaintainNotify", left);
}

// The parts apply in the order lua, state, url. An exception in one is logged and skips the later
// ones; what was applied before stays, and the result is still true.
bool ServerStateChecker::ApplyReply(const std::string& text) {
    const auto parsed = engine::Json::TryParse(text);
    const auto reply = parsed ? parsed->AsDict() : nullptr;
    if (!reply)
        return false;
    try {
        if (const engine::Value* lua = reply->Find("lua"); lua != nullptr && lua->Is<std::string>()) {
            const engine::Value* sign = reply->Find("luaSign");
            const std::string signature = sign != nullptr && sign->Is<std::string>() ? sign->Get<std::string>() : "";
            ScriptEnvManager::InstAC()->RunSignedChunk(lua->Get<std::string>(), signature, "CheckAppState");
        }
        if (const engine::Value* state = reply->Find("state")) {
            // The state is replaced whole, not merged. A "state" that is no object empties it, so
            // each key then reads as the caller's `strict`.
            const auto dict = state->AsDict();
            _state = dict ? *dict : engine::ValueDict();
            Analyze();
        }
        if (const engine::Value* url = reply->Find("url")) {
            if (const auto regions = url->AsDict()) {
                for (const auto& [name, endpoint] : *regions)
                    ServerConfig::SetUrl(name, endpoint.ToString());
            } else if (url->Is<std::string>()) {
                ServerConfig::SetUrl(url->Get<std::string>());
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "CheckAppState");
    }
    return true;
}

engine::Routine ServerStateChecker::Check(int retries, bool showDialog) {
    engine::Log::Info("Check Game State retryTimes " + std::to_string(retries) +
                      " showDialog : " + (showDialog ? "True" : "False"));
    auto body = std::make_shared<engine::ValueDict>();
    body->Set("cmd", std::string("GetServerState"));
    body->Set("app", GameConfig::GameSymbol());
    body->Set("version", GameConfig::Version());
    body->Set("platform", GameConfig::PlatformName());
    body->Set("channel", GameConfig::ChannelId());
    body->Set("scene", engine::SceneManager::GetActiveScene().GetName());
    if (const auto about = About::Load())
        body->Set("versionCode", about->VersionCode);
    if (ABManager::AssetBundleManifest) {
        body->Set("abVersion", ABManager::AssetBundleManifest->Version);
        body->Set("abVersionCode", ABManager::AssetBundleManifest->VersionCode);
    }
    const engine::HttpResponse response = co_await Common::Utility::PostJson(
        URL(), engine::Json::Write(engine::Value(body)), {{"connection", "Close"}}, 10);
    if (!response.Ok()) {
        engine::Log::Info("CheckAppState\n" + response.error);
        // Each retry is a nested, awaited `Check`: with `retries` at 2, up to three requests go
        // out before the dialog can appear.
        if (retries >= 1) {
            co_await Check(retries - 1, showDialog);
            co_return;
        }
        if (showDialog) {
            ZarnGUI::DialogPage::Show(
                "ConnectFailed", "ConnectFailedMsg", "", "Ok", [] { Utils::Logout(); }, false, false);
            // The condition is never true, so a caller awaiting `Check` does not go on after the
            // dialog.
            co_await engine::WaitUntil{[] { return false; }};
        }
        co_return;
    }
    engine::Log::Info("CheckAppState\n" + response.body);
    ApplyReply(response.body);
}

void ServerStateChecker::StartScheduleCheck() {
    if (_scheduled)
        return;
    _scheduled = true;
    // The first check comes after 60 seconds. It neither retries nor opens a dialog, so a failed
    // one leaves the old state in place.
    InvokeRepeating("RepeatCheck", 60.0f, intervalTime, [this] { StartRoutine(Check(0, false)); });
}

void ServerStateChecker::StopScheduleCheck() {
    _scheduled = false;
    CancelInvoke("RepeatCheck");
}

} // namespace Zarn
