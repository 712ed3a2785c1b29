#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace engine {

/// A compiled regular expression over UTF-8 text, in the common Perl dialect. By default "^" and
/// "$" match only at the ends of the text and "." matches anything but a line feed; "\s" always
/// matches line breaks too. Immutable once built, so threads may share one.
class Regex {
public:
    enum Option : std::uint32_t { None = 0, IgnoreCase = 1, Multiline = 2, DotAll = 4 };

    /// Throws ArgumentError, naming the offset, for a pattern that does not compile.
    explicit Regex(std::string_view pattern, std::uint32_t options = None);
    ~Regex();
    Regex(Regex&& other) noexcept;
    Regex& operator=(Regex&& other) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool IsMatch(std::string_view input) const;
    /// The first match: the whole match, then each group (empty for a group that took no part).
    std::optional<std::vector<std::string>> Match(std::string_view input) const;
    /// Replaces every match with the replacement text, taken literally.
    std::string Replace(std::string_view input, std::string_view replacement) const;

private:
    pcre2_real_code_8* _code = nullptr;
};

} // namespace engine
