#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info.h"
#include "game/store/res_cost.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Random;
template <typename Key>
class OrderedDict;
using ValueDict = OrderedDict<std::string>;
} // namespace engine

namespace Zarn {

/// The plane catalogue ("planeEtcInfo"): every plane of the game by its code, held in catalogue
/// order. The file is a JSON object whose member "id" is the header (column names joined by '|')
/// and whose other members are rows in that layout; the first row of the file is the basic plane.
/// Lookups of a code without a row answer a neutral value (none, `None`, `Blance`, false).
class PlaneEtcInfoCfgData : public TextCfgData {
public:
    using RowPtr = std::shared_ptr<PlaneEtcInfo>;

    /// The starter plane of each class.
    static const std::map<PlaneCategory, std::string>& BasicPlanes();
    static bool IsBasicPlane(PlaneCategory category, const std::string& code);

    std::string ConfigFileName() const override { return "planeEtcInfo"; }

    /// The codes in file order.
    const std::vector<std::string>& PlaneIDs() const { return _planeIDs; }
    /// The first row in catalogue order with exactly that code.
    RowPtr GetPlaneEtcInfo(const std::string& code) const;
    PlaneCategory GetPlaneCategory(const std::string& code) const;
    /// `Blance` for a code without a row (boss codes among them).
    PlaneNature GetPlaneNature(const std::string& code) const;
    /// 1 for no code; a code must have a row.
    std::int32_t GetDevPlaneCharScale(const std::string& code) const;
    /// The code of the first row of the file; the table must have rows.
    std::string GetBasicPlane() const;
    /// The starter of the class, "C01" for a class without one.
    static std::string GetBasicPlaneByPlaneCategory(PlaneCategory category);
    bool IsPushPlane(const std::string& code) const;
    static bool IsPushPlaneByInfo(const PlaneEtcInfo* info);
    /// The plane before this one in the unlock sequence of its unlock type (open `unlock` rows of
    /// that type ordered by their argument), or the code itself for the first and for planes
    /// outside the sequence. The code must have a row.
    std::string FindPreSameUnlockTypePlane(const std::string& code) const;

    // What the player may fly and buy now: these read the player's level, owned and sold planes.
    /// The code must have a row.
    bool IsPlaneUnlocked(const std::string& code) const;
    static bool IsPlaneUnlockedByInfo(const PlaneEtcInfo& info);
    /// Whether a plane unlocked by level may be bought early: the first of its sequence always, any
    /// other once the player owns the one before it. The code must have a row.
    bool CanAdvanceBuy(const std::string& code) const;
    /// The purchase kind (0 none, 1 the price, 2 in advance, 3 a sold pushed plane again), with its
    /// price written into `cost`; `cost` stays as it was for kind 0.
    void GetPurchaseInfo(const std::string& code, std::int32_t& flag, ResCost& cost) const;
    /// The planes open for unlocking that the given level reaches, or that are unlocked or owned.
    std::vector<std::string> GetCurrentUnlockedAndOwnedPlane(std::int32_t level) const;
    /// Empties the given lists and fills each with the pushed planes of its class on offer now.
    void GetCurrentUnlockedPushPlane(std::vector<std::string>* c, std::vector<std::string>* b,
                                     std::vector<std::string>* a, std::vector<std::string>* s) const;
    /// Open, unlocked, ordinary planes the player does not own yet (gifts left out).
    std::vector<RowPtr> GetCurrentUnlockedAndDontOwnedPlane() const;
    std::int32_t GetOwnedPlaneCount(PlaneCategory category) const;

    std::vector<std::string> GetPlaneList() const;
    std::vector<std::string> GetPlaneList(PlaneCategory category) const;
    std::vector<std::string> GetOpenPlaneList() const;
    std::vector<std::string> GetOpenPlaneList(PlaneCategory category) const;
    std::vector<RowPtr> GetPlaneEtcInfoList(PlaneCategory category) const;
    /// The catalogue's own sorted rows.
    const std::vector<RowPtr>& GetPlaneEtcInfoList() const { return _dataList; }
    /// `count` rows drawn from the classes between the two (either order), topped up with the
    /// basic plane when the range holds fewer.
    std::vector<RowPtr> GetPlaneEtcInfoList(PlaneCategory low, PlaneCategory high, int count,
                                            engine::Random& random) const;
    std::vector<RowPtr> GetPlaneEtcInfoList(PlaneCategory low, PlaneCategory high, int count) const;
    /// `count` codes drawn by weight without repetition, as their rows (none for a code without).
    std::vector<RowPtr> GetPlaneEtcInfoList(const std::vector<std::string>& codes, const std::vector<float>& weights,
                                            int count) const;
    /// An open row has the code.
    bool IsValidPlane(const std::string& code) const;
    /// Logs every row, then the basic plane.
    void DataTest() const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    void ReadRows(const engine::ValueDict& members, std::size_t& row);
    template <typename Keep>
    std::vector<std::string> Codes(Keep keep) const;

    std::vector<RowPtr> _dataList;
    std::vector<std::string> _planeIDs;
    RowPtr basicPlaneInfo;
};

} // namespace Zarn
