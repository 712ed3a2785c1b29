#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {
class Camera;
}

namespace Zarn {

/// Utilities many subsystems share: logging out back to the login scene, scene loads through the
/// transition scene, turning parsed JSON values into typed values for the reply import and the
/// table loaders, and a few small tests and helpers. The session operations (logging out,
/// switching accounts, the scene loads and the binding invitation) reach the per-player services
/// of the features, so they are defined with the scenes, in game/startup/scenes/utils_session.cpp.
///
/// Target types are C++ types: `float`, `double`, `std::int32_t`, `std::string`, `bool`,
/// `engine::Vector3`, `engine::Quaternion`, any registered enumeration, `std::vector<T>` of text,
/// 32-bit integers, floats or flags, and `std::unordered_map<std::string, T>` (see `ReadDictType`).
/// Typed sequences and tables come back boxed in the value. A target outside these gives none.
/// C++ has one sequence type for lists and arrays: `ReadType` reads a vector target by the list
/// rules, and `ReadArrayType` is the stricter reader of a plain array of values.
/// @patchable
class Utils {
public:
    /// Closes every per-player service and cache and goes back to the login scene. The remembered
    /// account, the preferences and the local database stay.
    static void Logout();
    /// Forgets the remembered account, then logs out.
    static void SwitchAccount();
    /// Resumes game time and goes to `levelName` through the transition scene.
    static void LoadLevel(const std::string& levelName);
    /// Resumes game time and loads the login scene at once.
    static void LoadToLevel1();

    /// One value as the target type; none for no value or a target it does not know. Throws what
    /// the number rules throw, for an enumeration text that names no member, and for a non-list
    /// value with an array target.
    static engine::Value ReadType(const engine::Value& value, std::type_index type);
    /// A list element by element into a vector of text, 32-bit integers, floats or flags.
    static engine::Value ReadListType(const engine::ValueList* list, std::type_index type);
    /// A text-keyed dictionary value by value.
    static engine::Value ReadDictType(const engine::ValueDict* dict, std::type_index type);
    /// An array element by element, as `ReadListType`.
    static engine::Value ReadArrayType(std::span<const engine::Value> array, std::type_index type);
    /// The reply import's conversion: the base conversion, which gives the value back unchanged
    /// (after logging) when it cannot convert.
    static engine::Value ConvertToType(const engine::Value& value, std::type_index type);

    /// Whether the point lies strictly inside the camera's view, in front of it and nearer than its
    /// far clip plane; false for no camera.
    static bool IsObjInCameraView(float x, float y, float z, const engine::Camera* camera);
    /// Eleven digits, the first of them 1.
    static bool IsPhoneNumber(std::string_view text);
    /// `count` random digits and capital letters; empty for 0 or less.
    static std::string GetRandomString(std::int32_t count);
    /// The text as a URI data string: everything outside letters, digits and "-._~" as per-cent
    /// escapes of its UTF-8 bytes.
    static std::string UrlEncode(std::string_view text);
    /// Asks the engine to quit the application.
    static void QuitGame();

    /// Whether to invite the player to bind an account: not when the account is marked bound, a
    /// login type other than Guest is stored, or the profile says an account is bound; then only
    /// on the Official, AppStore, GooglePlay and Amazon builds.
    static bool NeedBindAccount();
};

} // namespace Zarn
