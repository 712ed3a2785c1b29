// The laboratory's requests: creating equipment from raw materials, fitting it to a plane and
// taking it off again, strengthening a fitted piece for a time, recycling spare pieces, and
// buying storage places. The server rolls every created piece (effect, effect level, nature),
// keeps the storage within its capacity and prices everything from the client's own tables.
// Each call answers the records it changed: "Equipment", "SpareEquipment", "RawMat", "GameEtc"
// and "Timing", with the gold and diamonds the wallet took.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/planes/owned_planes.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/game/tutorial/tutorial_stages.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/rpc_code.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/equipment/equipment_cfg_data.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_synthesize_cfg_data.h"
#include "game/planes/equipment/equipment_utils.h"

#include <algorithm>
#include <memory>
#include <random>

namespace Zarn::Services {
namespace {

// The client's codes for a full storage and a piece that is not where the request says.
constexpr std::int32_t kStorageFull = RPCCode::EquipmentSlotReachLimit;
constexpr std::int32_t kNoSuchPiece = RPCCode::EquipmentNotExist;
constexpr std::int32_t kMaxBatch = 10;

std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

/// The player's equipment records as one piece of state, written back only when asked.
class EquipmentRecord {
public:
    explicit EquipmentRecord(GameCall& call)
        : _call(call), _planes(ProfileJson::ReadObject(call.Player().profile, "Equipment")),
          _spare(ProfileJson::ReadList(call.Player().profile, "SpareEquipment")) {}

    std::int32_t SpareCount() const { return static_cast<std::int32_t>(_spare.Count()); }

    std::int32_t Capacity() const {
        const engine::ValueDict etc = ProfileJson::ReadObject(_call.Player().profile, "GameEtc");
        const engine::Value* stored = etc.Find("EquipRep");
        const auto capacity = stored != nullptr ? stored->TryToInt32() : std::nullopt;
        return capacity.value_or(CfgDataCollection::GetMiscCfgData()->EquipRepInitVolume());
    }

    void RequireRoom(std::int32_t pieces) const {
        if (SpareCount() + pieces > Capacity())
            Fail(kStorageFull, "the equipment storage has room for " + std::to_string(Capacity() - SpareCount()) +
                                   " more pieces, not " + std::to_string(pieces));
    }

    void AddSpare(const std::string& id) { _spare.Add(engine::Value(id)); }

    /// Takes the first spare piece of that id out of the storage.
    void TakeSpare(const std::string& id) {
        for (std::size_t i = 0; i < _spare.Count(); ++i) {
            if (_spare[i].ToString() == id) {
                _spare.RemoveAt(i);
                return;
            }
        }
        Fail(kNoSuchPiece, "the storage holds no piece " + id);
    }

    std::vector<std::string> Installed(const std::string& planeCode) const {
        std::vector<std::string> ids;
        if (const engine::Value* list = _planes.Find(planeCode)) {
            if (const auto items = list->AsList()) {
                for (const engine::Value& id : *items)
                    ids.push_back(id.ToString());
            }
        }
        return ids;
    }

    void SetInstalled(const std::string& planeCode, const std::vector<std::string>& ids) {
        auto list = std::make_shared<engine::ValueList>();
        for (const std::string& id : ids)
            list->Add(engine::Value(id));
        _planes.Set(planeCode, engine::Value(list));
    }

