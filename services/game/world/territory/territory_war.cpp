/*
 * Moves the territory war forward from stored state: a TerritoryWar reads the clock and rules
 * once, and Advance takes the season, bids, battles and weekly scores through their due steps.
 * Region records carry the flow, from a bid to an arranged battle to a settled one, while battles
 * and team scores sit beside them in the same store. Saving a record through this class also marks
 * its region as changed, and messages to teams are queued. Publish turns both into pushes, so it
 * belongs after the work and, on the clock path, after the commit. Links, clock stamps and last
 * seen rules outlive each object in one process-wide, mutex-guarded structure.
 */
#include "services/game/world/territory/territory_war.h"
#include "services/game/world/territory/battle/battle_groups.h"

#include "services/game/social/chat/chat_links.h"
#include "services/game/teams/team_seeds.h"
#include "services/game/teams/team_store.h"
#include "services/game/world/territory/territory_calendar.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/storage/database.h"
#include "engine/storage/transaction.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Zarn::Services {
namespace {

/// Colours of the region colour list that teams are painted in, one per team id in turn.
constexpr std::int64_t kTeamColours = 12;
/// Team money the server's own teams have for their bids each week.
constexpr std::int64_t kSeededWeeklyMoney = 60000;
/// The game mode of territory battles.
constexpr std::int32_t kTerritoryMode = 51;
/// How often the server's clock looks at the war between requests.
constexpr std::int64_t kClockStepSeconds = 5;

/// The links that follow each server's region data, and when its clock last looked at the war.
/// Each server keeps to its own thread, but a process may run several servers (tests do).
struct Followers {
    // Guards the maps below. It is not recursive, so a function that holds it must not call
    // another helper that locks it.
    std::mutex lock;
    /// Per server: client id to the host value it subscribed with.
    std::map<ServerContext*, std::map<std::string, std::string>> links;
    // A server not seen before starts at 0 here, which makes its first clock step due at once.
    std::map<ServerContext*, std::int64_t> lastClockStep;
    /// Per server: the rules text its clock saw last.
    std::map<ServerContext*, std::string> rules;
};

// A function-local static is built on first use, and C++ makes that initialisation thread-safe, so
// servers on different threads can reach it without further setup.
Followers& Shared() {
    static Followers followers;
    return followers;
}

// Returns a copy so that callers can send to the links without holding the lock. Publish depends
// on this: it calls DropLink while looping, which locks the same mutex and erases from the
// original map.
std::map<std::string, std::string> LinksOf(ServerContext& server) {
    std::lock_guard guard(Shared().lock);
    return Shared().links[&server];
}

void DropLink(ServerContext& server, const std::string& clientId) {
    std::lock_guard guard(Shared().lock);
    Shared().links[&server].erase(clientId);
}

/// Whether the clock should look at the war now; a clock moved back counts as due.
bool ClockStepDue(ServerContext& server, std::int64_t now) {
    std::lock_guard guard(Shared().lock);
    std::int64_t& last = Shared().lastClockStep[&server];
    // With the last step at 100, a call at 104 is refused and one at 105 passes. A call at 90
    // passes too, since otherwise a clock set back would stall the war until it caught up with the
    // old stamp.
    if (now - last < kClockStepSeconds && now >= last)
        return false;
    // The stamp is taken before the work is done, so a step that fails is tried again after the
    // usual interval and not on the very next call.
    last = now;
    return true;
}

engine::Value ListOf(std::vector<engine::Value> values) {
    return engine::Value(std::make_shared<engine::ValueList>(std::move(values)));
}

// A missing player, unreadable JSON and JSON that is not an object all give an empty dictionary,
// so callers need no error path.
engine::ValueDict ProfileOf(ServerContext& server, std::int64_t playerId) {
    const auto text = server.Database().Text("SELECT profile FROM players WHERE player_id = ?1", {playerId});
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

// Reads an object that the profile keeps as JSON text inside a string, hence the second parse.
// Settle writes "GameEtc" back in the same form. An absent key or bad text gives an empty
// dictionary.
engine::ValueDict ObjectIn(const engine::ValueDict& profile, const char* key) {
    const engine::Value* text = profile.Find(key);
    const auto parsed = text != nullptr ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

} // namespace

// The time is read once and kept for the object's life, so all steps of one pass agree on week,
// season and windows. An object kept for later would go on working with the old time.
TerritoryWar::TerritoryWar(ServerContext& server)
    : _server(server), _store(server.Database()), _now(server.Clock().NowSeconds()) {
    _seasonId = TerritoryCalendar::SeasonId(_now);
    // Must be known before the rules are loaded, because the load takes the map as an argument.
    _newMap = _seasonId > CfgDataCollection::GetMiscCfgData()->TerritoryNewSeasonId();
    _rules = TerritoryRules::Load(server, _newMap);
    if (_store.Meta("region") == static_cast<std::int64_t>(WarRegion::China))
        _region = WarRegion::China;
}

std::int32_t TerritoryWar::ThisWeek() const {
    return TerritoryCalendar::BidSeq(_now);
}

// The order matters. The season turns first, so later steps see the cleared map. Regions of gone
// teams are freed before battles copy their defender from the record. Arranging precedes settling,
// so after a long pause a battle can be arranged and settled in one pass. Weekly scores follow
// settling, so a region just taken pays its new owner. The writes belong in one transaction, which
// OnClock provides.
void TerritoryWar::Advance() {
    if (!_rules->Usable())
        return;
    AdvanceSeason();
    std::vector<std::int32_t> ids;
    for (const TerritoryCfgItem& region : _rules->Regions())
        ids.push_back(region.id);
    _store.EnsureRegions(ids);
    FreeRegionsOfGoneTeams();
    ArrangeClosedWindows();
    SettleDueBattles();
    IssueWeeklyScores();
    SeededTeamsBid();
}

// Closes the stored season when the clock has moved to a later one. Results and refunds are read
// from the regions and teams first, and only then is the map wiped, because the wipe destroys the
// owners, bidders and prices they depend on.
void TerritoryWar::AdvanceSeason() {
    const std::int64_t stored = _store.Meta("season");
    if (stored == _seasonId)
        return;
    // Recorded before the checks below, so a first run (0) or a clock moved back just adopts the
    // current season. With 7 stored and 8 current, season 7 is closed; with 9 stored and 8
    // current, only the number changes.
    _store.SetMeta("season", _seasonId);
    if (stored == 0 || stored > _seasonId)
        return;
    // The season that ended: its standings, its rewards offered, then a clean map.
    const auto ended = static_cast<std::int32_t>(stored);
    TeamStore teams(_server.Database());
    std::vector<SeasonStanding> standings;
    // A set, because a team can have a stored score row and also own several regions, yet must be
    // ranked once.
    std::set<std::int64_t> involved;
    for (const TerritoryTeam& team : _store.Teams())
        involved.insert(team.teamId);
    for (const RegionRecord& record : _store.Regions())
        if (record.owner > 0)
            involved.insert(record.owner);
    for (const std::int64_t id : involved) {
        // A dissolved team gets no standing, so the ranks close up behind it.
        const auto row = teams.Find(id);
        if (!row)
            continue;
        const TerritoryTeam part = _store.Team(id);
        SeasonStanding s;
        s.teamId = id;
        s.name = row->name;
        s.avatar = row->avatar;
        s.regions = static_cast<std::int32_t>(Owned(id).size());
        s.members = static_cast<std::int32_t>(teams.MemberCount(id));
        s.capacity = row->capacity;
        s.score = Score(id);
        s.wins = part.wins;
        s.losses = part.losses;
        s.draws = part.draws;
        // Teams with neither points nor regions are left out, and so receive no rank and no
        // reward.
        if (s.score > 0 || s.regions > 0)
            standings.push_back(std::move(s));
    }
    // Equal scores are ordered by the lower team id, which makes the ranking repeatable: teams 7
    // and 4 with 300 points each come out as 4, then 7.
    std::sort(standings.begin(), standings.end(), [](const SeasonStanding& a, const SeasonStanding& b) {
        return a.score != b.score ? a.score > b.score : a.teamId < b.teamId;
    });
    for (std::size_t i = 0; i < standings.size(); ++i) {
        standings[i].rank = static_cast<std::int32_t>(i + 1);
        engine::ValueDict reward;
        reward.Set("id", ended);
        reward.Set("tm", TerritoryCalendar::SeasonEnd(ended));
        reward.Set("rk", standings[i].rank);
        teams.SetText(standings[i].teamId, "TSRwd",
                      engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reward))));
    }
    _store.SaveStandings(ended, standings);
    // The champion is the elite squadron of the next season, which leaves the outer regions alone.
    if (!standings.empty())
        teams.SetText(standings.front().teamId, "EliteId", std::to_string(ended));
    // Bids of the old season whose battles nobody fought in time (the server was down) are over
    // with it, unfought: their teams get their money back.
    for (const RegionRecord& record : _store.Regions())
        if (record.bidder > 0 && record.btState != TerritoryState::kCompleted) {
            // The team is read afresh for each region, because one team may have several open bids
            // and each refund must build on the one before. Completed battles are excluded, as
            // their bid money is spent.
            TerritoryTeam bidder = _store.Team(record.bidder);
            bidder.money += record.bidPrice;
            _store.Save(bidder);
        }
    // Closing these battles without a winner keeps a later pass from handing regions of the new
    // season to teams of the old one. No score or chest is given for them.
    for (TerritoryBattle battle : _store.Unsettled()) {
        battle.settled = true;
        _store.Save(battle);
    }
    for (RegionRecord record : _store.Regions()) {
        const std::int32_t id = record.id;
        // Everything but the id returns to its default. Saving through the class marks each region
        // as changed, so the next Publish sends the whole cleared map.
        record = RegionRecord();
        record.id = id;
        Save(record);
    }
    _store.ResetScores();
    // Lets SeededTeamsBid give the server's own teams their first regions again on the cleared
    // map.
    _store.SetMeta("seeded_holdings", 0);
    _seasonReset = true;
}

