/*
 * Reads model sizes from a JSON object of vector strings and finds a plane's size by going from
 * its code to its plane name, then to its template name, which is the key. Planes with the same
 * template therefore share one size.
 */
#include "game/planes/catalogue/plane_size_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

namespace Zarn {

void PlaneSizeMgr::Load(const std::optional<std::string>& text) {
    dataDic.clear();
    if (!text)
        throw engine::NullReferenceError("planesize has no text");
    const auto members = engine::Json::Parse(*text).AsDict();
    if (!members)
        throw engine::InvalidCastError("planesize is not an object");
    // A null member stops the load: it is logged and thrown, and the entries read before it stay
    // in the map, the old ones being already cleared.
    for (const auto& member : *members) {
        if (member.value.IsNone()) {
            const engine::NullReferenceError error("planesize: " + member.key + " is null");
            engine::Log::Exception(error, "planesize");
            throw error;
        }
        dataDic[member.key] = DataUtil::ParseVector3(member.value.ToString());
    }
}

engine::Vector3 PlaneSizeMgr::GetSize(const std::string& code) const {
    const auto codes = CfgDataCollection::GetPlaneCodeMgr();
    const auto it = dataDic.find(codes->GetPlaneTemplateName(codes->GetPlaneName(code)));
    // A missing template is not an error; it gets DefaultSize without a log entry.
    return it == dataDic.end() ? DefaultSize : it->second;
}

void PlaneSizeMgr::TestData() const {
    for (const std::string& code : CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneList()) {
        const engine::Vector3 size = GetSize(code);
        engine::Log::Info(code + "  :" + engine::Value(size).ToString());
    }
}

} // namespace Zarn
