#pragma once

#include <memory>

namespace Zarn {

/// What a model owns and gives a binding to hold: it carries a token that dies with it.
class BindableMember {
public:
    BindableMember() = default;
    BindableMember(const BindableMember&) = delete;
    BindableMember& operator=(const BindableMember&) = delete;

    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

/// A binding's hold on a property or collection of a model: it reads as null once the member
/// is gone, so a binding that outlives its model unbinds without reaching freed memory.
template <typename T>
class BoundMember {
public:
    BoundMember() = default;
    BoundMember(T* member) : _member(member) {
        if (member != nullptr)
            _alive = member->Lifetime();
    }

    T* Get() const { return _alive.expired() ? nullptr : _member; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _member = nullptr;
    std::weak_ptr<const void> _alive;
};

} // namespace Zarn
