#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_nature.h"
#include "game/planes/characters/plane_character.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zarn {

/// The character table ("planeCharacter"): one row per full type id (9 characters, the first 7
/// the type id), read through the column names of "headLine". The rows are kept in the order of
/// their nature requirement: the plane-only rows first, then those for any nature, then the four
/// natures. Requirement codes: 1 any, 2 to 5 the plane nature's value plus 2, 6 special.
class PlaneCharacterCfgData : public TextCfgData {
public:
    using Row = std::shared_ptr<const PlaneCharacter>;
    /// Candidates by type id, in the order of each type's first row in the table.
    using SubCharacters = std::vector<std::pair<std::string, std::vector<Row>>>;
    static constexpr std::int32_t kAnyNature = 1;
    static constexpr std::int32_t kSpecialNature = 6;

    std::string ConfigFileName() const override { return "planeCharacter"; }

    /// The first row of the id, or none; an id that is not 9 characters long is logged and looked
    /// up all the same.
    Row GetPlaneCharacterByFullTypeId(std::string_view fullTypeId) const;
    /// The first 7 characters (the id itself when it is 7 long).
    static std::string GetTypeIdByFullTypeId(std::string_view fullTypeId);
    PlaneAttrType GetPlaneAttrType(std::string_view fullTypeId) const;
    PlaneAttrType GetPlaneAttrType2(std::string_view fullTypeId) const;
    std::int32_t GetPlaneCharType(std::string_view fullTypeId) const;
    PlaneCharQuality GetPlaneQuality(std::string_view fullTypeId) const;
    static std::string GetPlaneExclusiveCharID(const std::string& planeCode);
    Row GetPlaneExclusiveChar(const std::string& planeCode) const;
    /// What a sub slot of the plane can receive, by type id; types the plane holds are left out.
    SubCharacters GetPlaneSubCharacters(const std::string& planeCode, PlaneCategory category) const;
    /// The same for a plane that holds the given type ids (the server's own record).
    SubCharacters GetPlaneSubCharacters(const std::string& planeCode, PlaneCategory category,
                                        const std::vector<std::string>& taken) const;
    /// Whether the sub slot may be activated now; never slot 0, which the server activates.
    static bool PlaneCharSloatCanActivate(const std::string& planeCode, std::int32_t slot);
    /// The requirement code of each plane nature.
    static const std::map<PlaneNature, std::int32_t> Nature2Int;
    /// The requirement code of a plane nature (its value plus 2).
    static std::int32_t NatureCode(PlaneNature nature) { return Nature2Int.at(nature); }

    const std::vector<Row>& Rows() const { return _data; }

protected:
    /// An enumeration name that is no member, an integer field that is no number or an "attr1"
    /// without a number ends the load with an error for the caller; a text that is no object
    /// gives no rows.
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::string, std::size_t> _headLineIndex;
    std::vector<Row> _data;
};

} // namespace Zarn