void TerritoryWar::FreeRegionsOfGoneTeams() {
    // A dissolved team's regions go back to their guards; a bid of its stays, and loses unflown.
    TeamStore teams(_server.Database());
    for (RegionRecord record : _store.Regions()) {
        if (record.owner <= 0 || teams.Find(record.owner))
            continue;
        record.owner = 0;
        record.tTime = 0;
        Save(record);
    }
}

// Tells whether bids are accepted at this moment. The window's final moment is a hard limit;
// within it, the region's own close can move with its last bid. An area without a bid period is
// closed.
bool TerritoryWar::InBidWindow(const TerritoryCfgItem& region, const RegionRecord& record) const {
    const BidPeriodCfgItem* period = _rules->Period(Region(), region.tag);
    if (period == nullptr)
        return false;
    const auto window = TerritoryCalendar::WindowOf(*period, _now);
    if (_now < window.start || _now >= window.final)
        return false;
    // Only a standing bid of this week can prolong the window; a bid left from an earlier week, or
    // one already arranged, counts as none.
    const std::int64_t lastBid =
        record.btSeq == ThisWeek() && record.btState == TerritoryState::kBid ? record.bTime : 0;
    return _now <= TerritoryCalendar::RegionClose(window, lastBid);
}

// Turns each standing bid whose region has closed into a stored battle. The comparison with the
// close is the same inclusive one as in InBidWindow, so at the exact closing second the region is
// still open and not yet arranged.
void TerritoryWar::ArrangeClosedWindows() {
    for (RegionRecord record : _store.Regions()) {
        if (record.btState != TerritoryState::kBid || record.bidder <= 0)
            continue;
        const TerritoryCfgItem* region = _rules->Region(record.id);
        const BidPeriodCfgItem* period = region ? _rules->Period(Region(), region->tag) : nullptr;
        if (period == nullptr)
            continue;
        // The last bid lies in the week of the bidding, whatever the week is now.
        const auto window = TerritoryCalendar::WindowOf(*period, record.bTime);
        if (_now <= TerritoryCalendar::RegionClose(window, record.bTime))
            continue;
        // Region and week together identify a battle, as the lookup in SettleFought shows. The
        // defender is fixed here from the present owner, with 0 standing for the guard.
        TerritoryBattle battle;
        battle.region = record.id;
        battle.seq = record.btSeq;
        battle.attacker = record.bidder;
        battle.defender = record.owner;
        battle.battleTime = TerritoryCalendar::BattleTime(Region(), region->tag, record.bTime);
        _store.Save(battle);
        record.btState = TerritoryState::kArranged;
        // From here on this field holds the battle hour and no longer the time of the last bid, so
        // the battle time has to be worked out from it before this line.
        record.bTime = battle.battleTime;
        // The bid count ends here because the same field counts joined members once the battle is
        // arranged.
        record.bidCnt = 0;
        Save(record);
    }
}

