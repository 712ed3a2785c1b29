// The tutorial's server side: a new account's progress, "TutorialLogic:CompleteTutorialStage"
// (stage name, step: "1" completes the stage, "0" reports it reached) and
// "TutorialLogic:SkipTutorialStage" (a JSON array of stage names, all completed at once).
#include "services/game/tutorial/tutorial_stages.h"

#include "services/game/game_methods.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/store/res_cost.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_stage.h"
#include "services/game/store/server_wallet.h"

#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kReached = 0;
constexpr std::int32_t kComplete = 1;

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

bool IsComplete(const engine::ValueDict& stages, const std::string& stage) {
    const engine::Value* known = stages.Find(stage);
    return known != nullptr && known->ToString() == std::to_string(kComplete);
}

void CompleteTutorialStage(GameCall& call) {
    const std::string& stage = call.TextArg(0);
    const std::string& step = call.TextArg(1);
    if (!TutorialStages::IsStage(stage) || (step != "0" && step != "1"))
        Fail(GameCode::kDataError, "CompleteTutorialStage: no such stage or step");
    engine::ValueDict stages = Read(call);
    // A complete stage stays complete.
    if (IsComplete(stages, stage))
        return;
    stages.Set(stage, step == "1" ? kComplete : kReached);
    call.SetProfile("TutorialStage", Write(stages));
}

// The stages are completed together. A stage that was still open gives what its lesson would
// have given: the laboratory's parts. Skipping a complete stage again gives nothing.
void SkipTutorialStage(GameCall& call) {
    const auto names = engine::Json::TryParse(call.TextArg(0));
    if (!names || !names->AsList())
        Fail(GameCode::kDataError, "SkipTutorialStage: the stages are a JSON array of names");
    std::vector<std::string> skipped;
    for (const engine::Value& name : *names->AsList()) {
        if (!name.Is<std::string>() || !TutorialStages::IsStage(name.ToString()))
            Fail(GameCode::kDataError, "SkipTutorialStage: no such stage");
        skipped.push_back(name.ToString());
    }
    engine::ValueDict stages = Read(call);
    const std::string laboratory = TutorialProfile::StageName(TutorialStage::Laboratory);
    for (const std::string& stage : skipped) {
        if (IsComplete(stages, stage))
            continue;
        if (stage == laboratory)
            ServerWallet(call).Add(ResCost(kLaboratoryLessonPart, kLaboratoryLessonPartCount));
        stages.Set(stage, kComplete);
    }
    call.SetProfile("TutorialStage", Write(stages));
}

const GameMethod kCompleteTutorialStage("TutorialLogic:CompleteTutorialStage", &CompleteTutorialStage);
const GameMethod kSkipTutorialStage("TutorialLogic:SkipTutorialStage", &SkipTutorialStage);

} // namespace

std::string TutorialStages::NewAccount() {
    engine::ValueDict stages;
    ForEachStage([&](TutorialStage stage, const std::string& name) {
        if (stage != TutorialStage::LearnFight)
            stages.Set(name, kComplete);
    });
    return Write(stages);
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
