#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"

#include <vector>

namespace Zarn::testing {

/// A plane's attribute profile, as a page model holds it for its radar chart.
class ChartModel : public Context {
public:
    void SetProfile(std::vector<float> values) { _privateProfileProperty.SetValue(std::move(values)); }

private:
    Property<std::vector<float>> _privateProfileProperty;
};

} // namespace Zarn::testing
