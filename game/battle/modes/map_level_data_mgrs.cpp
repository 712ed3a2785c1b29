/*
 * Parses the level files of the campaign modes into typed records. A Load hands its text to one of
 * two generic loaders, for object files or for row files, together with a small reader that fills
 * the fields of its mode. Those readers share helpers of two kinds: strict ones that throw on bad
 * input and lenient ones that yield 0. A record joins the table only after it has been read
 * completely, so a throw leaves the earlier records in place and drops the faulty one. Guarded
 * turns such a throw into a log entry for some tables.
 */
#include "game/battle/modes/map_level_data_mgrs.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "engine/reflect/type_info.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_utils.h"

#include <charconv>
#include <fmt/format.h>

namespace Zarn {

namespace {

/// The whole text as an integer, or a `FormatError`.
std::int32_t StrictInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12a" parses as 12 but stops at the 'a' and
    // throws. A number outside 32 bits is reported through ec and throws too, as does leading
    // white space.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw engine::FormatError(fmt::format("'{}' is not an integer", text));
    return value;
}

// Lets a file write a number bare or quoted: 12 and "12" both give 12. Only the quoted form goes
// through the strict parse.
std::int32_t StrictValueInt(const engine::Value& value) {
    if (const auto text = value.TryGet<std::string>())
        return StrictInt(*text);
    return value.ToInt32();
}

/// The costs of a ','-separated text; none for the empty text.
std::vector<ResCost> Costs(const std::string& text) {
    return text.empty() ? std::vector<ResCost>{} : CfgDataUtils::ParseResCostList(text, ',');
}

/// A key the level's object must have.
const engine::Value& Required(const engine::ValueDict& object, std::string_view key) {
    const engine::Value* value = object.Find(std::string(key));
    if (value == nullptr)
        throw engine::IndexError(fmt::format("the key \"{}\" is missing", key));
    return *value;
}

std::int32_t RequiredInt(const engine::ValueDict& object, std::string_view key) {
    return StrictValueInt(Required(object, key));
}

// A value that is not a text is written back as JSON, so an id given as the bare number 7 becomes
// "7".
std::string RequiredText(const engine::ValueDict& object, std::string_view key) {
    const engine::Value& value = Required(object, key);
    if (const auto text = value.TryGet<std::string>())
        return *text;
    return engine::Json::Write(value);
}

/// A row field read leniently: 0 when it is no number.
std::int32_t LenientInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Success alone is not enough: for "12a" value already holds 12, yet the unread 'a' makes the
    // result 0. Overflow gives 0 as well.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

float LenientFloat(std::string_view text) {
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

// Looks the name up in the enum's reflection data; an unknown name throws, and so does missing
// type information.
SpecificType ParseSpecificType(std::string_view name) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<SpecificType>())
        if (const auto value = type->EnumValue(name))
            return static_cast<SpecificType>(*value);
    throw engine::ArgumentError(fmt::format("'{}' is no SpecificType", name));
}

// Used for log texts, so a value without a name falls back to its number instead of failing.
std::string SpecificTypeName(SpecificType specific) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<SpecificType>())
        if (auto name = type->EnumName(static_cast<std::int64_t>(specific)))
            return *name;
    return std::to_string(static_cast<int>(specific));
}

/// "12x3" is three units of AI id 12; "12" is one.
AiWaveUnit ParseWaveUnit(std::string_view text) {
    const auto parts = DataUtil::ParseStringList(text, 'x');
    AiWaveUnit unit;
    // Both numbers are strict: "ax3" throws rather than giving a wave of AI id 0.
    unit.level = StrictInt(parts[0]);
    unit.amount = parts.size() > 1 ? StrictInt(parts[1]) : 1;
    return unit;
}