// Handles each unsettled battle whose hour has come: it is settled if a side is absent or its time
// is up, otherwise its room is opened on the first pass and later passes leave it running. A
// battle whose region lacks a record or a table row stays unsettled.
void TerritoryWar::SettleDueBattles() {
    const std::vector<std::int64_t> seeded = TeamSeeds::Teams(_server);
    for (TerritoryBattle battle : _store.Unsettled()) {
        if (_now < battle.battleTime)
            continue;
        auto record = _store.Region(battle.region);
        const TerritoryCfgItem* region = _rules->Region(battle.region);
        if (!record || region == nullptr)
            continue;
        // The guard and the server's own squadrons are flown by computer pilots, so they never
        // stay away; a battle nobody joined at all is the holder's without a fight.
        auto computer = [&](std::int64_t team) {
            return team <= 0 || std::find(seeded.begin(), seeded.end(), team) != seeded.end();
        };
        const bool nobody = battle.attackersJoined == 0 && battle.defendersJoined == 0;
        // Three joined defenders against a players' team that sent nobody: the attackers are
        // absent and the defender wins. Two joined attackers against the guard: nobody is absent,
        // and the fight goes to a room. No one joined on either side: this counts as absent
        // attackers even when the attacker is a computer team.
        const bool attackersAbsent = nobody || (battle.attackersJoined == 0 && !computer(battle.attacker));
        // Tested only when the attackers are present, so at most one side is ever marked absent.
        const bool defendersAbsent = !attackersAbsent && battle.defendersJoined == 0 && !computer(battle.defender);
        const bool over = _now >= battle.battleTime + TerritoryCalendar::kBattleLength;
        if (attackersAbsent || defendersAbsent || over) {
            // Without a fight the side that came wins; a fight no room ended is the owner's.
            battle.winner = attackersAbsent || over ? battle.defender : battle.attacker;
            battle.settled = true;
            // The winner has to be set before this call, which reads it. Settle stores the region
            // and the teams but not the battle, which is saved at the end of the loop.
            Settle(battle, *record, *region);
            // A battle that ran out of time with both sides present sends no quick finish, since
            // that message reports a result reached without a fight.
            if (!over || attackersAbsent || defendersAbsent)
                for (const std::int64_t team : {battle.attacker, battle.defender}) {
                    if (team <= 0)
                        continue;
                    // Built anew for each team because two of the values depend on who receives
                    // them. The guard has no members to tell and is skipped above.
                    auto data = std::make_shared<engine::ValueDict>();
                    auto info = std::make_shared<engine::ValueDict>();
                    info->Set("Territory", battle.region);
                    info->Set("GameMode", kTerritoryMode);
                    info->Set("Attacker", battle.attacker);
                    info->Set("Defender", battle.defender);
                    info->Set("Winner", battle.winner);
                    info->Set("IsWin", battle.winner == team);
                    info->Set("IsAttacker", team == battle.attacker);
                    data->Set("Battle", engine::Value(info));
                    engine::ValueDict push;
                    push.Set("cmd", "QuickFinish_TB");
                    push.Set("data", engine::Value(data));
                    TellTeam(team, push);
                }
        } else if (record->btState != TerritoryState::kFighting) {
            // The state change marks the room as opened. Without it, each clock step during the
            // battle would open another.
            record->btState = TerritoryState::kFighting;
            Save(*record);
            BattleGroups(*this).OpenRoom(battle);
        }
        _store.Save(battle);
    }
}

