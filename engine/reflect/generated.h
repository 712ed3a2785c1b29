#pragma once

// What the generated reflection tables are written against; nothing else includes it.
#include "engine/reflect/convert.h"
#include "engine/reflect/patch_site.h"
#include "engine/reflect/type_info.h"

#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine::reflect_detail {

/// Whether a type can come back from a script as a result: by value, or as a pointer to an object.
/// A view of text cannot: nothing would hold the text once the patch has returned.
template <typename R>
constexpr bool kReturnable =
    std::is_void_v<R> ||
    (ValueScalar<std::remove_cvref_t<R>> && !std::same_as<std::remove_cvref_t<R>, std::string_view> &&
     !std::same_as<std::remove_cvref_t<R>, const char*>) ||
    kIsSharedObject<std::remove_cvref_t<R>> || (std::is_pointer_v<R> && std::is_class_v<std::remove_pointer_t<R>>) ||
    (!std::is_reference_v<R> && std::is_class_v<R> && kCopyable<R>);

/// Whether an argument can be handed to a script.
template <typename A>
constexpr bool kPassable =
    !std::is_array_v<std::remove_cvref_t<A>> && !std::is_function_v<std::remove_pointer_t<std::remove_cvref_t<A>>>;

template <typename R, typename... A>
constexpr bool kPatchable = kReturnable<R> && (kPassable<A> && ...);

/// A patch's result as the method's own return type.
template <typename R>
R PatchResult(const Value& result) {
    if constexpr (std::is_void_v<R>)
        return;
    else if constexpr (kReturnable<R>)
        return FromValue<std::remove_cv_t<R>>(result);
    else
        return NoValueForm<R>();
}

template <typename F>
void SetField(F& field, const Value& value) {
    // Objects are changed through their own fields, not replaced whole.
    if constexpr (std::is_copy_assignable_v<F> &&
                  ((ValueScalar<F> && !std::same_as<F, const char*> && !std::same_as<F, std::string_view>) ||
                   kIsSharedObject<F> || (std::is_pointer_v<F> && std::is_class_v<std::remove_pointer_t<F>>)))
        field = FromValue<F>(value);
    else
        ThrowNoValueForm(typeid(F).name());
}

template <typename C, typename... A>
Value Construct(A&&... args) {
    if constexpr (std::is_constructible_v<C, A&&...> && ValueScalar<C>) {
        // Vectors and quaternions made by a script are values of their own kind.
        return ToValue(C(std::forward<A>(args)...));
    } else if constexpr (std::is_constructible_v<C, A&&...>) {
        return Value(ObjectRef{std::make_shared<C>(std::forward<A>(args)...), &ReflectOps<C>::kOps});
    } else {
        ThrowNoValueForm(typeid(C).name());
    }
}

} // namespace engine::reflect_detail
