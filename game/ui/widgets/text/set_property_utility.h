#pragma once

#include "engine/math/vector.h"

#include <memory>

namespace Zarn::EmojiUI {

/// What the field's setters change a stored value with: only when the new value differs, and
/// they say whether it did.
class SetPropertyUtility {
public:
    static bool SetColor(engine::Color& current, engine::Color value) {
        if (current.r == value.r && current.g == value.g && current.b == value.b && current.a == value.a)
            return false;
        current = value;
        return true;
    }
    template <typename T>
    static bool SetStruct(T& current, T value) {
        if (current == value)
            return false;
        current = value;
        return true;
    }
    template <typename T>
    static bool SetClass(std::shared_ptr<T>& current, std::shared_ptr<T> value) {
        if ((!current && !value) || (current && value && *current == *value))
            return false;
        current = std::move(value);
        return true;
    }
};

} // namespace Zarn::EmojiUI
