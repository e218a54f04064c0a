/*
 * Checks that SystemLanguage::defaultIndex maps a locale to a first-start menu position.
 * Simplified Chinese locales, plain zh among them, give 2. Traditional Chinese ones give 1, by
 * region or by script, and a Hant script wins over region CN. Every other locale gives 0.
 */
#include "brivane/language/systemlanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

struct LocaleCase
{
    const char *locale;
    int index;
};

void PrintTo(const LocaleCase &c, std::ostream *os)
{
    *os << c.locale;
}

std::string caseName(const testing::TestParamInfo<LocaleCase> &param)
{
    // Test names may not hold hyphens, so they become underscores. The "_hyphenated" suffix keeps
    // "zh-TW" (named zh_TW_hyphenated) apart from the "zh_TW" case.
    std::string name = param.param.locale;
    if (name.find('-') != std::string::npos)
        name += "_hyphenated";
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class SystemLanguageTest : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(SystemLanguageTest, ChoosesMenuPositionFromLocale)
{
    const LocaleCase &c = GetParam();
    EXPECT_EQ(SystemLanguage::defaultIndex(QLocale(QString::fromLatin1(c.locale))), c.index)
        << c.locale;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageTest,
    testing::Values(
        // Simplified Chinese
        LocaleCase{"zh_CN", 2}, LocaleCase{"zh_SG", 2}, LocaleCase{"zh_Hans", 2},
        LocaleCase{"zh_Hans_HK", 2}, LocaleCase{"zh", 2},
        // Traditional Chinese
        LocaleCase{"zh_TW", 1}, LocaleCase{"zh_HK", 1}, LocaleCase{"zh_MO", 1},
        LocaleCase{"zh_Hant", 1}, LocaleCase{"zh_Hant_CN", 1}, LocaleCase{"zh-TW", 1},
        // Everything else
        LocaleCase{"en_US", 0}, LocaleCase{"ja_JP", 0}, LocaleCase{"de_DE", 0}, LocaleCase{"C", 0}),
    caseName);

} // namespace
