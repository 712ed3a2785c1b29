/*
 * Holds the player's finished and reached stages in two lists and reports changes to the server.
 * Load fills the lists from an object that maps stage names to states, and StageName supplies the
 * names for the requests going out. TryCompleteStage is the guarded way in: it asks IsComplete
 * first, while CompleteStage appends without looking. The local list changes before a request is
 * sent, so IsComplete gives the new answer at once.
 */
#include "game/tutorial/tutorial_profile.h"

#include "engine/base/enum_types.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/client.h"

#include <algorithm>
#include <typeindex>

namespace Zarn {

namespace {

// These numbers serve both as the states read by Load and as the step that CompleteStage sends.
constexpr int kReached = 0;
constexpr int kComplete = 1;

// Only an exact member name names a stage: no other case, no number.
std::optional<TutorialStage> StageNamed(const std::string& name) {
    const engine::EnumTypeInfo* info = engine::EnumTypes::Find(typeid(TutorialStage));
    if (info == nullptr)
        return std::nullopt;
    for (const auto& [member, value] : info->members) {
        // NULL_ closes the range of stages and is not one itself, so its name is refused like an
        // unknown one.
        if (member == name && value != static_cast<std::int64_t>(TutorialStage::NULL_))
            return static_cast<TutorialStage>(value);
    }
    return std::nullopt;
}

} // namespace

std::string TutorialProfile::StageName(TutorialStage stage) {
    // The member is spelled NULL_ because NULL is a macro, so the plain name has to be given by
    // hand.
    if (stage == TutorialStage::NULL_)
        return "NULL";
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(TutorialStage), static_cast<std::int64_t>(stage)));
}

bool TutorialProfile::Contains(const std::vector<TutorialStage>& stages, TutorialStage stage) {
    return std::find(stages.begin(), stages.end(), stage) != stages.end();
}

void TutorialProfile::Load(const std::optional<std::string>& jsonContent) {
    const std::shared_ptr<engine::ValueDict> progress = ParseOrNone(jsonContent).AsDict();
    if (!progress)
        return;
    for (const auto& [name, value] : *progress) {
        // Going through text lets a state be written as a number or as a string. A state such as 2
        // parses but matches neither branch below, so the entry is ignored.
        const std::optional<std::int32_t> state = engine::NumberParse::TryParseInt32(value.ToString());
        const std::optional<TutorialStage> named = StageNamed(name);
        if (!state || !named)
            continue;
        const TutorialStage stage = *named;
        // A stage can stand in both lists: loaded as 0 and later as 1, it joins the complete list
        // without leaving the waiting one. Being in the waiting list therefore does not prove that
        // a stage is unfinished.
        if (*state == kComplete && !Contains(_completeStage, stage))
            _completeStage.push_back(stage);
        else if (*state == kReached)
            _waitCompleteStage.push_back(stage);
    }
}

bool TutorialProfile::IsComplete(TutorialStage stage) const {
    if (Contains(_completeStage, stage))
        return true;
    // This holds one way only, and CompleteStageContain leaves it out: with just EnterBattlefield
    // stored, it answers false for GetFirstReward where this method answers true.
    return stage == TutorialStage::GetFirstReward && Contains(_completeStage, TutorialStage::EnterBattlefield);
}

bool TutorialProfile::CompleteStageContain(TutorialStage stage) const {
    return Contains(_completeStage, stage);
}

bool TutorialProfile::WaitCompleteStageContain(TutorialStage stage) const {
    return Contains(_waitCompleteStage, stage);
}

const char* TutorialProfile::HoldBackSwitch(TutorialStage stage) {
    switch (stage) {
    case TutorialStage::ChangeName:
        return "BlockTutorialRequest";
    case TutorialStage::UpgradeTech:
        return "BlockUpgradeTechRequest";
    case TutorialStage::OpenChestByKey:
        return "BlockOpenChestRequest";
    case TutorialStage::LevelChallenge:
        return "BlockLevelChallengeRequest";
    case TutorialStage::Laboratory:
        return "BlockLaboratoryRequest";
    default:
        return nullptr;
    }
}

void TutorialProfile::CompleteStage(TutorialStage stage, int step) {
    // Step 0 changes neither list and only goes on to the report.
    if (step == kComplete)
        _completeStage.push_back(stage);
    // Entering the battlefield is recorded by the battle itself.
    if (stage == TutorialStage::EnterBattlefield || stage == TutorialStage::NULL_)
        return;
    // The stage has been recorded above by now, so with step 1 a held-back report still leaves it
    // complete locally.
    if (const char* holdBack = HoldBackSwitch(stage); holdBack != nullptr && KVRepLite::IsKeyActive(holdBack))
        return;
    // Not blocking; the reply is not read.
    Client::Request("TutorialLogic:CompleteTutorialStage",
                    {engine::Value(std::string(StageName(stage))), engine::Value(std::to_string(step))});
}

void TutorialProfile::TryCompleteStage(TutorialStage stage, bool isImplicit) {
    // This keeps a finished stage from being added and reported twice. GetFirstReward also stops
    // here once EnterBattlefield is complete, so no request of its own is sent.
    if (IsComplete(stage))
        return;
    if (stage == TutorialStage::SwitchWeapon && !isImplicit)
        ProfileMgr::LocalUserProfile()->TryRecordNewbieDay(static_cast<std::int32_t>(stage));
    CompleteStage(stage, kComplete);
}

void TutorialProfile::SkipTutorialStage(const std::vector<TutorialStage>& stages) {
    _completeStage.insert(_completeStage.end(), stages.begin(), stages.end());
    auto names = std::make_shared<engine::ValueList>();
    for (TutorialStage stage : stages)
        names->Add(StageName(stage));
    // Worked out now and captured by value, because the reply may come after the caller's list,
    // held here only by reference, is gone.
    const bool switchWeapon = std::find(stages.begin(), stages.end(), TutorialStage::SwitchWeapon) != stages.end();
    AsyncRPCExtensions::OnRequestSuccess(
        Client::BlockedRequest("TutorialLogic:SkipTutorialStage",
                               {engine::Value(engine::Json::Write(engine::Value(names)))}),
        [switchWeapon](const JsonRPCResult&) {
            // Unlike the local list, which has already changed, the newbie day waits for a
            // successful reply.
            if (switchWeapon)
                ProfileMgr::LocalUserProfile()->TryRecordNewbieDay(
                    static_cast<std::int32_t>(TutorialStage::SwitchWeapon));
        });
}

} // namespace Zarn
