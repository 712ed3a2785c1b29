/*
 * Builds the language keys of mode titles and descriptions, mostly from the enum's member names:
 * PVP_1v1 looks up "PVP_1v1" and "PVP_1v1_Info". Renaming a member of GameMode therefore changes
 * its keys, and the language table has to follow.
 */
#include "game/ui/pages/i18n/localize_utils.h"

#include "engine/base/enum_types.h"
#include "game/battle/modes/game_mode.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <typeindex>

// The names of the game modes.
namespace Zarn {

namespace {

std::string Text(std::string_view key) {
    return LanguageManager::GetValue(key);
}

std::string Text(std::string_view key, LocalizeUtils::Args args) {
    return LanguageManager::GetValue(key, args);
}

template <typename E>
std::string Name(E value) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(E), static_cast<std::int64_t>(value)));
}

} // namespace

std::string LocalizeUtils::GetGameModeName(GameMode mode) {
    return mode == GameMode::Territory ? Text("EmpireWar") : Text(Name(mode));
}

// The args fill the text of the other modes; for Territory they are dropped.
std::string LocalizeUtils::GetGameModeInfo(GameMode mode, Args args) {
    // The territory mode explains itself with the four-a-side text.
    if (mode == GameMode::Territory)
        return Text(Name(GameMode::PVP_4v4) + "_Info");
    return Text(Name(mode) + "_Info", args);
}

std::string LocalizeUtils::GetGroupGameModeName(GameMode mode, bool isFriendlyBattle) {
    // The friendly flag matters only for the two and four-a-side modes. A mode not listed gets an
    // empty string without any lookup.
    switch (mode) {
    case GameMode::PVP_1v1:
        return Text("1V1Training");
    case GameMode::PVP_2v2:
        return Text(isFriendlyBattle ? "2V2Training" : "PVP2Group");
    case GameMode::PVP_4v4:
        return Text(isFriendlyBattle ? "4V4Training" : "PVP4Group");
    case GameMode::Territory:
        return Text("EmpireWar");
    default:
        return "";
    }
}

} // namespace Zarn
