#include "engine/app/application.h"
#include "engine/net/http_transport.h"
#include "engine/render/graphics_error.h"
#include "game/core/scene/project_layers.h"
#include "game/data/config/sealed_settings.h"
#include "game/startup/scenes/startup_scenes.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kDefaultServerPort = "8588";

/// Takes "--server HOST[:PORT]" off the command line: the game then plays against that machine's
/// cloudwing-server, over plain HTTP, as one does on a trusted network.
void TakeServerOption(int& argc, char** argv) {
    std::vector<char*> kept;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--server" || i + 1 >= argc) {
            kept.push_back(argv[i]);
            continue;
        }
        std::string server = argv[++i];
        const auto colon = server.rfind(':');
        const std::string host = colon == std::string::npos ? server : server.substr(0, colon);
        if (colon == std::string::npos)
            server += std::string(":") + kDefaultServerPort;
        engine::HttpTransport::TrustPlainHost(host);
        Zarn::SealedSettings::OverrideHttp("http://" + server);
    }
    argc = static_cast<int>(kept.size());
    for (int i = 0; i < argc; ++i)
        argv[i] = kept[static_cast<std::size_t>(i)];
}

} // namespace

int main(int argc, char** argv) {
    TakeServerOption(argc, argv);
    engine::ApplicationOptions options;
    if (const auto exitCode = engine::Application::ParseCommandLine(argc, argv, options))
        return *exitCode;
    Zarn::ProjectLayers::Apply();
    try {
        engine::Application app(options);
        // The launch scene's device settings correct the build configuration first of all.
        Zarn::StartupScenes::Launch();
        return app.Run();
    } catch (const engine::GraphicsUnavailableError& error) {
        std::fprintf(stderr, "Cloudwing Arena needs OpenGL ES 3.0, which this display does not offer: %s\n",
                     error.what());
        return 2;
    }
}