// Guarantees that the caller can index the fields from 0 to count - 1. Extra fields at the end are
// accepted and ignored.
std::vector<std::string> Fields(const engine::Value& row, std::size_t count) {
    const auto text = row.TryGet<std::string>();
    if (!text)
        throw engine::FormatError("a row is not a text");
    std::vector<std::string> fields = DataUtil::ParseStringList(*text, '|');
    if (fields.size() < count)
        throw engine::FormatError(fmt::format("the row '{}' has {} of its {} fields", *text, fields.size(), count));
    return fields;
}

// An absent file counts as an empty one, so its table ends up with no records and no fault. The
// result is never null.
std::shared_ptr<engine::ValueDict> FileObject(const std::optional<std::string>& text) {
    if (!text)
        return std::make_shared<engine::ValueDict>();
    auto object = engine::Json::Parse(*text).AsDict();
    if (!object)
        throw engine::FormatError("the file is not a JSON object");
    return object;
}

/// Object form: one level per key.
template <typename Record, typename ReadMode>
void LoadObjectForm(const std::optional<std::string>& text, std::vector<Record>& records, ReadMode readMode) {
    // Clearing destroys the old records, so pointers handed out earlier by Find no longer hold
    // after a reload.
    records.clear();
    const auto file = FileObject(text);
    for (const auto& [key, value] : *file) {
        const auto object = value.AsDict();
        if (!object)
            throw engine::FormatError(fmt::format("level {} is not an object", key));
        Record record;
        record.level = StrictInt(key);
        // The common fields are read first, so a level lacking "rwd" fails before the reader of
        // its mode runs.
        Map_BasicLevelData::ReadReward(*object, record);
        readMode(*object, record);
        records.push_back(std::move(record));
    }
}

/// Row form: every key but "id" is a row.
template <typename Record, typename ReadRow>
void LoadRowForm(const std::optional<std::string>& text, std::vector<Record>& records, bool fixedSlots,
                 ReadRow readRow) {
    records.clear();
    const auto file = FileObject(text);
    // One key is taken to be the header: a file of "id" and three rows has 4 keys and so 3 slots.
    const std::size_t slots = file->Count() == 0 ? 0 : file->Count() - 1;
    for (const auto& [key, value] : *file) {
        if (key == "id")
            continue;
        // With fixed slots a file without "id" fails on its last row: 4 rows give 3 slots, and the
        // fourth row throws after three were stored. Other tables accept such a file whole.
        if (fixedSlots && records.size() == slots)
            throw engine::IndexError("a row finds no slot: the header \"id\" is missing");
        Record record;
        readRow(value, record);
        records.push_back(std::move(record));
    }
}

/// Runs a load that keeps what it read before a fault and logs the fault under the table's title.
template <typename LoadFn>
void Guarded(std::string_view title, LoadFn load) {
    try {
        // The load must write straight into the table's own list; that is what preserves the
        // levels read before the throw.
        load();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(title) + error.what());
    }
}

void ReadDefenceKeys(const engine::ValueDict& object, Map_DefenceData& record) {
    record.aiLev = RequiredInt(object, "aiLev");
    record.maxAiAmt = RequiredInt(object, "maxAiAmt");
    record.tgtAiAmt = RequiredInt(object, "tgtAiAmt");
}

// Each list entry is one wave, its units separated by ',': "12x3,15" gives a wave of three units
// of AI id 12 and one of AI id 15.
std::vector<AiWave> ParseBossWaves(const engine::Value& waves) {
    const auto list = waves.AsList();
    if (!list)
        throw engine::FormatError("\"wave\" is not a list");
    std::vector<AiWave> result;
    for (const engine::Value& wave : *list) {
        AiWave parsed;
        for (const std::string& unit : DataUtil::ParseStringList(wave.Get<std::string>(), ','))
            parsed.unitList.push_back(ParseWaveUnit(unit));
        result.push_back(std::move(parsed));
    }
    return result;
}

} // namespace

void Map_BasicLevelData::ReadReward(const engine::ValueDict& levelObject, Map_BasicLevelData& data) {
    // The scale is read as an integer and then widened, so a quoted "2" gives 2.0 while a quoted
    // "1.5" throws.
    data.rewardScale = static_cast<float>(RequiredInt(levelObject, "rScale"));
    data.time = RequiredInt(levelObject, "time");
    data.reward = Costs(RequiredText(levelObject, "rwd"));
}

