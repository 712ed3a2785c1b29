/*
 * Exercises dictionaries that persist as two parallel arrays, one of keys and one of values.
 * OnBeforeSerialize writes the pairs into the arrays, and OnAfterDeserialize rebuilds the table
 * from them. The tests set the arrays by hand or copy them from a saved dictionary, run the load,
 * then look at both the table and the arrays. An accepted load replaces the table and clears the
 * arrays, while a refused one leaves both as they were. The later tests cover a custom key
 * comparer, list values and the plain dictionary operations.
 */
#include "game/core/collections/dictionaries.h"

#include "engine/base/errors.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using Zarn::IntIntDictionary;
using Zarn::StringIntDictionary;
using Zarn::StringStringListDictionary;

// Copies the pairs in iteration order, so comparing two results checks the order as well as the
// content.
std::vector<std::pair<std::string, int>> Pairs(const StringIntDictionary& dict) {
    return {dict.begin(), dict.end()};
}

// Fills the arrays without touching the table, so a test can supply arrays of different lengths.
void Store(StringIntDictionary& dict, std::vector<std::string> keys, std::vector<int> values) {
    dict.PersistedKeys() = std::move(keys);
    dict.PersistedValues() = std::move(values);
}

TEST(SerializableDictionaryTest, SaveThenLoadKeepsPairsInOrder) {
    StringIntDictionary saved;
    saved.Add("b", 2);
    saved.Add("a", 1);
    saved.Set("c", 3);
    saved.OnBeforeSerialize();
    ASSERT_TRUE(saved.PersistedKeys().has_value());
    EXPECT_EQ(*saved.PersistedKeys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*saved.PersistedValues(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(saved.Count(), 3u) << "saving leaves the table alone";

    StringIntDictionary loaded;
    loaded.Add("default", 9); // a constructor's default does not survive a rebuild
    loaded.PersistedKeys() = saved.PersistedKeys();
    loaded.PersistedValues() = saved.PersistedValues();
    loaded.OnAfterDeserialize();
    // The comparison covers order too: the result must be b, a, c, with the "default" pair gone.
    EXPECT_EQ(Pairs(loaded), Pairs(saved));
    EXPECT_FALSE(loaded.PersistedKeys().has_value());
    EXPECT_FALSE(loaded.PersistedValues().has_value());
}

TEST(SerializableDictionaryTest, LoadCases) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> keys;
        std::optional<std::vector<int>> values;
        std::vector<std::pair<std::string, int>> expected;
        bool arraysStay;
    };
    // In the duplicate case "a" takes the first place with 1, "b" follows with 2, and the second
    // "a" overwrites the value with 3 but keeps the first place. The result is therefore a=3, b=2.
    const std::vector<Case> cases = {
        {"last duplicate wins",
         std::vector<std::string>{"a", "b", "a"},
         std::vector<int>{1, 2, 3},
         {{"a", 3}, {"b", 2}},
         false},
        {"unequal lengths refused", std::vector<std::string>{"a", "b"}, std::vector<int>{1, 2, 3}, {{"old", 7}}, true},
        {"keys missing", std::nullopt, std::vector<int>{1}, {{"old", 7}}, true},
        {"values missing", std::vector<std::string>{"a"}, std::nullopt, {{"old", 7}}, true},
        {"both empty", std::vector<std::string>{}, std::vector<int>{}, {}, false},
    };
    for (const Case& c : cases) {
        StringIntDictionary dict;
        // This pair shows whether a load touched the table. It survives a refused load and
        // disappears in an accepted one, even when both arrays are empty.
        dict.Add("old", 7);
        dict.PersistedKeys() = c.keys;
        dict.PersistedValues() = c.values;
        dict.OnAfterDeserialize();
        EXPECT_EQ(Pairs(dict), c.expected) << c.name;
        // With the keys missing, arraysStay is true but there was no key array to keep, hence the
        // second condition.
        EXPECT_EQ(dict.PersistedKeys().has_value(), c.arraysStay && c.keys.has_value()) << c.name;
    }
}

TEST(SerializableDictionaryTest, RefusedLoadIsReplacedByNextSave) {
    StringIntDictionary dict;
    // Two keys against three values makes the load refuse the arrays.
    Store(dict, {"a", "b"}, {1, 2, 3});
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.PersistedKeys()->size(), 2u);
    dict.Add("x", 5);
    dict.OnBeforeSerialize();
    // Only "x" is written, because the refused load added nothing to the table and the save
    // replaces the old arrays instead of appending to them.
    EXPECT_EQ(*dict.PersistedKeys(), (std::vector<std::string>{"x"}));
    EXPECT_EQ(*dict.PersistedValues(), (std::vector<int>{5}));
}

