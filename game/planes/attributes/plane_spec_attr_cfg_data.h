#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/attributes/plane_attr_type.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// Each plane's own values on top of the basic ones, with its exclusive character ("char") and its
/// random extra characters ("exchar", ids joined by ','), from "planeSpecAttr". A plane the table
/// lacks borrows the row of "C01", with an error in the log, so a new plane flies as a starter.
class PlaneSpecAttrCfgData : public TextCfgData {
public:
    static constexpr const char* kFallbackPlane = "C01";

    std::string ConfigFileName() const override { return "planeSpecAttr"; }

    /// The table's own map of the plane, or that of "C01".
    std::shared_ptr<const PlaneAttrValues> GetSpecAttr(const std::string& code);
    std::optional<std::string> GetPlaneExclusiveChar(const std::string& code) const;
    /// None when the plane has no extra characters.
    const std::vector<std::string>* GetPlaneRandomExchars(const std::string& code) const;
    void LoadPlaneSpecAttr(const std::optional<std::string>& text);

protected:
    void Load(const std::optional<std::string>& text) override { LoadPlaneSpecAttr(text); }

private:
    std::unordered_map<std::string, std::shared_ptr<const PlaneAttrValues>> specAttrDic;
    std::unordered_map<std::string, std::string> PlaneCharDict;
    std::unordered_map<std::string, std::vector<std::string>> PlaneExtCharDict;
};

} // namespace Zarn
