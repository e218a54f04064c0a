// The side bar's engine table and language texts, checked as data: the shape
// of each language's tree, the addresses an engine forms, and what the text
// reader refuses.

#include "tavlo/enginetable.h"
#include "tavlo/languagetexts.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString shape(const QList<EngineCategory> &categories)
{
    QStringList parts;
    for (const EngineCategory &category : categories)
        parts.append(category.name + QLatin1Char(':') + QString::number(category.engines.size()));
    return parts.join(QLatin1Char(' '));
}

TEST(EngineTable, EachLanguageHasItsCategoriesAndEnginesInOrder)
{
    const struct
    {
        int language;
        const char *shape;
        const char *firstEngine;
        const char *lastEngine;
    } cases[] = {
        {1, "English:17 English SoftWare:9 English MP3:6", "Yahoo!", "Lycose Music"},
        {2, "网站搜索:2 软件搜索:5 新闻搜索:1 MP3搜索:2 驱动程序搜索:1", "搜狐(推荐)", "MyDrivers"},
        {3, "繁體中文搜索站點:14", "八爪魚", "網上行"},
    };
    const EngineTable &table = EngineTable::builtIn();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const QList<EngineCategory> categories = table.categories(c.language);
        ASSERT_FALSE(categories.isEmpty());
        EXPECT_EQ(shape(categories), QString::fromUtf8(c.shape));
        EXPECT_EQ(categories.first().engines.first().name, QString::fromUtf8(c.firstEngine));
        EXPECT_EQ(categories.last().engines.last().name, QString::fromUtf8(c.lastEngine));
        for (const EngineCategory &category : categories)
            for (const SearchEngine &engine : category.engines) {
                const QUrl address(engine.address(QStringLiteral("q")), QUrl::StrictMode);
                EXPECT_TRUE(address.isValid() && !address.host().isEmpty() &&
                            (address.scheme() == QLatin1String("http") ||
                             address.scheme() == QLatin1String("https")))
                    << engine.name.toStdString() << " " << address.toString().toStdString();
            }
    }
    EXPECT_TRUE(table.categories(0).isEmpty());
    EXPECT_TRUE(table.categories(4).isEmpty());
}

TEST(EngineTable, TheQueryGoesBetweenPathAndSuffixPercentEncodedAsUtf8)
{
    const QList<EngineCategory> english = EngineTable::builtIn().categories(1);
    const SearchEngine &yahoo = english[0].engines[0];
    const SearchEngine &sohu = english[0].engines[1];
    EXPECT_EQ(yahoo.address(QStringLiteral("abc")), yahoo.endpoint + "/bin/search?p=abc");
    EXPECT_EQ(sohu.address(QStringLiteral("abc")),
              sohu.endpoint + "/cgi-bin/search_main.cgi?txt_keyword=abc&page_index=0");
    // "&" and "#" would end the query; a space and non-ASCII text are encoded too.
    EXPECT_EQ(sohu.address(QStringLiteral("R&D #1 搜")),
              sohu.endpoint +
                  "/cgi-bin/search_main.cgi?txt_keyword=R%26D%20%231%20%E6%90%9C&page_index=0");
}

TEST(EngineTable, TheReaderSkipsCommentsAndBrokenRows)
{
    const EngineTable table =
        EngineTable::fromText(QStringLiteral("# comment\r\n"
                                             "\n"
                                             "1\tA\tOne\thttp://one\t/s?q=\t&x=1\r\n"
                                             "1\tA\tTwo\thttp://two\t/s?q=\n"
                                             "1\tA\ttoo few\thttp://x\n"
                                             "x\tA\tnot a language\thttp://x\t/\t\n"
                                             "0\tA\tlanguage 0\thttp://x\t/\t\n"
                                             "1\tB\tThree\thttp://three\t/\t\n"));
    const QList<EngineCategory> categories = table.categories(1);
    EXPECT_EQ(shape(categories), QStringLiteral("A:2 B:1"));
    EXPECT_EQ(categories[0].engines[0].address(QStringLiteral("z")),
              QStringLiteral("http://one/s?q=z&x=1"));
    EXPECT_EQ(categories[0].engines[1].address(QStringLiteral("z")),
              QStringLiteral("http://two/s?q=z"));
}

TEST(LanguageTexts, ListAndTextsOfEachLanguage)
{
    EXPECT_EQ(LanguageTexts::listEntries(),
              (QStringList{QStringLiteral("Select Language"), QStringLiteral("English"),
                           QStringLiteral("China"), QStringLiteral("China(Big5)")}));
    const struct
    {
        int index;
        const char *texts; // tab 1, tab 2, tab 3, button
    } cases[] = {
        {1, "Search Favorites History Search"},
        {2, "查找 收藏夹 历史 开始查找"},
        {3, "查找 收藏夾 歷史 開始查找"},
    };
    for (const auto &c : cases) {
        const std::optional<LanguageTexts> texts = LanguageTexts::forIndex(c.index);
        ASSERT_TRUE(texts);
        EXPECT_EQ(QStringList({texts->searchTip, texts->favoritesTip, texts->historyTip,
                               texts->searchButton})
                      .join(QLatin1Char(' ')),
                  QString::fromUtf8(c.texts));
    }
    EXPECT_FALSE(LanguageTexts::forIndex(0));
    EXPECT_FALSE(LanguageTexts::forIndex(-1));
}

} // namespace
