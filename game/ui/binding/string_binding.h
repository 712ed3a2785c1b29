#pragma once

#include "game/ui/binding/single_binding.h"

#include <string>

namespace Zarn {

/// Passes one property on as plain text, with no format and no modifier: sprite and texture
/// names for the image bindings.
class StringBinding : public SingleBinding {
public:
    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;

    void SetValue(const std::string& text);
    /// The value's text; none while unbound.
    engine::Value GetRawValue() const;

protected:
    virtual void ApplyNewValue(std::string text) = 0;

private:
    BoundMember<PropertyBase> _property;
};

} // namespace Zarn
