/*
 * Parses the rows that link marks to their children and answers questions about ancestors and
 * children. Load turns each row into an item, then gives the items their parent in a second pass,
 * since a parent's row may come after its child's. GetAllMarkParent climbs those parent links,
 * while ContainsChild reads the child lists as written.
 */
#include "game/ui/pages/marks/mark_misc_cfg.h"

#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "game/ui/pages/marks/const_mark.h"

#include <algorithm>
#include <deque>
#include <typeindex>

namespace Zarn {

namespace {

std::int32_t ParseId(std::string_view text, std::string_view row) {
    const auto id = engine::NumberParse::TryParseInt32(text);
    if (!id)
        throw engine::FormatError("markMisc: '" + std::string(row) + "' holds an id that is not a whole number");
    return *id;
}

// If the enum has no registered type info, no id passes, and Load then links no parents at all.
bool IsConstMark(std::int32_t id) {
    const engine::EnumTypeInfo* info = engine::EnumTypes::Find(typeid(ConstMark));
    return info != nullptr && std::any_of(info->members.begin(), info->members.end(),
                                          [&](const auto& member) { return member.second == id; });
}

} // namespace

void MarkMiscCfg::Load(const std::optional<std::string>& text) {
    _markDic.clear();
    _rowOrder.clear();
    // An absent text is not an error: the table is simply empty.
    if (!text)
        return;
    const auto parsed = engine::Json::TryParse(*text);
    const auto rows = parsed ? parsed->AsList() : nullptr;
    if (!rows)
        throw engine::FormatError("markMisc is not a JSON array of rows");
    std::map<std::int32_t, MarkMiscCfgItem> made;
    std::vector<std::int32_t> order;
    for (const engine::Value& value : *rows) {
        const std::string row = value.ToString();
        const std::size_t slash = row.find('/');
        if (slash == std::string::npos)
            throw engine::FormatError("markMisc: the row '" + row + "' has no '/'");
        MarkMiscCfgItem item;
        item.id = ParseId(row.substr(0, slash), row);
        const std::string children = row.substr(slash + 1);
        // A row such as "103/" keeps referenceIds absent instead of holding an empty list.
        if (!children.empty()) {
            item.referenceIds.emplace();
            // For "127,128" the pieces start at 0 and 4; the second find gives npos, which min
            // cuts to the length 7, so start becomes 8 and the loop ends. Because of <=, a
            // trailing comma yields one last empty piece for ParseId.
            for (std::size_t start = 0; start <= children.size();) {
                const std::size_t comma = std::min(children.find(',', start), children.size());
                item.referenceIds->push_back(ParseId(children.substr(start, comma - start), row));
                start = comma + 1;
            }
        }
        if (made.contains(item.id))
            throw engine::FormatError("markMisc: a second row for " + std::to_string(item.id));
        order.push_back(item.id);
        made.emplace(item.id, std::move(item));
    }
    // Each mark id with a row takes the first row, in file order, that lists it as a child.
    for (auto& [id, item] : made) {
        if (!IsConstMark(id))
            continue;
        // Walks the file order because made is sorted by id: with the rows "200/5" and then
        // "100/5", mark 5 belongs to 200.
        for (std::int32_t rowId : order) {
            const MarkMiscCfgItem& candidate = made.at(rowId);
            if (rowId != id && candidate.referenceIds &&
                std::find(candidate.referenceIds->begin(), candidate.referenceIds->end(), id) !=
                    candidate.referenceIds->end()) {
                item.parent = rowId;
                break;
            }
        }
    }
    // Moved in only after every row is parsed and linked, so a throw above cannot leave a
    // half-built table.
    _markDic = std::move(made);
    _rowOrder = std::move(order);
}

// The pointer leads into the table and is no longer valid after the next Load.
const MarkMiscCfgItem* MarkMiscCfg::GetMarkMisc(std::int32_t markId) const {
    const auto found = _markDic.find(markId);
    return found == _markDic.end() ? nullptr : &found->second;
}

std::optional<std::vector<std::int32_t>> MarkMiscCfg::GetAllMarkParent(std::int32_t markId) const {
    const MarkMiscCfgItem* row = GetMarkMisc(markId);
    if (row == nullptr || !row->parent)
        return std::nullopt;
    std::vector<std::int32_t> result;
    std::deque<const MarkMiscCfgItem*> parentQueue{row};
    while (!parentQueue.empty()) {
        const MarkMiscCfgItem* current = parentQueue.front();
        parentQueue.pop_front();
        if (!current->parent)
            continue;
        const std::int32_t parent = *current->parent;
        // An ancestor met twice means a loop. If 1 and 2 are each other's parent, a start at 1
        // collects 2, then 1, then meets 2 again and gives up the whole result.
        if (std::find(result.begin(), result.end(), parent) != result.end()) {
            engine::Log::Error("出现死循环数据填充错误:" + std::to_string(parent));
            return std::nullopt;
        }
        result.push_back(parent);
        if (const MarkMiscCfgItem* parentRow = GetMarkMisc(parent))
            parentQueue.push_back(parentRow);
    }
    return result;
}

// Looks at direct children only, and a mark listed by several rows counts as a child of each,
// though it has just one parent.
bool MarkMiscCfg::ContainsChild(std::int32_t markId, std::int32_t childId) const {
    const MarkMiscCfgItem* row = GetMarkMisc(markId);
    return row != nullptr && row->referenceIds &&
           std::find(row->referenceIds->begin(), row->referenceIds->end(), childId) != row->referenceIds->end();
}

} // namespace Zarn
