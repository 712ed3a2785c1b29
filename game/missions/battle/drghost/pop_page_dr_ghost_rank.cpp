/*
 * Shows the weekly and history boards in one reused list, and pilot or squadron details in a tab
 * area of the same page. Choosing a board draws its kept rows at once, then asks the record for
 * newer ones; the reply redraws the list only if its board is still chosen. `_lastTabs` is the
 * stack of open detail pages, which the back button unwinds until the list returns.
 */
#include "game/missions/battle/drghost/pop_page_dr_ghost_rank.h"

#include "engine/base/value_list.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {
namespace {

constexpr std::int32_t kBadgedPlaces = 3;

} // namespace

void DrGhostRankItem::Set(std::int32_t index, const engine::Value& row) {
    // Cells are read by position: 0 time taken, 1 experience, 2 player id, 3 team id, 4 name, 5
    // wave.
    const auto cells = row.AsList();
    // A short row, or one that is not a list, gives empty values instead of an out-of-range read:
    // a row of four cells gets an empty name and wave 0.
    const auto cell = [&cells](std::size_t at) -> engine::Value {
        return cells && at < cells->Count() ? (*cells)[at] : engine::Value();
    };
    _privateIndexProperty.SetValue(index + 1);
    // Places 1 to 3 get an icon. Later places are written too, because items are reused and could
    // keep an old one.
    _privateTagProperty.SetValue(index + 1 <= kBadgedPlaces ? Zarn::UIDataUtils::GetRankIcon(index + 1) : "");
    _privateLevelProperty.SetValue(
        Zarn::CfgDataCollection::GetExpCfgData()->GetLevel(cell(1).TryToInt32().value_or(0)));
    _privateNameProperty.SetValue(cell(4).IsNone() ? std::string() : cell(4).ToString());
    _privateWaveProperty.SetValue(cell(5).TryToInt32().value_or(0));
    _privateCostTimeProperty.SetValue(
        Zarn::TimeFormatter::FormatTime(cell(0).TryToDouble().value_or(0.0), Zarn::TimeFormatter::TimeUnitType::t1));
    PlayerId = cell(2).TryToInt32().value_or(0);
    TeamId = cell(3).TryToInt32().value_or(0);
    // The zero test keeps a row without a player id from ever matching the viewer.
    _isMe = PlayerId != 0 && PlayerId == Zarn::UserProfile::Inst().id();
    _privateItemBgProperty.SetValue(_isMe                  ? "ClickableItem_Me"
                                    : (index + 1) % 2 == 1 ? "ClickableItem"
                                                           : "ClickableItem2");
}

void PopPage_DrGhostRank::OnBringIn() {
    // OnDismiss removes the same handler, so reopening the page does not leave it registered
    // twice.
    _privateItemList.OnItemSelect.Add({this, &PopPage_DrGhostRank::OnItemClick});
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("DrGhostRankTitle"));
    _privateBackVisibleProperty.SetValue(false);
    _privateCloseVisibleProperty.SetValue(true);
    _privateBaseContentVisibleProperty.SetValue(true);
    _privateSubContentVisibleProperty.SetValue(false);
    // Must come before OnTapWeek: if Week were still selected, Choose would return early and draw
    // nothing. The kept replies survive the reset, so a reopened page can show them at once.
    _boards.Reset();
    _historyScrollPosition = _weeklyScrollPosition = 1.0f;
    SetPosition(1.0f);
    _privateTabIndexProperty.SetValue(static_cast<std::int32_t>(Board::None));
    OnTapWeek();
}

