#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/base_binding.h"
#include "game/ui/binding/binding_core.h"
#include "game/ui/binding/binding_utils.h"

#include <string>
#include <vector>

namespace Zarn {

/// A binding to a command of the context rather than a property: `Path` names a method, with
/// the same '.' and '/' rules as a property path. The click bindings call what it found.
class CommandBinding : public BaseBinding {
public:
    std::string Path;

    /// Trims the path; an empty one is reported.
    virtual void OnEdited();

protected:
    void OnObjectCreated() override;
};

/// Finds a method taking nothing and returning nothing.
class ActionBinding : public CommandBinding {
public:
    BindingAction Action;

    void Bind() override;
    void Unbind() override;
};

/// Finds a method taking nothing and returning a flag.
class FuncBinding : public CommandBinding {
public:
    BindingFunc Func;

    void Bind() override;
    void Unbind() override;
};

/// Finds a method taking a list of values, and holds the arguments it is called with: those the
/// template wrote as typed text in `Params`, or those code gave with `SetParams`, which later
/// binds keep.
class ParamsActionBinding : public CommandBinding {
public:
    BindingParamsAction Action;
    engine::ValueList Args;
    std::vector<Parameter> Params;

    void Bind() override;
    void Unbind() override;
    void SetParams(engine::ValueList args);

    /// One typed text as its value; an integer or number that does not parse throws.
    static engine::Value Convert(const Parameter& parameter);

private:
    bool _argsSet = false;
};

} // namespace Zarn
