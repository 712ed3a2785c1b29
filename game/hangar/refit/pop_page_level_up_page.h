#pragma once

#include "engine/scene/routine.h"
#include "game/hangar/refit/ui_level_up_unlock_item_view.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The game functions a player level unlocks, as the level-up page names them.
enum class UnlockFuncType : std::int32_t {
    Func_DailyTask = 0,
    Func_Team = 1,
    Func_Friend = 2,
    Func_DrGhost = 3,
    Func_CPA_C = 4,
    Func_CPA_B = 5,
    Func_CPA_A = 6,
    Func_CPA_S = 7,
    Func_4V4 = 8,
    Func_WorldChat = 9,
    Func_Group = 10,
    Func_SMT = 11,
    Func_Blueprint = 12,
    Func_Laboratory = 13,
    Func_Territory = 14,
};

/// Announces a rise of the player's level: the new level, the diamonds every level-up brings and
/// the game functions unlocked at that level. Shown as a tip page with the parameter "level".
/// Once in, the banner settles at the top and the lines come in one by one; the page cannot be
/// closed until they have. Every fifth level a line of story follows, in the hangar from the
/// hangar's lines and in a battle from the battle's.
class PopPage_LevelUpPage : public AbstractPage {
public:
    static inline const std::vector<std::int32_t> FixedDramaLevel = {5, 65, 70, 75};
    static inline const std::vector<std::string> HangarRandomDramaKey = {
        "UpCon_Rnd_A1", "UpCon_Rnd_A2", "UpCon_Rnd_A3", "UpCon_Rnd_A4", "UpCon_Rnd_A5", "UpCon_Rnd_A6"};
    static inline const std::vector<std::string> BattlefieldRandomDramaKey = {"UpCon_Rnd_B1", "UpCon_Rnd_B2",
                                                                              "UpCon_Rnd_B3", "UpCon_Rnd_B4"};

    /// The story line's text key for a level: none below 1 and off the fifth levels; the fixed
    /// line of its own at the fixed levels; else a random one of the scene's, none outside the
    /// hangar and a battle.
    static std::string DramaKey(std::int32_t level, bool inHangar, bool inBattle);
    /// Whether closing the page asks the player to rate the game: at levels 5, 8, 11 and so on.
    static bool AsksForRating(std::int32_t level);
    /// The list's spacing: roomy for up to four lines, closer for more.
    static float ListSpacing(int lines);
    /// Where the picture of a plane the level brought and Continue stand under the lines (their
    /// middles, from the page's): the picture as tall as the room left allows, up to its full
    /// height, and none where too little is left; Continue under both, never off the page's foot.
    struct Placement {
        float planeY = 0.0f;
        float planeHeight = 0.0f;
        float continueY = 0.0f;
    };
    static Placement Place(int lines, bool withPlane);

    void OnTapContinue();
    void OnTapClose() override;
    void RefreshPage();

    static std::string GetFuncLanguage(UnlockFuncType type);

    std::int32_t Level() const { return _privateLevelProperty.Value; }
    /// The picture of the first plane the level brought; empty when it brought none.
    std::string PlanePicture() const { return _privatePlanePictureProperty.Value; }
    /// True from the show until the lines are in and the story line, if any, has been read.
    bool IsOpening() const { return _opening; }
    Zarn::Collection<UILevelUpUnlockItem_View>& UnlockItems() { return _privateUnlockItems; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnFinishDismiss(bool destroyed) override;

private:
    void CheckRatePage();
    void ShowRatePage();

    static constexpr float kContainerScale = 0.8f;
    static constexpr float kContainerRise = 180.0f;
    static constexpr float kTweenSeconds = 0.3f;
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kStoryAlpha = 0.8f;
    // The lines hang from the list's top, a line's box this tall; the picture and Continue follow.
    static constexpr float kListTop = 60.0f;
    static constexpr float kLineHeight = 80.0f;
    static constexpr float kPlaneHeight = 220.0f;
    static constexpr float kLeastPlaneHeight = 120.0f;
    static constexpr float kButtonHeight = 96.0f;
    static constexpr float kGap = 24.0f;
    static constexpr float kLowestButtonY = -420.0f;

    /// Sets the plane's picture and Continue where `PlaneY` and `ContinueY` put them.
    void PlaceUnderLines();

    /// The functions each level opens, from the thresholds of the function table as it stands now.
    void BuildFuncLevelDic();
    void AddLine(const std::string& msg, bool reward);
    /// The banner in the middle and the lines hidden, as the opening starts from.
    void ResetOpening();
    engine::Routine PlayTween();
    engine::Routine ShowStoryDialog();

    std::int32_t level = 0;
    bool isTweening = false;
    bool _opening = false;
    std::map<std::int32_t, std::vector<UnlockFuncType>> FuncLevelDic;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::Property<std::string> _privatePlanePictureProperty;
    Zarn::Collection<UILevelUpUnlockItem_View> _privateUnlockItems;
};

} // namespace ZarnGUI
