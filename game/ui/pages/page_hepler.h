#pragma once

#include "engine/base/delegate.h"
#include "engine/base/value_list.h"
#include "engine/math/vector.h"
#include "game/ui/binding/collection.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Zarn {
enum class ActMode : std::int32_t;
enum class ActivityType : std::int32_t;
enum class GameMode : std::int32_t;
enum class PlaneCategory : std::int32_t;
} // namespace Zarn

namespace ZarnGUI {

class AbstractPage;

/// The page operations many features share: jumps to the page that serves another feature, the
/// chest and reward flows, blocking input, the quit question, the checks before a fight or a
/// purchase, whether the main page is free, and small geometry and list helpers.
class PageHepler {
public:
    /// The store section a jump opens.
    enum class StoreType : std::uint8_t {
        None = 0,
        Diamond = 1,
        Gold = 2,
        PushPlane = 3,
        SeasonManual = 4,
        V28NewbieGift = 5,
        NewbieEquipGift = 6,
        EquipGift = 7,
    };

    /// While one of these is up, the main page counts as covered.
    static const std::vector<std::string>& PageCanOverlayMainPage();

    // Jumps.
    /// Leaves the campaign map for the hangar's main page, turned to the plane when one is named.
    static void ToMainPage(const std::string& planeCode = {});
    /// Runs the campaign map page's back action while that page is shown.
    static void HideMapPage();
    /// The refit page from anywhere: a consume type picks its tab ("CLJ" the laboratory, "CLT" the
    /// blueprints, any other the technology); without one the page opens as it likes.
    static void ToLabPage(const std::optional<std::string>& consumeType = std::nullopt);
    /// The store at the section of a store type; while the store is locked, the store as it
    /// opens. An open discount tab scrolls to the diamond or gold section instead.
    static void ToStore(StoreType type = StoreType::None);
    static void ShowInfoPage(const engine::ValueList& dataArr);
    static void ShowInfoPageWithTitle(const std::string& title, const engine::ValueList& dataArr);
    /// Shows a battle's result page, with the quality switch kept in front of it.
    static AbstractPage* ShowGameOverPage(const std::string& pageName);
    /// The player's own team in "PopPage_Team"; nothing for a player in no team
    /// (game/teams/info/page_hepler_team.cpp).
    static void ShowMyTeam();
    /// The page that serves a pilot academy task type: the campaign map for levels, flying time,
    /// won missions and damage, the versus page for kills and medals, the store for a first
    /// purchase; other types go nowhere (game/missions/academy/page_hepler_academy.cpp).
    static void PilotAcademyJumpTo(std::int32_t taskType);
    /// From an unfinished return-player task to where it is played: the versus page for its
    /// battle kinds, the campaign map for the campaign ones; kind 5 closes the event page
    /// (game/activities/return/return_items.cpp).
    static void ReturnTaskJumpTo(std::int32_t taskType);
    /// The activity centre at an activity, its button scrolled into view; a type that is not open
    /// shows the first activity (game/activities/centre/main_page_activity.cpp).
    static void ToActivity(Zarn::ActivityType type);
    /// A notice's chest: the opening page, whose opening confirms the notice, which pays the chest
    /// once (game/activities/centre/oa_bulletin.cpp).
    static void Workflow_CheckBulletinReward(std::int32_t bulletinId);

    /// The plane choice for a mode or activity: the class required (None for any), the plane to
    /// pick first, and what gets the confirmed plane's code.
    static void ChoosePlane(Zarn::GameMode mode, Zarn::ActMode actMode, Zarn::PlaneCategory category,
                            const std::string& plane, engine::Delegate<void(std::string)> callback);

    /// Before a blueprint prop ("LTZHK_", "LTJZ_" or "CJJB") is received while the player already
    /// holds the limit for the level, asks whether to take what it turns into, and then `handle`
    /// receives; true when the question is shown, false when the caller receives directly.
    static bool NeedShowTransformRewardPage(const std::string& resId, std::int32_t addCnt,
                                            engine::Delegate<void()> handle);

    // Utilities.
    /// False covers every page with the block page, which swallows all touches; true lifts it.
    static void SetInputEnabled(bool value);
    static void ShowMaintainQuitPage();
    /// A failed game-server request: the page that only logs out, unless a battle runs whose
    /// result page is not ready yet (the battle handles its own losses then).
    static void ShowDisconnectPage(std::int32_t code, const std::string& msg);
    static void HideDisconnectPage();
    /// The battle room that matchmaking named could not be joined: the page that logs out, or
    /// leaves the versus page.
    static void ShowRoomDisconnectPage(bool needLogout);
    /// Whether the player's reputation allows a battle; if not, says why.
    static bool CheckReputation();
    /// Runs the action at once, unless a customer-service ticket is being written: then only
    /// after the player agreed to drop it (game/social/profile/page_hepler_profile.cpp).
    static void SwitchAwayFromCustomService(std::function<void()> action);
    /// Whether buying blueprints for the plane makes sense; if not, a red tip says why.
    static bool CheckBeforePurchaseBlueprint(const std::string& planeCode);
    /// The featured-plane bubble of a plane, beside the mark just tapped.
    static void ShowThemePlaneBubble(const std::string& planeCode);
    static bool IsMainPageBeCover();
    static bool IsMainPageActiveAndNoBeCover(const std::vector<std::string>& exceptPages = {});
    static engine::Vector2 CalcNewAnchorPos(engine::Vector2 rectSize, engine::Vector2 newPivot,
                                            engine::Vector2 oldPivot, engine::Vector2 oldAnchorPos);
    /// The bubble of a pilot on Dr Ghost's boards, beside his row at that offset.
    static void CallDrGhostRankBubble(std::int32_t playerId, const std::string& alias, std::int32_t teamId,
                                      engine::Vector2 posOffset);
    /// A world point as a local point of the rectangle, through the UI camera; (0, 0) if it misses.
    static engine::Vector2 GetUIAnchorPositionByWorldPosition(engine::Vector3 worldPos,
                                                              const engine::RectTransform& referenceRect);
    /// Keeps the first `count` items, removing the others from the end.
    template <typename T>
    static void RemoveMoreoutItem(int count, Zarn::Collection<T>* collection) {
        if (collection == nullptr)
            return;
        for (int index = static_cast<int>(collection->Items().size()) - 1; index >= count && index >= 0; --index)
            collection->Remove(index);
    }
    /// Fills an empty currency list with one entry per resource id, in that order.
    template <typename T>
    static void Init(Zarn::Collection<T>& list, std::initializer_list<const char*> resIds) {
        if (list.Count() != 0)
            return;
        for (const char* id : resIds) {
            auto item = std::make_shared<T>();
            item->Init(id);
            list.Add(item);
        }
    }
    /// Reads every amount of a currency list again.
    template <typename T>
    static void RefreshVal(Zarn::Collection<T>& list) {
        for (int i = 0; i < list.Count(); ++i)
            list.GetItem(i)->RefreshVal();
    }
    /// 0 for neither, plus 1 for VIP, plus 2 for the privilege.
    static std::int32_t GetAliasType(bool isVip, bool hasPrivilege);
};

} // namespace ZarnGUI
