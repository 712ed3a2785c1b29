/*
 * Turns JSON text into a KeyMap and answers whether a key is in it. Load reads a whole file and
 * hands its text to Parse, which takes the optional settings first and then sorts the entries of
 * "keys" into three lists: tilt, swipe and finger. Wrong types and unknown names end in Fail, so
 * bad input leaves by exception and no half-filled map is returned. Takes searches the same three
 * lists, and Parse calls it on the map being built to catch duplicates.
 */
#include "engine/input/key_map.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/input/keys.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Being [[noreturn]], it lets SwipeDirection and AxisOf end without a return value, and lets Parse
// use a pointer right after the null check that calls it.
[[noreturn]] void Fail(std::string_view source, std::string_view what) {
    throw FormatError(fmt::format("Key map {}: {}", source, what));
}

const Value* Find(const ValueDict& dict, std::string_view name) {
    return dict.Find(name);
}

float NumberOf(const Value& value, std::string_view source, std::string_view what) {
    if (!value.IsNumber()) {
        Fail(source, fmt::format("{} must be a number", what));
    }
    return value.ToSingle();
}

// Tests the type first, so a number where a name belongs is rejected here and never reaches
// ToString.
std::string TextOf(const Value& value, std::string_view source, std::string_view what) {
    if (!value.Is<std::string>()) {
        Fail(source, fmt::format("{} must be a text", what));
    }
    return value.ToString();
}

Vector2 SwipeDirection(std::string_view name, std::string_view source) {
    // Half the square root of two, which keeps the diagonals at length 1 like the straight
    // directions: 0.7071² + 0.7071² is about 1.
    constexpr float kDiagonal = 0.70710678f;
    static const std::pair<std::string_view, Vector2> kDirections[] = {
        {"right", {1.0f, 0.0f}},
        {"left", {-1.0f, 0.0f}},
        {"up", {0.0f, 1.0f}},
        {"down", {0.0f, -1.0f}},
        {"upleft", {-kDiagonal, kDiagonal}},
        {"upright", {kDiagonal, kDiagonal}},
        {"downright", {kDiagonal, -kDiagonal}},
        {"downleft", {-kDiagonal, -kDiagonal}},
    };
    // The match is exact and case-sensitive: "up" is found, "Up" falls through to the error.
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
    Value parsed;
    try {
        parsed = Json::Parse(json);
    } catch (const FormatError& error) {
        // Thrown again with the source name in front, so that the message tells which map is
        // broken.
        Fail(sourceName, error.what());
    }
    const std::shared_ptr<ValueDict> root = parsed.AsDict();
    if (!root) {
        Fail(sourceName, "the map must be an object");
    }

    KeyMap map;
    // A setting that is absent keeps the default from the class; one that is present with the
    // wrong type is an error.
    if (const Value* node = Find(*root, "swipeDistanceCm")) {
        map._swipeDistanceCm = NumberOf(*node, sourceName, "swipeDistanceCm");
    }
    if (const Value* node = Find(*root, "swipeFrames")) {
        // The fraction is cut off before the lower limit applies: 3.9 gives 3, while 0.5 and -2
        // both give 1, so a swipe lasts at least one frame.
        map._swipeFrames = std::max(1, static_cast<int>(NumberOf(*node, sourceName, "swipeFrames")));
    }
    if (const Value* node = Find(*root, "swipeOrigin")) {
        const std::shared_ptr<ValueList> pair = node->AsList();
        // The null test must come first, as a value that is not a list has no Count to ask for.
        if (!pair || pair->Count() != 2) {
            Fail(sourceName, "swipeOrigin must be two numbers");
        }
        map._swipeOrigin = {NumberOf((*pair)[0], sourceName, "swipeOrigin"),
                            NumberOf((*pair)[1], sourceName, "swipeOrigin")};
    }
    if (const Value* node = Find(*root, "stickReach")) {
        map._stickReach = NumberOf(*node, sourceName, "stickReach");
    }
    const Value* keysValue = Find(*root, "keys");
    // An absent "keys" and one that is not an object both end as null and share one error. An
    // empty object passes and gives a map that takes no keys.
    const std::shared_ptr<ValueDict> keys = keysValue != nullptr ? keysValue->AsDict() : nullptr;
    if (!keys) {
        Fail(sourceName, "\"keys\" must be an object");
    }
    for (const auto& [name, entryValue] : *keys) {
        const int key = KeyFromName(name);
        // KeyFromName answers 0 for a name it does not know; stopping here keeps 0 out of the
        // lists.
        if (key == 0) {
            Fail(sourceName, fmt::format("unknown key \"{}\"", name));
        }
        // Compares key codes, not spellings, so "a" and "A", which SDL resolves to the same code,
        // count as a duplicate. It works because earlier entries are already in the lists.
        if (map.Takes(key)) {
            Fail(sourceName, fmt::format("key \"{}\" is mapped twice", name));
        }
        const std::shared_ptr<ValueDict> entry = entryValue.AsDict();
        if (!entry) {
            Fail(sourceName, fmt::format("key \"{}\" must map to an object", name));
        }
        // The order of these tests decides when an entry names several actions: "tilt" wins over
        // "swipe", and "swipe" over "finger". An entry with both "tilt" and "finger" becomes a
        // tilt key only, and its finger is ignored.
        if (const Value* tilt = Find(*entry, "tilt")) {
            const Value* amount = Find(*entry, "amount");
            if (amount == nullptr) {
                Fail(sourceName, fmt::format("tilt key \"{}\" has no amount", name));
            }
            const Value* stick = Find(*entry, "stick");
            map._tilt.push_back({key, AxisOf(TextOf(*tilt, sourceName, "tilt"), sourceName),
                                 NumberOf(*amount, sourceName, "amount"),
                                 stick != nullptr ? TextOf(*stick, sourceName, "stick") : std::string()});
        } else if (const Value* swipe = Find(*entry, "swipe")) {
            map._swipes.push_back({key, SwipeDirection(TextOf(*swipe, sourceName, "swipe"), sourceName)});
        } else if (const Value* finger = Find(*entry, "finger")) {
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
    // The path doubles as the source name, so format errors name the file. They arrive as
    // FormatError, unlike the Error above for a file that does not open.
    return Parse(text.str(), path);
}

bool KeyMap::Takes(int key) const {
    // The three lists hold different types; the generic lambda serves them all because each entry
    // has a `key` field.
    const auto has = [key](const auto& list) {
        return std::any_of(list.begin(), list.end(), [key](const auto& entry) { return entry.key == key; });
    };
    return has(_tilt) || has(_swipes) || has(_fingers);
}

} // namespace engine
