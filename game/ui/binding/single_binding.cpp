/*
 * Prepares a binding's path and the field name derived from it. This runs at creation through the
 * virtual OnEdited, so a subclass may bring its own preparation.
 */
#include "game/ui/binding/single_binding.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/ui/binding/binding_utils.h"

namespace Zarn {

void SingleBinding::OnEdited() {
    if (Path.empty()) {
        engine::Log::Error("Path Is Null \n" + Utils::GetDisplayHierarchy(&GetTransform()));
        return;
    }
    Path = std::string(engine::NumberParse::Trim(Path));
    // A dotted path gets no processed name here.
    if (ProcessedPath.empty() && Path.find('.') == std::string::npos)
        ProcessedPath = ProcessedName(Path);
}

void SingleBinding::OnObjectCreated() {
    OnEdited();
}

std::string SingleBinding::ProcessedName(const std::string& path) {
    // Only leading slashes go: "/Gold" gives "_privateGoldProperty".
    const std::size_t start = path.find_first_not_of('/');
    return "_private" + (start == std::string::npos ? std::string() : path.substr(start)) + "Property";
}

} // namespace Zarn
