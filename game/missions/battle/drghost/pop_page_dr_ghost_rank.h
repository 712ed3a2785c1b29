#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/scroll_rect.h"
#include "game/missions/battle/drghost/dr_ghost_rank_boards.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

/// One row of a Dr Ghost board: the place (a badge for the first three), the pilot's level and
/// name, the wave reached and the time the run took. The player's own row is lit.
class DrGhostRankItem : public Zarn::ItemContext {
public:
    /// Fills the row from a reply row [seconds, experience, player id, team id, name, wave].
    void Set(std::int32_t index, const engine::Value& row);

    std::int32_t Index() const { return _privateIndexProperty.Value; }
    std::int32_t PlayerId = 0;
    std::int32_t TeamId = 0;
    /// The row's size as shown, which places the bubble beside it.
    engine::Vector3 ItemSize() const { return _privateItemSizeProperty.Value; }
    bool IsMe() const { return _isMe; }
    const std::string& Name() const { return _privateNameProperty.Value; }

private:
    Zarn::IntProperty _privateIndexProperty;
    Zarn::Property<std::string> _privateItemBgProperty;
    Zarn::Property<std::string> _privateTagProperty;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::IntProperty _privateWaveProperty;
    Zarn::Property<std::string> _privateCostTimeProperty;
    bool _isMe = false;
    Zarn::Vector3Property _privateItemSizeProperty;
};

/// Dr Ghost's boards, this week's and all time's, a tab each. A tapped row opens the pilot's
/// bubble, whose player and squadron pages open inside this page, with a way back to the board.
class PopPage_DrGhostRank : public AbstractPage {
public:
    static constexpr const char* kPageName = "PopPage_DrGhostRank";

    Zarn::Collection<DrGhostRankItem>& ItemList() { return _privateItemList; }
    std::int32_t TabIndex() const { return _privateTabIndexProperty.Value; }
    float Position() const { return _privatePositionProperty.Value; }
    /// The boards' list (set in the template).
    engine::Ref<engine::ScrollRect> scrollRect;

    void OnTapWeek();
    void OnTapHistory();
    void OnTapBack();
    /// Shows the board of a sub-page opened from the bubble.
    void ShowTabs(const std::string& tabPageName);
    AbstractPage* ShowTabPage(const std::string& pageName, const PageParam* param) override;

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    using Board = Zarn::DrGhostRankBoards::Board;

    void Choose(Board board);
    void ShowRows();
    void SetNoData(bool noData, bool connecting);
    /// Scrolls the list to a position and keeps it as `Position`.
    void SetPosition(float position);
    void ClearSubContent();
    void OnItemClick(std::shared_ptr<Zarn::ItemContext> item);

    Zarn::Collection<DrGhostRankItem> _privateItemList;
    Zarn::IntProperty _privateTabIndexProperty;
    Zarn::BoolProperty _privateNoDataProperty;
    /// The list has rows, or is still asking for them: no empty notice.
    Zarn::BoolProperty _privateHasRowsProperty;
    Zarn::BoolProperty _privateConnectingProperty;
    Zarn::BoolProperty _privateBaseContentVisibleProperty;
    Zarn::BoolProperty _privateSubContentVisibleProperty;
    Zarn::BoolProperty _privateBackVisibleProperty;
    Zarn::BoolProperty _privateCloseVisibleProperty;
    Zarn::Property<std::string> _privateTitleProperty;
    /// The list's scroll position, 1 at its top.
    Zarn::FloatProperty _privatePositionProperty;
    /// Where a pilot's bubble stands: this far from the row's right edge.
    engine::Vector2 _bubblePosToRightEdge{-600.0f, 0.0f};
    Zarn::DrGhostRankBoards _boards;
    std::vector<std::string> _lastTabs;
    /// Where each board's list was scrolled to when the other was chosen (1 is its top).
    float _historyScrollPosition = 1.0f;
    float _weeklyScrollPosition = 1.0f;
};

} // namespace ZarnGUI
