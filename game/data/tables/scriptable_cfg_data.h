#pragma once

#include <string>

namespace engine {
class Value;
}

namespace Zarn {

/// The contract of the few tables built from a data asset of the scriptable configuration rather
/// than from a text. They are loaded once per run and are never taken from the server override.
class IScriptableCfgData {
public:
    virtual ~IScriptableCfgData() = default;

    /// The name of the data asset.
    virtual std::string ConfigFileName() const = 0;
    /// Keeps what the table needs of the loaded asset; none when the asset is missing.
    virtual void LoadConfig(const engine::Value& asset) = 0;
};

} // namespace Zarn
