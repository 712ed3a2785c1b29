#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class ChampionsLeagueCfgItem;
class JsonRPCResult;
} // namespace Zarn

namespace ZarnGUI {

/// One season of the hall of fame: its number and its months; the podium is in `SeasonInfos`.
class ChampionsHistoryItem : public Zarn::ItemContext {
public:
    std::string SeasonTitle() const { return _privateSeasonTitleProperty.Value; }
    std::string SeasonTime() const { return _privateSeasonTimeProperty.Value; }
    bool Active() const { return _privateActiveProperty.Value; }

    std::shared_ptr<engine::ValueDict> SeasonInfos;

private:
    friend class PopPage_ChampionsHistory;
    Zarn::Property<std::string> _privateSeasonTitleProperty;
    Zarn::Property<std::string> _privateSeasonTimeProperty;
    Zarn::BoolProperty _privateActiveProperty;
};

/// The champions cup's hall of fame: the seasons the server remembers, and the current one when it
/// has no podium yet, each with its months; the selected season's first three with avatar, name and
/// squadron. A reply is kept for five minutes of server time, so reopening within them asks nothing.
class PopPage_ChampionsHistory : public AbstractPage {
public:
    static constexpr double kCacheSeconds = 300.0;
    static constexpr const char* ChampionsCup_QuestionMark = "ChampionsCup_QuestionMark";

    void Refresh();
    /// The history reply: a failed one, or one without "ChampionsHistory", changes nothing.
    void OnHistoryReply(const Zarn::JsonRPCResult& reply);
    void DispSeasonList();
    void OnTapSeason(std::shared_ptr<Zarn::ItemContext> item);
    void RefreshSeasonInfos();
    /// The podium place 1, 2 or 3 in the first argument: that pilot's profile.
    void OnTapAvatar(engine::ValueList args);
    void OnTapHonour();
    void OnTapClose() override;

    Zarn::Collection<ChampionsHistoryItem>& SeasonList() { return _privateSeasonList; }
    std::string FirstRankName() const { return _privateFirstRankNameProperty.Value; }
    std::string SecondRankName() const { return _privateSecondRankNameProperty.Value; }
    std::string ThirdRankName() const { return _privateThirdRankNameProperty.Value; }
    std::string FirstRankAvatar() const { return _privateFirstRankAvatarProperty.Value; }
    std::string FirstRankTeamName() const { return _privateFirstRankTeamNameProperty.Value; }
    std::int32_t FirstRankPlayerId() const { return _firstRankPlayerId; }
    std::int32_t ThirdRankPlayerId() const { return _thirdRankPlayerId; }
    const std::shared_ptr<ChampionsHistoryItem>& LastSelected() const { return _lastSelected; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    struct Place;
    void ShowPlace(const Place& place, const engine::ValueDict* infos);
    void ShowVacancies();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<ChampionsHistoryItem> _privateSeasonList;
    Zarn::Property<std::string> _privateFirstRankAvatarProperty;
    Zarn::Property<std::string> _privateFirstRankNameProperty;
    Zarn::Property<std::string> _privateFirstRankTeamNameProperty;
    Zarn::Property<std::string> _privateSecondRankAvatarProperty;
    Zarn::Property<std::string> _privateSecondRankNameProperty;
    Zarn::Property<std::string> _privateSecondRankTeamNameProperty;
    Zarn::Property<std::string> _privateThirdRankAvatarProperty;
    Zarn::Property<std::string> _privateThirdRankNameProperty;
    Zarn::Property<std::string> _privateThirdRankTeamNameProperty;

    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> cfgItem;
    /// Server time of the last history reply; none before the first.
    double lastSyscTime = -1.0;
    std::shared_ptr<engine::ValueList> seasonListInfos;
    std::int32_t _firstRankPlayerId = 0;
    std::int32_t _secondRankPlayerId = 0;
    std::int32_t _thirdRankPlayerId = 0;
    std::shared_ptr<ChampionsHistoryItem> _lastSelected;
};

} // namespace ZarnGUI