    void WriteSpare() { ProfileJson::Write(_call, "SpareEquipment", _spare); }
    void WritePlanes() { ProfileJson::Write(_call, "Equipment", _planes); }

private:
    GameCall& _call;
    engine::ValueDict _planes;
    engine::ValueList _spare;
};

/// A whole, valid piece id (not the short form that names only a kind and rarity); anything else
/// is refused before it can touch a record.
EquipmentRecordIndexDetail RequirePiece(const std::string& id) {
    const auto detail = EquipmentRecordIndexDetail::DissectToDetail(id);
    if (!detail.isValid || detail.idxInLevel < 1 || detail.level < 1 || detail.level > 3 ||
        EquipmentUtils::GetEquipmentCode(detail.equipType) != detail.code)
        Fail(GameCode::kDataError, "no equipment id: " + id);
    return detail;
}

EquipmentType RequireKind(const std::string& code) {
    for (EquipmentType type : EquipProfile::kKindOrder)
        if (EquipmentUtils::GetEquipmentCode(type) == code)
            return type;
    Fail(GameCode::kDataError, "no equipment kind \"" + code + "\"");
}

std::int32_t Draw(std::int32_t low, std::int32_t high) {
    return high <= low ? low : std::uniform_int_distribution<std::int32_t>(low, high)(Random());
}

/// The nature of a new piece of that rarity, by the server table's weights; every plane's when
/// the table gives none.
std::int32_t DrawNature(std::int32_t level) {
    const auto& weights = CfgDataCollection::GetEquipmentCfgData()->NatureProb();
    const auto row = weights.find(std::to_string(level));
    if (row == weights.end())
        return 0;
    // Ordered by nature, so that a seeded run draws the same.
    std::vector<std::pair<std::int32_t, std::int32_t>> natures;
    for (const auto& [nature, weight] : row->second)
        if (weight > 0)
            natures.emplace_back(static_cast<std::int32_t>(nature), weight);
    std::sort(natures.begin(), natures.end());
    std::int32_t total = 0;
    for (const auto& entry : natures)
        total += entry.second;
    if (total <= 0)
        return 0;
    std::int32_t roll = Draw(1, total);
    for (const auto& [nature, weight] : natures) {
        roll -= weight;
        if (roll <= 0)
            return nature;
    }
    return 0;
}

/// A new piece: one of the kind's effects, at an effect level within the table's range.
std::string RollPiece(const std::string& code, std::int32_t level) {
    const auto attr = CfgDataCollection::GetEquipmentAttrCfgData();
    const std::vector<std::int32_t> effects = attr->GetEffectIndexes(code);
    if (effects.empty())
        Fail(GameCode::kDataError, "equipment of kind " + code + " has no effects");
    const std::int32_t effectIdx =
        effects[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(effects.size()) - 1))];
    const std::int32_t effectLevel = Draw(1, attr->GetEquipmentMaxEffectLevel(code, level, effectIdx));
    return code + "_" + std::to_string(level) + "_" + std::to_string(effectLevel) + "_" + std::to_string(effectIdx) +
           "_" + std::to_string(DrawNature(level));
}

ResCost Times(const ResCost& cost, std::int32_t count) {
    return {cost.CostType, cost.CostValue * count};
}

/// Creates `count` pieces of a kind and rarity into the storage, paid in raw materials (a
/// shortfall bought with diamonds); the new ids, in the order they were made.
std::vector<std::string> Create(GameCall& call, const std::string& code, std::int32_t level, std::int32_t count) {
    const EquipmentType type = RequireKind(code);
    if (count < 1 || count > kMaxBatch)
        Fail(GameCode::kDataError, "equipment is created 1 to 10 at a time, not " + std::to_string(count));
    const auto row = CfgDataCollection::GetEquipmentSynthesizeCfgData()->GetEquipmentSynthesizeItem(type, level);
    if (row == nullptr || row->price.CostType.empty())
        Fail(GameCode::kDataError, "no equipment " + code + "_" + std::to_string(level) + " to create");
    EquipmentRecord record(call);
    record.RequireRoom(count);
    ServerWallet(call).Pay({Times(row->price, count)}, true);
    std::vector<std::string> ids;
    for (std::int32_t i = 0; i < count; ++i) {
        ids.push_back(RollPiece(code, level));
        record.AddSpare(ids.back());
    }
    record.WriteSpare();
    return ids;
}

void CompleteLaboratoryStage(GameCall& call) {
    TutorialStages::Complete(call, TutorialStage::Laboratory);
}

void CreateEquipment(GameCall& call) {
    const auto ids = Create(call, call.TextArg(0), call.Int32Arg(1), 1);
    call.Reply().Set("NewCreatedEquipment", ids.front());
}

