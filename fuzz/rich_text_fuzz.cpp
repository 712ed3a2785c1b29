// Rich text comes from other players (chat, names, team notices) and from downloaded texts: tags
// that do not parse are shown as text, and without rich text every unit of the input is shown.

#include "engine/base/utf16.h"
#include "engine/text/rich_text.h"
#include "fuzz/fuzz_check.h"
#include "game/ui/widgets/text/text_markup.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view utf8(reinterpret_cast<const char*>(data), size);
    const std::u16string text = engine::Utf16::FromUtf8(utf8);
    std::size_t units = 0;
    for (const engine::StyledCharacter& character : engine::RichText::Parse(text, false, {}))
        units += static_cast<std::size_t>(character.units);
    cw_fuzz::Check(units == text.size(), "plain text lost or gained characters");
    (void)engine::RichText::Parse(text, true, {});
    const std::wstring wide = Zarn::TextMarkup::ToWide(utf8);
    (void)Zarn::TextMarkup::StripTagPairs(wide);
    (void)Zarn::TextMarkup::GlyphCount(wide);
    return 0;
}
