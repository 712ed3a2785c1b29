#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/context.h"

#include <string>

namespace walks {

/// The model of the text walk's chat message: the command its link clicks reach.
class WalkChatModel : public Zarn::ComponentContext {
public:
    /// A link was tapped; the link's name is the one argument.
    void OpenLink(engine::ValueList args);
    const std::string& LastLink() const { return _lastLink; }
    int Opened() const { return _opened; }

private:
    std::string _lastLink;
    int _opened = 0;
};

} // namespace walks
