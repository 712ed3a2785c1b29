#pragma once

#include <string>

namespace Zarn {

/// The scene changes that other features ask for: back to the login scene after a logout, back to
/// the hangar after a battle, and the hangar again after a language change. Each one lets time
/// flow again first, since a battle may have stopped it.
class LevelManager {
public:
    static constexpr const char* kLaunchScene = "Level0";
    static constexpr const char* kLoginScene = "Level1";
    static constexpr const char* kHangarScene = "Level2_3D";
    static constexpr const char* kTransitionScene = "Level3";

    /// Set when the login scene is loaded from the beginning (a logout).
    static inline bool IsStartFromBegin = false;

    /// Replaces every scene with the login scene, which signs the player in from the start.
    static void LoadToLevel1();
    /// True once neither the login nor the transition scene is loaded (the hangar has unloaded it).
    static bool IsLoadingLevelUnloadedCompleted();
    /// From a battle: the transition scene, which loads the hangar.
    static void BackToLevel2();
    /// The hangar again, through the transition scene, so every page is made in the new language.
    static void SwitchLanguage();
};

} // namespace Zarn
