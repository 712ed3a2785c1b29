#include "game/ui/pages/i18n/date_text.h"

#include "game/ui/pages/i18n/i18n.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Zarn {
namespace {

/// The language's own date texts, read from its file as the packer ships them.
std::string DateTexts(const std::string& language) {
    std::ifstream file(std::string(CW_SOURCE_DIR) + "/content/lang/core/" + language + ".txt");
    std::string json = "{";
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("Date"))
            continue;
        const std::size_t eq = line.find(" = ");
        if (eq == std::string::npos)
            continue;
        if (json.size() > 1)
            json += ",";
        json += "\"" + line.substr(0, eq) + "\":\"" + line.substr(eq + 3) + "\"";
    }
    return json + "}";
}

class DateTextTest : public testing::Test {
protected:
    void TearDown() override { I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>()); }
};

// Every page writes a day, a day range and a month range in one form per language.
TEST_F(DateTextTest, EachFormIsTheLanguagesOwn) {
    const engine::DateTime jan11(2027, 1, 11);
    const engine::DateTime jan17(2027, 1, 17);
    const engine::DateTime dec(2026, 12, 3);
    struct Case {
        const char* language;
        std::string day, shortRange, monthRange;
    };
    const Case cases[] = {
        {"English", "Jan 11, 2027", "Jan 11 – Jan 17", "Dec 2026 – Jan 2027"},
        {"ChineseSimplified", "2027年1月11日", "1月11日–1月17日", "2026年12月–2027年1月"},
        {"German", "11. Jan. 2027", "11. Jan. – 17. Jan.", "Dez. 2026 – Jan. 2027"},
        {"Russian", "11 янв. 2027", "11 янв. – 17 янв.", "12.2026 – 01.2027"},
    };
    for (const Case& c : cases) {
        I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
        I18N::LoadLanguage(DateTexts(c.language));
        EXPECT_EQ(DateText::Day(jan11), c.day) << c.language;
        EXPECT_EQ(DateText::DayShortRange(jan11, jan17), c.shortRange) << c.language;
        EXPECT_EQ(DateText::MonthRange(dec, jan11), c.monthRange) << c.language;
    }
    // A season within one month names the month once.
    EXPECT_EQ(DateText::MonthRange(jan11, jan17), "01.2027");
}

// A language whose month names are not twelve writes the month's number instead of a wrong name.
TEST_F(DateTextTest, AShortListOfMonthNamesFallsBackToTheNumber) {
    I18N::LoadLanguage(R"({"DateDayShort": "{3}/{2}", "DateMonthNames": "Jan|Feb"})");
    EXPECT_EQ(DateText::DayShort(engine::DateTime(2027, 3, 9)), "3/9");
}

} // namespace
} // namespace Zarn
