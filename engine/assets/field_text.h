#pragma once

#include <string_view>

namespace engine {

class GameObject;
struct FieldInfo;

/// Sets a reflected field from the text a content file writes for it. The field's current value
/// decides how the text is read, so every type with a value form is covered without a table of
/// its own: numbers of each width, booleans ("true", "false"), enumerations by member name, texts,
/// characters, vectors and quaternions as numbers joined by ",", colours as "#RRGGBB[AA]", and lists
/// of texts, numbers, flags or vectors as their items joined by ";".
class FieldText {
public:
    /// True for a `Ref<T>` field, which names another object rather than holding a value.
    static bool IsReference(const FieldInfo& field);

    /// Throws `FormatError` for a text that does not fit the field, `ArgumentError` for a field
    /// that cannot be written as text.
    static void Set(const FieldInfo& field, void* owner, std::string_view text);

    /// Points a `Ref<T>` field at `target`, or at its first component that is a T; throws
    /// `ArgumentError` when it has none.
    static void SetReference(const FieldInfo& field, void* owner, GameObject& target);
};

} // namespace engine
