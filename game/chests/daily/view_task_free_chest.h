#pragma once

#include "game/chests/daily/free_chest_profile.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>
#include <string>
#include <utility>

namespace ZarnGUI {

/// One free chest of the row: what it gives, the score it adds, and whether it can be collected
/// now, is collected, or waits (with the time left while it is next in line).
class ViewFreeChestItem : public Zarn::ItemContext {
public:
    const std::string& ScoreTxt() const { return _privateScoreTxtProperty.Value; }
    const std::string& Label() const { return _privateLabelProperty.Value; }
    const std::string& RewardIcon() const { return _privateRewardIconProperty.Value; }
    const std::string& RewardAmount() const { return _privateRewardAmountProperty.Value; }
    std::int32_t StateIdx() const { return _privateStateIdxProperty.Value; }
    engine::Color BgColor() const { return _privateBgColorProperty.Value; }
    std::int32_t GiftIndex() const { return giftIndex; }

    void Refresh(std::int32_t chestId);
    void RefreshPerSecondIfNeed();
    void OnTapReceive();

    /// Where the reward tip and the score tip start when the chest's tile cannot be found; the
    /// row's view sets them.
    engine::Vector3 Pos_L;
    engine::Vector3 Pos_R;
    /// The row of tiles, where the tips start from the tile that was taken.
    engine::Ref<engine::RectTransform> tiles;

private:
    void SetLabel(const std::string& text);
    /// The points on this chest's tile, as it lies now, where its two tips rise from.
    std::pair<engine::Vector3, engine::Vector3> TipStarts() const;

    Zarn::Property<std::string> _privateScoreTxtProperty;
    Zarn::Property<std::string> _privateLabelProperty;
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::Property<std::string> _privateRewardAmountProperty;
    Zarn::IntProperty _privateStateIdxProperty;
    Zarn::ColorProperty _privateBgColorProperty;
    std::int32_t giftIndex = 0;
    Zarn::FreeChestState curChestState = Zarn::FreeChestState::Idle;
    std::string tempStr = "-";
};

/// The daily gift of the daily task page: the row of free chests, taken one after another, and
/// once the row is collected the time to the next day's.
class ViewTask_FreeChest : public ViewComponentContext {
public:
    Zarn::Collection<ViewFreeChestItem>& ChestItems() { return _privateChestItems; }
    const std::string& Title() const { return _privateTitleProperty.Value; }
    bool IsCountDown() const { return _privateIsCountDownProperty.Value; }
    const std::string& TimingStr() const { return _privateTimingStrProperty.Value; }

    /// Sets `hasReward` when a chest can be collected, and leaves it otherwise.
    void RefreshUIFreeChestItemGroup(bool& hasReward);
    void RefreshPerSec();
    void CheckIfStale();

    /// The row that holds the chests' tiles.
    engine::Ref<engine::RectTransform> Tiles;

private:
    Zarn::Collection<ViewFreeChestItem> _privateChestItems;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateIsCountDownProperty;
    Zarn::Property<std::string> _privateTimingStrProperty;
    bool _inited = false;
    bool _refreshing = false;
};

} // namespace ZarnGUI
