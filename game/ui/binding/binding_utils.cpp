/*
 * Parses vectors from text through one template sized by the number of components, and builds an
 * object's display path by recursing up to the root.
 */
#include "game/ui/binding/binding_utils.h"

#include "engine/base/number_parse.h"

#include <array>
#include <vector>

namespace Zarn {
namespace {

template <std::size_t N>
std::array<float, N> Parts(std::string_view str) {
    std::array<float, N> result{};
    // Parentheses are stripped only when both ends have one, and then repeated ones go too:
    // "((1,2))" is read as "1,2".
    if (str.starts_with('(') && str.ends_with(')')) {
        while (!str.empty() && (str.front() == '(' || str.front() == ')'))
            str.remove_prefix(1);
        while (!str.empty() && (str.back() == '(' || str.back() == ')'))
            str.remove_suffix(1);
    }
    std::vector<std::string_view> parts;
    // Empty parts are counted, so "1,,2" has three parts and gives a zero Vector2, while as a
    // Vector3 it gives 1, 0, 2.
    for (std::size_t start = 0;;) {
        const std::size_t comma = str.find(',', start);
        parts.push_back(str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (str.empty() || parts.size() != N)
        return result;
    for (std::size_t i = 0; i < N; ++i)
        result[i] = engine::NumberParse::TryParseSingle(parts[i]).value_or(0.0f);
    return result;
}

} // namespace

engine::Vector2 Utils::StrToVector2(std::string_view str) {
    const auto p = Parts<2>(str);
    return {p[0], p[1]};
}

engine::Vector3 Utils::StrToVector3(std::string_view str) {
    const auto p = Parts<3>(str);
    return {p[0], p[1], p[2]};
}

engine::Vector4 Utils::StrToVector4(std::string_view str) {
    const auto p = Parts<4>(str);
    return {p[0], p[1], p[2], p[3]};
}

std::string Utils::GetDisplayHierarchy(const engine::Transform* transform) {
    if (transform == nullptr)
        return "null";
    const std::string& name = transform->GetGameObject().GetName();
    if (transform->GetParent() == nullptr)
        return name;
    // The parent's path comes first, so a Button under Panel under Root reads Root\Panel\Button.
    return GetDisplayHierarchy(transform->GetParent()) + "\\" + name;
}

} // namespace Zarn
