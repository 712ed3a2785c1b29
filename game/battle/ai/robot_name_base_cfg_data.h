#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <string>
#include <vector>

namespace Zarn {

enum class ServerRegion : std::int32_t;

/// The base of the robot pilots' name lists: one JSON array of names per list, in a China and a
/// global edition each. The edition is the build's server region, asked each time a file name is
/// wanted. A text that is no JSON array keeps the list as it was.
class RobotNameBaseCfgData : public TextCfgData {
public:
    std::vector<std::string> AllRobotNames;

    ServerRegion Region() const;

protected:
    /// The file of the current region.
    std::string FileFor(const char* china, const char* global) const;
    void Load(const std::optional<std::string>& text) override;
};

/// The robot pilots' names.
class RobotNameCfgData : public RobotNameBaseCfgData {
public:
    std::string ConfigFileName() const override { return FileFor("robotName_china", "robotName_global"); }
};

/// The names of the robot pilots of team battles.
class RobotNameTBCfgData : public RobotNameBaseCfgData {
public:
    std::string ConfigFileName() const override { return FileFor("robotNameTB_china", "robotNameTB_global"); }
};

} // namespace Zarn
