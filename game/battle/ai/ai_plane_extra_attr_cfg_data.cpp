/*
 * Turns a JSON object of natures, each holding attribute factors, into a map of maps and answers
 * lookups from it. Load empties the map first, so a load without text leaves every lookup at the
 * neutral factor 1.
 */
#include "game/battle/ai/ai_plane_extra_attr_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

namespace Zarn {

float AIPlaneExtraAttrCfgData::GetExtraAttrScale(PlaneNature nature, PlaneAttrType type) const {
    const auto byNature = extraAttrDic.find(nature);
    if (byNature == extraAttrDic.end())
        return 1.0f;
    const auto scale = byNature->second.find(type);
    return scale == byNature->second.end() ? 1.0f : scale->second;
}

void AIPlaneExtraAttrCfgData::Load(const std::optional<std::string>& text) {
    extraAttrDic.clear();
    if (!text)
        return;
    try {
        const engine::Value parsed = engine::Json::Parse(*text);
        const auto natures = parsed.AsDict();
        if (!natures)
            throw engine::FormatError("aiPlaneExtraAttr: the text is no JSON object");
        for (const auto& entry : *natures) {
            const auto nature = ParsePlaneNature(entry.key);
            if (!nature)
                throw engine::FormatError("aiPlaneExtraAttr: '" + entry.key + "' is no plane nature");
            const auto attrs = entry.value.AsDict();
            if (!attrs)
                throw engine::FormatError("aiPlaneExtraAttr: '" + entry.key + "' holds no object");
            PlaneAttrValues scales;
            for (const auto& attr : *attrs) {
                const auto type = ParsePlaneAttrType(attr.key);
                if (!type)
                    throw engine::FormatError("aiPlaneExtraAttr: '" + attr.key + "' is no plane attribute");
                // The factor is read through its text, so the number 1.5 and the string "1.5" take
                // the same path.
                scales[*type] = engine::Value(attr.value.ToString()).ToSingle();
            }
            // Stored only after all attributes of the nature have been read: a fault in its third
            // attribute drops the first two as well, while natures finished earlier stay.
            extraAttrDic[*nature] = std::move(scales);
        }
    } catch (const std::exception& error) {
        // The exception ends here, so the caller of Load gets no sign of the fault.
        engine::Log::Exception(error, "aiPlaneExtraAttr");
    }
}

} // namespace Zarn
