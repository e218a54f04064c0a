/*
 * Checks that LanguageFont::read takes a face and a point size from the [Font] section of a
 * language file. Only the values given are applied to a base font of "Base Face" at 7 points. The
 * table shows that empty, non-numeric, zero and infinite sizes are ignored. A huge size becomes 72
 * and a tiny one becomes 1, and a missing file or section changes nothing.
 */
#include "brivane/language/languagefont.h"
#include "tests/unit/language/languagetestsupport.h"

#include <gtest/gtest.h>

namespace {

struct FontCase
{
    const char *name;
    // The test builds a path that was never written, so read meets a missing file.
    const char *content; // null: no file at all
    const char *family;
    qreal pointSize;
};

void PrintTo(const FontCase &c, std::ostream *os)
{
    *os << c.name;
}

class LanguageFontTest : public testing::TestWithParam<FontCase>
{
};

TEST_P(LanguageFontTest, SetsOnlyTheAttributesTheFileGives)
{
    const FontCase &c = GetParam();
    TestDirs dirs;
    const QString path = c.content ? writeLanguageFile(dirs, QStringLiteral("x.ini"), c.content)
                                   : dirs.home() + QStringLiteral("/Language/missing.ini");

    // The base is at 7 points, so a case expecting 7 means the size from the file was not applied.
    const QFont font = LanguageFont::read(path).appliedTo(QFont(QStringLiteral("Base Face"), 7));

    EXPECT_EQ(font.family(), QString::fromUtf8(c.family));
    // A floating-point compare, because sizes such as 10.5 are fractional.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), c.pointSize);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LanguageFontTest,
    testing::Values(
        FontCase{"FaceAndSize", "[Font]\r\nFontName=Noto Sans CJK SC\r\nFontSize=12\r\n",
                 "Noto Sans CJK SC", 12},
        FontCase{"FractionalSize", "[Font]\r\nFontSize=10.5\r\n", "Base Face", 10.5},
        FontCase{"EmptyValues", "[Font]\r\nFontName=\r\nFontSize=\r\n", "Base Face", 7},
        FontCase{"SizeNotANumber", "[Font]\r\nFontName=Face\r\nFontSize=big\r\n", "Face", 7},
        FontCase{"SizeZero", "[Font]\r\nFontSize=0\r\n", "Base Face", 7},
        // A window in a 4000-point font grows off the screen.
        FontCase{"SizeHuge", "[Font]\r\nFontSize=4000\r\n", "Base Face", 72},
        FontCase{"SizeTiny", "[Font]\r\nFontSize=0.01\r\n", "Base Face", 1},
        FontCase{"SizeInfinite", "[Font]\r\nFontSize=inf\r\n", "Base Face", 7},
        FontCase{"NoFontSection", "[Info]\r\nFontName=Face\r\nFontSize=12\r\n", "Base Face", 7},
        FontCase{"MissingFile", nullptr, "Base Face", 7}),
    CaseName());

} // namespace
