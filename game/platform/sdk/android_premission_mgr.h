#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>

namespace Zarn {

/// The storage permission that saving or sharing a picture needs. `Check` waits until the
/// permission is held: while it is not, a dialog sends the player to the system's settings of the
/// application, and the check runs again when the application resumes. Once a check has passed,
/// later ones end as soon as their own check has run.
class AndroidPremissionMgr : public engine::Component {
public:
    /// The permission kit's answers.
    enum class PermissionState { Denied = 0, Granted = 1, ShouldAsk = 2 };

    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kObjectName = "AndroidPremissionMgr";

    /// For a caller's routine to wait on.
    static engine::Routine Check();
    /// Whether the permission is held, asking the player where the system lets the game ask. A
    /// permission that is not `required` counts as held whatever the answer.
    static bool CheckAndRequestPermission(const std::string& permission, bool required);
    static bool PermissionCheckPassed() { return _permissionCheckPassed; }
    /// Whether the player was sent to the settings and has not come back.
    static bool SentToSettings() { return _openSettings; }

protected:
    void OnPause(bool paused) override;

private:
    static PermissionState GetPermissionState(const std::string& permission);
    static void RequestPermission(const std::string& permission);
    static void InternalCheck();
    static void OpenSettings();

    static inline bool _openSettings = false;
    static inline bool _permissionCheckPassed = false;
};

} // namespace Zarn
