#pragma once

#include "engine/base/delegate.h"
#include "engine/base/value_list.h"

#include <memory>
#include <string>
#include <string_view>

namespace Zarn {

class IContext;
class PropertyBase;
class CollectionBase;

using BindingAction = engine::Delegate<void()>;
using BindingFunc = engine::Delegate<bool()>;
using BindingParamsAction = engine::Delegate<void(engine::ValueList)>;

/// Resolves binding paths against contexts: member names joined by '.', the last one naming a
/// property, a command or a collection. A property path may step through public accessors and
/// fields; command and collection paths only through accessors. Nothing found gives none;
/// a command of the wrong shape, or an ambiguous name, throws for the caller to log.
class BindingCore {
public:
    static constexpr char kPropertySeparator = '.';

    static PropertyBase* FindProperty(IContext* context, std::string_view path, std::string processedPath);

    static BindingAction FindAction(IContext* context, std::string_view path);
    static BindingFunc FindFunc(IContext* context, std::string_view path);
    static BindingParamsAction FindParamsAction(IContext* context, std::string_view path);
    static CollectionBase* FindCollection(IContext* context, std::string_view path);
};

} // namespace Zarn
