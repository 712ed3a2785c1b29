#pragma once

#include <string>

namespace Zarn {

/// A weekly opening window: the seconds from Monday 00:00 at which it opens and closes.
struct TimePeriod {
    int openOffset = 0;
    int closeOffset = 0;

    std::string ToString() const;
};

} // namespace Zarn
