// The season's records: the season manual ("SznMan") and the medals ("MedalRecord"), each a JSON
// object inside a reply's text, the season calendars of "SeasonInfo" and the leaderboards' rows.
// Whatever the text holds, each reader takes it or logs it, a record read twice reads the same,
// and what the season pages ask of the records is answered.

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_client.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/season/leaderboards/leaderboard.h"
#include "game/season/leaderboards/leaderboard_manager.h"
#include "game/season/medal_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/world/territory/season_profile.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace {

using Zarn::MedalProfile;
using Zarn::SeasonManualProfile;

// Feeds one text to several readers in turn: medals and manual through ReadTwice, then, if the
// text is JSON, the parsed value as a single season, as calendars and as leaderboard rows.
// MedalsOf and ManualOf flatten what a profile answers into a string, by which ReadTwice compares
// the first load with the second. Profiles are unloaded before each use, while the world and the
// LeaderboardManager are set up once at start and serve all inputs. Text that is no JSON ends
// after the two profiles, without running a frame.
cw_fuzz::ClientWorld world("cw_fuzz_season_records");

// The separators keep neighbouring numbers apart: without them 1 and 23 would look like 12 and 3.
// ReadTwice calls this outside its try blocks, so a getter that throws is not logged and passed
// over as a refused load is.
std::string MedalsOf(const MedalProfile& medals) {
    std::string out = std::to_string(medals.HasCurrentRecord()) + "|" + std::to_string(medals.GetCurrentSeasonMedal()) +
                      "|" + std::to_string(medals.GetCurrentSeasonMaxMedal()) + "|" +
                      std::to_string(medals.GetGeneralMedal()) + "|" + std::to_string(medals.GetBestSeasonMedal()) +
                      "|" + std::to_string(medals.GetBestSeasonRank()) + "|" + medals.GetBestSeasonTime() + "|" +
                      std::to_string(medals.GetLastSeasonMedal()) + "|" + medals.GetLastSeasonTime() + "|" +
                      std::to_string(medals.GetMilitaryRank()) + "|" + std::to_string(medals.GetMaxMedalInHistory()) +
                      "|" + std::to_string(medals.GetMinStageHasReward());
    // Asks for the full 8 by 8 grid whatever the record holds, so the getter has to answer for
    // every pair.
    for (std::int32_t stage = 0; stage < 8; ++stage)
        for (std::int32_t node = 0; node < 8; ++node)
            out += std::to_string(static_cast<std::int32_t>(medals.GetLadderStageState(stage, node)));
    (void)medals.GetAllCanReceiveItem();
    return out;
}

std::string ManualOf(const SeasonManualProfile& manual) {
    std::string out = std::to_string(manual.GetCurrentScore()) + "|" + std::to_string(manual.GetSeasonId()) + "|" +
                      std::to_string(manual.GetTicket()) + "|" + std::to_string(manual.GetDailyWinCount()) + "|" +
                      std::to_string(manual.HasPrivilege()) + "|" + std::to_string(manual.GetUnlockMaxLev()) + "|" +
                      std::to_string(manual.IsTreasureOpen()) + "|" + std::to_string(manual.HasAnyReward()) + "|" +
                      std::to_string(manual.GetCanReceiveRewardCount());
    // Each level adds its common reward, then its rare one: "10" means the first was received and
    // the second not.
    for (std::int32_t level = 0; level < 60; ++level)
        out +=
            std::to_string(manual.IsReceivedCommonReward(level)) + std::to_string(manual.IsReceivedRareReward(level));
    // Order counts: the same planes listed in another order make a different string.
    for (const std::string& plane : manual.GetExperiencingPlaneList())
        out += "|" + plane;
    return out;
}

template <typename Profile, typename Read>
void ReadTwice(const std::string& text, Read read, const char* what) {
    // Keeps a profile filled by the previous input from colouring the first reading.
    Zarn::ProfileMgr::Unload<Profile>();
    const auto profile = Zarn::ProfileMgr::Get<Profile>();
    try {
        profile->LoadProfile(text);
    } catch (const std::exception& error) {
        // Refusing the text at first is allowed; only a text that was taken once must be taken
        // again.
        engine::Log::Exception(error, what);
        return;
    }
    const std::string once = read(*profile);
    // There is no unload here, so the second load lands on top of the first. A reader that
    // appended to a list instead of replacing it would turn one plane, "|a", into "|a|a" and fail
    // the comparison.
    profile->SetDirty();
    try {
        profile->LoadProfile(text);
    } catch (const std::exception&) {
        cw_fuzz::Check(false, "a record read once was refused the second time");
    }
    cw_fuzz::Check(read(*profile) == once, "a record read twice read otherwise");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world.Start();
    engine::GameObject::Create("Leaderboards").AddComponent<Zarn::LeaderboardManager>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadTwice<MedalProfile>(text, MedalsOf, "fuzz medal record");
    ReadTwice<SeasonManualProfile>(text, ManualOf, "fuzz season manual");

    const auto parsed = engine::Json::TryParse(text);
    if (!parsed)
        return 0;
    // A season of the wrong shape is refused by a throw, as the medal record's load reports it.
    if (const auto record = parsed->AsDict()) {
        try {
            (void)MedalProfile::ParseSeason(record.get());
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "fuzz medal season");
        }
    }
    // The calendars, as a reply's "SeasonInfo".
    try {
        Zarn::ProfileMgr::Unload<Zarn::SeasonProfile>();
        const auto seasons = Zarn::ProfileMgr::Get<Zarn::SeasonProfile>();
        // Takes the parsed value, where the two profiles above get the raw text. A throw here also
        // skips the two titles.
        seasons->LoadProfile(*parsed);
        (void)seasons->SeasonTitle();
        (void)seasons->LastSeasonTitle();
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "fuzz season calendars");
    }
    // The leaderboards' rows: a list of seven-value rows, or a reply's two lists.
    try {
        if (const auto rows = parsed->AsList()) {
            for (const engine::Value& row : *rows)
                if (const auto values = row.AsList()) {
                    // A bad row is dropped alone; left to the outer try, it would skip the
                    // remaining rows and the update after them.
                    try {
                        const Zarn::Leaderboard read(*values);
                        (void)read;
                    } catch (const std::exception&) {
                    }
                }
            // The one list fills both parameters, which a reply fills from two separate keys.
            Zarn::LeaderboardManager::Inst()->UpdateLeaderboard(&*parsed, &*parsed);
        } else if (const auto reply = parsed->AsDict()) {
            // Find's answer is passed on as it is, so UpdateLeaderboard has to cope with a reply
            // that lacks either key.
            Zarn::LeaderboardManager::Inst()->UpdateLeaderboard(reply->Find("TopPlayers"),
                                                                reply->Find("LastTopPlayers"));
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "fuzz leaderboard rows");
    }
    // Comes after all the readers, so that the scene runs a frame with whatever the input left in
    // it.
    world.RunFrame();
    return 0;
}
