#pragma once

#include "services/net/http_message.h"
#include "services/update/update_store.h"

namespace Zarn::Services {

class ServerContext;

/// The update service under "/Backstage": the application version check, the asset check that
/// compares the client's bundle manifest with the published one, and the downloads it names.
///
///   POST /Backstage/VersionUpdate/Check   {"Upgrade", "Mandatory", "Url"}: the owner's notice, or none
///   POST /Backstage/AssetUpdate/Check     per changed bundle {"url", "sha1", "patch", "new", "size"},
///                                         and "manifest"; an empty object when nothing changed
///   GET  /Backstage/files/SHA1            a published file, with byte ranges
///   GET  /Backstage/patches/OLD-NEW       a bsdiff patch from one file to another, with byte ranges
///
/// A bundle the client holds in a version the store knows gets a patch; any other gets the whole
/// file. A built-in plain copy of a bundle that is published enciphered counts as that content:
/// nothing is sent for it, and the manifest handed back keeps naming the plain copy. Both forms
/// are plain HTTP here: the service only ever listens on this machine.
class UpdateService {
public:
    explicit UpdateService(ServerContext& server);

    HttpReply Handle(const HttpRequest& request);

private:
    HttpReply VersionCheck();
    HttpReply AssetCheck(const HttpRequest& request);
    HttpReply Download(const HttpRequest& request, const std::filesystem::path& file);
    void BreakIfAsked(HttpReply& reply);

    ServerContext& _server;
    UpdateStore _store;
};

} // namespace Zarn::Services
