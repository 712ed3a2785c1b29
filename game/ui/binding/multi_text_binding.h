#pragma once

#include "game/ui/binding/base_binding.h"
#include "game/ui/binding/text_binding.h"

#include <string>
#include <vector>

namespace Zarn {

/// Shows several properties through one display format, one path per format argument. A path
/// that finds nothing is skipped, so the later values move up one argument.
class MultiTextBinding : public BaseBinding {
public:
    TextFunction CustomModifier;
    std::string Format;
    TextModifier Modifier = TextModifier::None;
    std::vector<std::string> Paths;

    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;

    /// The bound values in list order.
    std::vector<engine::Value> GetRawValue() const;

protected:
    virtual void ApplyNewValue(std::string text) = 0;

private:
    std::optional<std::string> _localizedFormat;
    std::vector<BoundMember<PropertyBase>> _properties;
};

} // namespace Zarn
