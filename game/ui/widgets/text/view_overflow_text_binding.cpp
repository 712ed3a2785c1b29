/*
 * Splits a long text at line feeds into chunks and gives each chunk its own label. ApplyNewValue
 * builds the chunks, SetText fills or creates the label for each index, and HideUnusedText
 * switches off the rest. _labels holds the original label first and the copies after it, in
 * display order, so indices must be filled in ascending order.
 */
#include "game/ui/widgets/text/view_overflow_text_binding.h"

#include "engine/base/utf16.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace Zarn {

void ViewOverflowTextBinding::OnObjectCreated() {
    TextBinding::OnObjectCreated();
    if (label.Get() == nullptr)
        label = GetComponent<engine::Text>();
    _labels.clear();
    _labels.push_back(label);
}

void ViewOverflowTextBinding::ApplyNewValue(std::string newValue) {
    if (newValue == _lastText)
        return;
    // Remembered before the length check, so a rejected text is not split again when it arrives
    // unchanged.
    _lastText = newValue;
    if (newValue.empty()) {
        if (engine::Text* first = label.Get())
            first->SetText("");
        HideUnusedText(1);
        return;
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The bound is inclusive so that a text ending in a line feed still yields a last, empty
    // piece.
    while (start <= newValue.size()) {
        const std::size_t end = newValue.find('\n', start);
        if (end == std::string::npos) {
            pieces.push_back(newValue.substr(start));
            break;
        }
        // Each piece keeps its line feed, so joining pieces restores the text and the feeds count
        // toward the limit.
        pieces.push_back(newValue.substr(start, end - start + 1));
        start = end + 1;
    }
    std::string chunk;
    int total = 0;
    int index = 0;
    std::vector<std::pair<int, std::string>> texts;
    for (const std::string& piece : pieces) {
        const int length = static_cast<int>(engine::Utf16::Length(piece));
        // One line longer than a label takes cannot be shown; the labels stay as they are.
        if (length > maxTextLen)
            return;
        total += length;
        // Lines of 9000, 6000 and 5000 add up to 20000 at the third, so the first label gets 15000
        // and the next chunk restarts at 5000. The feed at the cut is dropped, because the next
        // label starts a new line anyway.
        if (total > maxTextLen) {
            std::string done = chunk;
            if (!done.empty() && done.back() == '\n')
                done.pop_back();
            texts.emplace_back(index++, std::move(done));
            chunk = piece;
            total = length;
        } else {
            chunk += piece;
        }
    }
    // Labels are touched only after all pieces are checked, so an oversized line late in the text
    // leaves no partial update.
    for (const auto& [i, text] : texts)
        SetText(i, text);
    SetText(index, chunk);
    HideUnusedText(index + 1);
}

void ViewOverflowTextBinding::SetText(int index, const std::string& text) {
    const int count = static_cast<int>(_labels.size());
    if (index < count) {
        if (engine::Text* target = _labels[static_cast<std::size_t>(index)].Get()) {
            target->SetText(text);
            target->GetGameObject().SetActive(true);
        }
        return;
    }
    // Only the next free index may create a label; a larger one would leave a gap in _labels.
    if (index != count || label.Get() == nullptr)
        return;
    engine::Text* created = GetNewLabel();
    if (created == nullptr)
        return;
    // Places the copy behind the earlier ones: with the first label at 3 and two labels present,
    // it goes to 5.
    const int sibling = label->GetTransform().GetSiblingIndex() + count;
    created->GetGameObject().SetName(fmt::format("{0}_{1}", label->GetGameObject().GetName(), sibling));
    created->SetText(text);
    created->GetTransform().SetSiblingIndex(sibling);
    created->GetGameObject().SetActive(true);
    _labels.emplace_back(created);
}

engine::Text* ViewOverflowTextBinding::GetNewLabel() {
    // Once a copy exists it serves as the source, since its binding is already removed.
    const engine::Text* source = _labels.size() == 1 ? label.Get() : _labels[1].Get();
    if (source == nullptr)
        return nullptr;
    engine::GameObject& copy = engine::Object::Instantiate(source->GetGameObject(), GetTransform().GetParent());
    // Only the first label stays bound.
    if (auto* binding = copy.GetComponent<ViewOverflowTextBinding>())
        engine::Object::DestroyImmediate(binding);
    return copy.GetComponent<engine::Text>();
}

void ViewOverflowTextBinding::HideUnusedText(int maxLen) {
    // maxLen is the index of the first label to hide; a negative one is raised to 0 before the
    // unsigned cast.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, maxLen)); i < _labels.size(); ++i) {
        if (engine::Text* text = _labels[i].Get())
            text->GetGameObject().SetActive(false);
    }
}

} // namespace Zarn
