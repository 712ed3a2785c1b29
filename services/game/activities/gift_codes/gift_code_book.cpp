/*
 * Loads the gift codes from a JSON file into a list and looks them up by exact text. Reading does
 * not throw out the whole book for one bad row: that row is skipped and the rest are kept.
 */
#include "services/game/activities/gift_codes/gift_code_book.h"

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"

#include <fstream>
#include <sstream>

namespace Zarn::Services {

GiftCodeBook GiftCodeBook::Read(const std::filesystem::path& file) {
    GiftCodeBook book;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened yields an empty book without a warning, unlike one that lacks
    // the list.
    if (!in)
        return book;
    std::stringstream text;
    text << in.rdbuf();
    const auto parsed = engine::Json::TryParse(text.str());
    const auto root = parsed ? parsed->AsDict() : nullptr;
    const auto rows = DataUtil::TryGetList(root.get(), "codes");
    if (rows == nullptr) {
        engine::Log::Warning("gift codes: the file holds no \"codes\" list");
        return book;
    }
    for (const engine::Value& value : *rows) {
        const auto row = value.AsDict();
        if (row == nullptr)
            continue;
        GiftCode code;
        code.code = DataUtil::TryGetString(*row, "code");
        code.reward = DataUtil::TryGetString(*row, "rwd");
        code.player = DataUtil::TryGetLong(*row, "player");
        const std::string until = DataUtil::TryGetString(*row, "until");
        // An empty end leaves the limit unset, and the exchange then skips its expiry check. An
        // unreadable date drops the row, so a mistyped end cannot make a code endless.
        if (!until.empty()) {
            const auto at = engine::DateTime::TryParse(until);
            if (!at) {
                engine::Log::Warning("gift codes: a code's end does not read as a date; it is left out");
                continue;
            }
            code.until = static_cast<std::int64_t>(at->ToUnixSeconds());
        }
        if (!code.code.empty())
            book.codes.push_back(std::move(code));
    }
    return book;
}

// Returns the first match when a code is listed twice. The pointer refers into this book's vector,
// so the book must stay alive and unchanged while it is used.
const GiftCode* GiftCodeBook::Find(const std::string& code) const {
    for (const GiftCode& entry : codes) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace Zarn::Services
