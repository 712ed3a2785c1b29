/*
 * Turns the shipped file list from JSON into entries and back, and finds an entry by file name.
 * Reading goes through FromJson, which fills one AssetManifest per object in "Manifests"; ToJson
 * writes the same keys, so a field added to one must be added to the other. The base path and the
 * Synced flag are not part of the JSON and hold their defaults after a read.
 */
#include "game/data/assets/streaming_asset_manifest.h"

#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <algorithm>

namespace Zarn {
namespace {

// Lets a lookup ignore how a path was split or which slash it uses: "ui/font.ab" and "ui\font.ab"
// both become "uifont.ab".
std::string WithoutSeparators(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char c) { return c == '/' || c == '\\'; });
    return result;
}

// A missing key and a value of another type both read as false, so a flag has to be a JSON boolean
// to count.
bool FlagOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Is<bool>() && value->Get<bool>();
}

} // namespace

// The slash goes in only once something is in front of it: {"Android", "ui", "font.ab"} gives
// "Android/ui/font.ab", and no parts give an empty string.
std::string AssetManifest::JoinedPath() const {
    std::string path;
    for (const std::string& part : Paths)
        path += (path.empty() ? "" : "/") + part;
    return path;
}

std::string AssetManifest::ToString() const {
    const std::array<engine::Value, 4> args{engine::Value(_basePath), engine::Value(JoinedPath()),
                                            engine::Value(SyncOnce), engine::Value(NeedSync)};
    return engine::Formatter::Format("BasePath:{0} Path:{1} SyncOnce:{2} NeedSync:{3}", args);
}

// Compares from the end, so the platform folder can be left out: "ui/font.ab" becomes "uifont.ab",
// which ends "Androiduifont.ab". List order decides between several matches, and an empty name
// matches the first entry. The pointer leads into Manifests and must not be kept across a change
// to that vector.
const AssetManifest* StreamingAssetManifest::GetAssetManifest(std::string_view fileName) const {
    const std::string wanted = WithoutSeparators(fileName);
    for (const AssetManifest& entry : Manifests) {
        if (WithoutSeparators(entry.JoinedPath()).ends_with(wanted))
            return &entry;
    }
    return nullptr;
}

std::string StreamingAssetManifest::ToString() const {
    std::string text;
    for (const AssetManifest& entry : Manifests)
        text += entry.ToString() + "\n";
    return text;
}

// Gives none when the text does not parse or has no "Manifests" list; an empty list is valid and
// gives an empty manifest.
std::optional<StreamingAssetManifest> StreamingAssetManifest::FromJson(std::string_view text) {
    const std::optional<engine::Value> parsed = engine::Json::TryParse(text);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* list = dict ? dict->Find("Manifests") : nullptr;
    if (list == nullptr || !list->AsList())
        return std::nullopt;
    StreamingAssetManifest manifest;
    for (const engine::Value& item : *list->AsList()) {
        const auto entry = item.AsDict();
        // One malformed item is skipped rather than costing the whole list.
        if (!entry)
            continue;
        AssetManifest file;
        if (const engine::Value* paths = entry->Find("Paths"); paths != nullptr && paths->AsList()) {
            for (const engine::Value& part : *paths->AsList()) {
                if (part.Is<std::string>())
                    file.Paths.push_back(part.Get<std::string>());
            }
        }
        file.SyncOnce = FlagOf(*entry, "SyncOnce");
        // The key's spelling must stay the same here and in ToJson, or the flag reads back as
        // false.
        file.Enctypt = FlagOf(*entry, "Enctypt");
        file.NeedSync = FlagOf(*entry, "NeedSync");
        if (const engine::Value* key = entry->Find("EncryptKey"); key != nullptr && key->Is<std::string>())
            file.EncryptKey = key->Get<std::string>();
        // SetOffset also sets UseOffset, so an "Offset" of 0 stays distinct from no offset at all.
        if (const engine::Value* offset = entry->Find("Offset"); offset != nullptr && offset->IsNumber())
            file.SetOffset(offset->ToUInt64());
        manifest.Manifests.push_back(std::move(file));
    }
    return manifest;
}

std::string StreamingAssetManifest::ToJson() const {
    auto list = std::make_shared<engine::ValueList>();
    for (const AssetManifest& file : Manifests) {
        auto entry = std::make_shared<engine::ValueDict>();
        auto paths = std::make_shared<engine::ValueList>();
        for (const std::string& part : file.Paths)
            paths->Add(engine::Value(part));
        entry->Set("Paths", engine::Value(std::move(paths)));
        entry->Set("SyncOnce", engine::Value(file.SyncOnce));
        entry->Set("Enctypt", engine::Value(file.Enctypt));
        entry->Set("EncryptKey", engine::Value(file.EncryptKey));
        entry->Set("NeedSync", engine::Value(file.NeedSync));
        // Written only when in use, since the key's presence alone turns UseOffset on at the next
        // read.
        if (file.UseOffset)
            entry->Set("Offset", engine::Value(file.Offset()));
        list->Add(engine::Value(std::move(entry)));
    }
    auto dict = std::make_shared<engine::ValueDict>();
    dict->Set("Manifests", engine::Value(std::move(list)));
    return engine::Json::Write(engine::Value(std::move(dict)), true);
}

} // namespace Zarn
