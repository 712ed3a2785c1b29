#pragma once

#include "game/ui/binding/base_binding.h"

#include <string>

namespace Zarn {

/// A binding to one path. `ProcessedPath` names the private field that holds the property
/// (`_private{Path}Property`); it is formed when the binding comes to life, unless the template
/// wrote one.
class SingleBinding : public BaseBinding {
public:
    std::string Path;
    std::string ProcessedPath;

    /// Trims the path and forms the processed name; an empty path is reported.
    virtual void OnEdited();

protected:
    void OnObjectCreated() override;
    /// The processed name of a path without dots: `_private{Path}Property`, marks left out.
    static std::string ProcessedName(const std::string& path);
};

} // namespace Zarn
