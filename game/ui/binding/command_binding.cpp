/*
 * Resolves a command path into a callable delegate. The path is trimmed when the object is
 * created; Bind then asks the view that owns the path for a method of the matching shape and keeps
 * the result, and Unbind drops it. For commands with parameters, Bind also turns the typed texts
 * into argument values, unless code has supplied its own.
 */
#include "game/ui/binding/command_binding.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/ui/binding/model_view.h"

#include <stdexcept>

namespace Zarn {

void CommandBinding::OnEdited() {
    if (Path.empty()) {
        engine::Log::Error("Path Is Null \n" + Utils::GetDisplayHierarchy(&GetTransform()));
        return;
    }
    Path = std::string(engine::NumberParse::Trim(Path));
}

void CommandBinding::OnObjectCreated() {
    OnEdited();
}

void ActionBinding::Bind() {
    // A copy, because GetModelView may shorten the path it is given to what the found view itself
    // resolves; Path must stay whole for the next Bind.
    std::string path = Path;
    Zarn::ModelView* view = GetModelView(path);
    if (view == nullptr)
        return;
    Action = view->FindAction(path);
    IsPropertyFound = static_cast<bool>(Action);
}

void ActionBinding::Unbind() {
    Action = {};
}

void FuncBinding::Bind() {
    std::string path = Path;
    Zarn::ModelView* view = GetModelView(path);
    if (view == nullptr)
        return;
    Func = view->FindFunc(path);
    IsPropertyFound = static_cast<bool>(Func);
}

void FuncBinding::Unbind() {
    Func = {};
}

void ParamsActionBinding::Bind() {
    std::string path = Path;
    Zarn::ModelView* view = GetModelView(path);
    if (view == nullptr)
        return;
    Action = view->FindParamsAction(path);
    IsPropertyFound = static_cast<bool>(Action);
    // Texts are converted only once a method is found, so a malformed number throws here and not
    // for an unresolved path. Arguments from SetParams are left alone.
    if (!IsPropertyFound || _argsSet)
        return;
    // Gives Args one slot per parameter, as the loop below assigns by index. A list that already
    // has the right length is refilled.
    if (Args.Count() != Params.size())
        Args = engine::ValueList(std::vector<engine::Value>(Params.size()));
    for (std::size_t i = 0; i < Params.size(); ++i)
        Args[i] = Convert(Params[i]);
}

void ParamsActionBinding::Unbind() {
    Action = {};
}

void ParamsActionBinding::SetParams(engine::ValueList args) {
    Args = std::move(args);
    _argsSet = true;
}

engine::Value ParamsActionBinding::Convert(const Parameter& parameter) {
    const std::string_view text = parameter.Value;
    switch (parameter.Type) {
    case SupportType::Int: {
        // An empty text means zero rather than a parse failure; only text that is present and
        // malformed throws.
        if (text.empty())
            return engine::Value(std::int32_t{0});
        const std::optional<std::int32_t> value = engine::NumberParse::TryParseInt32(text);
        if (!value)
            throw std::invalid_argument("the parameter " + parameter.Value + " is no integer");
        return engine::Value(*value);
    }
    case SupportType::Float: {
        if (text.empty())
            return engine::Value(0.0f);
        const std::optional<float> value = engine::NumberParse::TryParseSingle(text);
        if (!value)
            throw std::invalid_argument("the parameter " + parameter.Value + " is no number");
        return engine::Value(*value);
    }
    case SupportType::String:
        return engine::Value(parameter.Value);
    case SupportType::Vector2:
        return engine::Value(Utils::StrToVector2(text));
    case SupportType::Vector3:
        return engine::Value(Utils::StrToVector3(text));
    case SupportType::Vector4:
        return engine::Value(Utils::StrToVector4(text));
    }
    return {};
}

} // namespace Zarn
