#pragma once

#include "engine/scene/routine.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>

namespace engine {
class ContentSizeFitter;
class ScrollRect;
} // namespace engine

namespace Zarn {
class ChampionsLeagueCfgItem;
}

namespace ZarnGUI {

/// What the series stakes and the champion stake share: the season they are for (the page
/// parameter "cfgItem"), a countdown ticked once a second while the tab is shown, and a redraw
/// whenever the player's stakes or the league's battle records change, since series are drawn,
/// flown and settled while the tab is open.
class ChampionsStakeTab : public AbstractPage {
public:
    static constexpr const char* kCountdownColour = "#EEF4FF";

    virtual void Refresh() = 0;
    virtual void RefershPerSecond() = 0;
    void SetSeason(std::shared_ptr<Zarn::ChampionsLeagueCfgItem> season) { cfgItem = std::move(season); }

protected:
    void OnCreate() override;
    /// Takes the season, lets the tab fill itself (`ShowTab`), then ticks and follows the records.
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnProfileUpdated() override;
    virtual void ShowTab() = 0;
    /// The size fitter of the scroll view's content, or null.
    static engine::ContentSizeFitter* ContentFitter(engine::ScrollRect* scroll);

    std::shared_ptr<Zarn::ChampionsLeagueCfgItem> cfgItem;

private:
    engine::Routine SecondTicks();
    void OnGroupUpdate();
};

} // namespace ZarnGUI
