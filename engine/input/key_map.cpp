#include "engine/input/key_map.h"

#include "engine/base/errors.h"
#include "engine/input/keys.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The few JSON shapes a key map uses, built by RapidJSON's reader.
struct Node {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    double number = 0.0;
    bool flag = false;
    std::string text;
    std::vector<Node> items;
    // An object's members, in order: names[i] names items[i].
    std::vector<std::string> names;

    const Node* Find(std::string_view name) const {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                return &items[i];
            }
        }
        return nullptr;
    }
};

class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    Node root;

    bool Null() { return Put(Node{}); }
    bool Bool(bool value) {
        Node node{.kind = Node::Kind::Bool};
        node.flag = value;
        return Put(std::move(node));
    }
    bool Int(int value) { return Double(value); }
    bool Uint(unsigned value) { return Double(value); }
    bool Int64(std::int64_t value) { return Double(static_cast<double>(value)); }
    bool Uint64(std::uint64_t value) { return Double(static_cast<double>(value)); }
    bool Double(double value) {
        Node node{.kind = Node::Kind::Number};
        node.number = value;
        return Put(std::move(node));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        Node node{.kind = Node::Kind::String};
        node.text.assign(text, length);
        return Put(std::move(node));
    }
    bool StartObject() { return Open(Node::Kind::Object); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        _keys.back().assign(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(Node::Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    std::vector<Node> _open;
    std::vector<std::string> _keys;

    bool Open(Node::Kind kind) {
        _open.push_back(Node{.kind = kind});
        _keys.emplace_back();
        return true;
    }
    bool Close() {
        Node done = std::move(_open.back());
        _open.pop_back();
        _keys.pop_back();
        return Put(std::move(done));
    }
    bool Put(Node node) {
        if (_open.empty()) {
            root = std::move(node);
        } else {
            if (_open.back().kind == Node::Kind::Object) {
                _open.back().names.push_back(_keys.back());
            }
            _open.back().items.push_back(std::move(node));
        }
        return true;
    }
};

[[noreturn]] void Fail(std::string_view source, std::string_view what) {
    throw FormatError(fmt::format("Key map {}: {}", source, what));
}

float NumberOf(const Node& node, std::string_view source, std::string_view what) {
    if (node.kind != Node::Kind::Number) {
        Fail(source, fmt::format("{} must be a number", what));
    }
    return static_cast<float>(node.number);
}

const std::string& TextOf(const Node& node, std::string_view source, std::string_view what) {
    if (node.kind != Node::Kind::String) {
        Fail(source, fmt::format("{} must be a text", what));
    }
    return node.text;
}

Vector2 SwipeDirection(std::string_view name, std::string_view source) {
    constexpr float kDiagonal = 0.70710678f;
    static const std::pair<std::string_view, Vector2> kDirections[] = {
        {"right", {1.0f, 0.0f}},           {"left", {-1.0f, 0.0f}},
        {"up", {0.0f, 1.0f}},              {"down", {0.0f, -1.0f}},
        {"upleft", {-kDiagonal, kDiagonal}}, {"upright", {kDiagonal, kDiagonal}},
        {"downright", {kDiagonal, -kDiagonal}}, {"downleft", {-kDiagonal, -kDiagonal}},
    };
    for (const auto& [key, direction] : kDirections) {
        if (key == name) {
            return direction;
        }
    }
    Fail(source, fmt::format("unknown swipe direction \"{}\"", name));
}

KeyMap::Axis AxisOf(std::string_view name, std::string_view source) {
    if (name == "x") {
        return KeyMap::Axis::X;
    }
    if (name == "y") {
        return KeyMap::Axis::Y;
    }
    if (name == "z") {
        return KeyMap::Axis::Z;
    }
    Fail(source, fmt::format("unknown tilt axis \"{}\"", name));
}

} // namespace

KeyMap KeyMap::Parse(std::string_view json, std::string_view sourceName) {
    TreeBuilder builder;
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(json.data(), json.size());
    const rapidjson::ParseResult result = reader.Parse(stream, builder);
    if (result.IsError()) {
        Fail(sourceName,
             fmt::format("{} at offset {}", rapidjson::GetParseError_En(result.Code()), result.Offset()));
    }
    const Node& root = builder.root;
    if (root.kind != Node::Kind::Object) {
        Fail(sourceName, "the map must be an object");
    }

    KeyMap map;
    if (const Node* node = root.Find("swipeDistanceCm")) {
        map._swipeDistanceCm = NumberOf(*node, sourceName, "swipeDistanceCm");
    }
    if (const Node* node = root.Find("swipeFrames")) {
        map._swipeFrames = std::max(1, static_cast<int>(NumberOf(*node, sourceName, "swipeFrames")));
    }
    if (const Node* node = root.Find("swipeOrigin")) {
        if (node->kind != Node::Kind::Array || node->items.size() != 2) {
            Fail(sourceName, "swipeOrigin must be two numbers");
        }
        map._swipeOrigin = {NumberOf(node->items[0], sourceName, "swipeOrigin"),
                            NumberOf(node->items[1], sourceName, "swipeOrigin")};
    }
    const Node* keys = root.Find("keys");
    if (keys == nullptr || keys->kind != Node::Kind::Object) {
        Fail(sourceName, "\"keys\" must be an object");
    }
    for (std::size_t i = 0; i < keys->names.size(); ++i) {
        const std::string& name = keys->names[i];
        const Node& entry = keys->items[i];
        const int key = KeyFromName(name);
        if (key == 0) {
            Fail(sourceName, fmt::format("unknown key \"{}\"", name));
        }
        if (map.Takes(key)) {
            Fail(sourceName, fmt::format("key \"{}\" is mapped twice", name));
        }
        if (entry.kind != Node::Kind::Object) {
            Fail(sourceName, fmt::format("key \"{}\" must map to an object", name));
        }
        if (const Node* tilt = entry.Find("tilt")) {
            const Node* amount = entry.Find("amount");
            if (amount == nullptr) {
                Fail(sourceName, fmt::format("tilt key \"{}\" has no amount", name));
            }
            map._tilt.push_back({key, AxisOf(TextOf(*tilt, sourceName, "tilt"), sourceName),
                                 NumberOf(*amount, sourceName, "amount")});
        } else if (const Node* swipe = entry.Find("swipe")) {
            map._swipes.push_back({key, SwipeDirection(TextOf(*swipe, sourceName, "swipe"), sourceName)});
        } else if (const Node* finger = entry.Find("finger")) {
            map._fingers.push_back({key, TextOf(*finger, sourceName, "finger")});
        } else {
            Fail(sourceName, fmt::format("key \"{}\" needs \"tilt\", \"swipe\" or \"finger\"", name));
        }
    }
    return map;
}

KeyMap KeyMap::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Error(fmt::format("Key map {} cannot be read", path));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

bool KeyMap::Takes(int key) const {
    const auto has = [key](const auto& list) {
        return std::any_of(list.begin(), list.end(), [key](const auto& entry) { return entry.key == key; });
    };
    return has(_tilt) || has(_swipes) || has(_fingers);
}

} // namespace engine
