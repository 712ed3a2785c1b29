/*
 * Reads the AA missile site table into rows by level and draws reload times from them. A row's
 * reload times come as one comma-separated text, which SplitFloats turns into a list during Load.
 * Each later draw picks from that list through RandomReload, which also covers the empty list.
 */
#include "game/battle/flight/ground/aa_missile_attr_cfg_data.h"

#include "engine/math/random.h"
#include "game/battle/flight/ground/etc_unit_table_text.h"
#include "game/core/data/data_util.h"

#include <fmt/format.h>

#include <charconv>

namespace Zarn {

namespace {

// "1.5,2,3" gives three reload times; a piece that is no number is left out.
std::vector<float> SplitFloats(const std::string& text) {
    // Cuts at commas, trims spaces and tabs, and keeps the pieces that are numbers from end to
    // end: " 1.5, x,3" gives 1.5 and 3. An empty text gives an empty list.
    std::vector<float> values;
    std::size_t start = 0;
    // With <= a start at the very end still gives one empty piece, after a trailing comma for
    // instance, and the blank test below skips it.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        std::string piece = text.substr(start, end - start);
        const auto first = piece.find_first_not_of(" \t");
        const auto last = piece.find_last_not_of(" \t");
        // Trimming comes first because from_chars accepts no leading blanks.
        if (first != std::string::npos) {
            piece = piece.substr(first, last - first + 1);
            float value = 0.0f;
            const auto [ptr, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // The pointer test rejects a piece with leftovers, such as "2s", which from_chars
            // alone would read as 2.
            if (error == std::errc() && ptr == piece.data() + piece.size())
                values.push_back(value);
        }
        // Steps over the comma. After the last piece this is one past the text's size, which ends
        // the loop.
        start = end + 1;
    }
    return values;
}

} // namespace

// The empty list must be handled first, as there would be no element to index. With three entries
// the index is 0, 1 or 2, and a time listed twice is twice as likely.
float AAMissileAttrCfgData::RandomReload(const std::vector<float>& reloadSpd) {
    if (reloadSpd.empty())
        return AAMissileAttr::kDefaultReload;
    const int index = engine::Random::Shared().Range(0, static_cast<int>(reloadSpd.size()));
    return reloadSpd[static_cast<std::size_t>(index)];
}

float AAMissileAttr::GetRandomReloadSpd() const {
    return AAMissileAttrCfgData::RandomReload(reloadSpd);
}

std::string AAMissileAttr::ToString() const {
    return fmt::format("[AAMissileAttr: level={0}, hp={1}, damage={2}, lockSpeed={3}, lockRange={4}, "
                       "traceAbility={5}, speed={6}, acc={7}, traceAngMax={8}, reloadSpd={9}, precision={10}, "
                       "fireProb={11}, doubleFireProb={12}, gold={13}]",
                       level, hp, damage, lockSpeed, lockRange, traceAbility, speed, acc, traceAngMax,
                       fmt::join(reloadSpd, ","), precision, fireProb, doubleFireProb, gold);
}

// Searches in table order, so the first of two rows with the same level wins. The pointer is valid
// until the next Load replaces the list.
const AAMissileAttr* AAMissileAttrCfgData::GetAAMissileAttr(std::int32_t level) const {
    for (const AAMissileAttr& row : _aaMissileAttrList)
        if (row.level == level)
            return &row;
    return nullptr;
}

// The new rows replace the list in one step at the end, so an exception while reading leaves the
// old rows in place.
void AAMissileAttrCfgData::Load(const std::optional<std::string>& text) {
    std::vector<AAMissileAttr> rows;
    EtcUnitTableText::ForEachLevel(text, "etcUnit_AAMissileAttr", [&](std::int32_t level, const engine::ValueDict& f) {
        AAMissileAttr row;
        row.level = level;
        row.hp = DataUtil::TryGetInt(f, "hp");
        row.damage = DataUtil::TryGetFloat(f, "dmg");
        row.lockSpeed = DataUtil::TryGetFloat(f, "lkSpd");
        row.lockRange = DataUtil::TryGetFloat(f, "lkRng");
        row.traceAbility = DataUtil::TryGetFloat(f, "ta");
        row.speed = DataUtil::TryGetFloat(f, "spd");
        row.acc = DataUtil::TryGetFloat(f, "acc");
        row.traceAngMax = DataUtil::TryGetFloat(f, "xAn");
        // A text without any number leaves the list empty, and the site then reloads at the
        // default time.
        row.reloadSpd = SplitFloats(DataUtil::TryGetString(f, "rldSpd"));
        row.precision = DataUtil::TryGetFloat(f, "prs");
        row.fireProb = DataUtil::TryGetFloat(f, "prb");
        row.doubleFireProb = DataUtil::TryGetFloat(f, "prb2");
        row.gold = DataUtil::TryGetInt(f, "gold");
        rows.push_back(std::move(row));
    });
    _aaMissileAttrList = std::move(rows);
}

} // namespace Zarn
