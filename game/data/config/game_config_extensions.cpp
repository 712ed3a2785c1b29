/*
 * Answers channel and platform questions from GameConfig and keeps no state, so each call reads
 * the current value again. The predicates built on ChannelIs match the whole channel text whatever
 * its letter case, two others test its beginning or end with letter case counting, and the rest
 * look at the Platform value. Channel and platform are separate fields of the configuration, so
 * IsChinaVersion has to ask for both.
 */
#include "game/data/config/game_config_extensions.h"

#include "game/data/config/game_config.h"

#include <cctype>
#include <string>

namespace Zarn {

namespace {

// Only the channel is lowered, so the wanted text must be given in lower case:
// "AppStore_Zarn_China" matches "appstore_zarn_china", but a capital in the wanted text could
// never match.
bool ChannelIs(std::string_view wanted) {
    std::string channel = GameConfig::ChannelId();
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and a plain char may be negative.
    for (char& c : channel)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return channel == wanted;
}

} // namespace

bool GameConfigExtensions::IsVantrelChannel() {
    const std::string& channel = GameConfig::ChannelId();
    // The ends are compared as written: "GooglePlay_Vantrel" passes here and in IsVantrel, while
    // "googleplay_vantrel" passes only there.
    return !channel.empty() && (channel.starts_with("Vantrel") || channel.ends_with("Vantrel"));
}

bool GameConfigExtensions::IsOfficial() {
    return GameConfig::GetPlatform() == Platform::Official;
}

bool GameConfigExtensions::IsAppStoreChina() {
    return ChannelIs("appstore_zarn_china");
}

bool GameConfigExtensions::IsAppStoreGlobal() {
    return ChannelIs("appstore_zarn_global");
}

bool GameConfigExtensions::IsGooglePlay() {
    return ChannelIs("googleplay_zarn");
}

bool GameConfigExtensions::IsVantrel() {
    return ChannelIs("googleplay_vantrel");
}

bool GameConfigExtensions::IsAmazon() {
    return ChannelIs("amazon_zarn");
}

bool GameConfigExtensions::IsYYBChannel() {
    return ChannelIs("yyb");
}

bool GameConfigExtensions::IsOppoChannel() {
    return ChannelIs("oppo");
}

bool GameConfigExtensions::IsQihooChannel() {
    return ChannelIs("qihoo");
}

bool GameConfigExtensions::IsMiChannel() {
    return ChannelIs("mi");
}

bool GameConfigExtensions::IsHuaweiChannel() {
    return ChannelIs("huawei");
}

bool GameConfigExtensions::IsDownjoyChannel() {
    return ChannelIs("downjoy");
}

bool GameConfigExtensions::IsUCChannel() {
    return ChannelIs("uc");
}

bool GameConfigExtensions::IsVivoChannel() {
    return ChannelIs("vivo");
}

bool GameConfigExtensions::IsMeizuChannel() {
    return ChannelIs("meizu");
}

bool GameConfigExtensions::IsBaiduChannel() {
    return ChannelIs("baidu");
}

bool GameConfigExtensions::IsAmigoChannel() {
    return ChannelIs("amigo");
}

bool GameConfigExtensions::IsLenovoChannel() {
    return ChannelIs("lenovo");
}

bool GameConfigExtensions::IsChinaVersion() {
    const Platform platform = GameConfig::GetPlatform();
    // The App Store build for China is found by its channel, since its platform value can be
    // AppStore, which neither comparison accepts.
    return platform == Platform::Official || platform == Platform::China || IsAppStoreChina();
}

bool GameConfigExtensions::IsLocalChannel() {
    return GameConfig::ChannelId().starts_with("Local_");
}

bool GameConfigExtensions::HasAccountInfo() {
    const Platform platform = GameConfig::GetPlatform();
    return platform == Platform::AppStore || platform == Platform::GooglePlay || platform == Platform::Amazon;
}

} // namespace Zarn