void TerritoryWar::SettleFought(std::int32_t region, std::int32_t seq, std::int64_t winner) {
    auto battle = _store.Battle(region, seq);
    auto record = _store.Region(region);
    const TerritoryCfgItem* table = _rules->Region(region);
    // The settled check keeps a repeated result, or one that arrives after the clock closed the
    // battle, from scoring and handing out chests a second time.
    if (!battle || battle->settled || !record || table == nullptr)
        return;
    battle->winner = winner;
    battle->settled = true;
    Settle(*battle, *record, *table);
    _store.Save(*battle);
}

// Applies a decided battle to both teams, the region and the winners' profiles. It expects the
// winner to be set already and does not check for an earlier settlement, so callers must make sure
// that it runs once per battle.
void TerritoryWar::Settle(TerritoryBattle& battle, RegionRecord& record, const TerritoryCfgItem& region) {
    const bool attackWon = battle.winner == battle.attacker;
    TerritoryTeam attacker = _store.Team(battle.attacker);
    attacker.fightScore += attackWon ? region.score_OffensiveSuccess : region.score_OffensiveFailure;
    ++(attackWon ? attacker.wins : attacker.losses);
    _store.Save(attacker);
    // The guard has no team row, so only the attacker's score changes when it defends.
    if (battle.defender > 0) {
        TerritoryTeam defender = _store.Team(battle.defender);
        defender.fightScore += attackWon ? region.score_DefenceFailure : region.score_DefenceSucces;
        ++(attackWon ? defender.losses : defender.wins);
        _store.Save(defender);
    }
    const std::string defenderName = battle.defender > 0 ? TeamName(battle.defender) : std::string();
    // The order of the values is part of the entry's format. The two flags are whether the attack
    // won and whether no attacker joined; the attacker's id closes the list.
    Log("ATK", {engine::Value(battle.seq), engine::Value(TeamName(battle.attacker)), engine::Value(defenderName),
                engine::Value(battle.region), engine::Value(attackWon ? 1 : 0),
                engine::Value(battle.attackersJoined == 0 ? 1 : 0), engine::Value(battle.attacker)});
    // A successful defence leaves owner and holding time as they were. On a capture the
    // abandonment mark goes too, because it belonged to the team that just lost the region.
    if (attackWon) {
        record.owner = battle.attacker;
        record.tTime = _now;
        record.abandonTeam = 0;
        record.abandonSeq = 0;
    }
    // Completed takes the bid out of BidFor and out of the refunds at season end.
    record.btState = TerritoryState::kCompleted;
    Save(record);

    // The winning team's battle chest, for each of its members to open on the map.
    const std::int64_t winner = battle.winner;
    if (winner <= 0)
        return;
    for (const MemberRow& member : TeamStore(_server.Database()).Members(winner)) {
        engine::ValueDict profile = ProfileOf(_server, member.playerId);
        engine::ValueDict etc = ObjectIn(profile, "GameEtc");
        engine::ValueDict boxes;
        // The held chests are kept as a dictionary from region id to a list of chest ids. The new
        // one is appended, so chests already listed stay. Winning region 12 of level 3 adds 30103
        // to the list under "12".
        if (const engine::Value* held = etc.Find("tbb"); held != nullptr && held->AsDict())
            boxes = *held->AsDict();
        std::vector<engine::Value> ids;
        if (const engine::Value* list = boxes.Find(std::to_string(battle.region)); list != nullptr && list->AsList())
            ids = list->AsList()->Items();
        ids.emplace_back(kBattleBoxBase + region.level);
        boxes.Set(std::to_string(battle.region), ListOf(std::move(ids)));
        etc.Set("tbb", engine::Value(std::make_shared<engine::ValueDict>(boxes)));
        // Only this one key of the profile is replaced, leaving the others as stored. The object
        // is bound as text, so it ends up as a JSON string, the form that ObjectIn parses.
        _server.Database().Execute(
            "UPDATE players SET profile = json_set(profile, '$.GameEtc', ?1) "
            "WHERE player_id = ?2",
            {engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(etc))), member.playerId});
    }
}

