#pragma once

#include "game/store/push_plane/push_plane_item.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace Zarn {
struct SeasonManualCfgSeason;
}

namespace ZarnGUI {

/// Every featured plane of the season, each with its store offer, what a trial gives and the
/// time until the season ends, counted down each second.
class TipPage_ThemePlane : public AbstractPage {
public:
    const std::string& Title() const { return _privateTitleProperty.Value; }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    std::int32_t SeasonId() const { return _privateSeasonIdProperty.Value; }
    bool IsSpecialSeason() const { return _privateIsSpecialSeasonProperty.Value; }
    const std::string& LeftTime() const { return _privateLeftTimeProperty.Value; }
    Zarn::Collection<PushPlaneItem>& PlaneList() { return _privatePlaneList; }

    /// The season's featured planes that the plane table knows, in the season's order.
    void RefreshPlane();
    void RefreshLeftTime();
    void OnTapClose() override { Hide(true); }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override { RefreshPlane(); }
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::IntProperty _privateSeasonIdProperty;
    Zarn::BoolProperty _privateIsSpecialSeasonProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Collection<PushPlaneItem> _privatePlaneList;
    const Zarn::SeasonManualCfgSeason* _season = nullptr;
    /// Game seconds of the next countdown step; below 0 while paused.
    double _nextTick = -1.0;
};

} // namespace ZarnGUI
