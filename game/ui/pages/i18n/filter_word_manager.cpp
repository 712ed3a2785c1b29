/*
 * Turns the word list into a match tree on a worker thread and hands it to readers through
 * atomics. `Init` loads the asset on the calling thread, the worker runs `Build`, and `Publish`
 * makes the result visible. `Filter` takes no lock; it relies on published trees staying in
 * `Trees`, which nothing here removes from.
 */
#include "game/ui/pages/i18n/filter_word_manager.h"

#include "engine/assets/text_asset.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/utf16.h"
#include "engine/base/value_list.h"
#include "game/data/assets/ab_manager.h"
#include "game/ui/pages/i18n/key_word_filter.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Zarn {

namespace {

/// Every tree ever published stays alive: the main thread may still be matching against one
/// when a later build replaces it.
std::vector<std::unique_ptr<KeyWordFilterNode>>& Trees() {
    static std::vector<std::unique_ptr<KeyWordFilterNode>> trees;
    return trees;
}
std::mutex& TreesLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::u16string> WordsOf(const std::string& assetText) {
    std::vector<std::u16string> words;
    const auto parsed = engine::Json::TryParse(assetText);
    // Each step passes null on, so unreadable JSON, a missing "Words" and a value that is no list
    // all end in the one error below and an empty list.
    const auto record = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* list = record ? record->Find("Words") : nullptr;
    const auto items = list ? list->AsList() : nullptr;
    if (!items) {
        engine::Log::Error("FilterWords holds no word list");
        return words;
    }
    for (const engine::Value& word : *items) {
        // Entries that are not strings are skipped without a log line.
        if (word.Is<std::string>())
            words.push_back(engine::Utf16::FromUtf8(word.Get<std::string>()));
    }
    return words;
}

} // namespace

bool FilterWordManager::Inited() {
    return _inited.load(std::memory_order_acquire);
}

bool FilterWordManager::Building() {
    return _building.load(std::memory_order_acquire);
}

void FilterWordManager::Publish(const KeyWordFilterNode* root) {
    // The root is stored before the flag: whoever reads `_inited` as true with acquire order also
    // sees this root. `_building` is cleared last, so a waiting caller finds no gap in which the
    // list seems neither building nor ready.
    _root.store(root, std::memory_order_release);
    _inited.store(true, std::memory_order_release);
    _building.store(false, std::memory_order_release);
}

void FilterWordManager::Build(const std::string& assetText) {
    std::unique_ptr<KeyWordFilterNode> tree = KeyWordFilter::Init(WordsOf(assetText), true);
    // Taken before the move below, which leaves `tree` empty. The tree gets its lasting owner
    // first and is published after; a null tree is published as null.
    const KeyWordFilterNode* root = tree.get();
    if (tree) {
        std::lock_guard lock(TreesLock());
        Trees().push_back(std::move(tree));
    }
    Publish(root);
}

void FilterWordManager::Init() {
    if (!KeyWordFilterEnable || Inited())
        return;
    const auto asset = ABManager::LoadAsset<engine::TextAsset>(kBundleName, kAssetName, true, CacheOption::None);
    if (!asset) {
        engine::Log::Error("The forbidden-word list is missing; texts pass unfiltered");
        Publish(nullptr);
        return;
    }
    // The exchange returns the old value, so of several calls during a build only the first starts
    // a thread.
    if (_building.exchange(true, std::memory_order_acq_rel))
        return;
    // The text is fetched here on the calling thread, so the worker does not touch the asset
    // object.
    std::thread([text = asset->Text()] { Build(text); }).detach();
}

std::string FilterWordManager::Filter(std::string_view text, bool& containFilterWorld) {
    containFilterWorld = false;
    // Loaded once, so the whole call works on one tree even if another is published meanwhile.
    const KeyWordFilterNode* root = _root.load(std::memory_order_acquire);
    if (root == nullptr)
        return std::string(text);
    return engine::Utf16::ToUtf8(KeyWordFilter::Replace(root, engine::Utf16::FromUtf8(text), containFilterWorld));
}

} // namespace Zarn
