/*
 * Shows one series as both pilots, a score and a row for each battle, and asks the server when the
 * held answer cannot be used. OnBringIn reads the page's parameters, blanks the header and the
 * rows, then either calls Refresh on the held answer or sends a request whose reply comes back
 * through OnRecordReply. Refresh rebuilds rows and header from the held records, swapping the
 * sides first when the local player is the defender. The held answer outlives a single opening of
 * the page, so it carries the id of its series and is matched against the series on show before
 * use.
 */
#include "game/league/pages/record/pop_page_champions_battle_record.h"

#include "game/core/time/time_manager.h"
#include "game/data/profiles/user_profile.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/groups/cl_group.h"
#include "game/league/groups/cl_group_mgr.h"
#include "game/net/json_rpc_result.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;

constexpr const char* kDefaultAvatar = "1";

// A missing key and a value that is no integer both read as 0, which the callers treat as no
// pilot, no winner or no points.
std::int32_t IntOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

std::string TextOf(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

// Without a time manager the clock stands at 0, both when an answer is stamped and when its age is
// measured.
double Now() {
    return Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

// An empty code means no weapon and skips the lookup; a code without a sprite also ends as an
// empty icon name.
std::string WeaponIcon(const std::string& code) {
    return code.empty() ? std::string() : Zarn::UIDataUtils::GetWeaponSprite(code).value_or("");
}

std::string WeaponName(const std::string& code) {
    return code.empty() ? std::string() : Zarn::LocalizeUtils::GetWeaponName(code);
}

/// Why a side of a battle has no plane: nobody was drawn, or the pilot did not take off.
std::string EmptyTips(std::int32_t playerId, const std::string& plane) {
    // The missing pilot is tested first, because his plane is empty too and he would otherwise be
    // shown as having given up. With a pilot and a plane there is no notice.
    if (playerId == 0)
        return LanguageManager::GetValue("NoPlayerShowUp");
    return plane.empty() ? LanguageManager::GetValue("GiveUpMatch") : std::string();
}

// Holds references to one side's properties in a row, so that a single routine fills either side;
// it is built for the call and must not outlive the row.
struct Side {
    Zarn::Property<std::string>& plane;
    Zarn::Property<std::string>& planeName;
    Zarn::Property<std::string>& cannonIcon;
    Zarn::Property<std::string>& cannonName;
    Zarn::Property<std::string>& missileIcon;
    Zarn::Property<std::string>& missileName;
};

// The prefix selects the side's keys: "Attacker" reads AttackerPlane, AttackerCannon and
// AttackerMissile. Without a plane the weapons are dropped even if the record names them, so the
// row shows none beside its empty-side notice.
void FillSide(const Side& side, const engine::ValueDict& record, const std::string& prefix) {
    const std::string plane = TextOf(record, (prefix + "Plane").c_str());
    const std::string cannon = plane.empty() ? std::string() : TextOf(record, (prefix + "Cannon").c_str());
    const std::string missile = plane.empty() ? std::string() : TextOf(record, (prefix + "Missile").c_str());
    side.plane.SetValue(plane);
    side.planeName.SetValue(plane.empty() ? std::string() : Zarn::LocalizeUtils::GetPlaneName(plane));
    side.cannonIcon.SetValue(WeaponIcon(cannon));
    side.cannonName.SetValue(WeaponName(cannon));
    side.missileIcon.SetValue(WeaponIcon(missile));
    side.missileName.SetValue(WeaponName(missile));
}

/// The record seen from its defender's side: his keys under the attacker's names, and back.
engine::ValueDict Mirrored(const engine::ValueDict& record) {
    constexpr std::string_view kAttacker = "Attacker";
    constexpr std::string_view kDefender = "Defender";
    // The swapped keys go into a new dictionary, since renaming in place would let AttackerPlane
    // overwrite the DefenderPlane still to be read. Keys with neither prefix, such as Winner, pass
    // unchanged; Winner holds a pilot's id, not a side, so it stays right after the swap.
    engine::ValueDict mirrored;
    for (const auto& entry : record) {
        std::string key = entry.key;
        if (key.starts_with(kAttacker))
            key = std::string(kDefender) + key.substr(kAttacker.size());
        else if (key.starts_with(kDefender))
            key = std::string(kAttacker) + key.substr(kDefender.size());
        mirrored.Set(key, entry.value);
    }
    return mirrored;
}

/// Whether the player flies this series as its defender, by its records or by the series itself.
bool PlayerDefends(const engine::ValueList& records, const Zarn::CLGroup* group) {
    const std::int32_t me = Zarn::UserProfile::Inst().id();
    // Without a valid id of his own the player defends nothing; an id of 0 would otherwise match a
    // record with no defender, which also reads as 0.
    if (me < 1)
        return false;
    // The series decides when it names the player on either side. The records are searched when it
    // is absent or names neither side as him.
    if (group != nullptr && (group->Attacker == me || group->Defender == me))
        return group->Defender == me;
    for (const engine::Value& element : records)
        if (const auto record = element.AsDict())
            if (IntOf(*record, "DefenderId") == me)
                return true;
    return false;
}

} // namespace

// Expects the record already turned to the side it is to be shown from; this method does no
// mirroring itself. The round is the number shown, counted from 1.
void ChampionsBattleRecordItem::Fill(const engine::ValueDict& record, int round) {
    const std::int32_t attacker = IntOf(record, "AttackerId");
    const std::int32_t defender = IntOf(record, "DefenderId");
    const std::int32_t winner = IntOf(record, "Winner");
    _privateAttackerScoreProperty.SetValue(IntOf(record, "AttackerScore"));
    _privateDefenderScoreProperty.SetValue(IntOf(record, "DefenderScore"));
    // Attacker first, as he stands left; a battle settled without a fight left no score to show.
    const bool scored = _privateAttackerScoreProperty.Value != 0 || _privateDefenderScoreProperty.Value != 0;
    _privateScoreProperty.SetValue(scored ? std::to_string(_privateAttackerScoreProperty.Value) + ":" +
                                                std::to_string(_privateDefenderScoreProperty.Value)
                                          : std::string());
    _privateRoundNumProperty.SetValue(LanguageManager::GetValue("BattleRound", round));
    FillSide({_privateAttackerPlaneProperty, _privateAttackerPlaneNameProperty, _privateAttackerCannonIconProperty,
              _privateAttackerCannonNameProperty, _privateAttackerMissileIconProperty,
              _privateAttackerMissileNameProperty},
             record, "Attacker");
    FillSide({_privateDefenderPlaneProperty, _privateDefenderPlaneNameProperty, _privateDefenderCannonIconProperty,
              _privateDefenderCannonNameProperty, _privateDefenderMissileIconProperty,
              _privateDefenderMissileNameProperty},
             record, "Defender");
    // Reads the plane properties that FillSide has just set, so these calls must stay after it.
    _privateAttackerEmptyTipsProperty.SetValue(EmptyTips(attacker, _privateAttackerPlaneProperty.Value));
    _privateDefenderEmptyTipsProperty.SetValue(EmptyTips(defender, _privateDefenderPlaneProperty.Value));
    // The test for a positive winner keeps an undecided battle from crediting an absent pilot:
    // with winner 0 and attacker 0 the ids would be equal.
    _privateAttackerWinProperty.SetValue(winner > 0 && winner == attacker);
    _privateDefenderWinProperty.SetValue(winner > 0 && winner == defender);
}

void PopPage_ChampionsBattleRecord::HeldAnswer::Take(std::int32_t battleId, std::shared_ptr<engine::ValueList> answer,
                                                     double now) {
    // Finality is worked out before the move below, which leaves the answer empty. Three records
    // are not yet final, four are.
    AreadySyncAfterBattle3End = answer && answer->Count() >= kFinalRecords;
    records = std::move(answer);
    syncBattleId = battleId;
    lastSyncTime = now;
}

// Only an answer of this very series is shown: a fresh one, or a final one, which cannot change.
bool PopPage_ChampionsBattleRecord::HeldAnswer::Serves(std::int32_t battleId, double now) const {
    // An answer taken at 100 serves its series until just before 130, and a final one at any later
    // time. Before the first answer the records are null, so the default series id of 0 matches
    // nothing.
    return records && syncBattleId == battleId && (AreadySyncAfterBattle3End || now - lastSyncTime < kReuseSeconds);
}

void PopPage_ChampionsBattleRecord::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("BattleRecord"));
}