// Pays output scores once per week, after the reward hour, to whoever holds each region at that
// moment. A week in which no pass ran after that hour is not made up for later.
void TerritoryWar::IssueWeeklyScores() {
    const std::int32_t week = ThisWeek();
    if (_now < TerritoryCalendar::RewardTime(_rules->WeeklyRwdTimeOffsetHours(), _now) ||
        _store.Meta("scored_week") >= week)
        return;
    // The stored week only moves up, because the check above refuses equal and lower weeks. A
    // clock set back to an already scored week therefore pays nothing.
    _store.SetMeta("scored_week", week);
    for (const RegionRecord& record : _store.Regions()) {
        const TerritoryCfgItem* region = _rules->Region(record.id);
        if (record.owner <= 0 || region == nullptr)
            continue;
        // Read again for each region so that several holdings add up: regions with outputs of 30
        // and 50 give their owner 80.
        TerritoryTeam team = _store.Team(record.owner);
        team.produceScore += region->score_Output;
        _store.Save(team);
    }
}

// Plays the server's own teams in two parts: first holdings once per season, then bids once per
// area and week. The bids use the same record fields as any other, so arranging and settling treat
// them alike.
void TerritoryWar::SeededTeamsBid() {
    const std::vector<std::int64_t> seeded = TeamSeeds::Teams(_server);
    if (seeded.empty())
        return;
    // Each of the server's teams holds a first region of its own, in an area of its own.
    if (_store.Meta("seeded_holdings") == 0) {
        _store.SetMeta("seeded_holdings", 1);
        // Collects the distinct areas in table order, which fixes which team starts where.
        std::vector<std::int32_t> areas;
        for (const TerritoryCfgItem& region : _rules->Regions())
            if (std::find(areas.begin(), areas.end(), region.tag) == areas.end())
                areas.push_back(region.tag);
        for (std::size_t i = 0; i < seeded.size() && !areas.empty(); ++i) {
            if (!Owned(seeded[i]).empty())
                continue;
            // The index wraps around when there are more teams than areas: with three areas, the
            // fourth team starts in the first one again.
            const std::int32_t area = areas[i % areas.size()];
            for (const TerritoryCfgItem& region : _rules->Regions()) {
                auto record = _store.Region(region.id);
                // Only an unheld level 1 region without a bidder qualifies. If the area has none
                // left, the team starts without a region.
                if (region.tag != area || region.level != 1 || !record || record->owner != 0 || record->bidder != 0)
                    continue;
                record->owner = seeded[i];
                record->tTime = _now;
                Save(*record);
                break;
            }
        }
    }
    // Once a week, when an area's window is open, each of them bids for one region there: one
    // that a players' team holds next to its own if there is one, else any it may reach.
    const std::int32_t week = ThisWeek();
    std::vector<std::int32_t> areas;
    for (const TerritoryCfgItem& region : _rules->Regions())
        if (std::find(areas.begin(), areas.end(), region.tag) == areas.end())
            areas.push_back(region.tag);
    for (const std::int32_t area : areas) {
        const BidPeriodCfgItem* period = _rules->Period(Region(), area);
        if (period == nullptr)
            continue;
        const auto window = TerritoryCalendar::WindowOf(*period, _now);
        const std::string key = "seeded_bids_" + std::to_string(area);
        // Uses the nominal close, so these teams do not bid in the extra time that a late bid can
        // add.
        if (_now < window.start || _now >= window.close || _store.Meta(key) >= week)
            continue;
        // Set before the teams are looked at, so a team that finds no target or lacks the money
        // does not try this area again until next week.
        _store.SetMeta(key, week);
        for (const std::int64_t team : seeded) {
            TerritoryTeam funds = _store.Team(team);
            // A floor, not a payment: 20000 becomes 60000, while 75000 stays 75000.
            funds.money = std::max(funds.money, kSeededWeeklyMoney);
            _store.Save(funds);
            // BidFor leaves out regions that the team owns, so adding the two counts never counts
            // a region twice. The second limit assumes that every open bid may be won.
            if (static_cast<std::int32_t>(BidFor(team).size()) >= _rules->BidCntLimit() ||
                static_cast<std::int32_t>(BidFor(team).size() + Owned(team).size()) >= _rules->MaxOwnTerritoryCount())
                continue;
            const TerritoryCfgItem* target = nullptr;
            for (const TerritoryCfgItem& region : _rules->Regions()) {
                const auto record = _store.Region(region.id);
                if (region.tag != area || !record || record->owner == team || !Reachable(team, region))
                    continue;
                const bool heldByPlayers =
                    record->owner > 0 && std::find(seeded.begin(), seeded.end(), record->owner) == seeded.end();
                // A region with a bidder this week is passed over, so these teams neither outbid
                // players nor one another. Records are read from the store again for each team,
                // which makes a bid placed earlier in this loop visible.
                const bool free = !(record->btSeq == week && record->bidder > 0);
                // A region held by players ends the search at once; any other is only remembered,
                // the first in table order, in case no such region follows.
                if (heldByPlayers && free) {
                    target = &region;
                    break;
                }
                if (target == nullptr && free)
                    target = &region;
            }
            const BidPriceCfgItem* price = target ? _rules->Price(target->level) : nullptr;
            if (price == nullptr || funds.money < price->basePrice)
                continue;
            // The bid costs exactly the base price of the region's level, taken from the team now.
            // The owner stays untouched, since a region changes hands only when the battle is
            // settled.
            auto record = *_store.Region(target->id);
            funds.money -= price->basePrice;
            _store.Save(funds);
            record.bidder = team;
            record.bidPrice = price->basePrice;
            record.bidCnt = 1;
            record.btSeq = week;
            record.btState = TerritoryState::kBid;
            // ArrangeClosedWindows later finds the bidding window, and from it the battle hour,
            // through this time.
            record.bTime = _now;
            Save(record);
            Log("FST_DEC", {engine::Value(TeamName(team)), engine::Value(target->id), engine::Value(price->basePrice),
                            engine::Value(team)});
        }
    }
}