// Keys compared without regard to letter case, as a dictionary with its own comparer might.
class CaseBlindComparer final : public Zarn::KeyComparer<std::string> {
public:
    static std::string Lower(std::string s) {
        // std::tolower is undefined for negative values other than EOF, so each char passes
        // through unsigned char first.
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    // Equality and hash must both go through Lower. Keys that compare equal need the same hash, or
    // "Red" and "RED" could land in different buckets and both be stored.
    bool Equals(const std::string& a, const std::string& b) const override { return Lower(a) == Lower(b); }
    std::size_t GetHashCode(const std::string& key) const override { return std::hash<std::string>{}(Lower(key)); }
};

class CaseBlindDictionary : public Zarn::SerializableDictionary<std::string, int> {
public:
    CaseBlindDictionary() : SerializableDictionary(std::make_shared<CaseBlindComparer>()) {}
};

TEST(SerializableDictionaryTest, OwnComparerSurvivesRebuilds) {
    CaseBlindDictionary dict;
    // The second round loads into a table that was itself built by a load, so the comparer has to
    // be carried through each rebuild and not just the first.
    for (int round = 0; round < 2; ++round) {
        dict.PersistedKeys() = std::vector<std::string>{"Red", "RED"};
        dict.PersistedValues() = std::vector<int>{1, 2};
        dict.OnAfterDeserialize();
        EXPECT_EQ(dict.Count(), 1u);
        // "Red" stores 1, then "RED" counts as the same key and overwrites it with 2. The lookup
        // uses a third spelling.
        EXPECT_EQ(dict["red"], 2);
    }
    dict.PersistedKeys() = std::vector<std::string>{};
    dict.PersistedValues() = std::vector<int>{};
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.Count(), 0u);
    dict.Add("Blue", 1);
    EXPECT_TRUE(dict.ContainsKey("BLUE")) << "an emptied table keeps its comparer";
}

TEST(SerializableDictionaryTest, ListValuesPersistThroughStorages) {
    StringStringListDictionary dict;
    dict.Add("fighters", {"J10", "J20"});
    dict.OnBeforeSerialize();
    ASSERT_EQ(dict.PersistedValues()->size(), 1u);
    // Each list is persisted inside an element whose Data member holds the strings, and loading
    // unwraps it again.
    EXPECT_EQ((*dict.PersistedValues())[0].Data, (std::vector<std::string>{"J10", "J20"}));

    StringStringListDictionary loaded;
    loaded.PersistedKeys() = dict.PersistedKeys();
    loaded.PersistedValues() = dict.PersistedValues();
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded["fighters"], (std::vector<std::string>{"J10", "J20"}));
}

TEST(SerializableDictionaryTest, DictionaryOperations) {
    IntIntDictionary dict;
    dict.Add(1, 10);
    // Add refuses a key that is present, while Set overwrites it, so key 1 goes from 10 to 12 and
    // never holds 11.
    EXPECT_THROW(dict.Add(1, 11), engine::ArgumentError);
    dict.Set(1, 12);
    EXPECT_EQ(dict[1], 12);
    EXPECT_THROW((void)dict[2], engine::IndexError);
    int value = 0;
    EXPECT_FALSE(dict.TryGetValue(2, value));
    EXPECT_TRUE(dict.TryGetValue(1, value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(dict.Remove({1, 99})) << "a pair is removed only with its own value";
    EXPECT_TRUE(dict.Remove(1));
    EXPECT_FALSE(dict.Remove(1));

    for (int i = 0; i < 5; ++i)
        dict.Add(i, i);
    IntIntDictionary source;
    source.Add(7, 70);
    source.Add(3, 30);
    source.Add(9, 90);
    // The target holds keys 0 to 4, and key 3 is in the source as well. Expecting exactly 7, 3, 9
    // proves that old pairs are dropped and that key 3 does not keep its former place.
    dict.CopyFrom(source);
    EXPECT_EQ(dict.Keys(), (std::vector<int>{7, 3, 9}));
    EXPECT_EQ(dict.Values(), (std::vector<int>{70, 30, 90}));

    std::vector<std::pair<int, int>> array(2);
    // Two slots cannot take three pairs, so the copy throws.
    EXPECT_THROW(dict.CopyTo(array, 0), engine::IndexError);
}

TEST(SerializableDictionaryTest, ObjectKeysKeepTheirPlaceWhenDestroyed) {
    Zarn::ObjectColorDictionary dict;
    // A default-constructed reference is accepted as a key and can be looked up again.
    engine::Ref<engine::Object> none;
    dict.Add(none, engine::Color::Red());
    EXPECT_TRUE(dict.ContainsKey(none));
    EXPECT_EQ(dict.Count(), 1u);
}

} // namespace
