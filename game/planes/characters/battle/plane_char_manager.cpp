/*
 * Runs the characters of one plane and merges in those handed over by planes. The slots fill the
 * chain at construction; battle events and IntervalUpdate then drive it, and the plane is
 * configured again after an event or a reported change. Handed-over characters are kept by the
 * sender's hash code and reduced to the strongest of each type when they are read. Adding or
 * removing one only raises a flag, which the next IntervalUpdate consumes.
 */
#include "game/planes/characters/battle/plane_char_manager.h"

#include "game/battle/flight/player_plane_action.h"
#include "game/battle/modes/property_cfg.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/characters/battle/base_plane_char.h"
#include "game/planes/characters/plane_char_enums.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_misc_cfg_data.h"

#include <algorithm>

namespace Zarn::PlaneChar {

PlaneCharManager::PlaneCharManager(PlayerPlaneAction* plane, std::int32_t gameMode,
                                   const std::vector<engine::Value>& slots)
    : GameMode(gameMode), Player(plane) {
    // Slots that are no dictionary, have no matching row or hold an online-only character are
    // skipped, so the chain can be shorter than the slot list.
    for (const engine::Value& slot : slots) {
        const auto dic = slot.AsDict();
        if (!dic)
            continue;
        auto character = GetBasePlayeChar(DataUtil::TryGetString(*dic, "id"), DataUtil::TryGetInt(*dic, "lv"));
        if (character && character->PlaneCharacter->UseMode != static_cast<std::int32_t>(PlaneCharUseMode::Online))
            _chain.push_back(std::move(character));
    }
}

std::shared_ptr<BasePlaneChar> PlaneCharManager::GetBasePlayeChar(const std::string& fullTypeId,
                                                                  std::int32_t level) const {
    const auto table = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>();
    const auto misc = CfgDataCollection::GetPlaneCharacterMiscCfgData();
    auto row = table ? table->GetPlaneCharacterByFullTypeId(fullTypeId) : nullptr;
    if (!row || !misc)
        return nullptr;
    // The object must be created as a shared_ptr, because OnAffecting calls shared_from_this.
    return std::make_shared<BasePlaneChar>(std::move(row), level, Player.Get(), *misc);
}

// Does not configure the plane, unlike Start, OnRevive and Die.
void PlaneCharManager::AffectOnPlane() {
    for (const auto& character : _chain)
        character->AffectOnPlane();
}

void PlaneCharManager::Start() {
    for (const auto& character : _chain)
        character->AffectOnStartGame();
    ConfigPlayer();
}

// Die switched off the whole chain, so the "T_00" characters are started again along with the
// "T_12" ones. "T_11" characters stay off, and those with a condition return at an update that
// meets it.
void PlaneCharManager::OnRevive() {
    for (const auto& character : _chain)
        character->AffectOnPlane();
    for (const auto& character : _chain)
        character->AffectOnRevive();
    ConfigPlayer();
}

void PlaneCharManager::Die() {
    for (const auto& character : _chain)
        character->Die();
    ConfigPlayer();
}

bool PlaneCharManager::IntervalUpdate() {
    bool changed = false;
    // Every character updates, also after one has changed: each keeps its own timer and count.
    for (const auto& character : _chain)
        changed = character->IntervalUpdate() || changed;
    // Checked after the loop, so a character that this plane hands to itself during the loop takes
    // effect in the same update.
    if (EffectedByOtherOnce) {
        EffectedByOtherOnce = false;
        changed = true;
    }
    // Forces one configuration even when no character changed.
    if (NeedTriggerOnce)
        NeedTriggerOnce = false;
    else if (!changed)
        return false;
    ConfigPlayer();
    return true;
}

void PlaneCharManager::ConfigPlayer() {
    if (PlayerPlaneAction* plane = Player.Get())
        PropertyCfg::ConfigPlayer(*plane, GameMode, false);
}

// Keeps the character with the highest value 1 per type; on a tie the first one found stays. With
// `includeSelf`, an own character that loses is kept under the suffixed key: own 5 against another
// plane's 8 gives 8 under the type and 5 under the type plus suffix. The own plane can appear here
// because FriendPlaneInCharAreaCon lists it as a receiver.
std::map<std::string, std::shared_ptr<BasePlaneChar>> PlaneCharManager::GetPlaneCharFromTeam(bool includeSelf) const {
    const std::uint8_t own = Player ? Player->HashCode : 0;
    std::map<std::string, std::shared_ptr<BasePlaneChar>> table;
    for (const auto& [hashCode, characters] : charAffectedsFromOther) {
        for (const auto& character : characters) {
            const std::string& key = character->GetTypeId();
            auto found = table.find(key);
            if (found == table.end()) {
                table.emplace(key, character);
            } else if (character->PlayerChar01Value > found->second->PlayerChar01Value) {
                std::shared_ptr<BasePlaneChar> outshone = found->second;
                found->second = character;
                if (includeSelf && outshone->PlaneHashCode() == own)
                    table[key + kSelfSuffix] = outshone;
            } else if (includeSelf && character->PlaneHashCode() == own) {
                table[key + kSelfSuffix] = character;
            }
        }
    }
    return table;
}

PlaneAttrValues PlaneCharManager::GetAffectCharValuesFromTeam() const {
    PlaneAttrValues values;
    for (const auto& [key, character] : GetPlaneCharFromTeam(false))
        character->GetCharSelfAffecteds(values);
    return values;
}

PlaneAttrValues PlaneCharManager::GetAffectCharValues() const {
    PlaneAttrValues values;
    // What a character gives to teammates arrives as what the plane receives.
    for (const auto& [given, value] : GetAffectCharValuesFromTeam()) {
        PlaneAttrType type = given;
        if (type == PlaneAttrType::TeammateMTraceAbilityAddScale)
            type = PlaneAttrType::MTraceAbilityAddScaleByTeammate;
        else if (type == PlaneAttrType::TeammateCPrecisionAddScale)
            type = PlaneAttrType::CPrecisionAddScaleByTeammate;
        // Adds instead of assigning, because a renamed type may meet values already stored under
        // the new one.
        values[type] += value;
    }
    for (const auto& character : _chain)
        character->GetCharSelfAffecteds(values);
    return values;
}

// Lists the own characters that do not act on others, then the strongest of each received type,
// then the known characters of others that are not covered yet. Teammate characters of the chain
// are left out of the first step and appear only through the received ones.
std::vector<engine::Value> PlaneCharManager::GetActivatePlaneChars() const {
    std::vector<engine::Value> list;
    for (const auto& character : _chain)
        if (!character->MAffect2Other())
            list.push_back(character->GetPlaneCharActivedInfo(false));
    const auto team = GetPlaneCharFromTeam(true);
    for (const auto& [key, character] : team) {
        // The suffix marks an own character beaten by a stronger one of its type; it is listed as
        // disabled.
        const bool self = key.size() > 5 && key.ends_with(kSelfSuffix);
        list.push_back(character->GetPlaneCharActivedInfo(self));
    }
    const std::uint8_t own = Player ? Player->HashCode : 0;
    for (const auto& character : charsFromOther) {
        const auto found = team.find(character->GetTypeId());
        // Skipped when another plane's character of this type is already listed. If the type is
        // absent or held by the own plane, the entry is added as disabled.
        if (found != team.end() && found->second->PlaneHashCode() != own)
            continue;
        list.push_back(character->GetPlaneCharActivedInfo(true));
    }
    return list;
}

void PlaneCharManager::AddPlaneCharsByOther(std::uint8_t hashCode, const std::shared_ptr<BasePlaneChar>& character) {
    auto& list = charAffectedsFromOther[hashCode];
    // The sender offers its character at every met update. Without this check the list would grow
    // and the flag would cause a configuration each time.
    if (std::find(list.begin(), list.end(), character) != list.end())
        return;
    list.push_back(character);
    EffectedByOtherOnce = true;
}

// Looks the sender up with find, so an unknown hash code creates no empty list. The flag is raised
// only when something was really removed.
void PlaneCharManager::RemovePlaneCharsByOther(std::uint8_t hashCode, const std::shared_ptr<BasePlaneChar>& character) {
    const auto found = charAffectedsFromOther.find(hashCode);
    if (found == charAffectedsFromOther.end())
        return;
    auto& list = found->second;
    const auto held = std::find(list.begin(), list.end(), character);
    if (held == list.end())
        return;
    list.erase(held);
    EffectedByOtherOnce = true;
}

void PlaneCharManager::InitPlaneCharsByOther(std::uint8_t /*hashCode*/,
                                             const std::shared_ptr<BasePlaneChar>& character) {
    // One character per type is enough for the list: the first stays, later ones are dropped
    // whatever their value. No flag is raised, since these entries add no attribute values.
    const auto same = [&](const auto& held) { return held->GetTypeId() == character->GetTypeId(); };
    if (std::none_of(charsFromOther.begin(), charsFromOther.end(), same))
        charsFromOther.push_back(character);
}

} // namespace Zarn::PlaneChar
