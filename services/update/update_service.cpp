/*
 * Answers the update requests of a client from the files of an UpdateStore, which it reads afresh
 * for each request, so newly published content takes effect without a restart. Handle picks the
 * route. AssetCheck compares the manifest the client sends with the published one and answers with
 * URLs under the two path prefixes below; the client's later GETs come back through Handle to
 * Download, which serves whole files and resumed ones. Patches are made during the asset check or,
 * failing that, when their URL is first fetched.
 */
#include "services/update/update_service.h"

#include "services/core/crypto.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/data/assets/asset_bundle_manifest.h"

#include <charconv>
#include <map>
#include <memory>

namespace Zarn::Services {
namespace {

// AssetCheck builds its URLs from these prefixes and Handle strips them again, so both directions
// must keep using the same constants.
constexpr std::string_view kFilesPath = "/Backstage/files/";
constexpr std::string_view kPatchesPath = "/Backstage/patches/";

HttpReply JsonReply(int status, const engine::Value& body) {
    HttpReply reply;
    reply.status = status;
    reply.body = engine::Json::Write(body);
    return reply;
}

// The status is given twice, as the HTTP status and as "code" in the body: Error(404, "no such
// file") sends {"code": 404, "errorMsg": "no such file"} with status 404.
HttpReply Error(int status, const std::string& message) {
    auto body = std::make_shared<engine::ValueDict>();
    body->Set("code", status);
    body->Set("errorMsg", message);
    return JsonReply(status, engine::Value(body));
}

// Manifests may spell a SHA-1 in capitals, while the store accepts lower case alone; hashes are
// lowered before they are compared or looked up.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// Extras follow Builds, so when a name occurs in both, the entry from Extras is the one that stays
// in AssetCheck's map.
std::vector<Zarn::AssetBundleBuild> AllBuilds(const Zarn::AssetBundleManifest& manifest) {
    std::vector<Zarn::AssetBundleBuild> builds = manifest.Builds;
    builds.insert(builds.end(), manifest.Extras.begin(), manifest.Extras.end());
    return builds;
}

/// The first byte of a "bytes=N-" or "bytes=N-M" range; nothing for no range or a form not served.
std::optional<std::uint64_t> RangeStart(const std::string& header) {
    constexpr std::string_view kUnit = "bytes=";
    if (!header.starts_with(kUnit))
        return std::nullopt;
    std::uint64_t start = 0;
    const char* begin = header.data() + kUnit.size();
    const auto [end, error] = std::from_chars(begin, header.data() + header.size(), start);
    // Reading *end is valid even when the digits run to the end of the header, because a
    // std::string's data ends in a null character. "bytes=40-" gives 40; "bytes=40" stops at that
    // null and "bytes=-40" has no leading digit, so both give nothing and Download sends the whole
    // file.
    if (error != std::errc() || end == begin || *end != '-')
        return std::nullopt;
    return start;
}

} // namespace

UpdateService::UpdateService(ServerContext& server) : _server(server), _store(server.Data().Root() / "update") {}

HttpReply UpdateService::Handle(const HttpRequest& request) {
    if (request.method == "POST" && request.path == "/Backstage/VersionUpdate/Check")
        return VersionCheck();
    if (request.method == "POST" && request.path == "/Backstage/AssetUpdate/Check")
        return AssetCheck(request);
    if (request.method == "GET" && request.path.starts_with(kFilesPath)) {
        const std::string sha1 = request.path.substr(kFilesPath.size());
        // HasObject accepts nothing but 40 lower-case hex digits, so the text taken from the URL
        // cannot name a path outside the objects folder.
        if (!_store.HasObject(sha1))
            return Error(404, "no such file");
        return Download(request, _store.ObjectPath(sha1));
    }
    if (request.method == "GET" && request.path.starts_with(kPatchesPath)) {
        const std::string name = request.path.substr(kPatchesPath.size());
        // Hex digits contain no dash, so the first one separates the old hash from the new.
        // Anything wrong on either side, a second dash included, fails the SHA-1 test inside Patch
        // and ends as a 404.
        const auto dash = name.find('-');
        const auto patch =
            dash == std::string::npos ? std::nullopt : _store.Patch(name.substr(0, dash), name.substr(dash + 1));
        if (!patch)
            return Error(404, "no such patch");
        return Download(request, *patch);
    }
    return Error(404, "no such path");
}

// The owner's notice is parsed before it is sent. One that is not a JSON object is logged and the
// client gets the "no upgrade" answer, so a typing mistake in the file does not fail the check.
HttpReply UpdateService::VersionCheck() {
    if (std::filesystem::is_regular_file(_store.VersionNoticePath())) {
        const auto notice = engine::Json::TryParse(UpdateStore::ReadFile(_store.VersionNoticePath()));
        if (notice && notice->AsDict())
            return JsonReply(200, *notice);
        engine::Log::Error("update: " + _store.VersionNoticePath().string() + " is not a JSON object; ignored");
    }
    auto none = std::make_shared<engine::ValueDict>();
    none->Set("Upgrade", false);
    none->Set("Mandatory", false);
    none->Set("Url", "");
    return JsonReply(200, engine::Value(none));
}

HttpReply UpdateService::AssetCheck(const HttpRequest& request) {
    const std::string platform = request.FormValue("os");
    // The platform becomes a file name in ManifestPath. IsSafeName allows subfolders, which bundle
    // names may have, so the slash is refused separately here.
    if (!UpdateStore::IsSafeName(platform) || platform.find('/') != std::string::npos)
        return Error(400, "no platform");
    const auto installed = Zarn::AssetBundleManifest::FromJson(request.FormValue("manifest"));
    if (!installed)
        return Error(400, "the installed manifest is unreadable");
    auto reply = std::make_shared<engine::ValueDict>();
    // A platform without a published manifest is no error: the empty object tells the client that
    // nothing changed.
    if (!std::filesystem::is_regular_file(_store.ManifestPath(platform)))
        return JsonReply(200, engine::Value(reply));
    const std::string publishedText = UpdateStore::ReadFile(_store.ManifestPath(platform));
    const auto published = Zarn::AssetBundleManifest::FromJson(publishedText);
    if (!published)
        return Error(500, "the published manifest is unreadable");

    std::map<std::string, const Zarn::AssetBundleBuild*> have;
    // The map keeps pointers into this vector, so it must be a named local that outlives the loop
    // below and is not resized once the map is filled.
    const std::vector<Zarn::AssetBundleBuild> installedBuilds = AllBuilds(*installed);
    for (const auto& build : installedBuilds)
        have[build.AssetBundleName] = &build;
    // What the client will hold: the published manifest, but where the client's built-in plain
    // copy is the published enciphered bundle's content, the entry of that plain copy, so that
    // the next version is patched from the bytes the client really has.
    Zarn::AssetBundleManifest tailored = *published;
    bool keptPlain = false;
    bool changed = false;
    for (auto* builds : {&tailored.Builds, &tailored.Extras}) {
        for (auto& build : *builds) {
            const std::string sha1 = Lower(build.Sha1);
            const auto found = have.find(build.AssetBundleName);
            const std::optional<std::string> held =
                found != have.end() ? std::optional(Lower(found->second->Sha1)) : std::nullopt;
            // An empty optional never equals a string, so a bundle the client lacks goes on to be
            // sent.
            if (held == sha1)
                continue;
            if (held && _store.EncipheredFormOf(*held) == sha1) {
                // The client's own entry replaces the published one in the tailored copy. This
                // does not set "changed": if all differences are of this kind and the versions
                // agree, the reply stays empty.
                build = *found->second;
                keptPlain = true;
                continue;
            }
            changed = true;
            // One missing object fails the whole check, and the entries gathered so far are
            // dropped; a partial reply would hand the client a manifest naming bundles it cannot
            // fetch.
            if (!UpdateStore::IsSafeName(build.AssetBundleName) || !_store.HasObject(sha1)) {
                engine::Log::Error("update: the published bundle " + build.AssetBundleName + " is not in the store");
                return Error(500, "the published content is incomplete");
            }
            auto item = std::make_shared<engine::ValueDict>();
            // Patch gives nothing when the client's old file is not stored, and the whole file is
            // offered instead.
            const auto patch = held ? _store.Patch(*held, sha1) : std::nullopt;
            if (patch) {
                const std::string bytes = UpdateStore::ReadFile(*patch);
                item->Set("url", _server.HttpBase() + std::string(kPatchesPath) + patch->filename().string());
                // For a patch, "sha1" and "size" describe the patch file itself, and "new" is the
                // hash of the bundle it produces. For a whole file, "sha1" is already the bundle's
                // hash and "new" is left out.
                item->Set("sha1", Crypto::Sha1Hex(bytes));
                item->Set("patch", true);
                item->Set("new", sha1);
                item->Set("size", static_cast<std::int64_t>(bytes.size()));
            } else {
                item->Set("url", _server.HttpBase() + std::string(kFilesPath) + sha1);
                item->Set("sha1", sha1);
                item->Set("patch", false);
                item->Set("size", static_cast<std::int64_t>(std::filesystem::file_size(_store.ObjectPath(sha1))));
            }
            reply->Set(build.AssetBundleName, engine::Value(item));
        }
    }
    // A new version number alone is enough to send the manifest, even with no bundle to download.
    if (changed || installed->VersionCode != published->VersionCode || installed->Version != published->Version)
        reply->Set("manifest", keptPlain ? tailored.ToJson() : publishedText);
    return JsonReply(200, engine::Value(reply));
}

HttpReply UpdateService::Download(const HttpRequest& request, const std::filesystem::path& file) {
    std::string bytes = UpdateStore::ReadFile(file);
    HttpReply reply;
    reply.contentType = "application/octet-stream";
    reply.headers.emplace_back("Accept-Ranges", "bytes");
    const std::string range = request.Header("range");
    const auto start = RangeStart(range);
    if (!range.empty() && start) {
        // A download that already has every byte resumes with nothing left to send.
        if (*start >= bytes.size()) {
            reply.status = 416;
            reply.headers.emplace_back("Content-Range", "bytes */" + std::to_string(bytes.size()));
            return reply;
        }
        reply.status = 206;
        // The header needs the full size, so it is built before the leading bytes are erased.
        reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(*start) + "-" +
                                                        std::to_string(bytes.size() - 1) + "/" +
                                                        std::to_string(bytes.size()));
        bytes.erase(0, *start);
    }
    reply.body = std::move(bytes);
    // The 416 reply above returns earlier and so does not use up one of the owner's counted
    // breaks.
    BreakIfAsked(reply);
    return reply;
}

