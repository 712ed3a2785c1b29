#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// One node of the forbidden-word tree: its children by UTF-16 code unit, and whether the path
/// from the root to it spells a whole word.
class KeyWordFilterNode {
public:
    std::unique_ptr<std::unordered_map<char16_t, std::unique_ptr<KeyWordFilterNode>>> Child;
    bool IsEnd = false;

    const KeyWordFilterNode* Find(char16_t unit) const;
    KeyWordFilterNode& Add(char16_t unit);
};

/// Finds and masks forbidden words in a text. Matching sees through the usual disguises:
/// full-width letters and digits, capitals, traditional Chinese characters (folded to simplified
/// ones), and punctuation or blanks slipped between the letters of a word; indices stay those of
/// the given text, so it is the player's own characters that are masked.
class KeyWordFilter {
public:
    /// Held while a tree is built, so that two builds never run at once.
    static std::mutex LockObj;

    /// The tree of the words; none for an empty list. Unless `preProcessed`, the words are first
    /// normalised, their doubles dropped and sorted shortest first.
    static std::unique_ptr<KeyWordFilterNode> Init(std::vector<std::u16string> words, bool preProcessed);
    /// The text with every match masked by one "*" per code unit, and whether any was.
    static std::u16string Replace(const KeyWordFilterNode* root, std::u16string_view text, bool& containFilterWorld);
    /// Start index to length of every match. A missing tree throws `InvalidOperationError`.
    static std::map<std::size_t, std::size_t> Find(const KeyWordFilterNode* root, std::u16string_view text);
    /// The normalised text, one unit per unit of the given one.
    static std::u16string Translation(std::u16string_view text);
    /// The characters that may stand between the letters of a word: every ASCII character that
    /// is neither a digit nor a letter.
    static bool IsSkip(char16_t unit);
    /// The simplified form of a traditional character, or the character itself.
    static char16_t Simplified(char16_t unit);
    /// The words normalised, the first of equal ones kept, shortest first (in list order among
    /// equal lengths): the form the tree is built from.
    static std::vector<std::u16string> Prepare(const std::vector<std::u16string>& words);

private:
    static const std::u16string_view kTraditionalChars;
    static const std::u16string_view kSimplifiedChars;
};

} // namespace Zarn
