/*
 * Turns a `Value` tree into tagged bytes and back. Encoding recurses through `EncodeValue`, which
 * appends a tag byte and then the payload to one output buffer; decoding mirrors it with a
 * `Reader` that moves a single offset forward over the caller's bytes. The two halves agree only
 * through the `Tag` numbers and the order of fields inside each payload, so a change to one needs
 * the matching change in the other. Registered objects are handed to `CustomTypeRegistry` and
 * framed here by a kind code and a length.
 */
#include "engine/relay/relay_codec.h"

#include "engine/base/errors.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/relay/custom_type_registry.h"

#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace engine {

namespace {

// The positions are the wire format: `kInt32` is 5 because five entries precede it. Inserting or
// reordering entries renumbers the later ones, and a peer built with the former order would
// misread them.
enum Tag : std::uint8_t {
    kNone = 0,
    kFalse,
    kTrue,
    kInt8,
    kInt16,
    kInt32,
    kInt64,
    kUInt8,
    kUInt16,
    kUInt32,
    kUInt64,
    kFloat,
    kDouble,
    kVector2,
    kVector3,
    kQuaternion,
    kString,
    kList,
    kDict,
    kByteDict,
    kCustom,
};

constexpr std::size_t kMaxCount = std::numeric_limits<std::uint16_t>::max();

// Shifts instead of copying memory, so the host's byte order doesn't matter. A 16-bit 258 is
// written with shifts 8 and 0, giving bytes 1 and 2.
template <typename T>
void PutBig(RelayCodec::Bytes& out, T value) {
    using U = std::make_unsigned_t<T>;
    // The unsigned type carries a negative number's two's complement bits: a 16-bit -2 becomes
    // 0xFFFE and leaves as FF, FE.
    const U bits = static_cast<U>(value);
    for (int shift = (static_cast<int>(sizeof(T)) - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// Sends the bit pattern, not a rounded or printed number, so negative zero and infinities survive
// the trip.
void PutFloat(RelayCodec::Bytes& out, float value) {
    PutBig(out, std::bit_cast<std::uint32_t>(value));
}

void PutCount(RelayCodec::Bytes& out, std::size_t count, const char* what) {
    // Must come before the narrowing cast below, which would turn 65,536 into 0 and leave the
    // reader taking the contents for further values.
    if (count > kMaxCount)
        throw ArgumentError(std::string("A relay value holds too long a ") + what + ".");
    PutBig(out, static_cast<std::uint16_t>(count));
}

// The count is in bytes, not characters, and no terminator follows, so a text may contain zero
// bytes.
void PutString(RelayCodec::Bytes& out, const std::string& text) {
    PutCount(out, text.size(), "text");
    out.insert(out.end(), text.begin(), text.end());
}

// The width comes from `type` rather than from the value, which lets an enumeration's stored
// number be written at its underlying width.
void EncodeInteger(const Value& value, RelayCodec::Bytes& out, ValueType type) {
    switch (type) {
    case ValueType::Int8:
        out.push_back(kInt8), PutBig(out, value.ToInt8());
        break;
    case ValueType::Int16:
        out.push_back(kInt16), PutBig(out, value.ToInt16());
        break;
    case ValueType::Int32:
        out.push_back(kInt32), PutBig(out, value.ToInt32());
        break;
    case ValueType::Int64:
        out.push_back(kInt64), PutBig(out, value.ToInt64());
        break;
    case ValueType::UInt8:
        out.push_back(kUInt8), PutBig(out, value.ToUInt8());
        break;
    case ValueType::UInt16:
        out.push_back(kUInt16), PutBig(out, value.ToUInt16());
        break;
    case ValueType::UInt32:
        out.push_back(kUInt32), PutBig(out, value.ToUInt32());
        break;
    default:
        out.push_back(kUInt64), PutBig(out, value.ToUInt64());
        break;
    }
}

void EncodeValue(const Value& value, RelayCodec::Bytes& out, int depth) {
    // The root is depth 0 and 16 still passes, so 17 levels fit. `Reader::Read` applies the same
    // bound, and the check also ends the recursion for a list that contains itself.
    if (depth > RelayCodec::kMaxDepth)
        throw ArgumentError("A relay value is nested too deeply.");
    switch (value.Type()) {
    case ValueType::None:
        out.push_back(kNone);
        return;
    case ValueType::Bool:
        out.push_back(value.Get<bool>() ? kTrue : kFalse);
        return;
    case ValueType::Int8:
    case ValueType::Int16:
    case ValueType::Int32:
    case ValueType::Int64:
    case ValueType::UInt8:
    case ValueType::UInt16:
    case ValueType::UInt32:
    case ValueType::UInt64:
        EncodeInteger(value, out, value.Type());
        return;
    case ValueType::Enum: {
        // Only the number travels; the reader yields a plain integer, and the receiver has to know
        // which enumeration it belongs to.
        const EnumValue* e = value.Enum();
        EncodeInteger(Value(e->value), out, e->underlying);
        return;
    }
    case ValueType::Char:
        // Shares the tag of 16-bit unsigned integers, so a character decodes as a `UInt16` value.
        out.push_back(kUInt16), PutBig(out, static_cast<std::uint16_t>(value.ToChar()));
        return;
    case ValueType::Float:
        out.push_back(kFloat), PutFloat(out, value.Get<float>());
        return;
    case ValueType::Double:
        out.push_back(kDouble), PutBig(out, std::bit_cast<std::uint64_t>(value.Get<double>()));
        return;
    case ValueType::Vector2: {
        const Vector2 v = value.Get<Vector2>();
        out.push_back(kVector2), PutFloat(out, v.x), PutFloat(out, v.y);
        return;
    }
    case ValueType::Vector3: {
        const Vector3 v = value.Get<Vector3>();
        out.push_back(kVector3), PutFloat(out, v.x), PutFloat(out, v.y), PutFloat(out, v.z);
        return;
    }
    case ValueType::Quaternion: {
        const Quaternion q = value.Get<Quaternion>();
        out.push_back(kQuaternion), PutFloat(out, q.x), PutFloat(out, q.y), PutFloat(out, q.z), PutFloat(out, q.w);
        return;
    }
    case ValueType::String:
        out.push_back(kString), PutString(out, value.Get<std::string>());
        return;
    case ValueType::List: {
        const auto list = value.AsList();
        out.push_back(kList), PutCount(out, list->Count(), "list");
        for (const Value& item : *list)
            EncodeValue(item, out, depth + 1);
        return;
    }
    case ValueType::Dict: {
        const auto dict = value.AsDict();
        out.push_back(kDict), PutCount(out, dict->Count(), "table");
        for (const auto& entry : *dict) {
            PutString(out, entry.key);
            EncodeValue(entry.value, out, depth + 1);
        }
        return;
    }
    case ValueType::ByteDict: {
        const auto dict = value.AsByteDict();
        out.push_back(kByteDict), PutCount(out, dict->Count(), "table");
        for (const auto& entry : *dict) {
            out.push_back(entry.key);
            EncodeValue(entry.value, out, depth + 1);
        }
        return;
    }
    case ValueType::Object: {
        // The record goes to its own buffer first because its length has to precede it and is
        // known only once the registry has written it.
        RelayCodec::Bytes payload;
        std::uint8_t code = 0;
        if (!CustomTypeRegistry::Write(value, code, payload))
            throw ArgumentError("A relay value of kind " + value.TypeName() + " is not registered to travel.");
        out.push_back(kCustom), out.push_back(code), PutCount(out, payload.size(), "record");
        out.insert(out.end(), payload.begin(), payload.end());
        return;
    }
    }
    // Reached only by kinds that have no case above, since each case returns or throws.
    throw ArgumentError("A relay value of kind " + value.TypeName() + " cannot travel.");
}

// A forward-only cursor over bytes it doesn't own, which must outlive it. `_offset` never exceeds
// the size, because `Take` alone advances it, after its check.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _offset == _bytes.size(); }

    std::span<const std::uint8_t> Take(std::size_t count) {
        // Compares with what remains; adding `count` to the offset instead could overflow for a
        // huge count.
        if (count > _bytes.size() - _offset)
            throw FormatError("A relay payload ends early.");
        const auto part = _bytes.subspan(_offset, count);
        _offset += count;
        return part;
    }
    template <typename T>
    T Big() {
        using U = std::make_unsigned_t<T>;
        U bits = 0;
        // Each step moves the earlier bytes up by eight bits: 1 then 2 gives 1, then 256 + 2 =
        // 258.
        for (std::uint8_t b : Take(sizeof(T)))
            bits = static_cast<U>((bits << 8) | b);
        return static_cast<T>(bits);
    }
    float Float() { return std::bit_cast<float>(Big<std::uint32_t>()); }
    std::string String() {
        const auto part = Take(Big<std::uint16_t>());
        return std::string(part.begin(), part.end());
    }

    Value Read(int depth) {
        if (depth > RelayCodec::kMaxDepth)
            throw FormatError("A relay payload is nested too deeply.");
        const std::uint8_t tag = Big<std::uint8_t>();
        switch (tag) {
        case kNone:
            return Value();
        case kFalse:
            return Value(false);
        case kTrue:
            return Value(true);
        case kInt8:
            return Value(Big<std::int8_t>());
        case kInt16:
            return Value(Big<std::int16_t>());
        case kInt32:
            return Value(Big<std::int32_t>());
        case kInt64:
            return Value(Big<std::int64_t>());
        case kUInt8:
            return Value(Big<std::uint8_t>());
        case kUInt16:
            return Value(Big<std::uint16_t>());
        case kUInt32:
            return Value(Big<std::uint32_t>());
        case kUInt64:
            return Value(Big<std::uint64_t>());
        case kFloat:
            return Value(Float());
        case kDouble:
            return Value(std::bit_cast<double>(Big<std::uint64_t>()));
        case kVector2: {
            // Read in its own statement because C++ leaves the order of evaluating arguments open;
            // two reads in one call could swap the components. The larger vectors below follow the
            // same rule.
            const float x = Float();
            return Value(Vector2(x, Float()));
        }
        case kVector3: {
            const float x = Float();
            const float y = Float();
            return Value(Vector3(x, y, Float()));
        }
        case kQuaternion: {
            const float x = Float();
            const float y = Float();
            const float z = Float();
            return Value(Quaternion(x, y, z, Float()));
        }
        case kString:
            return Value(String());
        case kList: {
            auto list = std::make_shared<ValueList>();
            // The count is read once. Nothing is reserved from it, and each item consumes at least
            // its tag byte, so an overstated count ends in `Take`'s error.
            for (std::uint16_t n = Big<std::uint16_t>(); n > 0; --n)
                list->Add(Read(depth + 1));
            return Value(list);
        }
        case kDict: {
            auto dict = std::make_shared<ValueDict>();
            for (std::uint16_t n = Big<std::uint16_t>(); n > 0; --n) {
                std::string key = String();
                dict->Set(key, Read(depth + 1));
            }
            return Value(dict);
        }
        case kByteDict: {
            auto dict = std::make_shared<ByteDict>();
            for (std::uint16_t n = Big<std::uint16_t>(); n > 0; --n) {
                const std::uint8_t key = Big<std::uint8_t>();
                dict->Set(key, Read(depth + 1));
            }
            return Value(dict);
        }
        case kCustom: {
            const std::uint8_t code = Big<std::uint8_t>();
            // Moves the cursor past the whole record before it is interpreted, so the next value
            // starts at the right byte however much of the payload the registry reads.
            const auto payload = Take(Big<std::uint16_t>());
            try {
                Value record = CustomTypeRegistry::Read(code, payload);
                if (record.IsNone())
                    throw FormatError("A relay payload holds a record of unknown kind " + std::to_string(code) + ".");
                return record;
            } catch (const IndexError&) {
                // Translates the registry's out-of-range error, so a short record is reported like
                // any other malformed payload.
                throw FormatError("A relay record of kind " + std::to_string(code) + " is cut short.");
            }
        }
        default:
            throw FormatError("A relay payload holds an unknown tag " + std::to_string(tag) + ".");
        }
    }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
};

} // namespace

RelayCodec::Bytes RelayCodec::Encode(const Value& value) {
    Bytes out;
    Encode(value, out);
    return out;
}

// Appends after whatever `out` already holds. If encoding throws midway, the bytes written so far
// stay there, so the caller must discard them.
void RelayCodec::Encode(const Value& value, Bytes& out) {
    EncodeValue(value, out, 0);
}

Value RelayCodec::Decode(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    Value value = reader.Read(0);
    // One payload is exactly one value; a remainder means the two sides disagree about the layout.
    if (!reader.AtEnd())
        throw FormatError("A relay payload has bytes after its value.");
    return value;
}

} // namespace engine
