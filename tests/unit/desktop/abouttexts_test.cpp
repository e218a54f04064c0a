// The About box's version text and what its credits say the program runs on.

#include "brivane/desktop/abouttexts.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutTexts, VersionTextWritesTheRevisionStraightAfterTheMinor)
{
    struct Case
    {
        const char *dotted, *shown;
    };
    // Worked example: "3.12.4" gives "3.124", with the revision written straight after the minor.
    // A missing part counts as 0, so "5" gives "5.00"; text that is not a number gives "0.00"; and
    // a fourth part is dropped.
    for (const Case c : {Case{"2.7.0", "2.70"}, Case{"1.0.0", "1.00"}, Case{"3.12.4", "3.124"},
                         Case{"2.7", "2.70"}, Case{"5", "5.00"}, Case{"", "0.00"},
                         Case{"x.y.z", "0.00"}, Case{"2.7.0.9", "2.70"}})
        EXPECT_EQ(AboutTexts::versionText(QString::fromLatin1(c.dotted)),
                  QString::fromLatin1(c.shown))
            << c.dotted;
    EXPECT_EQ(AboutTexts::titleText(QStringLiteral("2.7.0")),
              QStringLiteral("Brivane Version 2.70"));
}

TEST(AboutTexts, CreditsNameQtTheEngineAndItsPatchLevel)
{
    // The four versions go in this order: Qt, Qt WebEngine, the Chromium it is based on, and the
    // Chromium patch level.
    const QString credits =
        AboutTexts::credits({QStringLiteral("6.4.2"), QStringLiteral("6.4.2"),
                             QStringLiteral("102.0.5005.177"), QStringLiteral("108.0.5359.181")});
    EXPECT_TRUE(credits.contains(QStringLiteral("Qt 6.4.2\n")));
    EXPECT_TRUE(
        credits.contains(QStringLiteral("Qt WebEngine 6.4.2, based on Chromium 102.0.5005.177")));
    EXPECT_TRUE(credits.contains(QStringLiteral("Security patches up to Chromium 108.0.5359.181")));

    // An empty patch level leaves the security-patches line out.
    const QString withoutPatch = AboutTexts::credits(
        {QStringLiteral("6.4.2"), QStringLiteral("6.4.2"), QStringLiteral("102.0.5005.177"), {}});
    EXPECT_FALSE(withoutPatch.contains(QStringLiteral("Security patches")));
}

} // namespace
