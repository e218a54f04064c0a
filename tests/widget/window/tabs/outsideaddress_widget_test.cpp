// Addresses from outside the window reach the real main window's start-up and
// hand-over; a script address among them must never reach a view.

#include "brivane/settings/settingsnames.h"
#include "brivane/window/tabs/tabmanager.h"
#include "tests/support/eventwait.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

const QString kScript = QStringLiteral("JavaScript:fetch('/stolen?'+document.cookie)");

enum class Source { CommandLine, GroupFile, StartupList, PageList, HandOver };

class OutsideAddressTest : public MainWindowFixture
{
protected:
    // A group file with the script between two ordinary entries.
    QString groupFile()
    {
        return dirs.writeFile(QStringLiteral("g.nrp"),
                              "[URL]\r\nU0=http://a.test/\r\nU1=" + kScript.toUtf8() +
                                  "\r\nU2=http://b.test/\r\n");
    }

    // Starts the window with the script coming from `source`.
    void startFrom(Source source)
    {
        switch (source) {
        case Source::CommandLine:
            start(QStringLiteral("  \"") + kScript + QLatin1Char('"'));
            return;
        case Source::GroupFile:
            start(groupFile());
            return;
        case Source::StartupList:
            store->CreateKey(Settings::StartupKey);
            store->WriteText(Settings::StartupKey, QStringLiteral("NRP0"), groupFile());
            start();
            return;
        case Source::PageList:
            store->CreateKey(Settings::BeforeCloseKey);
            store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("Close"), 1);
            store->WriteText(Settings::BeforeCloseKey, QStringLiteral("Url"),
                             QStringLiteral("http://a.test/;") + kScript + QLatin1Char(';'));
            start();
            return;
        case Source::HandOver:
            start();
            store->WriteText(Settings::Root, QStringLiteral("NewUrl"), kScript);
            // The window's timer takes the hand-over and clears the value.
            EXPECT_TRUE(waitInEventLoop(
                [this] {
                    return store->ReadText(Settings::Root, QStringLiteral("NewUrl")).isEmpty();
                },
                5000));
            return;
        }
    }

    // Every Navigate and Navigate2 that any view was asked for, one a line.
    QString navigations() const
    {
        QStringList asked;
        for (FakeBrowserView *fake : factory.views())
            for (const QString &call : fake->calls())
                if (call.startsWith(QLatin1String("Navigate")))
                    asked << call;
        return asked.join(QLatin1Char('\n'));
    }

    QString statusText() const
    {
        const auto *label = window->findChild<QLabel *>(QStringLiteral("StatusText"));
        return label ? label->text() : QString();
    }
};

struct SourceCase
{
    const char *name;
    Source source;
    // The ordinary addresses of the same source, which still open.
    QStringList opened;
};

void PrintTo(const SourceCase &c, std::ostream *out)
{
    *out << c.name;
}

class OutsideSource : public OutsideAddressTest, public ::testing::WithParamInterface<SourceCase>
{
};

TEST_P(OutsideSource, ScriptIsRefusedWithANoticeAndTheRestOpens)
{
    const SourceCase &c = GetParam();
    setNumber("AlwaysOpenNewTab", 0); // a script would run in the current page
    startFrom(c.source);

    const QString asked = navigations();
    EXPECT_FALSE(asked.contains(QLatin1String("script:"), Qt::CaseInsensitive))
        << asked.toStdString();
    for (const QString &address : c.opened)
        EXPECT_TRUE(asked.contains(address)) << address.toStdString();
    EXPECT_TRUE(statusText().contains(kScript)) << statusText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sources, OutsideSource,
    ::testing::Values(
        SourceCase{"CommandLine", Source::CommandLine, {}},
        SourceCase{"GroupFile", Source::GroupFile, {"http://a.test/", "http://b.test/"}},
        SourceCase{"StartupList", Source::StartupList, {"http://a.test/", "http://b.test/"}},
        SourceCase{"PageList", Source::PageList, {"http://a.test/"}},
        SourceCase{"HandOver", Source::HandOver, {}}),
    [](const ::testing::TestParamInfo<SourceCase> &testCase) {
        return std::string(testCase.param.name);
    });

TEST_F(OutsideAddressTest, WhatTheUserTypesStaysTheirs)
{
    setNumber("AlwaysOpenNewTab", 0);
    start();
    view(1)->clearCalls();
    tabs().OpenAddress(kScript);
    EXPECT_EQ(view(1)->navigations().value(0), kScript);
    EXPECT_TRUE(statusText().isEmpty());
}

} // namespace
