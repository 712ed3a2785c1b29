/*
 * Writes bound text to a label, from a single-value binding or a multi-value one. Both look for a
 * label on their own object when none is assigned, and text that arrives while there is no label
 * is dropped.
 */
#include "game/ui/binding/view_text_binding.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/ui/binding/binding_utils.h"

namespace Zarn {

void ViewTextBinding::OnEdited() {
    TextBinding::OnEdited();
    if (!Label)
        Label = GetComponent<engine::Text>();
    if (!Path.empty())
        return;
    const std::string where = Utils::GetDisplayHierarchy(&GetTransform());
    // A binding without a path that only translates its format is a normal use: a debug note.
    if (Format.find('$') != std::string::npos)
        engine::Log::Debug("Path Is Null Only Use For Localize \n" + where);
    else
        engine::Log::Error(engine::Format("Path Is Null And Format({0}) Dont Contain '$' \n{1}", Format, where));
}

// Repeats the edit-time step at creation, so the label is found before it is needed and an empty
// Path is logged then too.
void ViewTextBinding::OnObjectCreated() {
    OnEdited();
}

void ViewTextBinding::ApplyNewValue(std::string text) {
    if (engine::Text* label = Label.Get())
        label->SetText(std::move(text));
}

void ViewMultiTextBinding::OnObjectCreated() {
    if (!Label)
        Label = GetComponent<engine::Text>();
}

void ViewMultiTextBinding::ApplyNewValue(std::string text) {
    if (engine::Text* label = Label.Get())
        label->SetText(std::move(text));
}

} // namespace Zarn
