#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace ZarnGUI {

/// Layout notes for a row of tab buttons kept on the template; the game reads none of them.
class TabBtnsMaker : public engine::Component {
public:
    engine::Ref<engine::GameObject> Template;
    std::vector<std::string> Btns{"Setting", "News", "More"};
    engine::Vector2 ActiveSize{340, 90};
    engine::Vector2 DeactiveSize{340, 72};
};

} // namespace ZarnGUI
