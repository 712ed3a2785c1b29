#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pack {

/// The world maps must agree with their region tables: for "territory" and "WorldMapData", and
/// for "territoryOld" and "WorldMapOldData", the table's regions are the map's regions; every
/// region has its outline, triangles, marker point, airborne point and an attack sign towards
/// each region it links to; two regions of one area that touch are linked to each other, links go
/// both ways, and the three area capitals are level 5. The server reads the same packed tables.
/// The first fault throws `engine::ContentError` with the file and line of the offending key.
class TerritoryMapCheck {
public:
    /// `tables` maps each packed table's file name to its source.
    explicit TerritoryMapCheck(const std::map<std::string, std::filesystem::path>& tables) : _tables(tables) {}

    void Check() const;

private:
    const std::map<std::string, std::filesystem::path>& _tables;
};

} // namespace pack
