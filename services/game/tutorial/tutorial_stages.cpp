// The tutorial's server side: a new account's progress, and "TutorialLogic:CompleteTutorialStage"
// (stage name, step: "1" completes the stage, "0" reports it reached).
#include "services/game/tutorial/tutorial_stages.h"

#include "services/game/game_methods.h"

#include "engine/base/json.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/tutorial/tutorial_stage.h"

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

void CompleteTutorialStage(GameCall& call) {
    const std::string& stage = call.TextArg(0);
    const std::string& step = call.TextArg(1);
    if (!TutorialStages::IsStage(stage) || (step != "0" && step != "1"))
        Fail(GameCode::kDataError, "CompleteTutorialStage: no such stage or step");
    engine::ValueDict stages;
    if (const engine::Value* text = call.Player().profile.Find("TutorialStage")) {
        if (const auto parsed = engine::Json::TryParse(text->ToString()); parsed && parsed->AsDict())
            stages = *parsed->AsDict();
    }
    // A complete stage stays complete.
    const engine::Value* known = stages.Find(stage);
    if (known != nullptr && known->ToString() == std::to_string(kComplete))
        return;
    stages.Set(stage, step == "1" ? kComplete : kReached);
    call.SetProfile("TutorialStage", Write(stages));
}

const GameMethod kCompleteTutorialStage("TutorialLogic:CompleteTutorialStage", &CompleteTutorialStage);

} // namespace

std::string TutorialStages::NewAccount() {
    engine::ValueDict stages;
    ForEachStage([&](TutorialStage stage, const std::string& name) {
        if (stage != TutorialStage::LearnFight)
            stages.Set(name, kComplete);
    });
    return Write(stages);
}

bool TutorialStages::IsStage(const std::string& name) {
    bool found = false;
    ForEachStage([&](TutorialStage, const std::string& stage) { found = found || stage == name; });
    return found;
}

} // namespace Zarn::Services
