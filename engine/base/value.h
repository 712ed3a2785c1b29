#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>

namespace engine {

/// A reference to an object of one of the program's classes, as the reflection tables see it: where it
/// lives and which class it is viewed as. An owning reference keeps a copy alive; a borrowed one does not.
struct ObjectRef {
    void* pointer = nullptr;
    std::type_index type = typeid(void);
    std::shared_ptr<void> owner;

    bool operator==(const ObjectRef& other) const { return pointer == other.pointer && type == other.type; }
};

/// A dynamic value with its exact run-time kind.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : _data(value) {}
    Value(std::int64_t value) : _data(value) {}
    Value(int value) : _data(std::int64_t{value}) {}
    Value(double value) : _data(value) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(std::string_view value) : _data(std::string(value)) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(ObjectRef value) : _data(std::move(value)) {}

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    bool AsBool() const { return Get<bool>("a boolean"); }
    std::int64_t AsInt() const { return Get<std::int64_t>("an integer"); }
    /// A number: reals as they are, integers widened.
    double AsDouble() const;
    const std::string& AsString() const { return Get<std::string>("a string"); }
    const ObjectRef& AsObject() const { return Get<ObjectRef>("an object"); }

    bool operator==(const Value& other) const { return _data == other._data; }

private:
    template <typename T>
    const T& Get(const char* what) const {
        if (auto* value = std::get_if<T>(&_data))
            return *value;
        ThrowCast(what);
    }
    [[noreturn]] void ThrowCast(const char* what) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ObjectRef> _data;
};

} // namespace engine
