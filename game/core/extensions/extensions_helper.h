#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <string>
#include <typeindex>

namespace engine {
class ValueList;
}

namespace Zarn {

/// Writes values as one readable line of text for logs and debug views: dictionaries and lists
/// with their nested contents, and objects of the game's own classes as their members. Nothing
/// reads these texts back, and none of the dumps throws: an error is logged and the text built so
/// far is returned.
///
/// A container or object that is being written further up is written by its text form where it
/// appears again, so that a list holding itself, or two objects that reach each other through
/// their lists, give a finite text.
class ExtensionsHelper {
public:
    /// "null" for none; the text form when `depth` is below 1, for plain values, texts and the
    /// platform's own types; an object's own text form when its class has one; otherwise the
    /// member dump: the type name and a line feed, then one "name=value" line per member.
    static std::string ObjectToString(const engine::Value& obj, std::int32_t depth);
    /// The type name and a line feed, then one "name=value" line per static member.
    static std::string ObjectToString(std::type_index type);

    /// "{a=1, b=null}", or "({0}){1}=({2}){3}" per entry with the key's and value's type names.
    static std::string DictionaryToString(const engine::ValueDict& dictionary, bool includeTypes);
    static std::string DictionaryToString(const engine::ByteDict& dictionary, bool includeTypes);
    /// A value holding either kind of dictionary; "null" for anything else.
    static std::string DictionaryToString(const engine::Value& dictionary, bool includeTypes);

    /// "[1, 2]", or "({0}){1}" per element with its type name. The separator goes before an
    /// element only when something was written after the opening bracket, so an empty first text
    /// leaves none.
    static std::string ListToString(const engine::ValueList& list, bool includeTypes);
    /// A value holding a list; "null" for anything else.
    static std::string ListToString(const engine::Value& list, bool includeTypes);
};

} // namespace Zarn
