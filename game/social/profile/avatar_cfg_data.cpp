/*
 * Turns the avatar table's JSON text into constant AvatarInfo rows and answers lookups on them.
 * Load hands each row's text to ParseRow, which splits it and converts the fields, throwing on a
 * bad one; Load catches that, so a bad row costs just itself. A good row goes into a map by id and
 * a list in table order, which share one object. The lookups read these two containers and answer
 * an unknown id with a fallback instead of an exception.
 */
#include "game/social/profile/avatar_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/store/res_helper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Zarn {
namespace {

// ParseRow reads indexes 0 to 6 on the strength of this count, so the two have to change together.
constexpr std::size_t kFieldCount = 7;

// Names match exactly, case included, so "free" is rejected. A type without an entry here cannot
// be loaded, and NameOf shows it as "?".
constexpr std::array<std::pair<std::string_view, AvatarType>, 6> kTypeNames{{
    {"Free", AvatarType::Free},
    {"Recommend", AvatarType::Recommend},
    {"Advanced", AvatarType::Advanced},
    {"Flag", AvatarType::Flag},
    {"SeasonManual", AvatarType::SeasonManual},
    {"Activity", AvatarType::Activity},
}};

AvatarType TypeOf(std::string_view name) {
    for (const auto& [text, type] : kTypeNames) {
        if (text == name)
            return type;
    }
    throw engine::FormatError("unknown avatar type \"" + std::string(name) + "\"");
}

std::string_view NameOf(AvatarType type) {
    for (const auto& [text, value] : kTypeNames) {
        if (value == type)
            return text;
    }
    return "?";
}

std::int32_t IntField(const std::string& text, std::string_view what) {
    const auto value = engine::NumberParse::TryParseInt32(text);
    if (!value)
        throw engine::FormatError(std::string(what) + " \"" + text + "\" is not an integer");
    return *value;
}

// Empty fields are kept, so positions stay fixed: "a||b" gives "a", "" and "b", and a trailing bar
// gives a last empty field.
std::vector<std::string> SplitFields(const std::string& row) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = row.find('|', start);
        fields.push_back(row.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return fields;
        start = bar + 1;
    }
}

bool IsHeader(const std::string& key) {
    return key.size() == 2 && (key[0] == 'i' || key[0] == 'I') && (key[1] == 'd' || key[1] == 'D');
}

// "12|Flag||JB:500|0||" gives id 12, type Flag, order 999, a price read from "JB:500", both flags
// false and an empty tag. Fields after the seventh are ignored, so a tag cannot contain a bar.
AvatarInfo ParseRow(const std::string& row) {
    const std::vector<std::string> fields = SplitFields(row);
    if (fields.size() < kFieldCount)
        throw engine::FormatError("a row needs " + std::to_string(kFieldCount) + " fields");
    AvatarInfo info;
    info.id = fields[0];
    if (info.id.empty())
        throw engine::FormatError("the id is empty");
    info.type = TypeOf(fields[1]);
    info.ord = fields[2].empty() ? AvatarInfo::kNoOrder : IntField(fields[2], "order");
    if (!fields[3].empty())
        info.price = CfgDataUtils::ParseResCost(fields[3], ':');
    // An empty flag is false and so is a number other than 1, but text that is no integer throws
    // and loses the whole row.
    info.requireVip = !fields[4].empty() && IntField(fields[4], "VIP flag") == 1;
    info.isTimeLimited = !fields[5].empty() && IntField(fields[5], "time-limited flag") == 1;
    info.tag = fields[6];
    return info;
}

} // namespace

std::string AvatarInfo::ToString() const {
    return "{id: " + id + ", type: " + std::string(NameOf(type)) + ", ord: " + std::to_string(ord) +
           ", price: " + (price ? price->ToString() : std::string("none")) +
           ", requireVip: " + (requireVip ? "true" : "false") + "}";
}

std::vector<std::shared_ptr<const AvatarInfo>> AvatarCfgData::GetAllAvatarInfo(AvatarType type) const {
    std::vector<std::shared_ptr<const AvatarInfo>> rows;
    for (const auto& row : _allAvatars) {
        if (row->type == type)
            rows.push_back(row);
    }
    return rows;
}

std::string AvatarCfgData::DefaultAvatarOf(std::int64_t playerId) const {
    const auto free = GetAllAvatarInfo(AvatarType::Free);
    if (free.empty())
        return DefaultAvatar;
    const auto count = static_cast<std::int64_t>(free.size());
    // The remainder of a negative id is negative in C++, hence the added count: with 5 free
    // avatars, id -3 gives -3, then 2, and index 2 is used. The pick depends on the group's size
    // and table order, so changing either can change a player's default.
    return free[static_cast<std::size_t>(((playerId % count) + count) % count)]->id;
}

std::shared_ptr<const AvatarInfo> AvatarCfgData::GetAvatarInfo(const std::string& id) const {
    const auto found = _avatarData.find(id);
    return found != _avatarData.end() ? found->second : nullptr;
}

ResCost AvatarCfgData::GetPrice(const std::string& id) const {
    const auto row = GetAvatarInfo(id);
    return row && row->price ? *row->price : ResHelper::EmptyRes;
}

bool AvatarCfgData::IsRequireVip(const std::string& id) const {
    const auto row = GetAvatarInfo(id);
    return row && row->requireVip;
}

void AvatarCfgData::Load(const std::optional<std::string>& text) {
    // Clearing comes first, so a reload that fails leaves an empty table and not the old rows.
    _avatarData.clear();
    _allAvatars.clear();
    const auto parsed = engine::Json::TryParse(text.value_or(""));
    const auto root = parsed ? parsed->AsDict() : nullptr;
    if (root == nullptr) {
        if (text)
            engine::Log::Error("avatarData: the table is not a JSON object");
        return;
    }
    for (const auto& [key, value] : *root) {
        if (IsHeader(key))
            continue;
        try {
            if (!value.Is<std::string>())
                throw engine::FormatError("a row is a text");
            auto row = std::make_shared<const AvatarInfo>(ParseRow(value.Get<std::string>()));
            // Tested before either container is touched, so both hold the same rows; of two rows
            // with one id the first stays. The id comes from the row's first field, while the JSON
            // key serves for headers and the log.
            if (_avatarData.contains(row->id))
                throw engine::FormatError("avatar " + row->id + " is listed twice");
            _avatarData.emplace(row->id, row);
            _allAvatars.push_back(std::move(row));
        } catch (const std::exception& error) {
            engine::Log::Error("avatarData: row " + key + " skipped: " + error.what());
        }
    }
}

} // namespace Zarn
