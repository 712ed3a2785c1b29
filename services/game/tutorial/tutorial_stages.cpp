// The tutorial's server side: a new account's progress, "TutorialLogic:CompleteTutorialStage"
// (stage name, step: "1" completes the stage, "0" reports it reached),
// "TutorialLogic:SkipTutorialStage" (a JSON array of stage names, all completed at once) and
// "TutorialLogic:GetFirstReward" (the hangar's welcome gift).
#include "services/game/tutorial/tutorial_stages.h"

#include "services/game/game_methods.h"
#include "services/game/profile_json.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/store/res_cost.h"
#include "game/store/res_helper.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_stage.h"
#include "services/game/store/server_wallet.h"

#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kReached = 0;
constexpr std::int32_t kComplete = 1;
// The keyed-chest lesson hands out the keys that open its chest.
constexpr std::int32_t kLessonChestKeys = 30;
// The welcome gift shows at most its first two entries, and gives what it shows.
constexpr std::size_t kFirstRewardEntries = 2;

template <typename Visit>
void ForEachStage(Visit visit) {
    for (std::int32_t value = 0; value < static_cast<std::int32_t>(TutorialStage::NULL_); ++value)
        visit(static_cast<TutorialStage>(value), TutorialProfile::StageName(static_cast<TutorialStage>(value)));
}

std::string Write(const engine::ValueDict& stages) {
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(stages)));
}

engine::ValueDict Read(GameCall& call) {
    if (const engine::Value* text = call.Player().profile.Find("TutorialStage")) {
        if (const auto parsed = engine::Json::TryParse(text->ToString()); parsed && parsed->AsDict())
            return *parsed->AsDict();
    }
    return {};
}

std::string Name(TutorialStage stage) {
    return TutorialProfile::StageName(stage);
}

bool IsComplete(const engine::ValueDict& stages, const std::string& stage) {
    const engine::Value* known = stages.Find(stage);
    return known != nullptr && known->ToString() == std::to_string(kComplete);
}

void RequireFirstBattle(const engine::ValueDict& stages, const char* method) {
    if (!IsComplete(stages, Name(TutorialStage::LearnFight)))
        Fail(GameCode::kDataError, std::string(method) + ": the hangar's lessons follow the first battle");
}

/// What a stage gives on its first record.
void GiveStageGift(GameCall& call, const std::string& stage) {
    ServerWallet wallet(call);
    if (stage == Name(TutorialStage::OpenChest)) {
        // The lesson that follows levels the trainer up: its first chest brings what that needs.
        const std::string trainer(PlaneProfile::BasePlaneName);
        engine::ValueDict blueprints = ProfileJson::ReadObject(call.Player().profile, "Blueprint");
        const engine::Value* held = blueprints.Find(trainer);
        const std::int32_t before = held != nullptr ? held->TryToInt32().value_or(0) : 0;
        const std::int32_t needed =
            CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>()->GetUpgradeBlueprint(trainer, 1);
        if (before < needed) {
            blueprints.Set(trainer, needed);
            ProfileJson::Write(call, "Blueprint", std::move(blueprints));
        }
    } else if (stage == Name(TutorialStage::OpenChestByKey)) {
        wallet.Add(ResCost("CKey", kLessonChestKeys));
    } else if (stage == Name(TutorialStage::Laboratory)) {
        wallet.Add(ResCost(kLaboratoryLessonPart, kLaboratoryLessonPartCount));
    } else if (stage == Name(TutorialStage::BpProp)) {
        for (const ResCost& prop :
             CfgDataUtils::ParseResCostList(CfgDataCollection::GetMiscCfgData()->InitBpProp(), ','))
            wallet.Add(prop);
    }
}

/// Sets a stage to reached or complete; a complete stage stays complete, and the gift comes with
/// the stage's first record only.
void Set(GameCall& call, engine::ValueDict& stages, const std::string& stage, std::int32_t step) {
    if (IsComplete(stages, stage))
        return;
    if (!stages.Contains(stage))
        GiveStageGift(call, stage);
    stages.Set(stage, step);
}

void CompleteTutorialStage(GameCall& call) {
    const std::string& stage = call.TextArg(0);
    const std::string& step = call.TextArg(1);
    if (!TutorialStages::IsStage(stage) || (step != "0" && step != "1"))
        Fail(GameCode::kDataError, "CompleteTutorialStage: no such stage or step");
    engine::ValueDict stages = Read(call);
    if (stage != Name(TutorialStage::LearnFight))
        RequireFirstBattle(stages, "CompleteTutorialStage");
    Set(call, stages, stage, step == "1" ? kComplete : kReached);
    // Always answered, so that a reward page waiting for the stage to be reached can close.
    call.SetProfile("TutorialStage", Write(stages));
}

