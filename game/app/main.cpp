#include "engine/app/application.h"
#include "engine/app/demo_scene.h"
#include "engine/render/graphics_error.h"
#include "game/core/scene/project_layers.h"
#include "game/startup/runtime_game_config_mgr.h"

#include <cstdio>

int main(int argc, char** argv) {
    engine::ApplicationOptions options;
    if (const auto exitCode = engine::Application::ParseCommandLine(argc, argv, options))
        return *exitCode;
    Zarn::ProjectLayers::Apply();
    try {
        engine::Application app(options);
        // Before anything reads the build configuration; the launch scene's device settings
        // will make this call once that scene exists.
        Zarn::RuntimeGameConfigMgr::UpdateGameConfig();
        // PENDING(startup): load the launch scene in place of the first look at the world
        engine::DemoScene::Build();
        return app.Run();
    } catch (const engine::GraphicsUnavailableError& error) {
        std::fprintf(stderr, "Cloudwing Arena needs OpenGL ES 3.0, which this display does not offer: %s\n",
                     error.what());
        return 2;
    }
}