void UpdateService::BreakIfAsked(HttpReply& reply) {
    // "update/break.json" of the owner, {"downloads": N, "afterBytes": B}: the next N downloads
    // break after B bytes of their body.
    const auto path = _store.Root() / "break.json";
    if (!std::filesystem::is_regular_file(path))
        return;
    const auto parsed = engine::Json::TryParse(UpdateStore::ReadFile(path));
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* downloads = dict ? dict->Find("downloads") : nullptr;
    const engine::Value* after = dict ? dict->Find("afterBytes") : nullptr;
    const auto count = downloads ? downloads->TryToInt32() : std::nullopt;
    const auto bytes = after ? after->TryToInt64() : std::nullopt;
    // A used-up counter is tested before the form of the file, so a file left at zero stays silent
    // instead of logging an error on each download.
    if (count && *count <= 0)
        return;
    if (!count || !bytes || *bytes < 0) {
        engine::Log::Error("update: " + path.string() + " is not {\"downloads\": N, \"afterBytes\": B}; ignored");
        return;
    }
    reply.breakAfter = static_cast<std::size_t>(*bytes);
    // The lowered count is written back to the file, which is the counter's only memory. With
    // {"downloads": 2, "afterBytes": 100}, two downloads get breakAfter 100 while the file goes to
    // 1 and then 0; the third is left alone.
    dict->Set("downloads", *count - 1);
    UpdateStore::WriteFile(path, engine::Json::Write(*parsed));
}

} // namespace Zarn::Services