std::int32_t PopPage_ChampionsBattleRecord::SeriesId() const {
    return Group ? Group->BattleId : 0;
}

// The group manager's cache names every pilot its records hold; the series' own record the rest.
std::string PopPage_ChampionsBattleRecord::NameOf(std::int32_t playerId) const {
    // Refresh passes -1 for a side that no record names; the empty name returned here lets it
    // choose a notice instead.
    if (!Group || playerId < 1)
        return {};
    if (Zarn::CLGroupMgr::Exist())
        if (std::string cached = Zarn::CLGroupMgr::Inst()->GetPlayerName(playerId); !cached.empty())
            return cached;
    if (playerId == Group->Attacker)
        return Group->AttackerName.value_or("");
    return playerId == Group->Defender ? Group->DefenderName.value_or("") : std::string();
}

std::string PopPage_ChampionsBattleRecord::AvatarOf(std::int32_t playerId) const {
    if (!Group || playerId < 1)
        return {};
    if (Zarn::CLGroupMgr::Exist())
        if (const std::string cached = Zarn::CLGroupMgr::Inst()->GetPlayerAvatar(playerId); !cached.empty())
            return Zarn::UIDataUtils::GetAvatarSprite(cached);
    // Mixing in nullopt makes the whole expression a temporary copy, whose life the const
    // reference extends to the end of the method.
    const std::optional<std::string>& avatar =
        playerId == Group->Attacker ? Group->AttackerAvatar
                                    : (playerId == Group->Defender ? Group->DefenderAvatar : std::nullopt);
    // A pilot who never chose a portrait wears the first one, as on his profile.
    return Zarn::UIDataUtils::GetAvatarSprite(avatar && !avatar->empty() ? *avatar : std::string(kDefaultAvatar));
}

