#include "engine/app/application.h"
#include "engine/render/graphics_error.h"
#include "game/core/scene/project_layers.h"
#include "game/startup/scenes/startup_scenes.h"

#include <cstdio>

int main(int argc, char** argv) {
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