void BatchCreateEquipment(GameCall& call) {
    const auto ids = Create(call, call.TextArg(0), call.Int32Arg(1), call.Int32Arg(2));
    auto list = std::make_shared<engine::ValueList>();
    for (const std::string& id : ids)
        list->Add(engine::Value(id));
    call.Reply().Set("BatchCreatedEquipment", engine::Value(list));
}

// The tutorial's forms also complete the laboratory's stage; the tutorial makes one piece.
void CreateEquipmentInTutorial(GameCall& call) {
    CreateEquipment(call);
    CompleteLaboratoryStage(call);
}

void BatchCreateEquipmentInTutorial(GameCall& call) {
    const auto ids = Create(call, call.TextArg(0), call.Int32Arg(1), 1);
    auto list = std::make_shared<engine::ValueList>();
    list->Add(engine::Value(ids.front()));
    call.Reply().Set("BatchCreatedEquipment", engine::Value(list));
    CompleteLaboratoryStage(call);
}

void InstallEquipment(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    const std::string& id = call.TextArg(1);
    OwnedPlanes::Require(call.Player(), planeCode);
    const auto detail = RequirePiece(id);
    EquipmentRecord record(call);
    std::vector<std::string> installed = record.Installed(planeCode);
    // One piece of a kind per plane: the player takes the old one off first.
    for (const std::string& other : installed)
        if (EquipmentRecordIndexDetail::DissectToDetail(other).equipType == detail.equipType)
            Fail(GameCode::kDataError, planeCode + " already carries a piece of that kind");
    record.TakeSpare(id);
    ServerWallet(call).Pay({CfgDataCollection::GetEquipmentSynthesizeCfgData()->GetInstallPrice(
                               planeCode, detail.equipType, detail.level)},
                           true);
    installed.push_back(id);
    record.SetInstalled(planeCode, installed);
    record.WriteSpare();
    record.WritePlanes();
}

void UninstallEquipment(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    const std::string& id = call.TextArg(1);
    OwnedPlanes::Require(call.Player(), planeCode);
    const auto detail = RequirePiece(id);
    EquipmentRecord record(call);
    std::vector<std::string> installed = record.Installed(planeCode);
    const auto found = std::find(installed.begin(), installed.end(), id);
    if (found == installed.end())
        Fail(kNoSuchPiece, planeCode + " carries no piece " + id);
    record.RequireRoom(1);
    ServerWallet(call).Pay({CfgDataCollection::GetEquipmentSynthesizeCfgData()->GetUninstalPrice(
                               planeCode, detail.equipType, detail.level)},
                           true);
    installed.erase(found);
    record.SetInstalled(planeCode, installed);
    record.AddSpare(id);
    record.WriteSpare();
    record.WritePlanes();
}

// Arguments: plane, id and the client's server time, which the server does not trust: the
// timer starts on its own clock.
void StrengthenEquipment(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    const std::string& id = call.TextArg(1);
    OwnedPlanes::Require(call.Player(), planeCode);
    const auto detail = RequirePiece(id);
    const std::vector<std::string> installed = EquipmentRecord(call).Installed(planeCode);
    if (std::find(installed.begin(), installed.end(), id) == installed.end())
        Fail(kNoSuchPiece, planeCode + " carries no piece " + id);
    const auto prices = CfgDataCollection::GetEquipmentSynthesizeCfgData();
    const std::int32_t sustain = prices->GetStrengthenSustain(detail.equipType, detail.level);
    if (sustain <= 0)
        Fail(GameCode::kDataError,
             "equipment " + detail.code + "_" + std::to_string(detail.level) + " cannot be strengthened");
    const std::int64_t now = call.Server().Clock().NowSeconds();
    const std::string key = EquipProfile::GetStrengthenTimingKey(planeCode, id);
    engine::ValueDict timers = ProfileJson::ReadObject(call.Player().profile, "Timing");
    if (const engine::Value* running = timers.Find(key); running != nullptr && running->AsDict()) {
        const auto& timer = *running->AsDict();
        const double end = (timer.Contains("s") ? timer.At("s").ToDouble() : 0.0) +
                           (timer.Contains("t") ? timer.At("t").ToDouble() : 0.0);
        if (end > static_cast<double>(now))
            Fail(GameCode::kDataError, "the piece is being strengthened already");
    }
    // Strengthening takes its material as it is held: no diamonds make up for it.
    ServerWallet(call).Pay({prices->GetStrengthenPrice(detail.equipType, detail.level)}, false);
    auto timer = std::make_shared<engine::ValueDict>();
    timer->Set("s", now);
    timer->Set("t", sustain);
    timers.Set(key, engine::Value(timer));
    ProfileJson::Write(call, "Timing", std::move(timers));
}