// Without the check on the id, 0 would match every region held by the guard. Regions missing from
// the rules are left out, and Score relies on that when it looks up each id.
std::vector<std::int32_t> TerritoryWar::Owned(std::int64_t teamId) {
    std::vector<std::int32_t> ids;
    if (teamId <= 0)
        return ids;
    for (const RegionRecord& record : _store.Regions())
        if (record.owner == teamId && _rules->Region(record.id) != nullptr)
            ids.push_back(record.id);
    return ids;
}

// The week test matters because a record keeps its last bidder after the week has passed. Arranged
// and running battles still count; completed ones do not.
std::vector<std::int32_t> TerritoryWar::BidFor(std::int64_t teamId) {
    std::vector<std::int32_t> ids;
    if (teamId <= 0)
        return ids;
    const std::int32_t week = ThisWeek();
    for (const RegionRecord& record : _store.Regions())
        if (record.btSeq == week && record.bidder == teamId && record.owner != teamId &&
            record.btState != TerritoryState::kCompleted)
            ids.push_back(record.id);
    return ids;
}

// Holdings in other areas have no influence. A team with a region in the target's area needs a
// link from one of its own regions there, even for a level 1 target; a team with none may enter at
// level 1 only.
bool TerritoryWar::Reachable(std::int64_t teamId, const TerritoryCfgItem& target) {
    bool holdsInArea = false;
    for (const std::int32_t id : Owned(teamId)) {
        const TerritoryCfgItem* own = _rules->Region(id);
        if (own == nullptr || own->tag != target.tag)
            continue;
        holdsInArea = true;
        if (std::find(own->linkOthers.begin(), own->linkOthers.end(), target.id) != own->linkOthers.end())
            return true;
    }
    return !holdsInArea && target.level <= 1;
}

