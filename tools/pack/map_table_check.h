#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pack {

/// The campaign map's tables must agree with each other and with the level tables: every
/// building code of "mapPosCfg" ("terrain,building type,mode_level,...") names a level that its
/// mode's table has, and every boss level (a boss position's code, or one that "mapRefresh" opens)
/// has its production row in "map_resourceProduce". The first fault throws
/// `engine::ContentError` with the file and line of the offending key.
class MapTableCheck {
public:
    /// `tables` maps each packed table's file name to its source.
    explicit MapTableCheck(const std::map<std::string, std::filesystem::path>& tables) : _tables(tables) {}

    void Check() const;

private:
    const std::map<std::string, std::filesystem::path>& _tables;
};

} // namespace pack
