#pragma once

#include "engine/assets/bundle.h"
#include "engine/render/render_context.h"
#include "engine/scene/clock.h"
#include "engine/scene/engine.h"

#include <filesystem>
#include <memory>

namespace engine {
class RectTransform;
class GameObject;
} // namespace engine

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

/// A headless 1280 x 720 frame loop over the packed game content, with the templates' bundle
/// open and a canvas to build pages under, as the page figures measure them.
class PageStage {
public:
    PageStage();

    engine::Engine& Runtime() { return _runtime; }
    engine::RectTransform& Canvas() { return *_canvas; }
    /// The packed template built under the canvas; throws when the content lacks it.
    engine::GameObject& Build(const char* templateName);
    void Frame();

private:
    /// Sets the screen's size, which the content's pages read as they are built.
    struct ScreenSize {
        ScreenSize(int width, int height);
    };

    engine::RenderContext _context;
    engine::ManualClock _clock;
    engine::Engine _runtime;
    ScreenSize _screen;
    GameContent _game;
    std::unique_ptr<engine::Bundle> _prefabs;
    engine::RectTransform* _canvas = nullptr;
};

} // namespace bench
