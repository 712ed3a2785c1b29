/*
 * Lets a walk publish changed game content on its local server, damage a published bundle, read
 * the mail outbox and open a link. Publish copies the build's content into a numbered folder,
 * rewrites the bundles named in the changes, brings the manifest in line with them and hands the
 * folder to ContentPublisher, which is given the server's "update" folder. Corrupt works on what
 * is in that same folder, so content must be published before it can be damaged. The version
 * counter is shared by the whole process.
 */
#include "walk_server.h"

#include "walk_driver.h"

#include "engine/assets/bundle.h"
#include "engine/base/digest.h"
#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "engine/reflect/function_value.h"
#include "engine/script/script_state.h"
#include "game/data/assets/asset_bundle_manifest.h"
#include "game/startup/update/asset_patcher.h"
#include "services/cloudwing_server.h"
#include "services/server_context.h"
#include "services/update/content_publisher.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace walks {
namespace {

namespace fs = std::filesystem;
using engine::Value;
using Args = std::span<const Value>;

class ApiFunction final : public engine::FunctionValue {
public:
    using Body = std::function<Value(Args)>;
    explicit ApiFunction(Body body) : _body(std::move(body)) {}
    Value Call(Args args) const override { return _body(args); }

private:
    Body _body;
};

/// The walk's server and the versions published to it so far.
struct Server {
    // The server's data folder; "published" holds the folders made here and "update" what the
    // publisher is given.
    fs::path data;
    Zarn::Services::CloudwingServer& server;
};

// Raised once per Publish call. It names the folder and sets how far the version code moves.
int& PublishedVersions() {
    static int versions = 0;
    return versions;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw WalkFailure("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A missing key and a value that is no string both give an empty text.
std::string Text(const engine::ValueDict& dict, const char* key) {
    const Value* value = dict.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

// Made anew for each call, so the folder and the server are those the driver has at that moment.
Server Started(WalkDriver& driver) {
    Zarn::Services::CloudwingServer& server = driver.Server();
    return Server{fs::path(driver.ServerDataFolder()), server};
}

// The build's content with one bundle entry changed per change, as a new version.
void Publish(const Server& s, const engine::ValueList& changes) {
    // The start is the build's own content and not the last version published, so a walk that
    // wants to keep an earlier change must pass it again.
    const fs::path build = fs::path(CW_BUILD_CONTENT_DIR) / "Linux";
    const fs::path root = s.data / "published" / std::to_string(++PublishedVersions());
    // The counter starts at 0 in each process, so the data folder may still hold a folder of this
    // number from an earlier run.
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(build, root / "Linux", fs::copy_options::recursive);
    // The sealed settings hold the key that the publisher enciphers the "encrypted" bundles with.
    fs::create_directories(root / "resources");
    fs::copy_file(fs::path(CW_BUILD_CONTENT_DIR) / "resources" / "PlumVest.json", root / "resources" / "PlumVest.json");
    auto manifest = Zarn::AssetBundleManifest::FromJson(ReadFile(root / "Linux" / "Linux.json"));
    if (!manifest)
        throw WalkFailure("the build's bundle manifest is unreadable");
    for (const Value& item : changes) {
        const auto change = item.AsDict();
        if (!change)
            throw WalkFailure("publish_content takes a list of { bundle, entry, replace | text }");
        const std::string bundleName = Text(*change, "bundle");
        const std::string entryName = Text(*change, "entry");
        const fs::path path = root / "Linux" / bundleName;
        // The bundle is written anew: all other entries are copied over, while the named one is
        // held back and added last. Two changes to one bundle add up, since the second opens the
        // file the first has written.
        engine::BundleWriter writer;
        std::string entry;
        // A bundle that does not exist yet is not an error: it is created with this one entry.
        if (fs::exists(path)) {
            const auto bundle = engine::Bundle::Open(path.string());
            if (!bundle)
                throw WalkFailure("cannot open the bundle " + bundleName);
            for (const std::string& name : bundle->Names()) {
                const auto bytes = bundle->Read(name).value_or(std::vector<std::uint8_t>{});
                if (name == entryName)
                    entry.assign(bytes.begin(), bytes.end());
                else
                    writer.Add(name, bytes);
            }
        }
        // "text" wins over "replace" when both are given. With neither, the entry keeps its
        // content, or is added empty if it was not there.
        if (const Value* text = change->Find("text")) {
            entry = text->ToString();
        } else if (const auto replace = change->Find("replace") ? change->Find("replace")->AsList() : nullptr) {
            const std::string from = (*replace)[0].ToString();
            // Only the first match is replaced: "a=1 a=1" with "a=1" to "a=2" becomes "a=2 a=1". A
            // text that is not found stops the walk, so a change cannot silently do nothing.
            const auto at = entry.find(from);
            if (at == std::string::npos)
                throw WalkFailure(fmt::format("{} of {} holds no \"{}\"", entryName, bundleName, from));
            entry.replace(at, from.size(), (*replace)[1].ToString());
        }
        writer.Add(entryName, std::string_view(entry));
        const std::vector<std::uint8_t> bytes = writer.Write();
        WriteFile(path, bytes);
        Zarn::AssetBundleBuild* build = nullptr;
        for (auto& candidate : manifest->Builds)
            if (candidate.AssetBundleName == bundleName)
                build = &candidate;
        if (build == nullptr) {
            manifest->Builds.push_back({.AssetBundleName = bundleName});
            // Taken after push_back, which may move the elements and would leave an older pointer
            // dangling.
            build = &manifest->Builds.back();
        }
        // Size, hash and checksum must come from the rewritten bytes, or the manifest would still
        // describe the old bundle.
        build->FileSize = static_cast<std::int64_t>(bytes.size());
        build->Sha1 = engine::Digest::ToHex(engine::Digest::Of(engine::Digest::Kind::Sha1, bytes), false);
        build->Crc = engine::Bundle::PeekCrc(bytes).value_or(0);
    }
    // The manifest is the build's each time and the counter is already raised: from a version code
    // of 10, the first publish keeps 10, the second gives 11 and the third 12.
    manifest->VersionCode += PublishedVersions() - 1;
    const std::string json = manifest->ToJson();
    WriteFile(root / "Linux" / "Linux.json", {reinterpret_cast<const std::uint8_t*>(json.data()), json.size()});
    Zarn::Services::ContentPublisher(s.data / "update").Publish(root);
}

// Overwrites the bundle's stored object and leaves the manifest alone, so the content no longer
// matches the hash it is listed under.
void Corrupt(const Server& s, const std::string& bundle) {
    const auto manifest = Zarn::AssetBundleManifest::FromJson(ReadFile(s.data / "update" / "Linux.json"));
    // An unreadable manifest counts as an empty list and so ends in the failure below.
    for (const auto& build : manifest ? manifest->Builds : std::vector<Zarn::AssetBundleBuild>{}) {
        if (build.AssetBundleName != bundle)
            continue;
        std::string sha1 = build.Sha1;
        // The object file is looked up by the lower-case hash, whatever case the manifest uses.
        std::transform(sha1.begin(), sha1.end(), sha1.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string garbage = "not the bundle that was published";
        WriteFile(s.data / "update" / "objects" / sha1,
                  {reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size()});
        return;
    }
    throw WalkFailure(bundle + " is not published");
}

// What the account service sent so far: one object a line of the outbox file.
Value Outbox(Zarn::Services::CloudwingServer& server) {
    auto list = std::make_shared<engine::ValueList>();
    // The file is read from its start on each call, so the list holds earlier messages too. If it
    // cannot be opened the list is empty.
    std::ifstream in(server.Context().Mail().Path());
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            list->Add(engine::Json::Parse(line));
    return Value(list);
}

// Opens a link of the local server as a mail reader's browser would: { status, body }.
Value OpenLink(const std::string& url) {
    const std::string prefix = "http://";
    if (url.rfind(prefix, 0) != 0)
        throw WalkFailure("open_link takes an http link of the local server: " + url);
    const std::size_t slash = url.find('/', prefix.size());
    // Without a slash the length runs past the end, and substr then takes all that is left; the
    // target becomes "/".
    const std::string authority = url.substr(prefix.size(), slash - prefix.size());
    const std::string target = slash == std::string::npos ? "/" : url.substr(slash);
    const std::size_t colon = authority.rfind(':');
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(authority.substr(colon + 1))));
    if (colon == std::string::npos || ::inet_pton(AF_INET, authority.substr(0, colon).c_str(), &address.sin_addr) != 1)
        throw WalkFailure("open_link needs a loopback address and port: " + url);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw WalkFailure("open_link cannot reach " + authority);
    }
    // Asking the server to close the connection lets the loop below take the end of the stream as
    // the end of the reply.
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: " + authority + "\r\nConnection: close\r\n\r\n";
    ::send(fd, request.data(), request.size(), 0);
    std::string reply;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    const std::size_t space = reply.find(' ');
    const std::size_t bodyStart = reply.find("\r\n\r\n");
    auto result = std::make_shared<engine::ValueDict>();
    // In "HTTP/1.1 200 OK" the first space is at 8, so the number is read from 9 and gives 200. An
    // empty reply gives status 0 and an empty body.
    result->Set("status", space == std::string::npos ? 0 : std::atoi(reply.c_str() + space + 1));
    result->Set("body", bodyStart == std::string::npos ? std::string() : reply.substr(bodyStart + 4));
    return Value(result);
}

} // namespace

// The functions hold a reference to the driver, so the driver must outlive any call from Lua.
void WalkServer::Install(engine::ScriptState& state, WalkDriver& driver) {
    auto set = [&state](const char* name, ApiFunction::Body body) {
        state.SetGlobal(name, Value(std::shared_ptr<engine::FunctionValue>(std::make_shared<ApiFunction>(body))));
    };
    set("content_server", [&driver](Args) {
        const Server s = Started(driver);
        auto result = std::make_shared<engine::ValueDict>();
        result->Set("base", s.server.HttpBase());
        result->Set("data", s.data.string());
        return Value(result);
    });
    set("publish_content", [&driver](Args args) {
        const auto changes = args.empty() ? nullptr : args[0].AsList();
        // Without a list of changes, the build's content is published as it is.
        Publish(Started(driver), changes ? *changes : engine::ValueList());
        return Value();
    });
    set("corrupt_published", [&driver](Args args) {
        if (args.empty() || !args[0].Is<std::string>())
            throw WalkFailure("corrupt_published takes a bundle name");
        Corrupt(Started(driver), args[0].Get<std::string>());
        return Value();
    });
    set("outbox", [&driver](Args) { return Outbox(driver.Server()); });
    set("open_link", [](Args args) {
        if (args.empty() || !args[0].Is<std::string>())
            throw WalkFailure("open_link takes a link");
        return OpenLink(args[0].Get<std::string>());
    });
    // Patches run on worker threads: real time goes on while they do.
    driver.KeepRealTimeWhile([] { return Zarn::AssetPatcher::Running() > 0; });
}

} // namespace walks
