#pragma once

#include "engine/base/date_time.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// One festival plane pack: the catalogue package that holds the plane, the plane and its window
/// (wall-clock time of the player's zone).
struct FestivalPlaneIapPackItem {
    std::int32_t productId = 0;
    std::string plane;
    std::int32_t bp = 0;
    std::string extra;
    float scale = 0;
    engine::DateTime startTime;
    engine::DateTime endTime;

    std::string ToString() const;
};

/// "festivalPlaneIapPack": the planes the store offers as festival packs, and when. While a pack
/// runs, and for two whole days after it, its plane is held back from the daily pushed planes.
/// The text is a JSON array of rows; a load replaces the rows and the end dates together, the
/// first row of a plane setting its end.
class FestivalPlaneIapPackData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "festivalPlaneIapPack"; }

    const std::vector<std::shared_ptr<const FestivalPlaneIapPackItem>>& Rows() const { return dataList; }
    /// The first row running at that time (strictly inside its window) whose plane the player
    /// never sold; none when no row runs.
    std::shared_ptr<const FestivalPlaneIapPackItem> GetActiveFestivalPlaneIapPackItem(engine::DateTime at) const;
    /// The same at the server's time in the player's zone.
    std::shared_ptr<const FestivalPlaneIapPackItem> GetCurrentPushPack() const;
    /// False while the plane's pack runs and for two whole days after its end.
    bool IsAddPushPlaneList(const std::string& planeCode) const;
    bool IsAddPushPlaneListAt(const std::string& planeCode, engine::DateTime at) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<std::shared_ptr<const FestivalPlaneIapPackItem>> dataList;
    std::map<std::string, engine::DateTime> endDic;
};

} // namespace Zarn
