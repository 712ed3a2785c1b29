#pragma once

#include "model.h"

#include <string>
#include <vector>

namespace reflect_tool {

/// Writes the generated source of one folder: its tables, registration and patch sites.
class TableWriter {
public:
    /// `includes` are the folder's headers as the source includes them; `anchor` names the symbol
    /// the build asks the linker for, so that the tables are linked even when nothing calls them.
    static std::string Write(const std::vector<ClassModel>& classes, const std::vector<std::string>& includes,
                             const std::string& prelude, const std::string& anchor);
};

} // namespace reflect_tool
