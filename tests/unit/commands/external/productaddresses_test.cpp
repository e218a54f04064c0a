// The mailto addresses of "Send Link by Email" and the Help menu: the whole
// subject survives, whatever characters the page's title holds.

#include "brivane/commands/external/productaddresses.h"
#include "tests/support/qtprinters.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

QString subjectOf(const QUrl &url)
{
    return QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
}

TEST(ProductAddresses, TheWholeLinkSubjectSurvivesTheMailtoAddress)
{
    for (const QString &title :
         {QStringLiteral("Tom & Jerry"), QStringLiteral("100% sure? #1 + more"),
          QStringLiteral("a=b;c"), QStringLiteral("中文 标题"), QString()}) {
        const QString address = QStringLiteral("http://x.example/p?a=1&b=2#top");
        const QString subject = ProductAddresses::linkSubject(title, address);
        EXPECT_EQ(subject, title + QStringLiteral(" (") + address + QLatin1Char(')'));

        const QUrl url = ProductAddresses::mailto(QString(), subject);
        ASSERT_TRUE(url.isValid()) << title.toStdString();
        EXPECT_EQ(url.scheme(), "mailto");
        EXPECT_EQ(subjectOf(url), subject);
        // The text a desktop handler gets parses back to the same subject.
        EXPECT_EQ(subjectOf(QUrl(url.toString(QUrl::FullyEncoded))), subject);
        EXPECT_EQ(QUrlQuery(url).queryItems().size(), 1);
    }
}

TEST(ProductAddresses, HelpMailGoesToTheMailboxWithTheVersion)
{
    EXPECT_EQ(ProductAddresses::versionSubject(QStringLiteral("2.1.7")), "Version_2.17");
    EXPECT_EQ(ProductAddresses::versionSubject(QString()), "Version_0.00");
    const QUrl url =
        ProductAddresses::mailto(ProductAddresses::mailbox(ProductAddresses::Mailbox::BugReport),
                                 ProductAddresses::versionSubject(QStringLiteral("2.1.7")));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), "mailto:bugs@zendralsoft.com?subject=Version_2.17");
}

} // namespace
