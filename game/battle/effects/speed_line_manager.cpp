/*
 * Starts the streaks one by one with a shared set of parameters, and winds them down on request.
 * Creation collects the child lines and lets the configuration overwrite the default parameters.
 * BeginSpeedLine runs a routine that copies those parameters into each line, so a change made
 * later reaches a line only when the routine next visits it. Stopping clears the flag that each
 * line reads at the end of its move.
 */
#include "game/battle/effects/speed_line_manager.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/effects/battle_effects.h"
#include "game/battle/effects/speed_line.h"
#include "game/core/extensions/conversion_extensions.h"
#include "game/data/tables/config_data_helper.h"

#include <algorithm>

namespace Zarn {

namespace {

std::optional<float> FloatOf(const engine::Value& value) {
    return value.TryToSingle();
}

std::optional<int> IntOf(const engine::Value& value) {
    return value.TryToInt32();
}

// Takes a real boolean, or the words true and false in any letter case. Other text, such as "1" or
// "yes", gives no value, which ApplyParams treats as a failed read.
std::optional<bool> BoolOf(const engine::Value& value) {
    if (value.Is<bool>())
        return value.Get<bool>();
    std::string text = value.ToString();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

} // namespace

void SpeedLineManager::OnObjectCreated() {
    // A list that was filled beforehand is kept as it is; the children are searched only when it
    // is empty.
    if (lines.empty()) {
        for (SpeedLine* line : GetGameObject().GetComponentsInChildren<SpeedLine>(true))
            lines.emplace_back(line);
    }
    const std::optional<std::string> text = ConfigDataHelper::ReadFileContent(kConfigName, true);
    // Without the text, or when it does not parse, the defaults from the class stay in force.
    if (!text)
        return;
    if (const std::optional<engine::Value> params = engine::Json::TryParse(*text))
        ApplyParams(*params);
}

// Values are written to the fields as they are read, so a failure leaves a partial result. With an
// unreadable "width", moveTime, lineColor, num and gene already have their new values, while
// beginPosXMin and the keys after it, "enabled" included, are left alone.
void SpeedLineManager::ApplyParams(const engine::Value& params) {
    const auto dict = params.AsDict();
    if (!dict)
        return;
    struct FloatKey {
        const char* key;
        float* field;
    };
    struct IntKey {
        const char* key;
        int* field;
    };
    // In the order the configuration is read; the first value that does not read ends it.
    const auto readFloat = [&](const char* key, float& field) {
        const engine::Value* value = dict->Find(key);
        // An absent key counts as a success and the field keeps its value, so a configuration may
        // name only what it changes.
        if (value == nullptr)
            return true;
        const std::optional<float> number = FloatOf(*value);
        if (number)
            field = *number;
        return number.has_value();
    };
    const auto readInt = [&](const char* key, int& field) {
        const engine::Value* value = dict->Find(key);
        if (value == nullptr)
            return true;
        const std::optional<int> number = IntOf(*value);
        if (number)
            field = *number;
        return number.has_value();
    };
    const auto fail = [](const char* key) {
        engine::Log::Error(std::string("speedlineparam: the value of ") + key + " does not read");
    };
    if (!readFloat("moveTime", moveTime))
        return fail("moveTime");
    if (const engine::Value* colour = dict->Find("lineColor"))
        lineColor = Extensions::ToColor(colour->ToString());
    const FloatKey floats1[] = {{"num", &num}, {"gene", &gene}};
    for (const FloatKey& key : floats1) {
        if (!readFloat(key.key, *key.field))
            return fail(key.key);
    }
    if (!readInt("width", width))
        return fail("width");
    const FloatKey floats2[] = {{"beginPosXMin", &beginPosXMin},
                                {"beginPosxMax", &beginPosxMax},
                                {"beginPosZMin", &beginPosZMin},
                                {"beginPosZMax", &beginPosZMax}};
    for (const FloatKey& key : floats2) {
        if (!readFloat(key.key, *key.field))
            return fail(key.key);
    }
    const IntKey ints[] = {{"colorGene", &colorGene}, {"speed", &speed}};
    for (const IntKey& key : ints) {
        if (!readInt(key.key, *key.field))
            return fail(key.key);
    }
    const FloatKey floats3[] = {{"alphaRadioMax", &alphaRadioMax}, {"alphaRadioMin", &alphaRadioMin}};
    for (const FloatKey& key : floats3) {
        if (!readFloat(key.key, *key.field))
            return fail(key.key);
    }
    // Read last, so a bad value in an earlier key also leaves the enabled state unchanged.
    if (const engine::Value* enabled = dict->Find("enabled")) {
        const std::optional<bool> on = BoolOf(*enabled);
        if (!on)
            return fail("enabled");
        SetEnabled(*on);
    }
}

SpeedLineManager* SpeedLineManager::Equip(engine::Transform& camera) {
    engine::GameObject* lines = BattleEffects::SpawnUnder("SpeedLines", camera);
    // The result is also null when the spawned object carries no SpeedLineManager, so callers must
    // check it.
    return lines != nullptr ? lines->GetComponent<SpeedLineManager>() : nullptr;
}

void SpeedLineManager::BeginSpeedLine() {
    if (!IsEnabled())
        return;
    // Ends a start sequence that is still under way; otherwise two routines would walk the same
    // lines and upset the spacing between them.
    StopRoutine(_begin);
    _begin = StartRoutine(Begin());
}

void SpeedLineManager::StopSpeedLine() {
    isActive = false;
    // The routine has to end as well as the flags being cleared, or it would go on to wake the
    // lines it had not reached yet.
    StopRoutine(_begin);
    for (const engine::Ref<SpeedLine>& line : lines) {
        if (line)
            line->isActive = false;
    }
}

// Suspends between lines while iterating over the list, so the list must not grow or shrink until
// the routine ends or is stopped.
engine::Routine SpeedLineManager::Begin() {
    isActive = true;
    engine::Random& random = engine::Random::Shared();
    for (const engine::Ref<SpeedLine>& ref : lines) {
        if (!ref)
            continue;
        SpeedLine& line = *ref;
        // A line switches its own object off after its last move, so a restart has to switch it on
        // again.
        line.GetGameObject().SetActive(true);
        line.isActive = true;
        line.BeginMove(moveTime);
        line.color = lineColor;
        line.gene = gene;
        line.width = width;
        line.beginPosxMax = beginPosxMax;
        line.beginPosXMin = beginPosXMin;
        line.beginPosZMax = beginPosZMax;
        line.beginPosZMin = beginPosZMin;
        line.colorGene = colorGene;
        line.speed = static_cast<float>(speed);
        // Each line draws its own opacity factor between the two limits, so the streaks differ in
        // brightness.
        line.alphaRadio = random.Range(alphaRadioMin, alphaRadioMax);
        // Spreads the starts over num moves. With num 1, moveTime 0.3 and 10 lines, the wait is
        // 0.03 seconds and the round takes 0.3, one full move. Empty entries are skipped without a
        // wait but still count in the size.
        co_await engine::WaitForSeconds{num * moveTime / static_cast<float>(lines.size())};
    }
}

} // namespace Zarn
