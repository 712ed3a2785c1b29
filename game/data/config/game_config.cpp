/*
 * Holds the one build configuration in memory and gives static access to its current entry. The
 * first call to Instance loads the resource, through Load when it is readable and from default
 * entries otherwise. The static getters and setters go through Current, so they work on the entry
 * that _currentPlatform selects by index. A successful Load, also one called directly, replaces
 * the whole configuration along with changes made in memory.
 */
#include "game/data/config/game_config.h"

#include "engine/assets/resources.h"
#include "engine/base/enum_types.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <optional>
#include <typeindex>

namespace Zarn {

namespace {

template <typename E>
std::string NameOf(E value) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(E), static_cast<int>(value)));
}

// An enumeration member written by name or by number; none for anything else.
template <typename E>
std::optional<E> EnumOf(const engine::Value& value) {
    if (value.IsNumber())
        return static_cast<E>(value.ToInt32());
    if (!value.Is<std::string>())
        return std::nullopt;
    const auto parsed = engine::EnumTypes::Parse(typeid(E), value.Get<std::string>(), false);
    return parsed ? std::optional<E>(static_cast<E>(*parsed)) : std::nullopt;
}

// Reads a member when present; false when it is there and unreadable.
template <typename E>
bool ReadEnum(const engine::ValueDict& dict, std::string_view name, E& field) {
    const engine::Value* value = dict.Find(name);
    if (value == nullptr)
        return true;
    const auto parsed = EnumOf<E>(*value);
    if (parsed)
        field = *parsed;
    return parsed.has_value();
}

void ReadText(const engine::ValueDict& dict, std::string_view name, std::string& field) {
    const engine::Value* value = dict.Find(name);
    if (value != nullptr && value->Is<std::string>())
        field = value->Get<std::string>();
}

// Entries are made in the enumeration's order because CurrentConfig uses the platform's value as
// the index into this list.
std::vector<PlatformConfig> DefaultEntries() {
    std::vector<PlatformConfig> entries;
    for (int p = static_cast<int>(Platform::Official); p <= static_cast<int>(Platform::Overseas); ++p)
        entries.emplace_back(static_cast<Platform>(p));
    return entries;
}

} // namespace

std::string PlatformConfig::ToString() const {
    return "Platform : " + NameOf(Platform) + ", Channel : " + ChannelId + " , Version : " + Version +
           ", DisplayVersion : " + DisplayVersion + ", Region : " + NameOf(Region);
}

// After LoadConfig the pointer is set on either path, by Load or by the defaults, so the
// dereference needs no check. An earlier direct call to Load also sets _loaded, and the resource
// is then not read.
GameConfig& GameConfig::Instance() {
    if (!_loaded)
        LoadConfig();
    return *_instance;
}

void GameConfig::LoadConfig() {
    _loaded = true;
    const auto text = engine::Resources::LoadText(kResourceName);
    if (!text || !Load(*text)) {
        // A build without the resource takes the defaults silently; only a text that is present
        // but unreadable is logged.
        if (text)
            engine::Log::Error("The build configuration GameConfig is unreadable; the overseas defaults apply.");
        static GameConfig defaults;
        // Assigned afresh on each pass, since the static is constructed once and may carry changes
        // made through the setters.
        defaults = GameConfig{};
        defaults._platformConfigs = DefaultEntries();
        _instance = &defaults;
    }
}

bool GameConfig::Load(std::string_view json) {
    const auto parsed = engine::Json::TryParse(json);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (!dict)
        return false;
    // Everything is read into this local first, so a return of false halfway leaves the
    // configuration in use untouched.
    GameConfig config;
    // The presence of "_platformConfigs" alone picks the full form; any other object is read as
    // the short one.
    if (const engine::Value* list = dict->Find("_platformConfigs")) {
        if (!list->AsList() || !ReadEnum(*dict, "_currentPlatform", config._currentPlatform))
            return false;
        for (const engine::Value& item : *list->AsList()) {
            const auto entry = item.AsDict();
            if (!entry)
                return false;
            // The position serves as the platform until the entry names its own: the third entry
            // without a "Platform" gets the value 2.
            PlatformConfig platform(static_cast<Platform>(config._platformConfigs.size()));
            ReadText(*entry, "ChannelId", platform.ChannelId);
            ReadText(*entry, "DisplayVersion", platform.DisplayVersion);
            ReadText(*entry, "Version", platform.Version);
            if (!ReadEnum(*entry, "Platform", platform.Platform) || !ReadEnum(*entry, "Region", platform.Region))
                return false;
            config._platformConfigs.push_back(std::move(platform));
        }
        ReadText(*dict, "_symbol", config._symbol);
    } else {
        // The short form describes one entry, so the rest of the set comes from the defaults and
        // the described entry replaces the one at its platform's index. Without "Platform" that is
        // the overseas entry.
        config._platformConfigs = DefaultEntries();
        if (!ReadEnum(*dict, "Platform", config._currentPlatform))
            return false;
        PlatformConfig current(config._currentPlatform);
        ReadText(*dict, "Channel", current.ChannelId);
        if (!ReadEnum(*dict, "Region", current.Region))
            return false;
        const auto index = static_cast<std::size_t>(config._currentPlatform);
        if (index < config._platformConfigs.size())
            config._platformConfigs[index] = std::move(current);
    }
    // The object is static so that _instance stays valid for the run. A later load moves new
    // contents into it, which ends references to entries and their strings taken before.
    static GameConfig loaded;
    loaded = std::move(config);
    _instance = &loaded;
    _loaded = true;
    return true;
}

// The selection is an index into the list, not a search for a matching Platform field; at() throws
// when the index has no entry.
PlatformConfig& GameConfig::CurrentConfig() {
    return _platformConfigs.at(static_cast<std::size_t>(_currentPlatform));
}

// Replaces the whole entry, its Platform field included, while the selected index stays as it was.
void GameConfig::SetCurrentConfig(PlatformConfig config) {
    CurrentConfig() = std::move(config);
}

PlatformConfig& GameConfig::Current() {
    return Instance().CurrentConfig();
}

// Empty unless the full form supplied "_symbol", as neither the short form nor the defaults set
// it.
const std::string& GameConfig::GameSymbol() {
    return Instance()._symbol;
}

Platform GameConfig::GetPlatform() {
    return Current().Platform;
}

void GameConfig::SetPlatform(Zarn::Platform platform) {
    Current().Platform = platform;
}

// Refers to the live string in the current entry, so a later SetChannelId shows through it; copy
// it to keep the old value.
const std::string& GameConfig::ChannelId() {
    return Current().ChannelId;
}

void GameConfig::SetChannelId(std::string channel) {
    Current().ChannelId = std::move(channel);
}

ServerRegion GameConfig::Region() {
    return Current().Region;
}

void GameConfig::SetRegion(ServerRegion region) {
    Current().Region = region;
}

const std::string& GameConfig::Version() {
    return Current().Version;
}

const std::string& GameConfig::DisplayVersion() {
    return Current().DisplayVersion;
}

// Follows the entry's Platform field, so the name changes after SetPlatform even though the
// selected entry does not.
std::string GameConfig::PlatformName() {
    return NameOf(GetPlatform());
}

} // namespace Zarn
