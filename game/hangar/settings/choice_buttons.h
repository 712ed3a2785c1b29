#pragma once

namespace engine {
class GameObject;
}

namespace ZarnGUI {

/// The settings pages' rows of choices (tabs, frame rates, quality levels, swipe modes): each
/// button runs one command with its choice's index, which its name ends with ("Tab0", "FPS2").
/// Templates write the command; this gives each button its index once the page exists.
class ChoiceButtons {
public:
    static void Bind(engine::GameObject& root);
};

} // namespace ZarnGUI
