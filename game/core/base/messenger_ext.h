/*
 * Passes each call on to the Messenger instantiation with the same argument types and keeps no
 * state of its own. The number in a _G name is the count of event arguments, and the template
 * arguments together form the event's signature. One event name holds listeners of one signature,
 * so adding, broadcasting and removing have to use exactly the same types in the same order.
 */
#pragma once

#include "game/core/base/messenger.h"

#include <string>

namespace Zarn {

/// The messenger under plain names, for scripts: every broadcast here requires no listener.
class MessengerExt {
public:
    static void Broadcast(const std::string& eventType);
    static void AddListener(const std::string& eventType, const Messegers::Callback<>& handler);
    static void RemoveListener(const std::string& eventType, const Messegers::Callback<>& handler);

    // T is deduced from the argument, and the deduced type picks the signature. Passing 5 deduces
    // int and so uses Messenger<int>, which does not match listeners added for float; a string
    // literal deduces a char array, so a std::string event needs Broadcast_G1<std::string>.
    template <typename T>
    static void Broadcast_G1(const std::string& eventType, const T& t1) {
        Messenger<T>::Broadcast(eventType, t1, MessengerMode::DontRequireListener);
    }
    // Types are positional: an int followed by a float uses Messenger<int, float>, a different
    // signature from Messenger<float, int>.
    template <typename T, typename U>
    static void Broadcast_G2(const std::string& eventType, const T& t1, const U& t2) {
        Messenger<T, U>::Broadcast(eventType, t1, t2, MessengerMode::DontRequireListener);
    }
    template <typename T, typename U, typename V>
    static void Broadcast_G3(const std::string& eventType, const T& t1, const U& t2, const V& t3) {
        Messenger<T, U, V>::Broadcast(eventType, t1, t2, t3, MessengerMode::DontRequireListener);
    }
    template <typename T, typename U, typename V, typename K>
    static void Broadcast_G4(const std::string& eventType, const T& t1, const U& t2, const V& t3, const K& t4) {
        Messenger<T, U, V, K>::Broadcast(eventType, t1, t2, t3, t4, MessengerMode::DontRequireListener);
    }
    template <typename T, typename U, typename V, typename K, typename Z>
    static void Broadcast_G5(const std::string& eventType, const T& t1, const U& t2, const V& t3, const K& t4,
                             const Z& t5) {
        Messenger<T, U, V, K, Z>::Broadcast(eventType, t1, t2, t3, t4, t5, MessengerMode::DontRequireListener);
    }

    // A bare lambda gives nothing to deduce T from, so the caller names it, as in
    // AddListener_G1<int>; a ready Callback<int> deduces it.
    template <typename T>
    static void AddListener_G1(const std::string& eventType, const Messegers::Callback<T>& handler) {
        Messenger<T>::AddListener(eventType, handler);
    }
    template <typename T, typename U>
    static void AddListener_G2(const std::string& eventType, const Messegers::Callback<T, U>& handler) {
        Messenger<T, U>::AddListener(eventType, handler);
    }
    template <typename T, typename U, typename V>
    static void AddListener_G3(const std::string& eventType, const Messegers::Callback<T, U, V>& handler) {
        Messenger<T, U, V>::AddListener(eventType, handler);
    }
    template <typename T, typename U, typename V, typename K>
    static void AddListener_G4(const std::string& eventType, const Messegers::Callback<T, U, V, K>& handler) {
        Messenger<T, U, V, K>::AddListener(eventType, handler);
    }
    template <typename T, typename U, typename V, typename K, typename Z>
    static void AddListener_G5(const std::string& eventType, const Messegers::Callback<T, U, V, K, Z>& handler) {
        Messenger<T, U, V, K, Z>::AddListener(eventType, handler);
    }

    // The handler has to carry the types it was added with, because MessengerInternal logs a
    // signature mismatch and refuses the removal.
    template <typename T>
    static void RemoveListener_G1(const std::string& eventType, const Messegers::Callback<T>& handler) {
        Messenger<T>::RemoveListener(eventType, handler);
    }
    template <typename T, typename U>
    static void RemoveListener_G2(const std::string& eventType, const Messegers::Callback<T, U>& handler) {
        Messenger<T, U>::RemoveListener(eventType, handler);
    }
    template <typename T, typename U, typename V>
    static void RemoveListener_G3(const std::string& eventType, const Messegers::Callback<T, U, V>& handler) {
        Messenger<T, U, V>::RemoveListener(eventType, handler);
    }
    template <typename T, typename U, typename V, typename K>
    static void RemoveListener_G4(const std::string& eventType, const Messegers::Callback<T, U, V, K>& handler) {
        Messenger<T, U, V, K>::RemoveListener(eventType, handler);
    }
    // One differing type among the five is enough to make a different signature, and the listener
    // then stays subscribed.
    template <typename T, typename U, typename V, typename K, typename Z>
    static void RemoveListener_G5(const std::string& eventType, const Messegers::Callback<T, U, V, K, Z>& handler) {
        Messenger<T, U, V, K, Z>::RemoveListener(eventType, handler);
    }
};

} // namespace Zarn