void PopPage_ChampionsBattleRecord::OnBringIn() {
    battleIds.clear();
    // Ids that do not convert to an integer are left out of the request; a missing parameter
    // leaves the list empty.
    if (const auto ids = Param.TryGet<std::shared_ptr<engine::ValueList>>("battleIds", nullptr))
        for (const engine::Value& id : *ids)
            if (const auto battleId = id.TryToInt32())
                battleIds.push_back(*battleId);
    Group = Param.TryGet<std::shared_ptr<Zarn::CLGroup>>("group", nullptr);
    WinnerByAvatarModel = Param.TryGet<std::int32_t>("winnerByAvatarModel", 0);
    // What the previous series showed is cleared before the request goes out, so it does not stand
    // under the new one while the reply is pending or if it fails.
    PageHepler::RemoveMoreoutItem(0, &_privateBattleList);
    _privateHasBattlesProperty.SetValue(false);
    for (auto* side : {&_privateAttackerAvatarProperty, &_privateDefenderAvatarProperty, &_privateAttackerNameProperty,
                       &_privateDefenderNameProperty})
        side->SetValue({});
    _privateScoreProperty.SetValue({});
    const std::int32_t series = SeriesId();
    if (_held.Serves(series, Now())) {
        Refresh();
        return;
    }
    // The reply may come when the page is gone or shows another series, so the callback tests the
    // reference and carries the id that was asked for, not the one current on arrival.
    const engine::Ref<PopPage_ChampionsBattleRecord> self(this);
    Zarn::ChampionsLeagueProfile::GetBattleRecord(battleIds, [self, series](const Zarn::JsonRPCResult& reply) {
        if (self)
            self->OnRecordReply(series, reply);
    });
}

void PopPage_ChampionsBattleRecord::OnRecordReply(std::int32_t battleId, const Zarn::JsonRPCResult& reply) {
    if (!reply.Success())
        return;
    const engine::Value* list = reply.Map().Find("ChampionsBattleRecord");
    const auto records = list ? list->AsList() : nullptr;
    if (!records)
        return;
    // The answer is kept even when the page is hidden or has moved on, so its own series can be
    // served from it later. A failed or malformed reply returns above and leaves the earlier
    // answer and its time untouched.
    _held.Take(battleId, records, Now());
    if (Shown && battleId == SeriesId())
        Refresh();
}