std::string TerritoryWar::TeamName(std::int64_t teamId) {
    if (teamId <= 0)
        return {};
    const auto team = TeamStore(_server.Database()).Find(teamId);
    return team ? team->name : std::string();
}

// The avatar is stored as text. Text that does not start with a number, or a number too large for
// an int, makes stoi throw, and the row then carries 0 so that one odd avatar does not fail the
// whole update.
std::int32_t TerritoryWar::TeamAvatar(std::int64_t teamId) {
    if (teamId <= 0)
        return 0;
    const auto team = TeamStore(_server.Database()).Find(teamId);
    if (!team)
        return 0;
    try {
        return std::stoi(team->avatar);
    } catch (const std::exception&) {
        return 0;
    }
}

// Clients read the values by position, so their order and number must stay as they are. Names and
// avatars are looked up at the time of the call and are not part of the record.
engine::Value TerritoryWar::Row(const RegionRecord& r) {
    std::string abandonment;
    if (r.abandonTeam > 0) {
        engine::ValueDict mark;
        mark.Set("team", r.abandonTeam);
        mark.Set("abSeq", r.abandonSeq);
        abandonment = engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(mark)));
    }
    // The colour index runs from 1 to 12, with 0 for a region without an owner: team 24 gets 1,
    // team 25 gets 2 and team 35 gets 12.
    return ListOf({engine::Value(r.id), engine::Value(r.owner), engine::Value(r.bidPrice), engine::Value(r.bidCnt),
                   engine::Value(r.bidder), engine::Value(r.btSeq), engine::Value(r.btState), engine::Value(r.bTime),
                   engine::Value(r.tTime), engine::Value(abandonment), engine::Value(TeamName(r.owner)),
                   engine::Value(TeamAvatar(r.owner)),
                   engine::Value(r.owner > 0 ? static_cast<std::int32_t>(1 + r.owner % kTeamColours) : 0),
                   engine::Value(TeamName(r.bidder)), engine::Value(TeamAvatar(r.bidder))});
}

// A region in the table that has no stored record yet is left out, so there can be fewer rows than
// table entries.
engine::Value TerritoryWar::AllRows() {
    std::vector<engine::Value> rows;
    for (const TerritoryCfgItem& region : _rules->Regions())
        if (const auto record = _store.Region(region.id))
            rows.push_back(Row(*record));
    return ListOf(std::move(rows));
}

// AdvanceSeason stores the number of the ended season with its champion. The champion of season 7
// is thus elite during season 8 and loses the status in season 9 without any cleanup.
bool TerritoryWar::IsElite(std::int64_t teamId) {
    const auto elite = TeamStore(_server.Database()).Text(teamId, "EliteId");
    return elite && *elite == std::to_string(_seasonId - 1);
}

