#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/math/vector.h"
#include "game/data/tables/text_cfg_data.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Zarn {

/// Maps a resource id to the sprite of its icon, and an icon to its display scale ("DBIconMap":
/// an "icon" object of resource id to icon name and a "scale" object of icon name to a number).
/// The scale belongs to the icon, so two resources that share an icon share its scale.
class DBIconCfgData : public TextCfgData {
public:
    static constexpr float kDefaultScale = 0.5f;

    std::string ConfigFileName() const override { return "DBIconMap"; }

    /// The icon of the resource; nothing when there is no map or no entry.
    std::optional<std::string> GetIcon(const std::string& resId) const;
    /// The same, with the icon's scale through `iconScale` (`kDefaultScale` on every axis unless
    /// the icon has one of its own).
    std::optional<std::string> GetIcon(const std::string& resId, engine::Vector3& iconScale) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::shared_ptr<engine::ValueDict> _iconDic;
    std::unordered_map<std::string, engine::Vector3> _scaleDic;
};

} // namespace Zarn
