#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/routine.h"
#include "game/battle/pvp/view_versus_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// Over the loading page of a territory battle: the pilots of the player's squadron on the left,
/// the other side's on the right, four seats each, "Absent" on a seat nobody took; over them the
/// region fought for.
class PopPage_TerritoryBattleLoading : public AbstractPage {
public:
    Zarn::Collection<ViewVersusItem>& Friends() { return _privateFriends; }
    Zarn::Collection<ViewVersusItem>& Enemies() { return _privateEnemies; }
    std::string Region() const { return _privateRegionProperty.Value; }

    /// Splits the room's pilots by squadron: those of `teamId` are friends, the other squadron's
    /// enemies, each side in the room's order. A computer pilot, of no squadron, flies for the
    /// side of its camp.
    static void Split(const std::vector<std::shared_ptr<engine::ByteDict>>& actors, std::int32_t teamId,
                      std::uint8_t myCamp, std::vector<const engine::ByteDict*>& friends,
                      std::vector<const engine::ByteDict*>& enemies);
    /// Fills one side's seats, half the mode's pilots, the empty ones with the "Absent" hint.
    static void FillSeats(Zarn::Collection<ViewVersusItem>& seats, const std::vector<const engine::ByteDict*>& members,
                          bool isFriend);

protected:
    void OnCreate() override {}
    void OnBringIn() override;

private:
    engine::Routine Fill();

    Zarn::Collection<ViewVersusItem> _privateFriends;
    Zarn::Collection<ViewVersusItem> _privateEnemies;
    Zarn::Property<std::string> _privateRegionProperty;
};

} // namespace ZarnGUI