void MapDefenceDataMgr::Load(const std::optional<std::string>& text) {
    Guarded("大地图-防卫 数据解析错误", [&] { LoadObjectForm(text, _records, ReadDefenceKeys); });
}

void MapBlitzDataMgr::Load(const std::optional<std::string>& text) {
    Guarded("大地图-闪击 数据解析错误", [&] {
        LoadObjectForm(text, _records,
                       [](const engine::ValueDict& object, Map_BlitzData& record) { ReadDefenceKeys(object, record); });
    });
}

// There is no Guarded here, so a fault in the file leaves Load as an exception.
void MapDuelDataMgr::Load(const std::optional<std::string>& text) {
    LoadObjectForm(text, _records, [](const engine::ValueDict& object, Map_DuelData& record) {
        record.aiLev = RequiredInt(object, "aiLev");
        record.aiID = RequiredText(object, "aiID");
        record.revivalTimes = RequiredInt(object, "rvl");
    });
}

void MapSpyDataMgr::Load(const std::optional<std::string>& text) {
    LoadObjectForm(text, _records, [](const engine::ValueDict& object, Map_SpyData& record) {
        record.aiPlaneLev = RequiredInt(object, "aiPlaneLev");
        // The plane list must be a JSON list; a single plane still has to be written as a list of
        // one.
        const auto planes = Required(object, "aiPlane").AsList();
        if (!planes)
            throw engine::FormatError("\"aiPlane\" is not a list");
        for (const engine::Value& plane : *planes)
            record.aiPlaneList.push_back(plane.Get<std::string>());
        record.playerPlaneLev = RequiredInt(object, "playerPlaneLev");
        record.playerPlane = RequiredText(object, "playerPlane");
    });
}

void MapBossDataMgr::Load(const std::optional<std::string>& text) {
    LoadObjectForm(text, _records, [](const engine::ValueDict& object, Map_BossData& record) {
        record.bossID = RequiredInt(object, "bsID");
        // The shown level comes from "lv" and is separate from the key of the object, which is the
        // level that Find compares.
        record.displayLev = RequiredInt(object, "lv");
        // Unlike the other keys, "box" may be absent and then counts as 0; if present, a quoted
        // value must still be a whole number.
        const engine::Value* box = object.Find("box");
        record.box = box ? StrictValueInt(*box) : 0;
        record.waveList = ParseBossWaves(Required(object, "wave"));
        // This reward is kept apart from the "rwd" one that ReadReward has already stored in the
        // common part.
        record.bossReward = Costs(RequiredText(object, "rwd2"));
    });
}

void MapSurvivalDataMgr::Load(const std::optional<std::string>& text) {
    LoadRowForm(text, _records, false, [](const engine::Value& row, Map_SurvivalData& record) {
        const auto f = Fields(row, 5);
        record.level = LenientInt(f[0]);
        // Here '&' separates waves and each wave holds a single kind of unit: "12x3&15" gives two
        // waves, three units of AI id 12 and then one of AI id 15.
        for (const std::string& wave : DataUtil::ParseStringList(f[1], '&'))
            record.waveList.push_back(AiWave{{ParseWaveUnit(wave)}});
        record.time = LenientInt(f[2]);
        record.rewardScale = static_cast<float>(LenientInt(f[3]));
        record.reward = Costs(f[4]);
    });
}