void PopPage_ChampionsBattleRecord::Refresh() {
    if (!_held.records)
        return;
    // The player's own side stands left, so that every score reads his first, as the battle's
    // result and the waiting room write it; the sides of other pilots' series are as the board has them.
    const bool mirrored = PlayerDefends(*_held.records, Group.get());
    // -1 means that no record has named this side yet. It differs from the 0 that stands for no
    // winner, so the equality tests for the win flags below stay false when both are unknown.
    std::int32_t attacker = -1;
    std::int32_t defender = -1;
    std::int32_t attackerWins = 0;
    std::int32_t defenderWins = 0;
    int rows = 0;
    for (const engine::Value& element : *_held.records) {
        // The limit counts rows filled, not elements read: an element that is no dictionary is
        // skipped without using up a row or a round number.
        if (static_cast<std::size_t>(rows) >= kFinalRecords)
            break;
        const auto held = element.AsDict();
        if (!held)
            continue;
        const std::optional<engine::ValueDict> flipped =
            mirrored ? std::optional<engine::ValueDict>(Mirrored(*held)) : std::nullopt;
        // Points into either the flipped copy or the held record; both live until the end of this
        // pass of the loop.
        const engine::ValueDict* record = flipped ? &*flipped : held.get();
        const std::int32_t a = IntOf(*record, "AttackerId");
        const std::int32_t d = IntOf(*record, "DefenderId");
        // The first positive id names the side, so a battle where he was absent does not blank the
        // header if a later one has him.
        if (attacker < 0 && a > 0)
            attacker = a;
        if (defender < 0 && d > 0)
            defender = d;
        const std::int32_t winner = IntOf(*record, "Winner");
        // Counted by pilot id after the flip, so wins stay with their pilot. With ids 7 and 9 and
        // winners 9, 7, 9 the sides stand at 1 and 2; mirrored, they stand at 2 and 1.
        attackerWins += winner > 0 && winner == a ? 1 : 0;
        defenderWins += winner > 0 && winner == d ? 1 : 0;
        Zarn::UIBindingHelper::GetItem(rows, _privateBattleList)->Fill(*record, rows + 1);
        ++rows;
    }
    PageHepler::RemoveMoreoutItem(rows, &_privateBattleList);
    _privateHasBattlesProperty.SetValue(rows > 0);
    // The series score of the group manager's records, which count forfeits and void rounds as the
    // bracket does; the battles' own winners when the manager holds none of them.
    if (Group && Zarn::CLGroupMgr::Exist() && Zarn::CLGroupMgr::Inst()->CLGroups.contains(Group->Id)) {
        // The call takes the defender's count before the attacker's, in terms of the series
        // itself. In a mirrored view the series' defender stands in the attacker's place, so the
        // two counters are passed the other way round. The battle flag is required by the call but
        // not used here.
        bool inBattle = false;
        if (mirrored)
            Group->GetDefenderScore2AttackerScoreIn3Group(Zarn::CLGroupMgr::Inst()->CLGroups, attackerWins,
                                                          defenderWins, inBattle);
        else
            Group->GetDefenderScore2AttackerScoreIn3Group(Zarn::CLGroupMgr::Inst()->CLGroups, defenderWins,
                                                          attackerWins, inBattle);
    }
    _privateScoreProperty.SetValue(std::to_string(attackerWins) + ":" + std::to_string(defenderWins));
    const std::int32_t w = WinnerByAvatarModel;
    // A side without an id is shown as nobody having come, a known pilot without a name as having
    // given up.
    const auto nameOr = [](std::string name, std::int32_t id) {
        if (!name.empty())
            return name;
        return LanguageManager::GetValue(id < 1 ? "NoPlayerShowUp" : "GiveUpMatch");
    };
    _privateAttackerAvatarProperty.SetValue(AvatarOf(attacker));
    _privateAttackerNameProperty.SetValue(nameOr(NameOf(attacker), attacker));
    _privateAttackerWinProperty.SetValue(attacker == w);
    // A side is marked as beaten when there is a winner, it is not him, and the other side has a
    // pilot. With 7 against 9 and winner 9, the left side is lost and the right one won.
    _privateAttackerLosedProperty.SetValue(w > 0 && attacker != w && defender > 0);
    _privateDefenderAvatarProperty.SetValue(AvatarOf(defender));
    _privateDefenderNameProperty.SetValue(nameOr(NameOf(defender), defender));
    _privateDefenderWinProperty.SetValue(defender == w);
    _privateDefenderLosedProperty.SetValue(attacker > 0 && w > 0 && defender != w);
    // A finished series without a winner marks both sides as lost. This must follow the
    // assignments above, which set both flags to false when the winner is 0.
    if (Group && Group->IsBattleFinished && w == 0) {
        _privateAttackerLosedProperty.SetValue(true);
        _privateDefenderLosedProperty.SetValue(true);
    }
}

} // namespace ZarnGUI
