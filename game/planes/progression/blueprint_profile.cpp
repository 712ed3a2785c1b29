#include "game/planes/progression/blueprint_profile.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

std::int32_t BlueprintProfile::GetOwnBlueprint(std::string_view planeCode) const {
    const auto found = _dataDic.find(std::string(planeCode));
    return found != _dataDic.end() ? found->second : 0;
}

void BlueprintProfile::AddBlueprint(std::string_view planeCode, std::int32_t addAmount) {
    _dataDic[std::string(planeCode)] = GetOwnBlueprint(planeCode) + addAmount;
    SetDirty();
}

bool BlueprintProfile::SubBlueprint(std::string_view planeCode, std::int32_t subAmount) {
    const auto owned = GetOwnBlueprint(planeCode);
    if (owned < subAmount)
        return false;
    _dataDic[std::string(planeCode)] = owned - subAmount;
    SetDirty();
    return true;
}

void BlueprintProfile::Load(const std::optional<std::string>& jsonContent) {
    _dataDic.clear();
    const auto object = ParseOrNone(jsonContent).AsDict();
    if (object == nullptr)
        return;
    for (const auto& [planeCode, count] : *object) {
        const auto parsed = engine::NumberParse::TryParseInt32(count.ToString());
        if (!parsed) {
            engine::Log::Error("图纸 存档解析错误: " + planeCode + " = " + count.ToString());
            return;
        }
        _dataDic[planeCode] = *parsed;
    }
}

PlaneRequest BlueprintProfile::UseBpRedeemCard(const std::string& resId, const std::string& planeCode) {
    return {"PlaneLogic:UseBpRedeemCard", {resId, planeCode}};
}

PlaneRequest BlueprintProfile::UseBpRedeemScroll(const std::string& resId, const std::string& planeCode) {
    return {"PlaneLogic:UseBpRedeemScroll", {resId, planeCode}};
}

} // namespace Zarn
