/*
 * Keeps the player's daily market as a list of records and translates between the server's entry
 * names and the client's reward kinds. Load splits a name such as "Cannon-C6" into the kind "JP"
 * and the object id "C6", and MarketPurchase goes back through GetFinalItemId to send the name.
 * Both directions read kClassKinds, so a change to that table affects loading and buying alike.
 * The two requests hand back their task and do not touch the list themselves.
 */
#include "game/store/market/market_profile.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/net/client.h"

#include <array>
#include <utility>

namespace Zarn {
namespace {

struct ClassKind {
    std::string_view mainClass;
    std::string_view k1;
};

// The server's main classes and the reward kinds they become; "T" and "X" are resources too, but
// their entries are named back by their object id (`GetFinalItemId`).
constexpr std::array<ClassKind, 9> kClassKinds{{
    {"Cannon", "JP"},
    {"Missile", "DD"},
    {"CAD", "LT"},
    {"E", "E"},
    {"P", "MK"},
    {"R", "LJ"},
    {"Pay", "R"},
    {"T", "R"},
    {"X", "R"},
}};

// The main class a purchase names for a reward kind: the first class of the table with it.
std::string MainClassOf(std::string_view k1) {
    // The order of the table matters here: "Pay", "T" and "X" all become "R", and "Pay" must stay
    // the first of them so that "R" with "gold" gives "Pay-gold".
    for (const ClassKind& entry : kClassKinds) {
        if (entry.k1 == k1)
            return std::string(entry.mainClass);
    }
    return std::string(k1);
}

} // namespace

// To be applied once only: "Pay" gives "R", but "R" is a main class as well and would give "LJ".
std::string MarketProfile::MarketClass2RewardContentItemK1(std::string_view mainClass) {
    for (const ClassKind& entry : kClassKinds) {
        if (entry.mainClass == mainClass)
            return std::string(entry.k1);
    }
    return std::string(mainClass);
}

// Fills an equipment id up to five fields and drops what follows the rarity. "A_ALL" and plain "A"
// both give "A_1_1_1_0", and "A_3" gives "A_3_1_1_0".
std::string MarketProfile::GetDisplayObjectId(std::string_view mainClass, std::string_view objectId) {
    if (mainClass != "E")
        return std::string(objectId);
    const std::size_t split = objectId.find('_');
    const std::string_view code = objectId.substr(0, split);
    std::string_view level = split == std::string_view::npos ? std::string_view() : objectId.substr(split + 1);
    level = level.substr(0, level.find('_'));
    if (level == "ALL" || level.empty())
        level = "1";
    return std::string(code) + "_" + std::string(level) + "_1_1_0";
}

// The two fixed ids come first, because their kind "R" would otherwise lead to the class "Pay".
std::string MarketProfile::GetFinalItemId(std::string_view k1, std::string_view objectId) {
    if (objectId == "CKey")
        return "X-CKey";
    if (objectId == "T1")
        return "T-T1";
    if (k1.empty())
        return "-" + std::string(objectId);
    return MainClassOf(k1) + "-" + std::string(objectId);
}

// Compares the object id and not the display id k2; an entry that is not in today's list gives
// null.
std::shared_ptr<MarketRecItem> MarketProfile::GetMarketRecItem(std::string_view k1, std::string_view objectId) const {
    for (const auto& record : _recItemList) {
        if (record->k1 == k1 && record->objectID == objectId)
            return record;
    }
    return nullptr;
}

// Counted afresh on each call, so no counter has to be kept in step with Load.
std::int32_t MarketProfile::DiscountStore_MarkCnt() const {
    std::int32_t count = 0;
    for (const auto& record : _recItemList) {
        if (record->IsFree() && !record->OverSale())
            ++count;
    }
    return count;
}

engine::Task<JsonRPCResult> MarketProfile::MarketPurchase(const std::string& k1, const std::string& objectId) {
    return Client::BlockedRequest("StoreLogic:MarketPurchase", {engine::Value(GetFinalItemId(k1, objectId))});
}

engine::Task<JsonRPCResult> MarketProfile::MarketFresh() {
    return Client::Request("StoreLogic:MarketFresh");
}

void MarketProfile::Load(const std::optional<std::string>& jsonContent) {
    // Cleared before parsing, so an unreadable text leaves an empty market. Records still held
    // elsewhere stay alive through their shared pointers but no longer belong to the list.
    _recItemList.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (!object)
        return;
    for (const auto& [name, value] : *object) {
        const std::size_t dash = name.find('-');
        if (dash == std::string::npos) {
            engine::Log::Warning("MarketCurList: the entry \"" + name + "\" names no object id; skipped");
            continue;
        }
        const std::string mainClass = name.substr(0, dash);
        std::string objectId = name.substr(dash + 1);
        // Only the part up to a second dash counts: "Cannon-C6-2" gives "C6".
        objectId = objectId.substr(0, objectId.find('-'));
        auto record = std::make_shared<MarketRecItem>();
        record->k1 = MarketClass2RewardContentItemK1(mainClass);
        record->objectID = objectId;
        record->k2 = GetDisplayObjectId(mainClass, objectId);
        // An entry whose value is not an object is still listed, with the record's default
        // numbers.
        if (const auto fields = value.AsDict()) {
            record->stock = DataUtil::TryGetInt(*fields, "stock");
            record->amout = DataUtil::TryGetInt(*fields, "amout");
            record->costType = DataUtil::TryGetString(*fields, "costType");
            record->cost = DataUtil::TryGetInt(*fields, "cost");
            record->rec = DataUtil::TryGetInt(*fields, "rec");
        }
        _recItemList.push_back(std::move(record));
    }
}

} // namespace Zarn
