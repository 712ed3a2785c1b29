/*
 * Parses the compact reward text in two cuts: ':' parts the head from the amount, then '-' parts
 * the kind from the id. The number of head fields and the first of them decide where the id is
 * found, and whatever id results goes through the resource aliases before it is stored.
 */
#include "game/chests/reward_content_item.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/number_parse.h"
#include "game/core/data/data_util.h"
#include "game/store/res_helper.h"

namespace Zarn {

namespace {

constexpr std::string_view kEquipmentPrefix = "EQP_";
// Fields that only say how the id after them is chosen; the id is the field after them.
constexpr std::string_view kSelectors[] = {"LV", "ID", "RND"};

bool IsSelector(std::string_view field) {
    for (std::string_view selector : kSelectors)
        if (field == selector)
            return true;
    return false;
}

} // namespace

RewardContentItem::RewardContentItem(std::string kind, std::string id, std::int32_t count, std::string tag)
    : k1(std::move(kind)), k2(std::move(id)), amount(count), extraTag(std::move(tag)) {}

RewardContentItem::RewardContentItem(const std::optional<std::string>& rewardStr) {
    if (!rewardStr || rewardStr->empty())
        return;
    const std::vector<std::string> parts = DataUtil::ParseStringList(*rewardStr, ':');
    const std::vector<std::string> head = DataUtil::ParseStringList(parts[0], '-');
    std::string id;
    // With no '-' the kind is implied: "EQP_E_3_1_2_1:1" gives kind "E" and id "E_3_1_2_1", while
    // "gold:500" gives kind "R" and id "gold".
    if (head.size() == 1) {
        const bool equipment = head[0].starts_with(kEquipmentPrefix);
        k1 = equipment ? "E" : "R";
        id = equipment ? head[0].substr(kEquipmentPrefix.size()) : head[0];
    } else {
        k1 = head[0];
        if (k1 == "plane") {
            k1 = "FJ";
            id = head[1];
        } else if (k1 == "DD" || k1 == "JP") {
            // The second field is the weapon's reward code, "W_" and the weapon code.
            id = head[1].size() > 2 ? head[1].substr(2) : std::string();
        } else if (IsSelector(head[1])) {
            // "MK-ID-P3:2" takes "P3" from the third field; a selector with nothing after it
            // leaves the id empty.
            id = head.size() > 2 ? head[2] : std::string();
        } else {
            id = head[1];
        }
    }
    k2 = ResHelper::UnifyResId(id);
    // Without a ':' the kind and id are still set, but the amount stays 0.
    if (parts.size() < 2)
        return;
    const std::optional<std::int32_t> count = engine::NumberParse::TryParseInt32(parts[1]);
    if (!count)
        throw engine::FormatError("reward \"" + *rewardStr + "\": the amount is no integer");
    amount = *count;
}

std::string RewardContentItem::ToString() const {
    return engine::Format("[ChestContentItem: k1={0}, k2={1}, amount={2}, extraTag={3}]", k1, k2, amount, extraTag);
}

} // namespace Zarn
