#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// One chest row's basic data: its id, tag and store price.
struct ChestBasicCfgInfo {
    std::int32_t id = 0;
    std::string tag;
    std::string priceType;
    std::int32_t priceValue = 0;

    std::string ToString() const;
};

/// What a chest is and how it is drawn, from two files: "chestData" (per chest: its draw
/// probability, unlock time, blueprint shares by plane class, blueprint-card chances, price and
/// tag) and "chestKey" (how many seconds of unlock time one chest key replaces).
///
/// A malformed "chestData" is logged and keeps the rows read before the fault, so the chest pages
/// still answer for the chests they know; lookups of unknown chests give 0 or nothing.
class ChestCfgData : public TextCfgData {
public:
    /// The season-manual treasure chest.
    static constexpr std::int32_t SznManBoxId = 305;

    std::string ConfigFileName() const override { return ""; }
    bool IsRelativeToFile(std::string_view fileName) const override;

    float GetBlueprintProb(std::int32_t boxId, const std::string& bpCat) const;
    /// Class letter → blueprint-card probability, or none for a chest without card chances.
    const std::map<std::string, float>* GetBpCardProb(std::int32_t boxId) const;
    float GetDJProp(std::int32_t boxId, const std::string& key) const;
    /// Class → blueprints a chest of the league holds at least (classes with none are absent),
    /// in the order the classes first appear in the table.
    std::vector<std::pair<std::string, std::int32_t>> CalcAtLeastRewardBlueprint(std::int32_t boxId,
                                                                                 std::int32_t league) const;
    std::int32_t GetKeyDecreaseTime() const { return _keyDecreaseTime; }
    std::int32_t GetRecyleGold() const { return _keyRecyleGold; }
    /// Keys that open a chest with `leftTime` seconds to go, rounded up.
    std::int32_t GetNeedKeyAmt(double leftTime) const;
    std::int32_t GetUnlockSustain(std::int32_t boxId) const;
    /// The base draw probability, or none for a chest without a row.
    std::optional<float> GetChestProb(std::int32_t boxId) const;
    const ChestBasicCfgInfo* GetChestBasicCfgInfo(std::int32_t boxId) const;
    std::vector<const ChestBasicCfgInfo*> GetChestBasicCfgInfoByTag(const std::string& tag) const;
    const std::vector<ChestBasicCfgInfo>& GetChestBasicCfgInfos() const { return _chestInfoList; }
    /// The classes of a treasure of `blueprintAmount` blueprints: B, A and S by their shares
    /// rounded down, the rest C.
    std::vector<std::pair<std::string, std::int32_t>> CalcSznManTreasureBlueprint(std::int32_t blueprintAmount,
                                                                                  std::int32_t boxId) const;
    /// -1 no blueprint card possible, 0 a chance of one, 1 one for sure.
    std::int32_t HasBpCardProb(std::int32_t boxId, std::int32_t league) const;
    std::int32_t HasBpCardProbFromAmount(std::int32_t chestId, std::int32_t bpAmount) const;

    /// Draws a battle's chest from its tag ("pvp", "boss" or another), a random value and the
    /// player's pity counters, which it updates: each miss raises a candidate's chance for the
    /// next battle, a hit lowers it.
    std::int32_t CalcBattleChestId(std::int32_t nextOrdId, std::int32_t randomValue,
                                   std::map<std::int32_t, std::int32_t>& counters, const std::string& battleTag) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    void ParseChestData();
    void ParseChestKeyData();

    std::unordered_map<std::int32_t, float> _chestProbDic;
    std::unordered_map<std::string, float> _bpProbDic;
    std::unordered_map<std::int32_t, std::map<std::string, float>> _bpCardProbDic;
    std::unordered_map<std::string, float> _djProbDic;
    std::unordered_map<std::int32_t, std::int32_t> _unlockSustainDic;
    std::vector<std::string> _bpTagList;
    std::vector<ChestBasicCfgInfo> _chestInfoList;
    std::int32_t _keyDecreaseTime = 1;
    std::int32_t _keyRecyleGold = 0;
};

} // namespace Zarn
