#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZarnGUI {

/// One reward of a rank band: its picture, its amount and how large the picture is drawn.
class ChampionsRankRwdItemRewardBox : public Zarn::ItemContext {
public:
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Num() const { return _privateNumProperty.Value; }
    bool IsAvatar() const { return _privateIsAvatarProperty.Value; }
    engine::Vector3 IconScale() const { return _privateIconScaleProperty.Value; }

private:
    friend class PopPage_ChampionsRankRwd;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNumProperty;
    Zarn::BoolProperty _privateIsAvatarProperty;
    Zarn::Vector3Property _privateIconScaleProperty;
};

/// One band of final season ranks and what it brings.
class ChampionsRankRwdItem : public Zarn::ItemContext {
public:
    int Rank() const { return _privateRankProperty.Value; }
    std::string RankSprite() const { return _privateRankSpriteProperty.Value; }
    std::string RankDesc() const { return _privateRankDescProperty.Value; }
    Zarn::Collection<ChampionsRankRwdItemRewardBox>& RwdItemList() { return _privateRwdItemList; }

private:
    friend class PopPage_ChampionsRankRwd;
    Zarn::IntProperty _privateRankProperty;
    Zarn::Property<std::string> _privateRankSpriteProperty;
    Zarn::Property<std::string> _privateRankDescProperty;
    Zarn::Collection<ChampionsRankRwdItemRewardBox> _privateRwdItemList;
};

/// The champions cup's season rewards by final place, under the headings of the stage a place is
/// reached in (finals, group stage, qualifying), and the button that collects the player's own.
/// The headings stand among the rows of one list: their positions there are part of the layout.
class PopPage_ChampionsRankRwd : public AbstractPage {
public:
    static constexpr int kFinalMatchTitleIndex = 0;
    static constexpr int kGroupMatchTitleIndex = 6;
    static constexpr int kKnockOutTitleIndex = 9;

    /// The text key naming a band by its last place.
    static std::string PlaceKey(std::int32_t endRank);
    /// The uniform scale of a reward's picture in this preview.
    static float PreviewScale(std::string_view code);

    void OnTapReceive();
    void OnTapHelp();
    void OnTapClose() override;

    bool CanReceiveRwd() const { return _privateCanReceiveRwdProperty.Value; }
    /// Why the collect button is grey: no place, a reward already collected, or a season not over.
    std::string ReceiveHint() const { return _privateReceiveHintProperty.Value; }
    Zarn::Collection<ChampionsRankRwdItem>& ItemList() { return _privateItemList; }

    engine::Ref<engine::Transform> FinalMatchTitle;
    engine::Ref<engine::Transform> GroupMatchTitle;
    engine::Ref<engine::Transform> KnockOutTitle;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;

private:
    void RefreshCanReceive();
    void PlaceHeadings();
    engine::Routine PlaceHeadingsOnceListed();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateCanReceiveRwdProperty;
    Zarn::Property<std::string> _privateReceiveHintProperty;
    Zarn::Collection<ChampionsRankRwdItem> _privateItemList;
};

} // namespace ZarnGUI