void MapSweepDataMgr::Load(const std::optional<std::string>& text) {
    LoadRowForm(text, _records, false, [](const engine::Value& row, Map_SweepData& record) {
        const auto f = Fields(row, 13);
        // Number fields are lenient, so an unreadable level becomes 0 and the row can then be
        // found only under level 0.
        record.level = LenientInt(f[0]);
        record.aiPlaneLev = LenientInt(f[1]);
        record.aiPlaneAmt1 = LenientInt(f[2]);
        record.aiPlaneAmt2 = LenientInt(f[3]);
        // The type is strict among lenient neighbours: an unknown name throws and the row is not
        // stored.
        record.tgtType = ParseSpecificType(f[4]);
        record.tgtLev = LenientInt(f[5]);
        record.tgtAmt1 = LenientInt(f[6]);
        record.tgtAmt2 = LenientInt(f[7]);
        record.tgtProb = LenientFloat(f[8]);
        record.killTgtAmt = LenientInt(f[9]);
        // The scale stands before the time in this row, as in the air raid rows; survival and
        // pilotless rows have the time first. Swapping them would parse without any fault.
        record.rewardScale = static_cast<float>(LenientInt(f[10]));
        record.time = LenientInt(f[11]);
        record.reward = Costs(f[12]);
    });
}

// The rows use fixed slots, so the header "id" is required in this file.
void MapPilotlessDataMgr::Load(const std::optional<std::string>& text) {
    LoadRowForm(text, _records, true, [](const engine::Value& row, Map_PilotlessData& record) {
        const auto f = Fields(row, 14);
        record.level = LenientInt(f[0]);
        record.aiPlaneLev = LenientInt(f[1]);
        record.aiPlaneAmt = LenientInt(f[2]);
        record.aiTgtPlaneInitAmt = LenientInt(f[3]);
        record.aiTgtPlaneMaxAmt = LenientInt(f[4]);
        record.pilotlessPlaneLev = LenientInt(f[5]);
        record.pilotlessPlaneAmt = LenientInt(f[6]);
        record.pilotlessTgtInitAmt = LenientInt(f[7]);
        record.pilotlessTgtMaxAmt = LenientInt(f[8]);
        record.targetPlaneAmt = LenientInt(f[9]);
        record.targetPilotlessAmt = LenientInt(f[10]);
        record.time = LenientInt(f[11]);
        record.rewardScale = static_cast<float>(LenientInt(f[12]));
        record.reward = Costs(f[13]);
    });
}

void MapAirRaidDataMgr::Load(const std::optional<std::string>& text) {
    Guarded("大地图-空袭 数据解析错误", [&] {
        // The throw for a missing header is caught by the surrounding Guarded, which leaves the
        // rows stored so far.
        LoadRowForm(text, _records, true, [](const engine::Value& row, Map_AirRaidData& record) {
            const auto f = Fields(row, 9);
            record.level = LenientInt(f[0]);
            record.aiPlaneLev = LenientInt(f[1]);
            record.aiPlaneMaxAmt = LenientInt(f[2]);
            record.aiPlaneInitAmt = LenientInt(f[3]);
            std::vector<SpecificType> types;
            for (const std::string& name : DataUtil::ParseStringList(f[4], ','))
                types.push_back(ParseSpecificType(name));
            // Types and amounts pair up by position: "Planes,BalloonBomb" with "5,3" asks for 5
            // planes and 3 balloon bombs.
            record.tagetAmt = CombineListToDic(types, DataUtil::ParseIntList(f[5], ','));
            record.rewardScale = static_cast<float>(LenientInt(f[6]));
            record.time = LenientInt(f[7]);
            record.reward = Costs(f[8]);
        });
    });
}

std::map<SpecificType, std::int32_t> MapAirRaidDataMgr::CombineListToDic(const std::vector<SpecificType>& types,
                                                                         const std::vector<std::int32_t>& amounts) {
    std::map<SpecificType, std::int32_t> targets;
    // Unequal lengths give an empty map rather than a partial one, because the pairing by position
    // could not be relied on.
    if (types.size() != amounts.size()) {
        engine::Log::Error("ArgumentException: KeyList's count is not equal to ValueList's count");
        return targets;
    }
    for (std::size_t i = 0; i < types.size(); ++i)
        if (!targets.emplace(types[i], amounts[i]).second)
            engine::Log::Error(fmt::format("包含重复键 : {0}", SpecificTypeName(types[i])));
    return targets;
}

} // namespace Zarn