void PopPage_DrGhostRank::OnDismiss(bool destroyed) {
    _privateItemList.OnItemSelect.Remove({this, &PopPage_DrGhostRank::OnItemClick});
    _lastTabs.clear();
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_DrGhostRank::OnTapWeek() {
    Choose(Board::Week);
}

void PopPage_DrGhostRank::OnTapHistory() {
    Choose(Board::History);
}

void PopPage_DrGhostRank::Choose(Board board) {
    // Read before Select overwrites it, since the scroll position belongs to the board being left.
    const Board left = _boards.Selected();
    if (!_boards.Select(board))
        return;
    // The board left keeps where its list was scrolled to, and the chosen one's comes back.
    const float scrolled = scrollRect ? scrollRect->GetVerticalNormalizedPosition() : Position();
    if (left == Board::Week)
        _weeklyScrollPosition = scrolled;
    else if (left == Board::History)
        _historyScrollPosition = scrolled;
    _privateTabIndexProperty.SetValue(static_cast<std::int32_t>(board));
    ShowRows();
    // Set after the rows are in place, because a normalized position is relative to the length of
    // the list.
    SetPosition(board == Board::Week ? _weeklyScrollPosition : _historyScrollPosition);
    const auto record = Zarn::ProfileMgr::Get<Zarn::GM_DrGhostProfile>();
    // A reply is kept whichever tab is chosen when it comes, and shown only on its own.
    auto shown = [this, board](const Zarn::JsonRPCResult& reply) {
        if (!_boards.Receive(board, reply))
            return;
        // New rows bring the page back to its list, closing any details still open.
        ClearSubContent();
        ShowRows();
    };
    // The record may skip a request made too soon; the callback then does not run and the rows
    // drawn above stay.
    if (board == Board::Week)
        record->SeekWeekRank(shown);
    else
        record->SeekHistoryRank(shown);
}

void PopPage_DrGhostRank::ShowRows() {
    const std::optional<Zarn::JsonRPCResult>& reply = _boards.Shown();
    if (!reply) {
        // Nothing kept for this board yet: an empty list while its rows are asked for.
        _privateItemList.Clear();
        SetNoData(false, true);
        return;
    }
    _privateConnectingProperty.SetValue(false);
    const engine::Value* rows = reply->TryGetValue("TopPlayers");
    if (rows == nullptr)
        return;
    const auto list = rows->AsList();
    // A "TopPlayers" value that is not a list is shown as an empty board.
    if (!list) {
        _privateItemList.Clear();
        SetNoData(true, false);
        return;
    }
    const int count = static_cast<int>(list->Count());
    // Items are overwritten in place and the surplus is dropped from the end: going from 50 rows
    // to 30 rewrites 30 and removes 20.
    for (int i = 0; i < count; ++i)
        Zarn::UIBindingHelper::GetItem(i, _privateItemList)->Set(i, (*list)[static_cast<std::size_t>(i)]);
    while (_privateItemList.Count() > count)
        _privateItemList.Remove(_privateItemList.Count() - 1);
    SetNoData(count == 0, false);
}

void PopPage_DrGhostRank::SetPosition(float position) {
    _privatePositionProperty.SetValue(position);
    if (scrollRect)
        scrollRect->SetVerticalNormalizedPosition(position);
}

void PopPage_DrGhostRank::SetNoData(bool noData, bool connecting) {
    _privateNoDataProperty.SetValue(noData);
    _privateConnectingProperty.SetValue(connecting);
    _privateHasRowsProperty.SetValue(!noData);
}

void PopPage_DrGhostRank::OnItemClick(std::shared_ptr<Zarn::ItemContext> item) {
    const auto row = std::dynamic_pointer_cast<DrGhostRankItem>(item);
    // Cleared before the checks, so the viewer's own row does not stay selected either.
    _privateItemList.SelectedItem = nullptr;
    if (!row || row->IsMe())
        return;
    const engine::Vector3 size = row->ItemSize();
    // Moves the anchor from the row's centre to the middle of its right edge.
    const engine::Vector2 offset =
        PageHepler::CalcNewAnchorPos({size.x, size.y}, {0.5f, 0.5f}, {1.0f, 0.5f}, _bubblePosToRightEdge);
    PageHepler::CallDrGhostRankBubble(row->PlayerId, row->Name(), row->TeamId, offset);
}

AbstractPage* PopPage_DrGhostRank::ShowTabPage(const std::string& pageName, const PageParam* param) {
    AbstractPage* page = AbstractPage::ShowTabPage(pageName, param);
    _privateBackVisibleProperty.SetValue(true);
    _lastTabs.push_back(pageName);
    return page;
}

// The tab name is not used; every detail page needs the same swap of list and tab area.
void PopPage_DrGhostRank::ShowTabs(const std::string&) {
    _privateBaseContentVisibleProperty.SetValue(false);
    _privateSubContentVisibleProperty.SetValue(true);
}

// With A then B open, the first tap hides B and shows A again; the second hides A and returns to
// the list.
void PopPage_DrGhostRank::OnTapBack() {
    if (!_lastTabs.empty()) {
        PageMgr::Hide(_lastTabs.back());
        _lastTabs.pop_back();
    }
    if (!_lastTabs.empty()) {
        const std::string previous = _lastTabs.back();
        // Popped because ShowTabPage pushes the name again; otherwise it would be on the stack
        // twice and need an extra tap.
        _lastTabs.pop_back();
        ShowTabPage(previous, nullptr);
        return;
    }
    _privateBackVisibleProperty.SetValue(false);
    _privateBaseContentVisibleProperty.SetValue(true);
    _privateSubContentVisibleProperty.SetValue(false);
}

void PopPage_DrGhostRank::ClearSubContent() {
    _privateBackVisibleProperty.SetValue(false);
    _privateBaseContentVisibleProperty.SetValue(true);
    _privateSubContentVisibleProperty.SetValue(false);
    // Unlike OnTapBack, this hides every page on the stack without showing the earlier ones again.
    while (!_lastTabs.empty()) {
        PageMgr::Hide(_lastTabs.back());
        _lastTabs.pop_back();
    }
}

} // namespace ZarnGUI
