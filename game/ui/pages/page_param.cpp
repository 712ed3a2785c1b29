/*
 * Wraps a ValueDict as the argument bag passed to pages. Callers fill it through Set or build it
 * from alternating keys and values with Hash, and pages read it by key. An entry may hold an empty
 * value: lookups such as ContainsKey and TryGetValue treat it as absent, while Count, Keys and
 * Values still include it. StripKeysWithNullValues removes such entries.
 */
#include "game/ui/pages/page_param.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "game/core/extensions/readable_text.h"

#include <algorithm>

namespace ZarnGUI {

PageParam::PageParam() = default;

PageParam::PageParam(std::size_t capacity) {
    // The table grows as it needs; the capacity is only a hint its callers give.
    (void)capacity;
}

PageParam::PageParam(const engine::ValueDict& table) : _hash(table) {}

// Arguments are read in pairs, so four of them give two entries. No arguments give an empty param,
// an odd number logs an error and returns null, and a key that is not a string throws.
std::shared_ptr<PageParam> PageParam::Hash(std::span<const engine::Value> args) {
    if (args.size() % 2 != 0) {
        engine::Log::Error("Hash requires an even number of arguments!");
        return nullptr;
    }
    auto param = std::make_shared<PageParam>(args.size() / 2);
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (!args[i].Is<std::string>())
            throw engine::InvalidCastError("Specified cast is not valid.");
        param->Set(args[i].Get<std::string>(), args[i + 1]);
    }
    return param;
}

// Returns a copy, and an empty value for a missing key, so the result does not tell a missing key
// from one stored empty.
engine::Value PageParam::operator[](std::string_view key) const {
    const engine::Value* value = _hash.Find(key);
    return value ? *value : engine::Value();
}

void PageParam::Set(std::string_view key, engine::Value value) {
    _hash.Set(key, std::move(value));
}

// Behaves exactly like Set; AddPair is the one that uses the table's own Add.
void PageParam::Add(std::string_view key, engine::Value value) {
    _hash.Set(key, std::move(value));
}

// After ChoosePlane with an unset callback, ContainsKey("callback") is false although Count is 5.
bool PageParam::ContainsKey(std::string_view key) const {
    const engine::Value* value = _hash.Find(key);
    return value != nullptr && !value->IsNone();
}

// The output is written in both cases: on failure it is reset to empty, so no earlier value
// survives in it.
bool PageParam::TryGetValue(std::string_view key, engine::Value& value) const {
    const engine::Value* found = _hash.Find(key);
    if (found == nullptr || found->IsNone()) {
        value = engine::Value();
        return false;
    }
    value = *found;
    return true;
}

bool PageParam::Remove(std::string_view key) {
    return _hash.Remove(key);
}

std::size_t PageParam::Count() const {
    return _hash.Count();
}

std::vector<std::string> PageParam::Keys() const {
    return _hash.Keys();
}

std::vector<engine::Value> PageParam::Values() const {
    std::vector<engine::Value> values;
    values.reserve(_hash.Count());
    for (const Entry& entry : _hash)
        values.push_back(entry.value);
    return values;
}

bool PageParam::IsReadOnly() const {
    return false;
}

void PageParam::Clear() {
    _hash.Clear();
}

void PageParam::AddPair(const Entry& pair) {
    _hash.Add(pair.key, pair.value);
}

// Removes the key only if it holds the given value; a different value leaves the entry in place.
bool PageParam::RemovePair(const Entry& pair) {
    return ContainsPair(pair) && _hash.Remove(pair.key);
}

bool PageParam::ContainsPair(const Entry& pair) const {
    const engine::Value* value = _hash.Find(pair.key);
    return value != nullptr && *value == pair.value;
}

// An index equal to the size is allowed and appends. The target grows if needed but never shrinks:
// with 5 elements, index 3 and 4 entries it becomes 7 long, and slots 3 to 6 are written.
void PageParam::CopyTo(std::vector<Entry>& target, std::size_t index) const {
    if (index > target.size())
        throw engine::ArgumentError("index is beyond the end of the array");
    target.resize(std::max(target.size(), index + _hash.Count()));
    for (const Entry& entry : _hash)
        target[index++] = entry;
}

// Refers to the live table, so it must not outlive this object and shows later changes.
const engine::ValueDict& PageParam::Table() const {
    return _hash;
}

std::string PageParam::ToString() const {
    return Zarn::Extensions::ToStringExt(_hash);
}

// Entries are copied as they are, empty values included. Merging with itself returns early, which
// avoids writing to the table while walking it.
void PageParam::MergeStringKeys(const PageParam* addHash) {
    if (addHash == nullptr || addHash == this)
        return;
    for (const Entry& entry : addHash->_hash)
        _hash.Set(entry.key, entry.value);
}

PageParam& PageParam::StripKeysWithNullValues() {
    // The keys are copied first, so nothing is removed while the table is walked.
    for (const std::string& key : _hash.Keys()) {
        const engine::Value* value = _hash.Find(key);
        if (value != nullptr && value->IsNone())
            _hash.Remove(key);
    }
    return *this;
}

} // namespace ZarnGUI
