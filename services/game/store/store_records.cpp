#include "services/game/store/store_records.h"

#include "services/game/profile_json.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"

#include <cmath>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr double kSecondsPerHour = 3600.0;
/// The seeded monthly card and weekly supply box, and how long they run.
constexpr const char* kSeededCard = "200";
constexpr std::int64_t kCardDays = 30;
constexpr const char* kSeededBox = "202";
constexpr std::int64_t kBoxDays = 7;
/// The upgrade offer a new pilot is given, and the equipment gifts of the two passes (one
/// package per place, with the nature of the pass).
constexpr const char* kSeededUpgradeOffer = "600";
constexpr std::int32_t kEquipPasses[2][3] = {{320, 321, 322}, {323, 324, 325}};
constexpr std::int32_t kEquipPassNatures[2] = {1, 2};

engine::Value IntList(const std::int32_t* values, std::size_t count) {
    auto list = std::make_shared<engine::ValueList>();
    for (std::size_t i = 0; i < count; ++i)
        list->Add(engine::Value(values[i]));
    return engine::Value(list);
}

std::shared_ptr<engine::ValueDict> Entry(const char* claim, const char* end, std::int64_t endSeconds) {
    auto entry = std::make_shared<engine::ValueDict>();
    entry->Set(claim, 0);
    entry->Set(end, endSeconds);
    return entry;
}

} // namespace

engine::Value StoreRecords::NewAccount(std::int64_t nowSeconds) {
    auto cards = std::make_shared<engine::ValueDict>();
    cards->Set(kSeededCard, engine::Value(Entry("RTime", "ETime", nowSeconds + kCardDays * kSecondsPerDay)));
    auto boxes = std::make_shared<engine::ValueDict>();
    boxes->Set(kSeededBox, engine::Value(Entry("t", "et", nowSeconds + kBoxDays * kSecondsPerDay)));
    auto upgrade = std::make_shared<engine::ValueDict>();
    upgrade->Set(kSeededUpgradeOffer, nowSeconds);
    upgrade->Set("cnt", engine::Value(std::make_shared<engine::ValueDict>()));
    // The newbie equipment gift and the equipment gifts are on offer for a day from sign-up.
    auto passes = std::make_shared<engine::ValueList>();
    for (const auto& pass : kEquipPasses)
        passes->Add(IntList(pass, std::size(pass)));
    auto equip = std::make_shared<engine::ValueDict>();
    equip->Set("313", nowSeconds);
    equip->Set("t", nowSeconds);
    equip->Set("nat", IntList(kEquipPassNatures, std::size(kEquipPassNatures)));
    equip->Set("passNum", 0);
    equip->Set("iap", engine::Value(passes));
    // The newbie gift, which lets its buyer choose a newbie plane, is on offer from sign-up.
    auto newbie = std::make_shared<engine::ValueDict>();
    newbie->Set("312", nowSeconds);
    newbie->Set("spc", 0);
    auto record = std::make_shared<engine::ValueDict>();
    record->Set("MonthlyCard", engine::Value(cards));
    record->Set("WeeklyGift", engine::Value(boxes));
    record->Set("UpgradeOffer", engine::Value(upgrade));
    record->Set("EquipGift", engine::Value(equip));
    record->Set("NewbieGift", engine::Value(newbie));
    return engine::Value(engine::Json::Write(engine::Value(record)));
}

StoreRecords::StoreRecords(GameCall& call)
    : _call(call), _record(ProfileJson::ReadObject(call.Player().profile, "IAPRecord")) {}

engine::ValueDict& StoreRecords::Section(const std::string& name) {
    engine::Value* section = _record.Find(name);
    if (section == nullptr || section->AsDict() == nullptr) {
        _record.Set(name, engine::Value(std::make_shared<engine::ValueDict>()));
        section = _record.Find(name);
    }
    return *section->AsDict();
}

void StoreRecords::Save() {
    ProfileJson::Write(_call, "IAPRecord", _record);
}

std::int64_t StoreRecords::ZoneDay(const PlayerRecord& player, std::int64_t unixSeconds) {
    const engine::Value* zoom = player.profile.Find("Zoom");
    const double zone = zoom != nullptr && zoom->IsNumber() ? zoom->ToDouble() * kSecondsPerHour : 0.0;
    return static_cast<std::int64_t>(std::floor((static_cast<double>(unixSeconds) + zone) / kSecondsPerDay));
}

} // namespace Zarn::Services
