/*
 * Converts between JSON text and `Value` on top of RapidJSON's event interfaces, without its
 * document tree. Reading lets the reader drive `Builder`, which keeps a stack of open containers
 * and hangs each finished value into the one on top; a value that finds the stack empty is the
 * root. Writing walks the value recursively through `Emitter`, which feeds either a compact or an
 * indenting writer. Both directions share the nesting limit `Json::kMaxDepth`. A handler that
 * returns false stops the reader, and the builder's flags then tell `Json::Parse` why.
 */
#include "engine/base/json.h"

#include "engine/base/number_format.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/utf16.h"
#include "engine/base/value_list.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {
namespace {

/// Builds values from the reader's events, keeping object members in their order.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    bool Null() { return Put(Value()); }
    bool Bool(bool b) { return Put(Value(b)); }
    bool Int(int i) { return Put(Value(static_cast<std::int64_t>(i))); }
    bool Uint(unsigned u) { return Put(Value(static_cast<std::int64_t>(u))); }
    bool Int64(std::int64_t i) { return Put(Value(i)); }
    // UInt64 is kept for what Int64 can't hold: 9223372036854775807 is stored as Int64,
    // 9223372036854775808 as UInt64.
    bool Uint64(std::uint64_t u) {
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Put(Value(static_cast<std::int64_t>(u)));
        return Put(Value(u));
    }
    bool Double(double d) { return Put(Value(d)); }
    // Numbers come as their text and are read here, exactly and without the reader's own number
    // code (which stumbles on a zero with an exponent, such as "0e300").
    bool RawNumber(const char* s, rapidjson::SizeType length, bool) {
        const std::string_view text(s, length);
        // Whole numbers try Int64, then UInt64, and fall through to a double when both overflow:
        // 18446744073709551616 ends up as a real.
        if (text.find_first_of(".eE") == std::string_view::npos) {
            std::int64_t i = 0;
            if (std::from_chars(text.data(), text.data() + text.size(), i).ec == std::errc())
                return Int64(i);
            std::uint64_t u = 0;
            if (text.front() != '-' && std::from_chars(text.data(), text.data() + text.size(), u).ec == std::errc())
                return Uint64(u);
        }
        double d = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), d);
        if (error == std::errc::result_out_of_range) {
            // Too small for a double is zero; too large is an error, as in the reader's own rule.
            const std::size_t exponent = text.find_first_of("eE");
            if (exponent == std::string_view::npos || exponent + 1 >= text.size() || text[exponent + 1] != '-') {
                _numberTooBig = true;
                return false;
            }
            // Keeps the sign: "-1e-400" becomes negative zero, while "1e400" was refused above.
            d = text.front() == '-' ? -0.0 : 0.0;
        } else if (error != std::errc() || end != text.data() + text.size()) {
            _numberTooBig = true;
            return false;
        }
        return Double(d);
    }
    bool String(const char* s, rapidjson::SizeType length, bool) { return Put(Value(std::string(s, length))); }
    bool Key(const char* s, rapidjson::SizeType length, bool) {
        // The name waits in the frame of its object until the value is complete. A nested object
        // has a frame of its own, so its names can't overwrite this one.
        _frames.back().key.assign(s, length);
        return true;
    }
    bool StartObject() { return Open(Value::NewDict()); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(Value::NewList()); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    Value& Root() { return _root; }
    bool TooDeep() const { return _tooDeep; }
    bool NumberTooBig() const { return _numberTooBig; }

private:
    struct Frame {
        Value container;
        std::string key;
    };

    bool Put(Value value) {
        if (_frames.empty()) {
            _root = std::move(value);
            return true;
        }
        // Frames hold only what `Open` was given, a dict or a list, so whatever is no dict here is
        // a list. `key` goes unused for lists.
        Frame& top = _frames.back();
        if (auto dict = top.container.AsDict())
            dict->Set(top.key, std::move(value));
        else
            top.container.AsList()->Add(std::move(value));
        return true;
    }

    bool Open(Value container) {
        // The stack may hold 512 open containers; the 513th is refused. The flag separates this
        // from other stops of the reader.
        if (static_cast<int>(_frames.size()) >= Json::kMaxDepth) {
            _tooDeep = true;
            return false;
        }
        _frames.push_back(Frame{std::move(container), {}});
        return true;
    }

    bool Close() {
        // The frame must go before `Put`, which would otherwise add the container to itself.
        // Filling it first and attaching it afterwards also lets it be moved into its parent.
        Value done = std::move(_frames.back().container);
        _frames.pop_back();
        return Put(std::move(done));
    }

    std::vector<Frame> _frames;
    Value _root;
    bool _tooDeep = false;
    bool _numberTooBig = false;
};

// Numbers arrive through `RawNumber` because of the first flag. The iterative flag makes the
// reader keep its state on its own stack, so deeply nested input can't exhaust the call stack
// before `Open` refuses it.
constexpr unsigned kParseFlags =
    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;

// Without the suffix 1.0 would be written as "1" and read back as Int64. A text such as "1E+20"
// already marks a real by its exponent.
std::string RealText(double value) {
    std::string text = NumberFormat::RoundTrip(value);
    if (text.find_first_of(".E") == std::string::npos)
        text += ".0";
    return text;
}

// Has its own overload so that the shortest digits are those of a float: 0.1f gives "0.1", whereas
// widened to double it would give "0.10000000149011612".
std::string RealText(float value) {
    std::string text = NumberFormat::RoundTrip(value);
    if (text.find_first_of(".E") == std::string::npos)
        text += ".0";
    return text;
}

