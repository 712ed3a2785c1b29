#pragma once

#include "engine/base/delegate.h"
#include "engine/base/errors.h"
#include "game/core/base/messenger_mode.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Messegers {

/// A listener of an event with these argument types: a method on a target, a plain function, a
/// lambda or a script function. Two are the same listener when target and method are the same.
template <typename... Args>
using Callback = engine::Delegate<void(Args...)>;

} // namespace Messegers

namespace Zarn {

/// The event table behind every `Messenger`: one listener list per event name, all of one
/// signature. A list is never changed in place; adding and removing replace it, so a broadcast
/// that holds the list it looked up calls exactly the listeners that were subscribed then.
class MessengerInternal {
public:
    /// Raised by an add whose listener's signature differs from the event's listeners.
    class ListenerException : public engine::Error {
    public:
        using engine::Error::Error;
    };
    /// Raised by a broadcast that required a listener, or whose arguments differ from the
    /// listeners' signature.
    class BroadcastException : public engine::Error {
    public:
        using engine::Error::Error;
    };

    /// The stored listeners of one event name, as the table sees them whatever their signature.
    class ListenerSet {
    public:
        virtual ~ListenerSet() = default;
        virtual const std::type_info& Signature() const = 0;
        /// The listener type's short name, without its argument types ("Callback`1").
        virtual std::string ShortTypeName() const = 0;
    };

    template <typename... Args>
    class TypedListenerSet final : public ListenerSet {
    public:
        std::vector<Messegers::Callback<Args...>> listeners;

        const std::type_info& Signature() const override { return typeid(TypedListenerSet); }
        std::string ShortTypeName() const override { return CallbackTypeName(sizeof...(Args)); }
    };

    /// The short name of a listener type of this many arguments.
    static std::string CallbackTypeName(std::size_t arity);

    /// The current list of an event, or null when the name has no listener.
    static std::shared_ptr<const ListenerSet> Find(std::string_view eventType);
    static void Store(std::string_view eventType, std::shared_ptr<const ListenerSet> listeners);
    static bool Contains(std::string_view eventType);
    static void Clear(std::string_view eventType);

    /// Whether to add a listener of this signature; raises `ListenerException` for another one.
    /// `isSubscribed` tells whether the stored list holds the listener already.
    static bool OnListenerAdding(std::string_view eventType, const ListenerSet* stored, std::string_view addedType,
                                 const std::type_info& addedSignature, bool isSubscribed);
    /// Whether to remove; logs why not.
    static bool OnListenerRemoving(std::string_view eventType, const ListenerSet* stored, std::string_view removedType,
                                   const std::type_info& removedSignature);
    /// Takes a name whose last listener went out of the table.
    static void OnListenerRemoved(std::string_view eventType);
    /// Raises when a required listener is missing.
    static void OnBroadcasting(std::string_view eventType, MessengerMode mode);
    static BroadcastException CreateBroadcastSignatureException(std::string_view eventType);
    /// Logs an error met while taking a listener out.
    static void ReportRemoveFailure(const std::exception& error);
};

} // namespace Zarn
