/*
 * Connects a button to a method of the model found through Path. Bind resolves the view and
 * command and subscribes once; Click looks the method up by name at each accepted click, so it
 * uses the context the view has at that moment. Unbind drops the subscription.
 */
#include "game/ui/pages/page_click_binding.h"

#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/context_members.h"
#include "game/ui/binding/model_view.h"

namespace ZarnGUI {

// PENDING(ui/binding): the Button theme piece takes ViewOnClickBinding once it lands, and this class goes

void PageClickBinding::Bind() {
    // A copy is passed on, so Path keeps its written text and _command takes what GetModelView
    // leaves in the copy.
    std::string path = Path;
    Zarn::ModelView* view = GetModelView(path);
    IsModeViewFound = view != nullptr;
    if (view == nullptr)
        return;
    _target = engine::Ref<Zarn::ModelView>(*view);
    _command = path;
    // Bind may run again without an Unbind; the flag keeps one click from calling the command
    // twice.
    if (!_listening) {
        if (engine::Button* button = GetComponent<engine::Button>()) {
            button->OnClick().Add(engine::Delegate<void()>(this, &PageClickBinding::Click));
            _listening = true;
        }
    }
    Binded = true;
}

void PageClickBinding::Unbind() {
    if (_listening) {
        if (engine::Button* button = GetComponent<engine::Button>())
            button->OnClick().Remove(engine::Delegate<void()>(this, &PageClickBinding::Click));
        _listening = false;
    }
    Binded = false;
}

void PageClickBinding::Click() {
    const Zarn::ModelView* view = _target.Get();
    if (view == nullptr || view->Context == nullptr || _command.empty())
        return;
    const double now = engine::Time::RealTimeSinceStartup();
    // With the default 0.3 s, a click 0.2 s after an accepted one is dropped and does not extend
    // the wait.
    if (_lastClick >= 0.0 && now - _lastClick < ClickInterval)
        return;
    _lastClick = now;
    const engine::Value context = Zarn::ContextMembers::AsValue(view->Context);
    const engine::TypeInfo* type = Zarn::ContextMembers::TypeOf(context);
    if (type == nullptr)
        return;
    for (const engine::MethodInfo* method : type->FindMethods(_command)) {
        // Overloads that take parameters are skipped; the error is logged only when none without
        // parameters exists.
        if (method->params.empty()) {
            Zarn::ContextMembers::Call(context, *type, *method);
            return;
        }
    }
    engine::Log::Error(type->name + " has no command " + _command);
}

} // namespace ZarnGUI