bool HasHighBytes(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// A template because RapidJSON's writers share no virtual interface: `PrettyWriter` hides the
// methods of `Writer`, so the exact type must be known here.
template <typename W>
class Emitter {
public:
    explicit Emitter(W& writer) : _writer(writer) {}

    void Write(const Value& value, int depth) {
        // The root has depth 0 and each container adds one, so items inside 512 nested containers
        // still pass, which covers whatever `Json::Parse` accepts. A list that contains itself
        // ends here and not in a stack overflow.
        if (depth > Json::kMaxDepth)
            throw InvalidOperationError("A value nests too deeply to be written as JSON (a list inside itself?).");
        std::visit([&](const auto& v) { Emit(v, depth); }, value.Data());
    }

private:
    void Emit(std::monostate, int) { _writer.Null(); }
    void Emit(bool v, int) { _writer.Bool(v); }
    // Overload resolution prefers the plain functions for `bool` and `char16_t`, so those don't
    // land here although they are integral.
    template <std::integral T>
    void Emit(T v, int) {
        if constexpr (std::is_signed_v<T>)
            _writer.Int64(v);
        else
            _writer.Uint64(v);
    }
    void Emit(char16_t v, int) { Text(Utf16::ToUtf8(std::u16string(1, v))); }
    void Emit(float v, int) { Real(v); }
    void Emit(double v, int) { Real(v); }
    void Emit(const EnumValue& v, int) {
        if (v.underlying == ValueType::UInt64)
            _writer.Uint64(static_cast<std::uint64_t>(v.value));
        else
            _writer.Int64(v.value);
    }
    void Emit(const Vector2& v, int) { Components({{"x", v.x}, {"y", v.y}}); }
    void Emit(const Vector3& v, int) { Components({{"x", v.x}, {"y", v.y}, {"z", v.z}}); }
    void Emit(const Quaternion& v, int) { Components({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}); }
    void Emit(const std::string& v, int) { Text(v); }
    void Emit(const std::shared_ptr<ValueList>& list, int depth) {
        _writer.StartArray();
        for (const Value& item : *list)
            Write(item, depth + 1);
        _writer.EndArray();
    }
    void Emit(const std::shared_ptr<ValueDict>& dict, int depth) {
        _writer.StartObject();
        for (const auto& entry : *dict) {
            Text(entry.key, true);
            Write(entry.value, depth + 1);
        }
        _writer.EndObject();
    }
    void Emit(const std::shared_ptr<ByteDict>& dict, int depth) {
        _writer.StartObject();
        for (const auto& entry : *dict) {
            Text(std::to_string(entry.key), true);
            Write(entry.value, depth + 1);
        }
        _writer.EndObject();
    }
    void Emit(const ObjectRef& object, int) {
        throw InvalidOperationError("A value of type " + Value::ShortTypeName(object.Type()) +
                                    " cannot be written as JSON.");
    }

    template <typename T>
    void Real(T v) {
        if (!std::isfinite(v)) {
            _writer.Null();
            return;
        }
        const std::string text = RealText(v);
        // Goes out raw so that the digits from `RealText` stay as they are; the writer's own
        // `Double` would choose its own notation.
        _writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }

    void Components(std::initializer_list<std::pair<const char*, float>> components) {
        _writer.StartObject();
        for (const auto& [name, component] : components) {
            _writer.Key(name);
            Real(component);
        }
        _writer.EndObject();
    }

    void Text(const std::string& text, bool key = false) {
        // Invalid UTF-8 is mended to U+FFFD rather than written as broken JSON.
        const std::string clean = HasHighBytes(text) ? Utf16::ToUtf8(Utf16::FromUtf8(text)) : text;
        const auto length = static_cast<rapidjson::SizeType>(clean.size());
        if (key)
            _writer.Key(clean.data(), length);
        else
            _writer.String(clean.data(), length);
    }

    W& _writer;
};

} // namespace

Value Json::Parse(std::string_view text) {
    // `StringStream` takes a NUL as the end, so whatever follows one could be dropped without an
    // error.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw FormatError("JSON: a NUL character at offset " + std::to_string(nul) + ".");
    // The reader checks a multi-byte character by taking its continuation bytes before it looks at
    // them, so a text that ends inside one would be read past its end: padding keeps that read
    // inside the buffer, where the first pad byte ends the text as invalid.
    std::string owned(text);
    owned.append(4, '\0');
    rapidjson::StringStream stream(owned.c_str());
    rapidjson::Reader reader;
    Builder builder;
    const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, builder);
    if (result.IsError()) {
        // When a handler stops the reader, the code says just that it was terminated, so the
        // builder's flags are asked first.
        const std::string why = builder.TooDeep()        ? "Values nest too deeply."
                                : builder.NumberTooBig() ? "Number too big to be stored in double."
                                                         : GetParseError_En(result.Code());
        throw FormatError("JSON: " + why + " (offset " + std::to_string(result.Offset()) + ")");
    }
    return std::move(builder.Root());
}

std::optional<Value> Json::TryParse(std::string_view text) {
    try {
        // Only `FormatError` turns into nothing; other exceptions, such as a failed allocation,
        // still reach the caller.
        return Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string Json::Write(const Value& value, bool pretty) {
    rapidjson::StringBuffer buffer;
    if (pretty) {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 2);
        Emitter(writer).Write(value, 0);
    } else {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        Emitter(writer).Write(value, 0);
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace engine
