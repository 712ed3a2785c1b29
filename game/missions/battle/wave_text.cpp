/*
 * Parses a wave text in two splits, first by comma into entries and then by "x" into level and
 * amount. IntPart converts each part and quotes the whole text in its error, so the faulty table
 * cell can be found.
 */
#include "game/missions/battle/wave_text.h"

#include "engine/base/errors.h"
#include "engine/base/number_parse.h"
#include "game/core/data/data_util.h"

#include <string>

namespace Zarn {
namespace {

std::int32_t IntPart(std::string_view part, std::string_view text) {
    const auto value = engine::NumberParse::TryParseInt32(part);
    if (!value)
        throw engine::FormatError("the wave \"" + std::string(text) + "\" holds a part that is not a number");
    return *value;
}

} // namespace

AiWave ParseWaveText(std::string_view text) {
    AiWave wave;
    // A boss may come alone: an empty text is a wave of no planes.
    if (text.empty())
        return wave;
    for (const std::string& entry : DataUtil::ParseStringList(text, ',')) {
        const auto parts = DataUtil::ParseStringList(entry, 'x');
        AiWaveUnit unit;
        unit.level = IntPart(parts[0], text);
        unit.amount = parts.size() > 1 ? IntPart(parts[1], text) : 1;
        // Units keep the order of the text, and entries of equal level are not merged.
        wave.unitList.push_back(unit);
    }
    return wave;
}

} // namespace Zarn
