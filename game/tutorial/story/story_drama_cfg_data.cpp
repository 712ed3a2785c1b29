/*
 * Turns the JSON text of the story table into conversations held by drama key, and answers lookups
 * with lines ready to show. Loading replaces the whole table, and a lookup copies out the stored
 * items and asks LanguageManager for each text as it is called, so no translated text is kept
 * here. The named getters only build a key from a fixed prefix and a number or mode name, and all
 * of them end in GetDialogTextList.
 */
#include "game/tutorial/story/story_drama_cfg_data.h"

#include "engine/base/enum_types.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/battle/modes/game_mode.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <fmt/format.h>

namespace Zarn {

std::string DialogText::ToString() const {
    return fmt::format("[DialogText: text={0}, flag={1}]", text, flag);
}

std::string StoryDramaItem::ToString() const {
    return fmt::format("[StoryDramaItem: key={0}, flag={1}]", key, flag);
}

namespace {

/// The side as written: a number, or a text holding a decimal integer; anything else is the left.
std::int32_t ReadFlag(const engine::Value* value) {
    if (value == nullptr || (!value->IsNumber() && !value->Is<std::string>()))
        return DialogText::kLeft;
    if (value->IsNumber())
        return value->ToInt32();
    // The text "1" gives 1, while "x" or an empty text gives the left side. The number is passed
    // on as written, without being compared with the known sides.
    return engine::NumberParse::TryParseInt32(value->ToString()).value_or(DialogText::kLeft);
}

std::string ReadText(const engine::Value* value) {
    return value != nullptr && !value->IsNone() ? value->ToString() : std::string();
}

} // namespace

void StoryDramaCfgData::Load(const std::optional<std::string>& text) {
    // Clearing comes before parsing, so absent text, text that does not parse or a root that is
    // not an object leaves an empty table instead of the earlier conversations.
    dramas.clear();
    const std::optional<engine::Value> parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const std::shared_ptr<engine::ValueDict> members = parsed ? parsed->AsDict() : nullptr;
    if (!members)
        return;
    for (const auto& [name, value] : *members) {
        std::vector<StoryDramaItem> items;
        // A drama whose value is not a list still gets an entry, but one without lines, which
        // callers cannot tell from a missing key.
        if (const std::shared_ptr<engine::ValueList> lines = value.AsList()) {
            for (const engine::Value& line : *lines) {
                const std::shared_ptr<engine::ValueDict> fields = line.AsDict();
                // An entry that is not an object is dropped, and the lines around it keep their
                // order.
                if (!fields)
                    continue;
                items.push_back({ReadText(fields->Find("key")), ReadFlag(fields->Find("flag"))});
            }
        }
        dramas[name] = std::move(items);
    }
}

std::vector<StoryDramaItem> StoryDramaCfgData::GetStoryDrama(const std::string& key) const {
    // The lookup uses find because indexing the map would add an entry for every unknown key,
    // which a const method may not do.
    const auto found = dramas.find(key);
    return found != dramas.end() ? found->second : std::vector<StoryDramaItem>{};
}

std::vector<DialogText> StoryDramaCfgData::GetDialogTextList(const std::string& key) const {
    std::vector<DialogText> lines;
    for (const StoryDramaItem& item : GetStoryDrama(key))
        lines.emplace_back(LanguageManager::GetValue(item.key), item.flag);
    return lines;
}

std::vector<DialogText> StoryDramaCfgData::GetOpenBossDialogText(std::int32_t level) const {
    // Level 3 reads the drama "OpenBoss_3"; the other numbered getters build their keys in the
    // same way.
    return GetDialogTextList(fmt::format("OpenBoss_{}", level));
}

std::vector<DialogText> StoryDramaCfgData::GetKillBossDialogText(std::int32_t level) const {
    return GetDialogTextList(fmt::format("KillBoss_{}", level));
}

std::vector<DialogText> StoryDramaCfgData::GetOpenNewActivityModeDrama(GameMode mode) const {
    // The key ends in the mode's name as EnumTypes gives it, not in its number, so the table's
    // keys have to follow the names of the enum.
    const std::string name =
        engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(GameMode), static_cast<std::int64_t>(mode)));
    return GetDialogTextList("NewThingsAppear_" + name);
}

std::vector<DialogText> StoryDramaCfgData::GetDrama_ColSato(std::int32_t stage) const {
    return GetDialogTextList(fmt::format("ColSato_{}", stage));
}

std::vector<DialogText> StoryDramaCfgData::GetDrama_KillColSato(std::int32_t stage) const {
    return GetDialogTextList(fmt::format("KillColSato_{}", stage));
}

std::vector<DialogText> StoryDramaCfgData::GetDrama_LtGenVictor(std::int32_t stage) const {
    return GetDialogTextList(fmt::format("LtGenVictor_{}", stage));
}

std::vector<DialogText> StoryDramaCfgData::GetDrama_KillLtGenVictor(std::int32_t stage) const {
    return GetDialogTextList(fmt::format("KillLtGenVictor_{}", stage));
}

std::vector<DialogText> StoryDramaCfgData::GetDrama_DrGhostWave(std::int32_t wave) const {
    return GetDialogTextList(fmt::format("DrGhostWave_{}", wave));
}

} // namespace Zarn
