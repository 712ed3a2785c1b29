/*
 * Show picks the lines to announce through GetMarquee, and ReStart puts them on the plate: a
 * single line is placed at rest, while several run through a tween sequence that handles one line
 * per pass. OnFrame starts the finished sequence again, and _curIndex, raised at the end of a
 * pass, makes the next pass show the next line. curMarqueeTm links the calls: until the server
 * time has gone past it, Show leaves the notice as it is.
 */
#include "game/world/territory/pages/marquee_tools.h"

#include "engine/scene/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/profile_utils.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/widgets/text/image_text.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_region_record.h"
#include "game/world/territory/data/territory_utils.h"

#include <limits>

namespace Zarn {

namespace {

// Room either side of the line on the notice's plate.
constexpr float kPlateMargin = 100.0f;

} // namespace

void MarqueeTools::OnObjectCreated() {
    _mRectTf = &engine::RectTransform::Of(GetGameObject());
}

void MarqueeTools::OnFrame() {
    // The sequence is kept at its end, so the lines cycle for as long as the notice shows.
    if (_sequence && _sequence->IsActive() && !_sequence->IsPlaying())
        _sequence->Restart();
}

// Finds the earliest time in a single pass, keeping the lines of the best time so far. With now at
// 1000 and battles at 5000, 3000, 3000 and 9000 on the same day, the first 3000 drops the line for
// 5000, the second adds to it, and 9000 is passed over. `today` has to be the local moment that
// matches `now`, time of day included, because the printed start time is counted from it.
std::vector<std::string> MarqueeTools::GetMarquee(double now, engine::DateTime today, double& earliest) {
    std::vector<std::string> lines;
    earliest = std::numeric_limits<double>::max();
    const auto profile = ProfileMgr::Get<TerritoryProfile>();
    for (const std::int32_t regionId : CfgDataCollection::Get<RealTerritoryCfgData>()->GetAllTerritoryId()) {
        const auto record = profile->GetTerritoryRegionRecord(regionId);
        if (!record)
            continue;
        const double battle = record->bTime;
        if (battle > earliest || now >= battle)
            continue;
        const engine::DateTime at = today.AddSeconds(battle - now);
        if (!TimeUtil::IsSameDay(today, at))
            continue;
        if (battle < earliest) {
            lines.clear();
            earliest = battle;
        }
        std::int32_t level = 0;
        const std::string region = LocalizeUtils::GetTerritoryLevAndName(regionId, level);
        const std::string defender = record->owner != 0
                                         ? record->TeamName.value_or("")
                                         : TerritoryUtils::GetNpcTeamName(ProfileUtils::GetServerRegion(), regionId);
        std::string line = at.ToString("HH:mm");
        // A blank either side keeps the versus badge off the two names.
        line += " " + UIDataUtils::FormatRegionDeepClr(level, region) + " " + defender + " " + kVsCode + " " +
                record->BidderTeamName.value_or("");
        lines.push_back(std::move(line));
    }
    // Turns the search's starting maximum into 0, so that a later Show searches again instead of
    // waiting for a time that never comes.
    if (lines.empty())
        earliest = 0.0;
    return lines;
}

void MarqueeTools::Show() {
    const double now = TimeManager::InstAC()->ServerTimestamp();
    if (now <= curMarqueeTm)
        return;
    std::vector<std::string> lines = GetMarquee(now, engine::DateTime::Now(), curMarqueeTm);
    if (lines.empty()) {
        Stop();
        return;
    }
    // Has to come before the new lines are stored, since it empties the queue, and before ReStart,
    // which replaces _sequence without ending the old one.
    Reset();
    _scrollQueue = std::move(lines);
    ReStart();
}

void MarqueeTools::FillImageText() {
    ImageText* text = imageText.Get();
    if (_scrollQueue.empty() || text == nullptr)
        return;
    // The index is wrapped here and not where it is raised: with three lines it goes from 2 to 3,
    // and 3 becomes 0. The check for an empty queue above also keeps this from dividing by zero.
    _curIndex %= static_cast<std::int32_t>(_scrollQueue.size());
    text->SetText(_scrollQueue[static_cast<std::size_t>(_curIndex)]);
    const float width = text->PreferredWidth();
    const float height = text->PreferredHeight();
    if (_mRectTf == nullptr)
        _mRectTf = &engine::RectTransform::Of(GetGameObject());
    _mRectTf->SetSizeDelta({width + kPlateMargin, _mRectTf->GetSizeDelta().y});
    // The line spans the plate less its margins, whatever width the plate takes.
    engine::RectTransform& rect = engine::RectTransform::Of(text->GetGameObject());
    rect.SetSizeDelta({-kPlateMargin / 2.0f, height});
}

// Moves in a straight line: from kStartPos to kStayPos, t = 0.5 gives a height of -40, midway
// between -90 and 10.
void MarqueeTools::Place(engine::Vector2 from, engine::Vector2 to, float t) {
    ImageText* text = imageText.Get();
    if (text == nullptr)
        return;
    t = std::clamp(t, 0.0f, 1.0f);
    // From the middle of the plate, wherever the plate's own pivot is.
    engine::RectTransform::Of(text->GetGameObject())
        .SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
}

void MarqueeTools::ReStart() {
    GetGameObject().SetActive(true);
    if (_scrollQueue.size() == 1) {
        FillImageText();
        Place(kStayPos, kStayPos, 0.0f);
        return;
    }
    // With the default durations a pass takes 0.5 + 5 + 0.5 = 6 seconds, so three lines come round
    // in about 18.
    _sequence = engine::Tweens::NewSequence();
    _sequence->SetKept(true);
    // The steps run later from the sequence, so they hold a Ref and test it instead of relying on
    // a bare this.
    engine::Ref<MarqueeTools> self = this;
    _sequence->AppendCallback([self] {
        if (MarqueeTools* marquee = self.Get())
            marquee->FillImageText();
    });
    _sequence->Append(engine::Tweens::Between(0.0f, 1.0f, moveDuration, [self](float t) {
        if (MarqueeTools* marquee = self.Get())
            marquee->Place(kStartPos, kStayPos, t);
    }));
    _sequence->AppendInterval(stayDuration);
    _sequence->Append(engine::Tweens::Between(0.0f, 1.0f, moveDuration, [self](float t) {
        if (MarqueeTools* marquee = self.Get())
            marquee->Place(kStayPos, kEndPos, t);
    }));
    _sequence->AppendCallback([self] {
        if (MarqueeTools* marquee = self.Get())
            ++marquee->_curIndex;
    });
}

void MarqueeTools::Reset() {
    _curIndex = 0;
    _scrollQueue.clear();
    if (_sequence) {
        _sequence->Kill(true);
        _sequence.reset();
    }
}

void MarqueeTools::Stop() {
    Reset();
    GetGameObject().SetActive(false);
}

} // namespace Zarn
