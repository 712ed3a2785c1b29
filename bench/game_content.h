#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace bench {

/// The packed content opened as the launch opens it: the bundle manifest copied into a data folder
/// of its own, every bundle of it loaded, the pages' loaders for sprites, pictures and texts put
/// in place and the player's language read. The pages then show their pictures and texts as in the
/// game. All of it is undone when the measurement ends, for the figures that follow.
class GameContent {
public:
    explicit GameContent(engine::Engine& runtime);
    ~GameContent();

    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

private:
    engine::Engine& _runtime;
    std::filesystem::path _data;
};

} // namespace bench
