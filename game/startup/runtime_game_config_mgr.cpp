/*
 * Works out the distribution channel of the installed package and derives platform and region from
 * it, writing all three into GameConfig. The channel step has to run first, since the second step
 * reads the channel back from GameConfig. Both steps leave a value alone when they have nothing to
 * put in its place.
 */
#include "game/startup/runtime_game_config_mgr.h"

#include "engine/base/log.h"
#include "engine/device/app_meta_data.h"
#include "engine/device/preferences.h"
#include "game/data/config/game_config.h"

#include <cctype>

namespace Zarn {

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can be.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

const std::map<std::string, std::string>& RuntimeGameConfigMgr::IdentifierChannelMap() {
    static const std::map<std::string, std::string> map{
        {"com.qmor.kq3", "GooglePlay_Vantrel"},
        {"com.tallbird.kq3.x", "GooglePlay_Zarn"},
        {"com.zarnsoft.kq3.x.huawei", "huawei"},
        {"com.zarnsoft.kq3.x.baidu", "baidu"},
        {"com.zarnsoft.kq3.x.qihu", "qihoo"},
        {"com.zarnsoft.kq3.x.aligames", "uc"},
        {"com.zarnsoft.kq3.x.vivo", "vivo"},
        {"com.zarnsoft.kq3.x.mi", "mi"},
        {"com.zarnsoft.kq3.x.nearme.gamecenter", "oppo"},
        {"com.zarnsoft.kq3.x.mz", "meizu"},
        {"com.zarnsoft.kq3.x.am", "amigo"},
        {"com.zarnsoft.kq3.x.downjoy", "downjoy"},
        {"com.tencent.tmgp.kq3", "yyb"},
        {"com.zarnsoft.kq3.x.lenovo", "lenovo"},
        {"com.zarnsoft.kq3.official", "official"},
    };
    return map;
}

void RuntimeGameConfigMgr::UpdateGameConfig() {
    const std::string identifier = engine::AppMetaData::Identifier();
    engine::Log::Info("identifier : " + identifier);
    SetUpChannelId(identifier);
    SetUpPlatformAndRegion();
}

// The first source that has a value wins: stored preference, then package meta-data, then the
// identifier table. The table needs an exact match, upper and lower case included.
void RuntimeGameConfigMgr::SetUpChannelId(const std::string& identifier) {
    if (engine::Preferences::HasKey(kChannelKey)) {
        GameConfig::SetChannelId(engine::Preferences::GetString(kChannelKey));
        return;
    }
    // The package's meta-data: the phone's manifest, or the desktop package's own resource.
    if (auto channel = engine::AppMetaData::Get(kChannelKey)) {
        GameConfig::SetChannelId(std::move(*channel));
        return;
    }
    const auto& map = IdentifierChannelMap();
    if (const auto found = map.find(identifier); found != map.end()) {
        GameConfig::SetChannelId(found->second);
        return;
    }
    // The channel stays as configured, and platform and region are then derived from that one.
    engine::Log::Error("_identifierChannelMap not Containt " + identifier);
}

// Prefixes are matched with their case, while the two official names are compared in lower case.
// For example GooglePlay_Zarn gives GooglePlay and Global, Official_Test gives Official and China,
// and huawei falls through to China for both.
void RuntimeGameConfigMgr::SetUpPlatformAndRegion() {
    const std::string channel = GameConfig::ChannelId();
    const std::string lower = Lower(channel);
    if (channel.starts_with("Amazon_")) {
        GameConfig::SetPlatform(Platform::Amazon);
        GameConfig::SetRegion(ServerRegion::Global);
    } else if (channel.starts_with("AppStore_")) {
        // The region is not touched here, so an App Store build keeps its configured one.
        GameConfig::SetPlatform(Platform::AppStore);
    } else if (channel.starts_with("GooglePlay_")) {
        GameConfig::SetPlatform(Platform::GooglePlay);
        GameConfig::SetRegion(ServerRegion::Global);
    } else if (lower == "official" || lower == "official_test") {
        GameConfig::SetPlatform(Platform::Official);
        GameConfig::SetRegion(ServerRegion::China);
    } else if (!channel.starts_with("Local_")) {
        // Reached by every channel not matched above, an empty one included. A Local_ channel
        // skips this branch and keeps both its platform and its region.
        GameConfig::SetPlatform(Platform::China);
        GameConfig::SetRegion(ServerRegion::China);
    }
    engine::Log::Info("GameConfig.Platform " + GameConfig::PlatformName() + " GameConfig.Region " +
                      (GameConfig::Region() == ServerRegion::China ? "China" : "Global"));
}

} // namespace Zarn
