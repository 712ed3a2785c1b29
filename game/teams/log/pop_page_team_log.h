#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/scroll_rect.h"
#include "game/teams/log/team_log.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/world/territory/war_log_item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The team's log by day, newest first: every entry the player's team log holds, at most 100,
/// each as a sentence with its time of day in the player's zone. It fetches newer entries each
/// time it opens and shows them as they arrive.
class PopPage_TeamLog : public AbstractPage {
public:
    static constexpr std::int32_t MaxShowTeamLogCount = 100;

    struct Entry {
        std::string moment;
        std::string log;
    };
    struct Day {
        std::string date;
        std::vector<Entry> entries;
    };

    /// An entry's sentence: the text of its event key filled with its arguments, names and
    /// regions coloured; empty for a content that does not read.
    static std::string Sentence(const std::string& content);
    /// The first 100 entries in list order, runs of one local date each (`zoom`: the player's
    /// offset from UTC in seconds).
    static std::vector<Day> GroupByDay(const std::vector<std::shared_ptr<Zarn::TeamLog>>& logs, double zoom);

    void RefreshPage();

    const std::string& Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<WarLogItem>& ItemList() { return _privateItemList; }
    bool HasLog() const { return _privateHasLogProperty.Value; }

    engine::Ref<engine::ScrollRect> ScrollView;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnObjectDestroyed() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<WarLogItem> _privateItemList;
    Zarn::BoolProperty _privateHasLogProperty;
};

} // namespace ZarnGUI
