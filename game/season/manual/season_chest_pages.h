#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/abstract_page_of.h"

#include "engine/math/vector.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The end of a medal-league season: the rank the season's best medals reached, and the count
/// the new season starts from. Receiving the season's chest is the only way out.
class PopPage_SeasonChest : public AbstractPage {
public:
    /// The chest shown when the season chest opens.
    static constexpr std::int32_t _chestId = 31;

    const std::string& Title() const { return _privateTitleProperty.Value; }
    bool CloseVisible() const { return _privateCloseVisibleProperty.Value; }
    const std::string& LeagueLevelName() const { return _privateLeagueLevelNameProperty.Value; }
    const std::string& LeagueName() const { return _privateLeagueNameProperty.Value; }
    const std::string& LeagueIcon() const { return _privateLeagueIconProperty.Value; }
    std::int32_t BestMedal() const { return _privateBestMedalProperty.Value; }
    std::int32_t ResetMedal() const { return _privateResetMedalProperty.Value; }

    /// Opens the chest, the server paying it as the opening shows, while one is still due; the
    /// page leaves either way.
    void OnTapReceive();
    /// Every rank of the league, over this page.
    void OnTapRanks();
    /// The page has no close button; a back gesture does nothing either.
    void OnTapClose() override {}

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateCloseVisibleProperty;
    Zarn::Property<std::string> _privateLeagueLevelNameProperty;
    Zarn::Property<std::string> _privateLeagueNameProperty;
    Zarn::Property<std::string> _privateLeagueIconProperty;
    Zarn::IntProperty _privateBestMedalProperty;
    Zarn::IntProperty _privateResetMedalProperty;
};

/// A row of the league introduction: two ranks side by side, the second absent past the last. Each
/// rank shows its badge, its name, its number on the ladder and the medals it starts at; the
/// player's own rank is marked.
class BpIntroItem : public Zarn::ItemContext {
public:
    /// The two ranks' names as one text, "first / second".
    const std::string& Name() const { return _privateNameProperty.Value; }
    engine::Color BKGColor() const { return _privateBKGColorProperty.Value; }
    const std::string& Icon1() const { return _privateIcon1Property.Value; }
    const std::string& Icon2() const { return _privateIcon2Property.Value; }
    bool Active() const { return _privateActiveProperty.Value; }
    const std::string& Name1() const { return _privateName1Property.Value; }
    const std::string& Name2() const { return _privateName2Property.Value; }
    const std::string& Line1() const { return _privateLine1Property.Value; }
    const std::string& Line2() const { return _privateLine2Property.Value; }
    bool Mine1() const { return _privateMine1Property.Value; }
    bool Mine2() const { return _privateMine2Property.Value; }

    /// Row `index` (from 0) of a ladder whose highest rank is `maxRank`, for a player of rank
    /// `mine` (0 for none).
    void Set(std::int32_t index, std::int32_t maxRank, std::int32_t mine = 0);

private:
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::ColorProperty _privateBKGColorProperty;
    Zarn::Property<std::string> _privateIcon1Property;
    Zarn::Property<std::string> _privateIcon2Property;
    Zarn::BoolProperty _privateActiveProperty;
    Zarn::Property<std::string> _privateName1Property;
    Zarn::Property<std::string> _privateName2Property;
    Zarn::Property<std::string> _privateLine1Property;
    Zarn::Property<std::string> _privateLine2Property;
    Zarn::BoolProperty _privateMine1Property;
    Zarn::BoolProperty _privateMine2Property;
};

class PopPage_LeagueBpIntroPage;

/// What the league introduction shows: every rank of the ladder, two a row.
class PopPage_LeagueBpIntroPageModel : public AbstractModel {
public:
    explicit PopPage_LeagueBpIntroPageModel(AbstractPage* page);

    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& SubTitle() const { return _privateSubTitleProperty.Value; }
    Zarn::Collection<BpIntroItem>& BpIntroItemList() { return _privateBpIntroItemList; }

    /// The rows of a ladder whose highest rank is `maxRank`, built anew.
    void Build(std::int32_t maxRank, std::int32_t mine = 0);

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateSubTitleProperty;
    Zarn::Collection<BpIntroItem> _privateBpIntroItemList;
};

/// The introduction of the league's ranks.
class PopPage_LeagueBpIntroPage : public AbstractPageOf<PopPage_LeagueBpIntroPageModel> {
protected:
    void OnCreate() override;
    void OnBringIn() override {}
};

} // namespace ZarnGUI
