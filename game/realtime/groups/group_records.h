#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::Realtime {

/// Push and command names of the realtime channel are compared ignoring letter case.
inline bool SameCommandName(std::string_view name, std::string_view expected) {
    return name.size() == expected.size() && std::equal(name.begin(), name.end(), expected.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

/// The record table of a group manager that the realtime server fills on subscription and
/// patches by push (the cup's battle records, the territory battles' groups): the records by id,
/// and beside them the order in which they entered, which the pages list them in. `Record` has a
/// text `Id`, `Record::FromDictionary` (null for a dictionary that makes no record) and
/// `UpdateFrom`, which replaces a record's fields from a push.
template <typename Record>
class GroupRecords {
public:
    using Table = std::map<std::string, std::shared_ptr<Record>>;
    using Pointer = std::shared_ptr<Record>;

    GroupRecords(Table& table, std::vector<std::string>& order) : _table(table), _order(order) {}

    /// Puts the record under its id, in place of one of that id; a new id goes last.
    void Store(Pointer record) const {
        if (!record)
            return;
        if (!_table.contains(record->Id))
            _order.push_back(record->Id);
        _table[record->Id] = std::move(record);
    }

    void Drop(const std::string& id) const {
        if (_table.erase(id) > 0)
            std::erase(_order, id);
    }

    void Clear() const {
        _table.clear();
        _order.clear();
    }

    Pointer Find(const std::string& id) const {
        const auto found = _table.find(id);
        return found != _table.end() ? found->second : nullptr;
    }

    /// One entry of a push's "groups": a dictionary updates the record of its id in place, or
    /// adds the record it makes; null drops the record. Gives the table's record after the entry
    /// (null once dropped, or when the dictionary made none); `known` is false for a value that
    /// is neither, which changes nothing.
    Pointer Patch(const std::string& id, const engine::Value& value, bool& known) const {
        known = true;
        if (value.IsNone()) {
            Drop(id);
            return nullptr;
        }
        const auto dict = value.AsDict();
        if (!dict) {
            known = false;
            return nullptr;
        }
        if (const Pointer record = Find(id)) {
            record->UpdateFrom(dict);
            return record;
        }
        Store(Record::FromDictionary(dict));
        return Find(id);
    }

    /// A command reply's "group": a dictionary stores the record it makes, a text drops the record
    /// of that id. Gives the record stored (null otherwise); `present` is false for a reply
    /// without "group", which changes nothing.
    Pointer ApplyReply(const engine::ValueDict& reply, bool& present) const {
        const engine::Value* group = reply.Find("group");
        present = group != nullptr;
        if (group == nullptr)
            return nullptr;
        if (const auto dict = group->AsDict()) {
            Pointer record = Record::FromDictionary(dict);
            Store(record);
            return record;
        }
        if (group->Is<std::string>())
            Drop(group->Get<std::string>());
        return nullptr;
    }

    /// The records that pass the test, in the order they entered the table.
    template <typename Pred>
    std::vector<Pointer> Where(Pred pred) const {
        std::vector<Pointer> out;
        for (const std::string& id : _order)
            if (const auto found = _table.find(id); found != _table.end() && pred(*found->second))
                out.push_back(found->second);
        return out;
    }

private:
    Table& _table;
    std::vector<std::string>& _order;
};

} // namespace Zarn::Realtime
