/*
 * Masks listed words in a text by means of a tree with one node per UTF-16 code unit. Init builds
 * the tree from the word list under a lock, and Find walks it over a normalised copy of the text
 * to get the start and length of each match. Replace then fills those ranges in the original text.
 * That works because Translation changes units one for one, so an index into the copy is also
 * valid in the original.
 */
#include "game/ui/pages/i18n/key_word_filter.h"

#include "engine/base/errors.h"

#include <algorithm>

namespace Zarn {

namespace {

// Full-width forms lie at a fixed distance above printable ASCII, so one subtraction folds them:
// 0xFF21 - 0xFEE0 = 0x41, the letter A.
constexpr char16_t kFullWidthFirst = 0xFF01;
constexpr char16_t kFullWidthLast = 0xFF5E;
constexpr char16_t kFullWidthOffset = 0xFEE0;
constexpr char16_t kHanFirst = 0x4E01;
constexpr char16_t kHanLast = 0x9FFE;

const std::unordered_map<char16_t, char16_t>& TranslationChinese(std::u16string_view keys, std::u16string_view values) {
    // Built once from the arguments of the first call; later arguments are ignored, so callers
    // must keep passing the same pair. Keys and values belong together by position.
    static const std::unordered_map<char16_t, char16_t> table = [&] {
        std::unordered_map<char16_t, char16_t> made;
        made.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
            made.emplace(keys[i], values[i]);
        return made;
    }();
    return table;
}

} // namespace

std::mutex KeyWordFilter::LockObj;

const KeyWordFilterNode* KeyWordFilterNode::Find(char16_t unit) const {
    if (!Child)
        return nullptr;
    const auto found = Child->find(unit);
    return found == Child->end() ? nullptr : found->second.get();
}

KeyWordFilterNode& KeyWordFilterNode::Add(char16_t unit) {
    if (!Child)
        Child = std::make_unique<std::unordered_map<char16_t, std::unique_ptr<KeyWordFilterNode>>>();
    // Nodes are held by pointer, so the returned reference stays valid when the map grows.
    std::unique_ptr<KeyWordFilterNode>& node = (*Child)[unit];
    if (!node)
        node = std::make_unique<KeyWordFilterNode>();
    return *node;
}

char16_t KeyWordFilter::Simplified(char16_t unit) {
    if (unit < kHanFirst || unit > kHanLast)
        return unit;
    const auto& table = TranslationChinese(kTraditionalChars, kSimplifiedChars);
    const auto found = table.find(unit);
    return found == table.end() ? unit : found->second;
}

std::u16string KeyWordFilter::Translation(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& c : result) {
        // This fold has to come first: a full-width capital becomes an ASCII capital here, and
        // only then can the next step lower it.
        if (c >= kFullWidthFirst && c <= kFullWidthLast)
            c = static_cast<char16_t>(c - kFullWidthOffset);
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + 32);
        c = Simplified(c);
    }
    return result;
}

bool KeyWordFilter::IsSkip(char16_t unit) {
    return unit < u'0' || (unit >= 0x3A && unit <= 0x40) || (unit >= 0x5B && unit <= 0x60) ||
           (unit >= 0x7B && unit <= 0x7F);
}

std::vector<std::u16string> KeyWordFilter::Prepare(const std::vector<std::u16string>& words) {
    std::vector<std::u16string> distinct;
    for (const std::u16string& word : words) {
        std::u16string normal = Translation(word);
        if (std::find(distinct.begin(), distinct.end(), normal) == distinct.end())
            distinct.push_back(std::move(normal));
    }
    std::vector<std::size_t> order(distinct.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // std::sort does not keep the order of equal elements, so the index breaks the tie between
    // words of one length.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return distinct[a].size() != distinct[b].size() ? distinct[a].size() < distinct[b].size() : a < b;
    });
    std::vector<std::u16string> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(distinct[i]));
    return sorted;
}

std::unique_ptr<KeyWordFilterNode> KeyWordFilter::Init(std::vector<std::u16string> words, bool preProcessed) {
    if (words.empty())
        return nullptr;
    std::lock_guard lock(LockObj);
    // Preprocessed words must already be in Translation's form, since Find compares them with
    // normalised text: a capital left in a word would never match.
    if (!preProcessed)
        words = Prepare(words);
    auto root = std::make_unique<KeyWordFilterNode>();
    for (const std::u16string& word : words) {
        if (word.empty())
            continue;
        KeyWordFilterNode* node = root.get();
        for (char16_t unit : word)
            node = &node->Add(unit);
        node->IsEnd = true;
    }
    return root;
}

std::map<std::size_t, std::size_t> KeyWordFilter::Find(const KeyWordFilterNode* root, std::u16string_view text) {
    if (root == nullptr)
        throw engine::InvalidOperationError("未初始化");
    std::map<std::size_t, std::size_t> matches;
    const std::u16string t = Translation(text);
    const std::size_t n = t.size();
    std::size_t s = 0;
    while (s < n) {
        std::size_t k = s;
        // The loop condition guarantees n >= 1, so n - 1 cannot wrap, and stopping at the last
        // unit keeps t[k] in range.
        while (k < n - 1 && IsSkip(t[k]))
            ++k;
        while (root->Find(t[k]) == nullptr && k < n - 1)
            ++k;

        // The walk goes as deep as the tree allows; the longest whole word it passed is the
        // match, so a word inside a longer listed prefix is still caught.
        const KeyWordFilterNode* node = root;
        std::size_t counted = 0;
        std::size_t matched = 0;
        std::size_t i = k;
        // For the word "bad" in "b.a-d!" the count is 1 at b, 2 at the dot, 3 at a, 4 at the
        // hyphen and 5 at d, where the word ends. The "!" has no child, so matches[0] = 5.
        while (const KeyWordFilterNode* child = node->Find(t[i])) {
            node = child;
            ++counted;
            if (node->IsEnd)
                matched = counted;
            if (i == n - 1)
                break;
            ++i;
            // Skip characters inside a word belong to it; after a whole word they do not.
            while (IsSkip(t[i]) && !node->IsEnd && i < n - 1) {
                ++counted;
                ++i;
            }
        }
        if (matched > 0) {
            matches[k] = matched;
            s = k + matched;
        } else {
            // Only one unit is given up, so a word that starts inside the failed walk is still
            // found.
            s = k + 1;
        }
    }
    return matches;
}

std::u16string KeyWordFilter::Replace(const KeyWordFilterNode* root, std::u16string_view text,
                                      bool& containFilterWorld) {
    std::u16string result(text);
    containFilterWorld = false;
    for (const auto& [start, length] : Find(root, text)) {
        std::fill_n(result.begin() + static_cast<std::ptrdiff_t>(start), length, u'*');
        containFilterWorld = true;
    }
    return result;
}

} // namespace Zarn
