#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {

/// One gift code of the owner's book: what it pays, until when, and, for a code made for one
/// player, whose it is.
struct GiftCode {
    std::string code;
    std::string reward;
    /// Unix seconds after which the code is expired; none for a code without an end.
    std::optional<std::int64_t> until;
    /// The player id it was made for; 0 for a code any player may use once.
    std::int64_t player = 0;
};

/// The gift codes the server accepts, an owner's file of the data folder ("gift_codes.json"):
/// {"codes": [{"code": text, "rwd": reward text, "until": "yyyy-MM-dd HH:mm:ss" (UTC), "player":
/// player id}]}, read at every exchange. No file, no codes; a row that does not read is left out.
class GiftCodeBook {
public:
    static constexpr const char* kFileName = "gift_codes.json";

    static GiftCodeBook Read(const std::filesystem::path& file);
    /// The exact code (letter case included), or none.
    const GiftCode* Find(const std::string& code) const;

    std::vector<GiftCode> codes;
};

} // namespace Zarn::Services
