/*
 * Fills the two sides' seat cards while a territory battle loads. OnBringIn sets the region's name
 * at once and starts Fill, which waits for the room's pilots, sorts them with Split and hands each
 * side to FillSeats. When the wait runs out or there is no room, the lists stay empty and every
 * seat becomes a computer pilot's.
 */
#include "game/world/territory/battle/pages/pop_page_territory_battle_loading.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/room_table.h"
#include "game/data/profiles/user_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_tweener.h"

namespace ZarnGUI {

namespace {

// Longest wait for the room's pilots, in real seconds; after it the seats are filled with whatever
// is there.
constexpr double kActorsWait = 5.0;

} // namespace

// The output lists are appended to, not cleared, and hold plain pointers into the dictionaries of
// the given actors, so they must not outlive them.
void PopPage_TerritoryBattleLoading::Split(const std::vector<std::shared_ptr<engine::ByteDict>>& actors,
                                           std::int32_t teamId, std::uint8_t myCamp,
                                           std::vector<const engine::ByteDict*>& friends,
                                           std::vector<const engine::ByteDict*>& enemies) {
    for (const auto& actor : actors) {
        if (!actor)
            continue;
        // The squadron decides whenever there is one; the camp counts only for team 0. With teamId
        // 7, an actor of team 7 is a friend and one of team 9 an enemy, whatever their camps.
        const auto team = Zarn::RoomTable::Read<std::int32_t>(*actor, Zarn::CloudMsgKey::TeamId, 0);
        const bool mine = team != 0 ? team == teamId
                                    : Zarn::RoomTable::Read<std::uint8_t>(*actor, Zarn::CloudMsgKey::Camp, 0) == myCamp;
        (mine ? friends : enemies).push_back(actor.get());
    }
}

void PopPage_TerritoryBattleLoading::FillSeats(Zarn::Collection<ViewVersusItem>& seats,
                                               const std::vector<const engine::ByteDict*>& members, bool isFriend) {
    const int count =
        Zarn::GameModeHelper::GetTotalPlayerCount(static_cast<std::int32_t>(Zarn::GameMode::Territory)) / 2;
    const std::string absent = Zarn::LanguageManager::GetValue("Absent");
    // The room flies the seats nobody took with computer pilots: each shows a face of its own,
    // as on the versus page, the opponents' after the squadron's.
    std::int32_t computer = isFriend ? 0 : count;
    // With four seats a side, two friends take seats 0 and 1 and seats 2 and 3 get computer faces
    // 0 and 1. Free enemy seats count from 4, so no face number appears on both sides.
    for (int i = 0; i < count; ++i) {
        const auto item = Zarn::UIBindingHelper::GetItem(i, seats);
        if (i < static_cast<int>(members.size())) {
            item->TerritoryBattle(members[static_cast<std::size_t>(i)], isFriend, std::string());
        } else {
            item->TerritoryBattle(nullptr, isFriend, absent);
            item->SeatComputerPilot(absent, computer++);
        }
    }
    // Surplus seats go from the back, so the indexes still to be visited do not shift.
    for (int i = seats.Count() - 1; i >= count; --i)
        seats.Remove(i);
}

void PopPage_TerritoryBattleLoading::OnBringIn() {
    const std::int32_t region = Zarn::GameRoomMgr::Exist() ? Zarn::GameRoomMgr::Inst()->TerritoryId : 0;
    std::int32_t level = 0;
    _privateRegionProperty.SetValue(region > 0 ? Zarn::LocalizeUtils::GetTerritoryLevAndName(region, level)
                                               : std::string());
    StartRoutine(Fill());
}

engine::Routine PopPage_TerritoryBattleLoading::Fill() {
    // The room names its pilots with its start-load, which may come a moment after the page.
    const double start = engine::Time::RealTimeSinceStartup();
    // The room is looked up anew after every frame, because it may be gone by then.
    while (Zarn::GameRoomMgr::Exist() && Zarn::GameRoomMgr::Inst()->ActorsProperties.empty() &&
           engine::Time::RealTimeSinceStartup() - start < kActorsWait)
        co_await engine::NextFrame{};
    std::vector<const engine::ByteDict*> friends;
    std::vector<const engine::ByteDict*> enemies;
    if (Zarn::GameRoomMgr::Exist())
        Split(Zarn::GameRoomMgr::Inst()->ActorsProperties, Zarn::UserProfile::Inst().TeamId(),
              static_cast<std::uint8_t>(Zarn::GameRoomMgr::Inst()->MyCamp), friends, enemies);
    // Both sides are filled before the next suspension, while the room's dictionaries behind the
    // pointers are still the ones just read.
    FillSeats(_privateFriends, friends, true);
    FillSeats(_privateEnemies, enemies, false);
    co_await engine::NextFrame{};
    // The cards stand still under the loading page: the tweens preset in the template go, but not
    // the page's own fade, which would leave it unseen.
    for (auto* tween : GetGameObject().GetComponentsInChildren<PageTweener>(true))
        if (&tween->GetGameObject() != &GetGameObject())
            engine::Object::DestroyImmediate(tween);
}

} // namespace ZarnGUI
