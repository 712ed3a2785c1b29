#include "engine/base/log.h"

int main() {
    engine::Log::Info("Cloudwing Arena");
    return 0;
}
