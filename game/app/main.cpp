#include "engine/base/log.h"
#include "game/core/scene/project_layers.h"

int main() {
    engine::Log::Info("Cloudwing Arena");
    Zarn::ProjectLayers::Apply();
    return 0;
}
