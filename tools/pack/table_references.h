#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pack {

/// The checks between tables that no single table can make: every plane of the catalogue has its
/// special values and its model, every character a plane names exists, every campaign level names
/// computer pilots that the AI table has, and every resource that a price or a level's reward names
/// has an icon that the art lists. The first fault throws
/// `engine::ContentError` with the file, the line of the offending key and the reason.
///
/// A plane's model is the recipe content/models/planes/<code>.*; the check runs once that folder
/// exists.
class TableReferences {
public:
    /// `tables` maps each packed table's file name to its source.
    TableReferences(const std::map<std::string, std::filesystem::path>& tables, std::filesystem::path contentDir);

    void Check() const;

private:
    void CheckPlanes() const;
    void CheckCharacters() const;
    void CheckIcons() const;
    void CheckCampaignLevels() const;

    const std::filesystem::path* Source(const std::string& table) const;

    const std::map<std::string, std::filesystem::path>& _tables;
    std::filesystem::path _contentDir;
};

} // namespace pack