/// The stages that one press of the guide's skip button completes: from a stage of the first
/// lessons (entering the battlefield to switching weapons) up to the weapon switch, or the
/// keyed chest or the laboratory alone.
bool IsSkipOffered(const std::vector<TutorialStage>& stages) {
    if (stages.size() == 1 &&
        (stages.front() == TutorialStage::OpenChestByKey || stages.front() == TutorialStage::Laboratory))
        return true;
    if (stages.empty() || stages.front() < TutorialStage::EnterBattlefield ||
        stages.back() != TutorialStage::SwitchWeapon)
        return false;
    for (std::size_t i = 1; i < stages.size(); ++i)
        if (static_cast<std::int32_t>(stages[i]) != static_cast<std::int32_t>(stages[i - 1]) + 1)
            return false;
    return true;
}

// The stages are completed together. A stage that was still open gives what its lesson would
// have given: the laboratory's parts, the keyed chest's keys. Skipping a complete stage again
// gives nothing.
void SkipTutorialStage(GameCall& call) {
    const auto names = engine::Json::TryParse(call.TextArg(0));
    if (!names || !names->AsList())
        Fail(GameCode::kDataError, "SkipTutorialStage: the stages are a JSON array of names");
    std::vector<TutorialStage> skipped;
    for (const engine::Value& name : *names->AsList()) {
        if (!name.Is<std::string>() || !TutorialStages::IsStage(name.ToString()))
            Fail(GameCode::kDataError, "SkipTutorialStage: no such stage");
        ForEachStage([&](TutorialStage stage, const std::string& known) {
            if (known == name.ToString())
                skipped.push_back(stage);
        });
    }
    if (!IsSkipOffered(skipped))
        Fail(TutorialStages::kNotSkippable, "SkipTutorialStage: no skip offers these stages together");
    engine::ValueDict stages = Read(call);
    RequireFirstBattle(stages, "SkipTutorialStage");
    for (TutorialStage stage : skipped)
        Set(call, stages, Name(stage), kComplete);
    call.SetProfile("TutorialStage", Write(stages));
}

// The welcome gift of the hangar, once, after the first battle: the table's first entries. The
// stage is marked reached with it; the guide completes it when the reward page closes.
void GetFirstReward(GameCall& call) {
    engine::ValueDict stages = Read(call);
    RequireFirstBattle(stages, "GetFirstReward");
    const std::string stage = Name(TutorialStage::GetFirstReward);
    if (stages.Contains(stage) || IsComplete(stages, Name(TutorialStage::EnterBattlefield)))
        Fail(TutorialStages::kRewardTaken, "GetFirstReward: the welcome gift is given already");
    ServerWallet wallet(call);
    std::size_t given = 0;
    std::string rest = CfgDataCollection::GetMiscCfgData()->GetFirstReward();
    while (given < kFirstRewardEntries && !rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string entry = rest.substr(0, comma);
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
        std::string id;
        std::int32_t amount = 0;
        ResHelper::ParseRewardString(entry, id, amount);
        if (id.empty())
            continue;
        wallet.Add(ResCost(ResHelper::UnifyResId(id), amount));
        ++given;
    }
    stages.Set(stage, kReached);
    call.SetProfile("TutorialStage", Write(stages));
}

const GameMethod kCompleteTutorialStage("TutorialLogic:CompleteTutorialStage", &CompleteTutorialStage);
const GameMethod kSkipTutorialStage("TutorialLogic:SkipTutorialStage", &SkipTutorialStage);
const GameMethod kGetFirstReward("TutorialLogic:GetFirstReward", &GetFirstReward);

} // namespace

std::string TutorialStages::NewAccount(bool guided) {
    engine::ValueDict stages;
    ForEachStage([&](TutorialStage stage, const std::string& name) {
        if (!guided && stage != TutorialStage::LearnFight)
            stages.Set(name, kComplete);
    });
    return Write(stages);
}

void TutorialStages::Complete(GameCall& call, TutorialStage stage) {
    engine::ValueDict stages = Read(call);
    Set(call, stages, Name(stage), kComplete);
    call.SetProfile("TutorialStage", Write(stages));
}

void TutorialStages::Reopen(GameCall& call, const std::string& stage) {
    if (!IsStage(stage))
        Fail(GameCode::kDataError, "no tutorial stage " + stage);
    engine::ValueDict stages = Read(call);
    stages.Remove(stage);
    call.SetProfile("TutorialStage", Write(stages));
}

bool TutorialStages::IsStage(const std::string& name) {
    bool found = false;
    ForEachStage([&](TutorialStage, const std::string& stage) { found = found || stage == name; });
    return found;
}

bool TutorialStages::IsComplete(GameCall& call, TutorialStage stage) {
    return Zarn::Services::IsComplete(Read(call), TutorialProfile::StageName(stage));
}

} // namespace Zarn::Services
