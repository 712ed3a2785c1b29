/*
 * Turns the JSON text of a bundle manifest into an `AssetBundleManifest` and back, and answers
 * lookups and dependency questions on the result. Reading goes through small helpers that check
 * the kind of a value before taking it, so a missing or mistyped key leaves an empty or default
 * field instead of failing the whole manifest. Writing uses the same key names, so both directions
 * have to change together. The lookups scan the build lists by name and keep no index, so edits to
 * the public lists take effect at once.
 */
#include "game/data/assets/asset_bundle_manifest.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <algorithm>
#include <set>

namespace Zarn {
namespace {

std::string TextOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

// Entries that are not strings are skipped and the rest keep their order: ["a.ab", 5, "b.ab"]
// gives "a.ab" and "b.ab".
std::vector<std::string> TextsOf(const engine::ValueDict& dict, const char* key) {
    std::vector<std::string> texts;
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || !value->AsList())
        return texts;
    for (const engine::Value& item : *value->AsList()) {
        if (item.Is<std::string>())
            texts.push_back(item.Get<std::string>());
    }
    return texts;
}

// Only entries that are not objects are dropped. An object that lacks some keys is still added,
// with an empty name, zero size or zero checksum in their place.
std::vector<AssetBundleBuild> BuildsOf(const engine::ValueDict& dict, const char* key) {
    std::vector<AssetBundleBuild> builds;
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || !value->AsList())
        return builds;
    for (const engine::Value& item : *value->AsList()) {
        const auto entry = item.AsDict();
        if (!entry)
            continue;
        AssetBundleBuild build;
        build.AssetBundleName = TextOf(*entry, "AssetBundleName");
        build.Dependency = TextsOf(*entry, "Dependency");
        if (const engine::Value* size = entry->Find("FileSize"); size != nullptr && size->IsNumber())
            build.FileSize = size->ToInt64();
        build.Sha1 = TextOf(*entry, "Sha1");
        if (const engine::Value* crc = entry->Find("Crc"); crc != nullptr && crc->IsNumber())
            build.Crc = crc->ToUInt32();
        builds.push_back(std::move(build));
    }
    return builds;
}

engine::Value ListOf(const std::vector<std::string>& texts) {
    auto list = std::make_shared<engine::ValueList>();
    for (const std::string& text : texts)
        list->Add(engine::Value(text));
    return engine::Value(std::move(list));
}

// Counterpart of `BuildsOf`; the dependency list goes through the string overload above.
engine::Value ListOf(const std::vector<AssetBundleBuild>& builds) {
    auto list = std::make_shared<engine::ValueList>();
    for (const AssetBundleBuild& build : builds) {
        auto entry = std::make_shared<engine::ValueDict>();
        entry->Set("AssetBundleName", engine::Value(build.AssetBundleName));
        entry->Set("Dependency", ListOf(build.Dependency));
        entry->Set("FileSize", engine::Value(build.FileSize));
        entry->Set("Sha1", engine::Value(build.Sha1));
        entry->Set("Crc", engine::Value(build.Crc));
        list->Add(engine::Value(std::move(entry)));
    }
    return engine::Value(std::move(list));
}

} // namespace

std::optional<AssetBundleManifest> AssetBundleManifest::FromJson(std::string_view text) {
    const std::optional<engine::Value> parsed = engine::Json::TryParse(text);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    // This is the one case that rejects the text: it does not parse, or its top level is not an
    // object. An empty object passes and gives a manifest of defaults.
    if (!dict)
        return std::nullopt;
    AssetBundleManifest manifest;
    manifest.Builder = TextOf(*dict, "Builder");
    manifest.Builds = BuildsOf(*dict, "Builds");
    manifest.Extras = BuildsOf(*dict, "Extras");
    manifest.ExtraDownloadUrl = TextOf(*dict, "ExtraDownloadUrl");
    manifest.BuildTime = TextOf(*dict, "BuildTime");
    manifest.Platform = TextOf(*dict, "Platform");
    manifest.EngineVersion = TextOf(*dict, "EngineVersion");
    manifest.Version = TextOf(*dict, "Version");
    if (const engine::Value* code = dict->Find("VersionCode"); code != nullptr && code->IsNumber()) {
        // A number too large for 32 bits, such as 3000000000, makes the conversion throw. Catching
        // it here costs only this field, which stays 0, and the bundle lists remain usable.
        try {
            manifest.VersionCode = code->ToInt32();
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("The manifest's VersionCode is out of range: ") + error.what());
        }
    }
    manifest.AppName = TextOf(*dict, "AppName");
    return manifest;
}

// Only the keys set here are written, so a key that `FromJson` ignored is gone after reading and
// saving.
std::string AssetBundleManifest::ToJson() const {
    auto dict = std::make_shared<engine::ValueDict>();
    dict->Set("Builder", engine::Value(Builder));
    dict->Set("Builds", ListOf(Builds));
    dict->Set("Extras", ListOf(Extras));
    dict->Set("ExtraDownloadUrl", engine::Value(ExtraDownloadUrl));
    dict->Set("BuildTime", engine::Value(BuildTime));
    dict->Set("Platform", engine::Value(Platform));
    dict->Set("EngineVersion", engine::Value(EngineVersion));
    dict->Set("Version", engine::Value(Version));
    dict->Set("VersionCode", engine::Value(VersionCode));
    dict->Set("AppName", engine::Value(AppName));
    return engine::Json::Write(engine::Value(std::move(dict)), true);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundleNames() const {
    std::vector<std::string> names;
    for (const AssetBundleBuild& build : Builds)
        names.push_back(build.AssetBundleName);
    return names;
}

// Looks in `Builds` alone, so a name found only in `Extras` gives an empty list, just like an
// unknown name.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    const AssetBundleBuild* build = GetAssetBundleBuild(bundle, false);
    return build != nullptr ? build->Dependency : std::vector<std::string>{};
}

// Walks the graph with a work list rather than recursion. If a needs c and b, and b needs c, then
// b is popped first and adds a second c; the first c popped is recorded, the other is skipped, and
// the result is b, c. In a cycle that leads back to the starting bundle, that bundle is in the
// result too.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    std::set<std::string> found;
    std::vector<std::string> pending = GetDirectDependencies(bundle);
    while (!pending.empty()) {
        std::string next = std::move(pending.back());
        pending.pop_back();
        // A bundle met before is not expanded again, so a cycle ends here.
        if (!found.insert(next).second)
            continue;
        for (std::string& dependency : GetDirectDependencies(next))
            pending.push_back(std::move(dependency));
    }
    // The set supplies both the uniqueness and the ascending order.
    return {found.begin(), found.end()};
}

// The pointer refers into this manifest's own lists, so it lasts only until they are changed or
// the manifest goes away. `Builds` is searched first and wins when a name is in both lists; among
// duplicates the first entry wins.
const AssetBundleBuild* AssetBundleManifest::GetAssetBundleBuild(std::string_view bundle, bool includeExtras) const {
    for (const AssetBundleBuild& build : Builds) {
        if (build.AssetBundleName == bundle)
            return &build;
    }
    if (!includeExtras)
        return nullptr;
    for (const AssetBundleBuild& build : Extras) {
        if (build.AssetBundleName == bundle)
            return &build;
    }
    return nullptr;
}

} // namespace Zarn
