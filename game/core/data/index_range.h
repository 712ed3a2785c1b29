#pragma once

namespace Zarn {

/// An inclusive range of indices, `From` to `To`.
struct IndexRange {
    int From = 0;
    int To = 0;

    bool Contain(int index) const { return From <= index && index <= To; }
};

} // namespace Zarn
