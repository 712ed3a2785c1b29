/*
 * Keeps one process-wide table from event name to a shared, read-only listener list, and holds the
 * checks for adding, removing and broadcasting. The checks for adding and removing do not edit a
 * list: they get the looked-up list as `stored` and answer whether to go on, and a replacement
 * list then goes in through Store. A null list marks a name without listeners, and
 * OnListenerRemoved drops such a name.
 */
#include "game/core/base/messenger_internal.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"

#include <functional>
#include <unordered_map>

namespace Zarn {

namespace {

// Together with std::equal_to<>, the transparent tag lets the table be searched by string_view
// without building a std::string; the standard guarantees equal hashes for both forms of the same
// text.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

using Table =
    std::unordered_map<std::string, std::shared_ptr<const MessengerInternal::ListenerSet>, NameHash, std::equal_to<>>;

/// The event table: made on first use, never cleared as a whole.
Table& EventTable() {
    // The table is never deleted, so listeners taken out during static destruction still find it
    // alive.
    static auto* table = new Table();
    return *table;
}

} // namespace

std::string MessengerInternal::CallbackTypeName(std::size_t arity) {
    return arity == 0 ? "Callback" : "Callback`" + std::to_string(arity);
}

// Returns a share of the list, which keeps it alive for a caller still iterating when Store or
// Clear replaces the entry. Null can also mean a name entered without a list; Contains tells the
// two apart.
std::shared_ptr<const MessengerInternal::ListenerSet> MessengerInternal::Find(std::string_view eventType) {
    const Table& table = EventTable();
    const auto found = table.find(eventType);
    return found == table.end() ? nullptr : found->second;
}

void MessengerInternal::Store(std::string_view eventType, std::shared_ptr<const ListenerSet> listeners) {
    Table& table = EventTable();
    if (auto found = table.find(eventType); found != table.end())
        found->second = std::move(listeners);
    else
        table.emplace(std::string(eventType), std::move(listeners));
}

bool MessengerInternal::Contains(std::string_view eventType) {
    return EventTable().contains(eventType);
}

void MessengerInternal::Clear(std::string_view eventType) {
    Table& table = EventTable();
    if (auto found = table.find(eventType); found != table.end())
        table.erase(found);
}

bool MessengerInternal::OnListenerAdding(std::string_view eventType, const ListenerSet* stored,
                                         std::string_view addedType, const std::type_info& addedSignature,
                                         bool isSubscribed) {
    // A new name is entered with a null list, which a later Store replaces.
    if (!Contains(eventType))
        Store(eventType, nullptr);
    if (stored == nullptr)
        return true;
    // Compares the full argument types, while ShortTypeName shows only their count: a list of int
    // listeners reads as Callback`1, just as one of float listeners would.
    if (stored->Signature() != addedSignature) {
        throw ListenerException(engine::Format("Attempting to add listener with inconsistent signature for event "
                                               "type {0}. Current listeners have type {1} and listener being added "
                                               "has type {2}",
                                               eventType, stored->ShortTypeName(), addedType));
    }
    // A duplicate is logged and refused rather than raised as an exception, unlike a wrong
    // signature.
    if (isSubscribed) {
        engine::Log::Error(engine::Format("Attempting to add listener with exist callback {1} for event type {0}",
                                          eventType, addedType));
        return false;
    }
    return true;
}

bool MessengerInternal::OnListenerRemoving(std::string_view eventType, const ListenerSet* stored,
                                           std::string_view removedType, const std::type_info& removedSignature) {
    if (!Contains(eventType)) {
        engine::Log::Error(engine::Format(
            "Attempting to remove listener for type {0} but Messenger doesn't know about this event type.", eventType));
        return false;
    }
    // This test has to come before the signature test, which dereferences `stored`.
    if (stored == nullptr) {
        engine::Log::Error(engine::Format(
            "Attempting to remove listener with for event type {0} but current listener is null.", eventType));
        return false;
    }
    if (stored->Signature() != removedSignature) {
        engine::Log::Error(
            engine::Format("Attempting to remove listener with inconsistent signature for event type "
                           "{0}. Current listeners have type {1} and listener being removed has type {2}",
                           eventType, stored->ShortTypeName(), removedType));
        return false;
    }
    return true;
}

void MessengerInternal::OnListenerRemoved(std::string_view eventType) {
    Table& table = EventTable();
    // Only a null list counts as having no listeners, so null has to be stored before this call;
    // an empty non-null list would keep the name.
    if (auto found = table.find(eventType); found != table.end() && found->second == nullptr)
        table.erase(found);
}

void MessengerInternal::OnBroadcasting(std::string_view eventType, MessengerMode mode) {
    if (mode == MessengerMode::RequireListener && !Contains(eventType))
        throw BroadcastException(engine::Format("Broadcasting message {0} but no listener found.", eventType));
}

// Returns the exception instead of throwing it; the throw is left to the caller.
MessengerInternal::BroadcastException MessengerInternal::CreateBroadcastSignatureException(std::string_view eventType) {
    return BroadcastException(engine::Format(
        "Broadcasting message {0} but listeners have a different signature than the broadcaster.", eventType));
}

void MessengerInternal::ReportRemoveFailure(const std::exception& error) {
    engine::Log::Exception(error, "Messenger.RemoveListener");
}

} // namespace Zarn
