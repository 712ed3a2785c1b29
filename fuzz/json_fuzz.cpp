// JSON text from the servers and from stored files: reading never crashes, and what reads back
// writes out as text that reads back to the same value.

#include "engine/base/json.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = engine::Json::TryParse(text);
    if (!value)
        return 0;
    const std::string written = engine::Json::Write(*value);
    const auto again = engine::Json::TryParse(written);
    cw_fuzz::Check(again.has_value(), "written JSON does not read back");
    cw_fuzz::Check(engine::Json::Write(*again) == written, "JSON changes on a second round trip");
    return 0;
}
