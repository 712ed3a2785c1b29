#include "game/data/local/local_user_profile.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_profile.h"

#include <exception>
#include <set>

// The plane picks that stay: those whose planes the player can still fly.
namespace Zarn {

void LocalUserProfile::LoadChoosePlane() {
    _choosePlaneDic.clear();
    try {
        const auto parsed = engine::Json::TryParse(Text(Key_ChoosePlane));
        const auto stored = parsed ? parsed->AsDict() : nullptr;
        if (stored == nullptr)
            return;
        // A pick for a category stays only while its plane can still be flown: a plane sold, or a
        // season trial ended, since the pick was made must not come back in a later battle.
        std::set<std::string, std::less<>> usable;
        for (const std::string& code : ProfileMgr::PlaneProfile()->GetAllOwnedPlanes())
            usable.insert(code);
        for (const std::string& code : ProfileMgr::Get<SeasonManualProfile>()->GetExperiencingPlaneList())
            usable.insert(code);
        for (const auto& [key, value] : *stored) {
            const std::string plane = value.ToString();
            const std::size_t split = key.find('_');
            if (split != std::string::npos) {
                const std::string_view name =
                    std::string_view(key).substr(split + 1, key.find('_', split + 1) - split - 1);
                const auto category = ParsePlaneCategory(name);
                if (!category || PlaneCategoryName(*category) != name)
                    continue;
                if (plane != PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(*category) && !usable.contains(plane))
                    continue;
            }
            _choosePlaneDic[key] = plane;
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("读取已经选择的飞机记录出错!") + error.what());
    }
}

bool LocalUserProfile::IsUsablePlane(const std::string& planeCode) const {
    return ProfileMgr::PlaneProfile()->IsPlaneUsable(planeCode);
}

} // namespace Zarn
