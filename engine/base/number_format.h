#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Numbers to text in the invariant culture, as the composite formatter's "{0:F2}" asks.
/// The standard formats are one letter with an optional precision: C, D, E, F, G, N, P, R and X
/// (either case); any other format text is a custom one built from "0", "#", ".", ",", "%",
/// "E+0", quoted literals and up to three ";" sections. Rounding is half away from zero on the
/// exact value, so 2.5 with "F0" is "3" and 1.005 with "F2" is "1.00". A result that rounds to
/// zero is written without a minus sign. A bad format throws `FormatError`.
class NumberFormat {
public:
    /// `bytes` is the width of the original integer type, which "X" needs for negative values.
    static std::string Format(std::int64_t value, std::string_view format, int bytes = 8);
    static std::string Format(std::uint64_t value, std::string_view format, int bytes = 8);
    static std::string Format(double value, std::string_view format);
    /// A float is written from its own digits ("G" gives 7 significant digits, "R" the shortest).
    static std::string Format(float value, std::string_view format);

    /// The shortest text that reads back as the same value ("R").
    static std::string RoundTrip(double value);
    static std::string RoundTrip(float value);
    /// The general form: 15 significant digits for a double, 7 for a float.
    static std::string General(double value);
    static std::string General(float value);
};

} // namespace engine