std::int32_t TerritoryWar::Score(std::int64_t teamId) {
    const TerritoryTeam team = _store.Team(teamId);
    std::int32_t score = team.fightScore + team.produceScore;
    // This part is worked out from the present holdings and not stored, so losing a region lowers
    // the score at once, while fight and output points stay.
    for (const std::int32_t id : Owned(teamId))
        score += _rules->Region(id)->score_Occupy;
    return score;
}

void TerritoryWar::Log(const std::string& kind, std::vector<engine::Value> values) {
    engine::ValueDict entry;
    entry.Set(kind, ListOf(std::move(values)));
    _store.AddLog(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(entry))), _now);
}

// Only queues the message for members who have a client now. Sending waits for Publish, so a clock
// step that is rolled back announces nothing.
void TerritoryWar::TellTeam(std::int64_t teamId, const engine::ValueDict& push) {
    if (teamId <= 0)
        return;
    for (const MemberRow& member : TeamStore(_server.Database()).Members(teamId))
        if (const auto client = ChatLinks::ClientOf(_server, member.playerId))
            _pushes.emplace_back(*client, push);
}

// Sends the region rows first, then the queued messages, and last any new rules. A season reset
// joins the end of the queue, so subscribers have the cleared map before they hear of it.
void TerritoryWar::Publish(engine::ValueDict* reply) {
    const auto links = LinksOf(_server);
    if (_seasonReset) {
        engine::ValueDict push;
        push.Set("cmd", "TerritorySeasonReset");
        for (const auto& [client, host] : links)
            _pushes.emplace_back(client, push);
        _seasonReset = false;
    }
    if (!_changed.empty()) {
        // Drawn only when something changed, and shared by the pushes and the reply, so the caller
        // and the followers see the same number for the same data.
        const std::int64_t sn = _store.NextSerial();
        std::vector<engine::Value> rows;
        // Rows are built from the store at this point, so a region changed several times in one
        // pass appears once, in its latest state.
        for (const std::int32_t id : _changed)
            if (const auto record = _store.Region(id))
                rows.push_back(Row(*record));
        const engine::Value data = ListOf(std::move(rows));
        engine::ValueDict push;
        push.Set("cmd", "UpdateTerritoryData");
        push.Set("_sn", sn);
        push.Set("data", data);
        for (const auto& [link, host] : links)
            if (!ChatLinks::Push(_server, link, push))
                DropLink(_server, link);
        if (reply != nullptr) {
            reply->Set("#Territory", data);
            reply->Set("_sn", sn);
        }
        // Emptied, like the reset flag and the queue, so a second call on the same object does not
        // send the same changes again.
        _changed.clear();
    }
    for (auto& [client, push] : _pushes)
        ChatLinks::Push(_server, client, std::move(push));
    _pushes.clear();
    TellNewRules(_server);
}

void TerritoryWar::Subscribe(ServerContext& server, const std::string& clientId, const std::string& host) {
    std::lock_guard guard(Shared().lock);
    // Subscribing again under the same client id replaces the host, so a client does not receive
    // rows twice.
    Shared().links[&server][clientId] = host;
}

// Runs one pass from the server's clock. If a step throws, its writes are rolled back and the
// object is discarded with its changed regions and queued messages, so followers hear nothing of a
// pass that was not stored.
void TerritoryWar::OnClock(ServerContext& server) {
    if (!ClockStepDue(server, server.Clock().NowSeconds()))
        return;
    TerritoryWar war(server);
    engine::Transaction transaction(server.Database().Db());
    try {
        war.Advance();
        transaction.Commit();
    } catch (const std::exception& error) {
        transaction.Rollback();
        engine::Log::Error(std::string("territory: the war's clock step failed: ") + error.what());
        return;
    }
    war.Publish(nullptr);
}

// Compares the rules text with the one last seen for this server. The first look only remembers
// it, so a start does not push rules to anyone.
void TerritoryWar::TellNewRules(ServerContext& server) {
    const std::string text = TerritoryRules::MiscText(server);
    {
        // The lock must end with this block, because LinksOf below takes the same mutex.
        std::lock_guard guard(Shared().lock);
        auto [seen, first] = Shared().rules.try_emplace(&server, text);
        if (first || seen->second == text)
            return;
        seen->second = text;
    }
    for (const auto& [link, host] : LinksOf(server)) {
        engine::ValueDict push;
        push.Set("cmd", "SyncTerritoryMisc");
        // Each link gets back the host value it gave when it subscribed, so the message is built
        // separately for each one.
        push.Set("host", host);
        push.Set("content", text);
        ChatLinks::Push(server, link, std::move(push));
    }
}

} // namespace Zarn::Services
