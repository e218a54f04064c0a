// The view reports the engine's character set names as the encoding menu spells them.

#include "platform/webengine/charsetspelling.h"
#include "platform/webengine/hzdecoder.h"

#include <gtest/gtest.h>

TEST(CharsetSpelling, EngineNamesInTheMenusSpelling)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Shift_JIS", "shift_jis"},
        {"EUC-JP", "euc-jp"},
        {"GBK", "gb2312"},
        {"Big5", "big5"},
        {"EUC-KR", "ks_c_5601-1987"},
        {"windows-1252", "windows-1252"},
        {"ISO-8859-2", "iso-8859-2"},
        {"UTF-8", "utf-8"},
        {"", ""},
    };
    for (const auto &[engine, reported] : cases)
        EXPECT_EQ(CharsetSpelling::reported(QString::fromLatin1(engine)), QLatin1String(reported))
            << engine;
}

TEST(CharsetSpelling, PageChosenAsHzIsReportedAsHz)
{
    EXPECT_EQ(CharsetSpelling::reported(QStringLiteral("GBK"), QStringLiteral("HZ-GB-2312")),
              QStringLiteral("hz-gb-2312"));
    EXPECT_EQ(CharsetSpelling::reported(QStringLiteral("GBK"), QStringLiteral("gb2312")),
              QStringLiteral("gb2312"));
}

TEST(HzDecoder, TurnsHzIntoGb2312)
{
    // "这是HZ~文字。", a line end, "下一行" in HZ; a "~" before a line end joins lines.
    EXPECT_EQ(HzDecoder::toGb2312("~{UbJG~}HZ~~~{NDWV!#~}\n~{OBR;PP~}").toHex(),
              QByteArray("d5e2cac7485a7ecec4d7d6a1a30acfc2d2bbd0d0"));
    EXPECT_EQ(HzDecoder::toGb2312("a~\nb"), QByteArray("ab"));
    EXPECT_EQ(HzDecoder::toGb2312("~{Ub\nplain"), QByteArray("\xd5\xe2\nplain"))
        << "a line end inside GB2312 text ends it";
    EXPECT_EQ(HzDecoder::toGb2312("~{U"), QByteArray("U")) << "half a character passes as it is";
    EXPECT_TRUE(HzDecoder::isHz(QStringLiteral("hz-gb-2312")));
    EXPECT_FALSE(HzDecoder::isHz(QStringLiteral("gb2312")));
}