void Reclaim(GameCall& call, const std::vector<std::string>& ids) {
    if (ids.empty())
        Fail(GameCode::kDataError, "no equipment to recycle");
    EquipmentRecord record(call);
    ServerWallet wallet(call);
    const auto prices = CfgDataCollection::GetEquipmentSynthesizeCfgData();
    for (const std::string& id : ids) {
        const auto detail = RequirePiece(id);
        record.TakeSpare(id);
        wallet.Add(prices->GetReclaim(detail.equipType, detail.level));
    }
    record.WriteSpare();
}

void ReclaimEquipment(GameCall& call) {
    Reclaim(call, {call.TextArg(0)});
}

void BatchReclaimEquipment(GameCall& call) {
    const auto parsed = engine::Json::TryParse(call.TextArg(0));
    const auto list = parsed ? parsed->AsList() : nullptr;
    if (!list)
        Fail(GameCode::kDataError, "the pieces to recycle are no JSON list");
    std::vector<std::string> ids;
    for (const engine::Value& id : *list) {
        if (!id.Is<std::string>())
            Fail(GameCode::kDataError, "an equipment id that is no text");
        ids.push_back(id.Get<std::string>());
    }
    Reclaim(call, ids);
}

void AddRepoVolume(GameCall& call) {
    const std::int64_t places = call.IntArg(0);
    const auto misc = CfgDataCollection::GetMiscCfgData();
    const std::int32_t capacity = EquipmentRecord(call).Capacity();
    if (places < 1 || capacity + places > misc->EquipRepMaxVolume())
        Fail(kStorageFull, "the storage holds at most " + std::to_string(misc->EquipRepMaxVolume()) + " pieces");
    const auto count = static_cast<std::int32_t>(places);
    ServerWallet(call).Pay({ResCost("diamond", misc->EquipRepPrice() * count)}, false);
    engine::ValueDict etc = ProfileJson::ReadObject(call.Player().profile, "GameEtc");
    etc.Set("EquipRep", capacity + count);
    ProfileJson::Write(call, "GameEtc", std::move(etc));
}

const GameMethod kCreateEquipment("PlaneLogic:CreateEquipment", &CreateEquipment);
const GameMethod kCreateEquipmentInTutorial("PlaneLogic:CreateEquipmentInTutorial", &CreateEquipmentInTutorial);
const GameMethod kBatchCreateEquipment("PlaneLogic:BatchCreateEquipment", &BatchCreateEquipment);
const GameMethod kBatchCreateEquipmentInTutorial("PlaneLogic:BatchCreateEquipmentInTutorial",
                                                 &BatchCreateEquipmentInTutorial);
const GameMethod kInstallEquipment("PlaneLogic:InstallEquipment", &InstallEquipment);
const GameMethod kUninstallEquipment("PlaneLogic:UninstallEquipment", &UninstallEquipment);
const GameMethod kStrengthenEquipment("PlaneLogic:StrengthenEquipment", &StrengthenEquipment);
const GameMethod kReclaimEquipment("PlaneLogic:ReclaimEquipment", &ReclaimEquipment);
const GameMethod kBatchReclaimEquipment("PlaneLogic:BatchReclaimEquipment", &BatchReclaimEquipment);
const GameMethod kAddRepoVolume("PlaneLogic:AddRepoVolume", &AddRepoVolume);

} // namespace
} // namespace Zarn::Services
