#include "engine/base/regex.h"

#include "engine/base/errors.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace engine {

namespace {

struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

} // namespace

Regex::Regex(std::string_view pattern, std::uint32_t options) {
    std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if ((options & IgnoreCase) != 0)
        flags |= PCRE2_CASELESS;
    if ((options & Multiline) != 0)
        flags |= PCRE2_MULTILINE;
    if ((options & DotAll) != 0)
        flags |= PCRE2_DOTALL;
    int error = 0;
    PCRE2_SIZE offset = 0;
    _code = pcre2_compile(Units(pattern), pattern.size(), flags, &error, &offset, nullptr);
    if (_code == nullptr)
        throw ArgumentError("Bad pattern at " + std::to_string(offset) + ": " + ErrorText(error));
}

Regex::~Regex() {
    pcre2_code_free(_code);
}

Regex::Regex(Regex&& other) noexcept : _code(other._code) {
    other._code = nullptr;
}

Regex& Regex::operator=(Regex&& other) noexcept {
    if (this != &other) {
        pcre2_code_free(_code);
        _code = other._code;
        other._code = nullptr;
    }
    return *this;
}

bool Regex::IsMatch(std::string_view input) const {
    return Match(input).has_value();
}

std::optional<std::vector<std::string>> Regex::Match(std::string_view input) const {
    const std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(_code, nullptr));
    const int count = pcre2_match(_code, Units(input), input.size(), 0, 0, data.get(), nullptr);
    if (count == PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    if (count < 0)
        throw Error("Matching failed: " + ErrorText(count));
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
    const std::uint32_t groups = pcre2_get_ovector_count(data.get());
    std::vector<std::string> result;
    for (std::uint32_t i = 0; i < groups; ++i) {
        const PCRE2_SIZE start = offsets[2 * i];
        result.emplace_back(start == PCRE2_UNSET ? std::string_view()
                                                 : input.substr(start, offsets[2 * i + 1] - start));
    }
    return result;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
    constexpr std::uint32_t kFlags =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
    std::string output(input.size() + 1, '\0');
    for (;;) {
        PCRE2_SIZE length = output.size();
        const int result =
            pcre2_substitute(_code, Units(input), input.size(), 0, kFlags, nullptr, nullptr, Units(replacement),
                             replacement.size(), reinterpret_cast<PCRE2_UCHAR*>(output.data()), &length);
        if (result == PCRE2_ERROR_NOMEMORY) {
            output.assign(length, '\0');
            continue;
        }
        if (result < 0)
            throw Error("Replacing failed: " + ErrorText(result));
        output.resize(length);
        return output;
    }
}

} // namespace engine
