/*
 * Loads the "planeCode" JSON into text maps and answers the lookups that lead from a plane code to
 * its model name, template, shadow, hangar placement, scale and missile templates. Load empties
 * and refills the maps; the getters only read them, so before a load they give their fallbacks.
 * The model chain runs from code to plane name to template to missile template, and in it a name
 * without an entry stands for itself. Positions, rotations and scales are kept as text and turned
 * into numbers at each lookup.
 */
#include "game/planes/catalogue/plane_code_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/regex.h"
#include "game/core/data/data_util.h"
#include "game/core/data/regex_pools.h"

namespace Zarn {

namespace {

constexpr float kVariantScaleStep = 0.02f;
constexpr const char* kDefaultPlacement = "Default";

// A match has to mean that the last two characters are '_' and a letter: ProcessPlaneCode cuts two
// characters off and GetPlaneDisplayScale reads the last one.
bool IsVariant(const std::string& code) {
    return RegexPools::planeCodeRegex.IsMatch(code);
}

std::string Lookup(const std::unordered_map<std::string, std::string>& map, const std::string& key,
                   const std::string& fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// A null is refused instead of being stored as text; the throw reaches the catch in Load and ends
// the load there.
std::string TextOf(const engine::Value& value) {
    if (value.IsNone())
        throw engine::NullReferenceError("planeCode: a value is null");
    return value.ToString();
}

} // namespace

// "A03_B" has five characters and keeps the first three, "A03"; "A03" itself does not match and
// comes back whole.
std::string PlaneCodeMgr::ProcessPlaneCode(const std::string& code) {
    return IsVariant(code) ? code.substr(0, code.size() - 2) : code;
}

void PlaneCodeMgr::Load(const std::optional<std::string>& text) {
    // Cleared before anything is parsed, so after a failed reload the getters fall back instead of
    // serving entries of an earlier load.
    for (TextMap* map : {&planeNameDic, &planeTemplateDic, &planeShadowDic, &planeDisplayPositionDic_3DHangar,
                         &planeDisplayRotationDic_3DHangar, &planeDisplayScaleDic, &planePodPositionDic,
                         &planeMissileScaleDic, &bossPlaneDict})
        map->clear();
    missileTemplateDic.clear();

    // The order decides what survives a malformed section: the ones listed before it stay filled,
    // the ones after it and missilePrefab stay empty.
    const std::pair<const char*, TextMap*> sections[] = {
        {"planePrefab", &planeTemplateDic},
        {"planeShadow", &planeShadowDic},
        {"planeName", &planeNameDic},
        {"planeDisplayPosition_3D", &planeDisplayPositionDic_3DHangar},
        {"planeDisplayRotation_3D", &planeDisplayRotationDic_3DHangar},
        {"planeDisplayScale", &planeDisplayScaleDic},
        {"planePodPosition", &planePodPositionDic},
        {"planeMissileScale", &planeMissileScaleDic},
        {"planeTexture", nullptr},
        {"BossPlaneNames", &bossPlaneDict},
    };
    try {
        const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
        const auto file = parsed ? parsed->AsDict() : nullptr;
        if (!file)
            throw engine::InvalidCastError("planeCode is not an object");
        for (const auto& [name, map] : sections) {
            const engine::Value* section = file->Find(name);
            if (!section) {
                engine::Log::Error(std::string(name) + " 数据不存在");
                continue;
            }
            const auto members = section->AsDict();
            if (!members)
                throw engine::InvalidCastError(std::string("planeCode: ") + name + " is not an object");
            // planeTexture has no map: its presence and shape are checked, its values are dropped.
            if (!map)
                continue;
            // A repeated key keeps its last value. A null value throws midway, and the entries
            // already copied stay.
            for (const auto& member : *members)
                (*map)[member.key] = TextOf(member.value);
        }
        // Unlike the sections above, an absent missilePrefab is not logged.
        if (const engine::Value* missiles = file->Find("missilePrefab")) {
            const auto planes = missiles->AsDict();
            if (!planes)
                throw engine::InvalidCastError("planeCode: missilePrefab is not an object");
            for (const auto& plane : *planes) {
                const auto names = plane.value.AsDict();
                // Only this plane is skipped when its value is no object; the planes after it are
                // still read.
                if (!names)
                    continue;
                // Filled apart and moved in when complete, so a null missile value leaves no
                // half-read plane in the map.
                TextMap templates;
                for (const auto& missile : *names)
                    templates[missile.key] = TextOf(missile.value);
                missileTemplateDic[plane.key] = std::move(templates);
            }
        }
    } catch (const std::exception& error) {
        // Nothing is rethrown: Load returns normally and the maps hold what was read up to the
        // error.
        engine::Log::Exception(error, "planeCode");
    }
}

std::string PlaneCodeMgr::GetPlaneName(const std::string& code) const {
    return Lookup(planeNameDic, code, code);
}

std::vector<std::string> PlaneCodeMgr::GetPlaneNameList(const std::vector<std::string>& codes) const {
    std::vector<std::string> names;
    names.reserve(codes.size());
    for (const std::string& code : codes)
        names.push_back(GetPlaneName(code));
    return names;
}

// The variant suffix is cut before the lookup, so an unknown "A03_B" yields "A03", not the code as
// given.
std::string PlaneCodeMgr::GetPlaneTemplateName(const std::string& planeName) const {
    const std::string base = ProcessPlaneCode(planeName);
    return Lookup(planeTemplateDic, base, base);
}

std::string PlaneCodeMgr::GetPlaneShadowTexture(const std::string& planeName) const {
    const std::string base = ProcessPlaneCode(planeName);
    return Lookup(planeShadowDic, base, base);
}

// The code is matched as given, without cutting a variant suffix: "A03_B" needs its own entry, or
// it takes "Default".
engine::Vector3 PlaneCodeMgr::PlacementOf(const TextMap& map, const std::string& code) {
    auto it = map.find(code);
    if (it == map.end())
        it = map.find(kDefaultPlacement);
    return it == map.end() ? engine::Vector3() : DataUtil::ParseVector3(it->second);
}

engine::Vector3 PlaneCodeMgr::GetPlaneDisplayPosition_3DHangar(const std::string& code) const {
    return PlacementOf(planeDisplayPositionDic_3DHangar, code);
}

engine::Vector3 PlaneCodeMgr::GetGetPlaneDisplayRotation_3DHangar(const std::string& code) const {
    return PlacementOf(planeDisplayRotationDic_3DHangar, code);
}

// For "A03_C" the letter is 2 after 'A', which adds 0.04: a base scale of 1.5 for "A03" gives
// 1.54, and no entry gives 1.04. The suffix is cut only after its letter has been read.
float PlaneCodeMgr::GetPlaneDisplayScale(const std::string& code) const {
    float extra = 0.0f;
    std::string base = code;
    if (IsVariant(code)) {
        extra = static_cast<float>(static_cast<int>(code.back()) - static_cast<int>('A')) * kVariantScaleStep;
        base = ProcessPlaneCode(code);
    }
    const auto it = planeDisplayScaleDic.find(base);
    if (it == planeDisplayScaleDic.end())
        return 1.0f + extra;
    return engine::Value(it->second).ToSingle() + extra;
}

// There is no "Default" entry to fall back on here, unlike the hangar placements.
engine::Vector3 PlaneCodeMgr::GetPlanePodPosition(const std::string& podTemplate) const {
    const auto it = planePodPositionDic.find(podTemplate);
    return it == planePodPositionDic.end() ? engine::Vector3() : DataUtil::ParseVector3(it->second);
}

engine::Vector3 PlaneCodeMgr::GetPlaneMissileScale(const std::string& missile) const {
    const auto it = planeMissileScaleDic.find(missile);
    return it == planeMissileScaleDic.end() ? engine::Vector3::One() : DataUtil::ParseVector3(it->second);
}

std::string PlaneCodeMgr::GetMissileTemplateNameWithPlaneTemplateName(const std::string& planeTemplate,
                                                                      const std::string& missile) const {
    const auto plane = missileTemplateDic.find(planeTemplate);
    return plane == missileTemplateDic.end() ? missile : Lookup(plane->second, missile, missile);
}

// Say "A03_B" has no plane name: it stays "A03_B", the template step cuts it to "A03", and the
// missile is looked up under the template of "A03".
std::string PlaneCodeMgr::GetMissileTemplateNameWithPlaneCode(const std::string& code,
                                                              const std::string& missile) const {
    return GetMissileTemplateNameWithPlaneTemplateName(GetPlaneTemplateName(GetPlaneName(code)), missile);
}

// A boss code without an entry is treated as an ordinary plane code.
std::string PlaneCodeMgr::GetBossPlaneName(const std::string& bossCode) const {
    const auto it = bossPlaneDict.find(bossCode);
    return it == bossPlaneDict.end() ? GetPlaneName(bossCode) : it->second;
}

} // namespace Zarn
