#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/tech_rows.h"
#include "game/planes/catalogue/plane_nature.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// The technology tree: its shape ("techMaxLev", "techPath"), shared by every plane, and per
/// nature the experience, price, icon and name of every position and level ("techExp",
/// "techPrice", "techEtc"). A plane's prices are its nature's, scaled by its catalogue row and
/// remembered per plane. It reads its five files itself; a file that does not parse is an error
/// for the caller of the first access.
class TechCfgData : public TextCfgData {
public:
    using TechLevels = std::map<std::int32_t, std::int32_t>;

    std::string ConfigFileName() const override { return {}; }
    bool IsRelativeToFile(std::string_view fileName) const override;
    using TextCfgData::LoadConfig;
    /// Reads the five files again.
    void LoadConfig();

    /// Every position at its maximum level.
    const TechLevels& GetMaxDataDic() const { return maxLevelDataDic; }
    std::int32_t GetTechMaxLev(std::int32_t pos) const;
    /// The highest position of the tree.
    std::int32_t TotalTechNum() const { return totalTechNum; }
    /// The prerequisites, any one of which opens the position; a position without a row logs
    /// "<pos> invalid" and counts as its own prerequisite.
    std::vector<std::int32_t> GetPrePos(std::int32_t pos) const;

    std::map<std::string, std::shared_ptr<const TechPrice>>& GetOrNewPriceDic(PlaneNature nature);
    std::map<std::string, std::int32_t>& GetOrNewExpDic(PlaneNature nature);
    std::vector<TechEtc>& GetTechOrNewEtcList(PlaneNature nature);
    /// None, with "Data error" logged, for a step the nature has no price for.
    std::shared_ptr<const TechPrice> GetOriginalTechPrice(PlaneNature nature, std::int32_t pos, std::int32_t level);
    /// The nature's price with every amount times the plane's `TechPriceScale`, rounded up; none
    /// when the plane has no catalogue row or the step no price.
    std::shared_ptr<const TechPrice> GetTechPrice(const std::string& code, std::int32_t pos, std::int32_t level);
    std::int32_t GetOriginalTechExp(PlaneNature nature, std::int32_t pos, std::int32_t level);
    std::int32_t GetTechExp(const std::string& code, std::int32_t pos, std::int32_t level);
    static TechEtc& FindOrNewTechEtc(std::vector<TechEtc>& list, std::int32_t pos);
    TechEtc& GetTechEtc(PlaneNature nature, std::int32_t pos);

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    void LoadMaxLev();
    void LoadPath();
    void LoadExp();
    void LoadPrice();
    void LoadTechIcon();

    TechLevels maxLevelDataDic;
    std::map<std::int32_t, std::vector<std::int32_t>> techPosTree;
    std::int32_t totalTechNum = 0;
    std::unordered_map<PlaneNature, std::map<std::string, std::int32_t>, PlaneNatureComparer, PlaneNatureComparer>
        expDataDic;
    std::unordered_map<std::string, std::int32_t> planeTechExpDic;
    std::unordered_map<PlaneNature, std::map<std::string, std::shared_ptr<const TechPrice>>, PlaneNatureComparer,
                       PlaneNatureComparer>
        priceDataDic;
    std::unordered_map<std::string, std::shared_ptr<const TechPrice>> planeTechPriceDic;
    std::unordered_map<PlaneNature, std::vector<TechEtc>, PlaneNatureComparer, PlaneNatureComparer> techEtcDataDic;
};

} // namespace Zarn
