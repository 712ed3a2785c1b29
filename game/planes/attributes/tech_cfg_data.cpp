/*
 * Loads the technology tree's shape and the experience, price, icon and name of its steps from
 * five JSON files, and answers lookups by nature or by plane. LoadConfig refills the maps file by
 * file and lets errors reach its caller. Lookups by plane try a per-plane cache first, then take
 * the plane's nature from the catalogue and read that nature's row. Several lookups insert what
 * they do not find, so reading can change the table.
 */
#include "game/planes/attributes/tech_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/core/extensions/split_text.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/config_data_helper.h"
#include "game/planes/attributes/tech_file_reading.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

#include <cmath>

namespace Zarn {

namespace {

using namespace TechFileReading;

constexpr const char* kMaxLevFile = "techMaxLev";
constexpr const char* kPathFile = "techPath";
constexpr const char* kExpFile = "techExp";
constexpr const char* kPriceFile = "techPrice";
constexpr const char* kEtcFile = "techEtc";

std::shared_ptr<engine::ValueDict> ReadFile(const char* fileName) {
    return ParseObject(ConfigDataHelper::ReadFileContent(fileName, true), fileName);
}

// Puts the plane code before the nature's step key: "C01" at position 3, level 2 gives "C01_3_2".
std::string PlaneStepKey(const std::string& code, std::int32_t pos, std::int32_t level) {
    return code + "_" + StepKey(pos, level);
}

} // namespace

// ConfigFileName is empty for this table, so its files are matched here by name. A file added to
// the loaders must be added here too.
bool TechCfgData::IsRelativeToFile(std::string_view fileName) const {
    return fileName == kMaxLevFile || fileName == kPathFile || fileName == kExpFile || fileName == kPriceFile ||
           fileName == kEtcFile;
}

void TechCfgData::Load(const std::optional<std::string>&) {
    LoadConfig();
}

// Each loader clears its maps before it reads. If one throws, its table stays empty or partly
// filled, and the later loaders do not run, so their tables keep the previous values.
void TechCfgData::LoadConfig() {
    LoadMaxLev();
    LoadPath();
    LoadExp();
    LoadPrice();
    LoadTechIcon();
}

void TechCfgData::LoadMaxLev() {
    maxLevelDataDic.clear();
    const auto file = ReadFile(kMaxLevFile);
    for (const auto& member : *file)
        maxLevelDataDic[engine::Value(member.key).ToInt32()] = IntOf(member.value);
}

void TechCfgData::LoadPath() {
    techPosTree.clear();
    totalTechNum = 0;
    const auto file = ReadFile(kPathFile);
    for (const auto& member : *file) {
        const std::int32_t pos = engine::Value(member.key).ToInt32();
        std::vector<std::int32_t> pre;
        const std::string text = member.value.ToString();
        for (std::string_view piece : Extensions::SplitKeepingEmpty(text, ","))
            pre.push_back(engine::Value(std::string(piece)).ToInt32());
        techPosTree[pos] = std::move(pre);
        // Keeps the highest position, not the number of rows: rows 1, 2 and 5 give 5. The value
        // can only grow here, hence the reset before the loop.
        totalTechNum = std::max(totalTechNum, pos);
    }
}

void TechCfgData::LoadExp() {
    expDataDic.clear();
    // The cached plane values derive from the nature map and must go with it, or GetTechExp would
    // keep returning old numbers.
    planeTechExpDic.clear();
    const auto file = ReadFile(kExpFile);
    for (const auto& nature : *file) {
        auto& steps = GetOrNewExpDic(NatureOf(nature.key));
        // The pointer from Section is a temporary; `file` owns the entries being walked and must
        // stay in scope for the whole loop.
        for (const auto& step : *Section(*file, nature.key))
            steps[step.key] = IntOf(step.value);
    }
}

void TechCfgData::LoadPrice() {
    priceDataDic.clear();
    planeTechPriceDic.clear();
    const auto file = ReadFile(kPriceFile);
    for (const auto& nature : *file) {
        auto& steps = GetOrNewPriceDic(NatureOf(nature.key));
        for (const auto& step : *Section(*file, nature.key)) {
            auto price = std::make_shared<TechPrice>();
            const std::string text = step.value.ToString();
            for (std::string_view cost : Extensions::SplitKeepingEmpty(text, ","))
                price->costList.push_back(ResCost::FromString(cost));
            steps[step.key] = std::move(price);
        }
    }
}

void TechCfgData::LoadTechIcon() {
    techEtcDataDic.clear();
    const auto file = ReadFile(kEtcFile);
    for (const auto& nature : *file) {
        const auto entries = Section(*file, nature.key);
        auto& list = GetTechOrNewEtcList(NatureOf(nature.key));
        // Icons and names meet in one row per position: this loop makes the row for position 3,
        // and the next one finds it and adds the name.
        for (const auto& icon : *Section(*entries, "icon"))
            FindOrNewTechEtc(list, engine::Value(icon.key).ToInt32()).TechIcon = icon.value.ToString();
        for (const auto& name : *Section(*entries, "name"))
            FindOrNewTechEtc(list, engine::Value(name.key).ToInt32()).TechName = name.value.ToString();
    }
}

std::int32_t TechCfgData::GetTechMaxLev(std::int32_t pos) const {
    const auto it = maxLevelDataDic.find(pos);
    return it == maxLevelDataDic.end() ? 0 : it->second;
}

std::vector<std::int32_t> TechCfgData::GetPrePos(std::int32_t pos) const {
    if (const auto it = techPosTree.find(pos); it != techPosTree.end())
        return it->second;
    engine::Log::Error(std::to_string(pos) + " invalid");
    return {pos};
}

// Indexing creates an empty map for a nature not seen before, so the method cannot be const. The
// reference survives later insertions, but not the clear in LoadPrice.
std::map<std::string, std::shared_ptr<const TechPrice>>& TechCfgData::GetOrNewPriceDic(PlaneNature nature) {
    return priceDataDic[nature];
}

std::map<std::string, std::int32_t>& TechCfgData::GetOrNewExpDic(PlaneNature nature) {
    return expDataDic[nature];
}

std::vector<TechEtc>& TechCfgData::GetTechOrNewEtcList(PlaneNature nature) {
    return techEtcDataDic[nature];
}

std::shared_ptr<const TechPrice> TechCfgData::GetOriginalTechPrice(PlaneNature nature, std::int32_t pos,
                                                                   std::int32_t level) {
    const auto& prices = GetOrNewPriceDic(nature);
    if (const auto it = prices.find(StepKey(pos, level)); it != prices.end())
        return it->second;
    engine::Log::Error("Data error");
    return nullptr;
}

// Each plane's step is scaled once and then served from the cache until LoadPrice clears it.
// Failures are not stored, so they are looked up and logged again on every call.
std::shared_ptr<const TechPrice> TechCfgData::GetTechPrice(const std::string& code, std::int32_t pos,
                                                           std::int32_t level) {
    const std::string key = PlaneStepKey(code, pos, level);
    if (const auto it = planeTechPriceDic.find(key); it != planeTechPriceDic.end())
        return it->second;
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(code);
    if (!info) {
        engine::Log::Error("GetTechPrice: no catalogue row for " + code);
        return nullptr;
    }
    const auto original = GetOriginalTechPrice(info->Nature, pos, level);
    if (!original)
        return nullptr;
    auto price = std::make_shared<TechPrice>();
    for (const ResCost& cost : original->costList) {
        // With a scale of 1.5, a cost of 5 becomes 7.5 and rounds up to 8, while a cost of 4 gives
        // exactly 6.
        const float scaled = static_cast<float>(cost.CostValue) * info->TechPriceScale;
        price->costList.emplace_back(cost.CostType, static_cast<std::int32_t>(std::ceil(scaled)));
    }
    planeTechPriceDic[key] = price;
    return price;
}

std::int32_t TechCfgData::GetOriginalTechExp(PlaneNature nature, std::int32_t pos, std::int32_t level) {
    const auto& steps = GetOrNewExpDic(nature);
    const auto it = steps.find(StepKey(pos, level));
    return it == steps.end() ? 0 : it->second;
}

std::int32_t TechCfgData::GetTechExp(const std::string& code, std::int32_t pos, std::int32_t level) {
    const std::string key = PlaneStepKey(code, pos, level);
    if (const auto it = planeTechExpDic.find(key); it != planeTechExpDic.end())
        return it->second;
    const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(code);
    // Experience is not scaled per plane. A step without a row gives 0 with no log entry, and that
    // 0 is cached too.
    return planeTechExpDic[key] = GetOriginalTechExp(nature, pos, level);
}

// Adding a row can move the others in memory, so a reference from an earlier call must not be held
// across a call that may add one.
TechEtc& TechCfgData::FindOrNewTechEtc(std::vector<TechEtc>& list, std::int32_t pos) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->TechPos == pos)
            return *it;
    }
    TechEtc& made = list.emplace_back();
    made.TechPos = pos;
    return made;
}

TechEtc& TechCfgData::GetTechEtc(PlaneNature nature, std::int32_t pos) {
    return FindOrNewTechEtc(GetTechOrNewEtcList(nature), pos);
}

} // namespace Zarn
