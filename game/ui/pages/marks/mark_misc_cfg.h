#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// One row of the mark links: a mark and the marks directly under it.
struct MarkMiscCfgItem {
    std::int32_t id = 0;
    /// The child ids in row order; absent when the row lists none.
    std::optional<std::vector<std::int32_t>> referenceIds;
    /// The row's one parent, once found.
    std::optional<std::int32_t> parent;
};

/// The tree of mark ids, from the table "markMisc": a JSON array of rows "103/127,128", a mark,
/// a "/" and its children. After a mark records a look, the marks above it re-evaluate at once,
/// so a parent's count falls with its child's. A mark that several rows list belongs to the
/// first of them; a row that lists itself is ignored for itself.
class MarkMiscCfg : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "markMisc"; }

    const MarkMiscCfgItem* GetMarkMisc(std::int32_t markId) const;
    /// Every ancestor, nearest first; nothing for a mark without a row or a parent, and nothing
    /// (with an error in the log) when the links run in a loop.
    std::optional<std::vector<std::int32_t>> GetAllMarkParent(std::int32_t markId) const;
    bool ContainsChild(std::int32_t markId, std::int32_t childId) const;

protected:
    /// Rebuilds the rows; a text that is not a JSON array of rows, or a row id written twice,
    /// throws `FormatError` and leaves the table empty.
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::int32_t, MarkMiscCfgItem> _markDic;
    std::vector<std::int32_t> _rowOrder;
};

} // namespace Zarn
