// The view reports the engine's character set names as the encoding menu spells them.

#include "platform/webengine/charsetspelling.h"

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
