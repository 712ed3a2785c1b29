#pragma once

#include "engine/base/value_list.h"
#include "engine/scene/ref.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class ChampionsLeagueCfgItem;
class JsonRPCResult;
} // namespace Zarn

namespace ZarnGUI {

/// One pilot of the qualifying ladder: his place (a medal for the first three), level, name and
/// score, on the plate of his row; the local player's row has a plate of its own.
class ChampionsRankItem : public Zarn::ItemContext {
public:
    std::int32_t PlayerId = 0;
    std::int32_t TeamId = 0;

    std::int32_t Rank() const { return _privateRankProperty.Value; }
    const std::string& RankSprite() const { return _privateRankSpriteProperty.Value; }
    const std::string& BKGSprite() const { return _privateBKGSpriteProperty.Value; }
    const std::string& UserAlias() const { return _privateUserAliasProperty.Value; }
    std::int32_t Score() const { return _privateScoreProperty.Value; }
    std::int32_t Level() const { return _privateLevelProperty.Value; }

    /// Fills the row from one rank record; `row` counts the rows from 0.
    void Fill(const engine::ValueDict& record, std::int32_t row);

private:
    Zarn::Property<std::string> _privateBKGSpriteProperty;
    Zarn::ColorProperty _privateBKGColorProperty;
    Zarn::IntProperty _privateRankProperty;
    Zarn::Property<std::string> _privateRankSpriteProperty;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::Property<std::string> _privateAliasTypeProperty;
    Zarn::IntProperty _privateScoreProperty;
};

/// The qualifying ladder of a season: the pilots by score, the player's own place and the time
/// left in the qualifying stage. The server's list is kept for five minutes; a tapped pilot opens
/// the league's player bubble.
class PopPage_ChampionsRank : public AbstractPage {
public:
    static constexpr double kCacheSeconds = 300.0;

    engine::Ref<engine::ScrollRect> scrollRect;

    Zarn::Collection<ChampionsRankItem>& RankList() { return _privateRankList; }
    bool NoItem() const { return _privateNoItemProperty.Value; }
    const std::string& MyRank() const { return _privateMyRankProperty.Value; }
    const std::string& LeftTime() const { return _privateLeftTimeProperty.Value; }

    void Refresh();
    void RefershPerSecond();
    /// Takes a rank reply: a failed one, or one without "ChampionsRank", changes nothing.
    void OnRankReply(const Zarn::JsonRPCResult& reply);
    /// Fills the rows from the held list, and removes those beyond it.
    void DispList();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void OnTapItem(std::shared_ptr<Zarn::ItemContext> item);

    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> cfgItem;
    double lastSyscTime = -kCacheSeconds;
    bool hasReply = false;
    std::shared_ptr<engine::ValueList> rankListInfos;
    bool _listening = false;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateSeasonTitleProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privateMyRankProperty;
    Zarn::Collection<ChampionsRankItem> _privateRankList;
    Zarn::BoolProperty _privateNoItemProperty;
};

/// The small card of a pilot that every champions cup page opens on a tapped avatar or row: his
/// name, and the ways to his profile, his squadron and a friend request.
class ChampionsRankBubble : public AbstractBubble {
public:
    void OnTapDetail();
    void OnTapTeam();
    void OnTapAddFriend();

    const std::string& PlayerName() const { return _privatePlayerNameProperty.Value; }
    bool InTeam() const { return _privateInTeamProperty.Value; }
    bool IsMyFriend() const { return _privateIsMyFriendProperty.Value; }

protected:
    void OnBringIn() override;

private:
    std::int32_t playerId = 0;
    std::int32_t teamId = 0;

    Zarn::Property<std::string> _privatePlayerNameProperty;
    Zarn::BoolProperty _privateInTeamProperty;
    Zarn::BoolProperty _privateHasAirBaseProperty;
    Zarn::BoolProperty _privateIsMyFriendProperty;
};

} // namespace ZarnGUI
