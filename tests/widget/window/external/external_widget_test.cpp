// The main window's outside programs and services with recorded launches:
// the external tools' menu, the start-up list's programs, the mail programs,
// sending a link, translation, the download choice and the Help entries.

#include "brivane/commands/external/productaddresses.h"
#include "brivane/settings/settingsnames.h"
#include "platform/shell/commandlinelauncher.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QUrlQuery>

namespace {

// Each test builds its own window through startRecording, with program starts and address opens
// written down as text lines instead of run, and the desktop's data and config folders pointed
// into the test's root so only the files a test writes there count.
class ExternalProgramsTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The folder name holds a blank, so quoting and the working folder "bin dir" in the
        // recorded launches are both exercised.
        tool = makeProgram(QStringLiteral("bin dir/tool"));
        // The desktop's applications and defaults, of this test's own.
        for (const char *name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME"})
            saved.emplace_back(name, qgetenv(name));
        // Desktop entries written under data/applications are read from here.
        qputenv("XDG_DATA_HOME", (dirs.root() + QStringLiteral("/data")).toLocal8Bit());
        // Points the system-wide data folders at a path no test here writes, so the applications
        // installed on the machine stay out.
        qputenv("XDG_DATA_DIRS", (dirs.root() + QStringLiteral("/nodata")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dirs.root() + QStringLiteral("/xdgconfig")).toLocal8Bit());
    }
    void TearDown() override
    {
        // The window goes first, while the test's variables still hold and before the base
        // fixture's teardown.
        window.reset();
        // Puts back each value read in SetUp.
        for (const auto &[name, value] : saved)
            qputenv(name, value);
        MainWindowFixture::TearDown();
    }

    QString makeProgram(const QString &relativePath)
    {
        const QString path = dirs.writeFile(relativePath, "#!/bin/sh\n");
        // Adds the owner's execute bit so the script counts as a runnable program.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        return path;
    }

    // Starts the window with every launch recorded instead of run.
    void startRecording()
    {
        // The language setting reads a fixed value and drops every write, so nothing about the
        // language is stored.
        language = std::make_unique<UiLanguage>(
            dirs.home(), LanguageSetting{[] { return std::optional<qint32>(0); }, [](qint32) {}});
        // Built here rather than by the fixture so the launcher's outcomes are in place before
        // start(), which already starts the start-up list's programs.
        window = std::make_unique<MainWindow>(*store, *configuration, factory, *language);
        window->launcher().setOutcomes(
            {[this](const QString &program, const QStringList &arguments, const QString &folder) {
                 // Records "start", program, arguments and "@ folder"; trimmed() drops the blank
                 // join leaves when there are no arguments, so program P with none in folder F
                 // gives "start P @ F".
                 launches << QStringLiteral("start ") +
                                 QStringList{program, arguments.join(QLatin1Char(' '))}
                                     .join(QLatin1Char(' '))
                                     .trimmed() +
                                 QStringLiteral(" @ ") + folder;
                 // Both outcomes report success.
                 return true;
             },
             [this](const QUrl &url) {
                 // Opened addresses are recorded fully encoded, which the mailto checks rely on
                 // when they parse the record back.
                 launches << QStringLiteral("open ") + url.toString(QUrl::FullyEncoded);
                 return true;
             }});
        window->start(QString());
    }

    // Searches the whole window by object name and gives null when no such action exists, which
    // the empty-tools test relies on.
    QAction *action(const QString &name) const { return window->findChild<QAction *>(name); }
    // The object names of a menu's entries, in order.
    QStringList entryNames(const char *menu) const
    {
        QStringList names;
        for (const QAction *entry : window->menus().menu(QString::fromLatin1(menu))->actions())
            names << entry->objectName();
        return names;
    }

    QString tool;
    QStringList launches;
    std::vector<std::pair<const char *, QByteArray>> saved;
};

TEST_F(ExternalProgramsTest, ExternalToolsFollowThePlugInItemsWithSeparatorsAndRunTheirLines)
{
    // Tools are stored as numbered name and path pairs; a name of "-" with no path stands for a
    // separator.
    store->WriteText(Settings::ExeKey, QStringLiteral("EXEName0"), QStringLiteral("Tool A"));
    // The quoted program path is followed by arguments, one of them quoted with a blank inside.
    store->WriteText(Settings::ExeKey, QStringLiteral("EXEPath0"),
                     QLatin1Char('"') + tool + QStringLiteral("\" --a \"x y\""));
    store->WriteText(Settings::ExeKey, QStringLiteral("EXEName1"), QStringLiteral("-"));
    store->WriteText(Settings::ExeKey, QStringLiteral("EXEName2"), QStringLiteral("Tool B"));
    // Shell characters that must reach the program as they are, with nothing expanded.
    store->WriteText(Settings::ExeKey, QStringLiteral("EXEPath2"),
                     QLatin1Char('"') + tool + QStringLiteral("\" ;b $(c)"));
    startRecording();

    const QStringList names = entryNames("menuTools");
    // The tool entries come after the plug-in entries in the menu.
    ASSERT_GT(names.indexOf(QStringLiteral("ExeTools0")),
              names.indexOf(QStringLiteral("PlugTools0")));
    // Entry 0 is kept hidden once tools exist, and one entry follows for each of the three stored
    // tools, separator included.
    EXPECT_EQ(names.mid(names.indexOf(QStringLiteral("ExeTools0"))),
              (QStringList{QStringLiteral("ExeTools0"), QStringLiteral("ExeTools1"),
                           QStringLiteral("ExeTools2"), QStringLiteral("ExeTools3")}));
    EXPECT_FALSE(action(QStringLiteral("ExeTools0"))->isVisible());
    EXPECT_EQ(action(QStringLiteral("ExeTools1"))->text(), "Tool A");
    EXPECT_TRUE(action(QStringLiteral("ExeTools2"))->isSeparator());

    // Triggered in reverse order so each record can only come from its own entry.
    action(QStringLiteral("ExeTools3"))->trigger();
    action(QStringLiteral("ExeTools1"))->trigger();
    const QString folder = dirs.root() + QStringLiteral("/bin dir");
    // The quotes around "x y" are gone in the record, ";b $(c)" stays literal, and both tools run
    // in the folder their program lies in.
    EXPECT_EQ(
        launches,
        (QStringList{QStringLiteral("start ") + tool + QStringLiteral(" ;b $(c) @ ") + folder,
                     QStringLiteral("start ") + tool + QStringLiteral(" --a x y @ ") + folder}));
}

TEST_F(ExternalProgramsTest, WithoutToolsTheMenuShowsEmptyDisabled)
{
    // With no tool stored, entry 0 itself becomes the shown but disabled placeholder and no entry
    // 1 is made.
    startRecording();
    QAction *empty = action(QStringLiteral("ExeTools0"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_FALSE(empty->isEnabled());
    EXPECT_EQ(empty->text(), "(Empty)");
    EXPECT_EQ(action(QStringLiteral("ExeTools1")), nullptr);
}

TEST_F(ExternalProgramsTest, StartUpProgramsWithArgumentsAndDocumentsStart)
{
    const QString document = dirs.writeFile(QStringLiteral("doc.txt"), "text");
    // One start-up line is a quoted program with an argument, the other a plain document.
    store->WriteText(Settings::StartupKey, QStringLiteral("EXE0"),
                     QLatin1Char('"') + tool + QStringLiteral("\" --minimized"));
    store->WriteText(Settings::StartupKey, QStringLiteral("EXE1"), document);
    // Start-up entries run during start(), which is why the outcomes are set beforehand.
    startRecording();
    // The program starts in its own folder; the document opens as a file address.
    EXPECT_EQ(launches,
              (QStringList{QStringLiteral("start ") + tool + QStringLiteral(" --minimized @ ") +
                               dirs.root() + QStringLiteral("/bin dir"),
                           QStringLiteral("open ") + QUrl::fromLocalFile(document).toString()}));
}

TEST_F(ExternalProgramsTest, MailProgramsComeFromTheDesktopAndRunTheirCommandLines)
{
    // The desktop entry declares itself a mailto handler; its Exec line quotes the program and
    // ends in the %u field code.
    dirs.writeFile(QStringLiteral("data/applications/test-mail.desktop"),
                   ("[Desktop Entry]\nType=Application\nName=Mail & Calendar\nExec=\"" +
                    tool.toUtf8() + "\" --compose %u\nMimeType=x-scheme-handler/mailto;\n"));
    startRecording();

    // Entry 0 hides once a mail program is found, and the found program becomes entry 1.
    EXPECT_FALSE(action(QStringLiteral("Mail0"))->isVisible());
    ASSERT_NE(action(QStringLiteral("Mail1")), nullptr);
    // The ampersand of the entry's name is doubled so it shows as text.
    EXPECT_EQ(action(QStringLiteral("Mail1"))->text(), "Mail && Calendar") << "no access key";
    action(QStringLiteral("Mail1"))->trigger();
    // The toolbar's mail key runs the desktop's default mail program.
    action(QStringLiteral("menuKeyEMail"))->trigger();
    // The %u field code drops out since no address is passed; the toolbar key, with this the only
    // mailto handler, starts the same line.
    const QString started = QStringLiteral("start ") + tool + QStringLiteral(" --compose @ ") +
                            dirs.root() + QStringLiteral("/bin dir");
    EXPECT_EQ(launches, (QStringList{started, started}));
}

TEST_F(ExternalProgramsTest, SendLinkKeepsAnAmpersandTitleInTheSubject)
{
    startRecording();
    // Both the address and the title hold an ampersand, which must survive into the mail's
    // subject.
    load(1, QStringLiteral("http://page.test/?a=1&b=2"), QStringLiteral("Tom & Jerry"));
    action(QStringLiteral("menuSlBe"))->trigger();
    ASSERT_EQ(launches.size(), 1);
    ASSERT_TRUE(launches.first().startsWith(QStringLiteral("open mailto:")));
    // mid(5) drops the "open " prefix so the recorded mailto address can be parsed back.
    const QUrl sent(launches.first().mid(5));
    EXPECT_EQ(QUrlQuery(sent).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              "Tom & Jerry (http://page.test/?a=1&b=2)");
}

TEST_F(ExternalProgramsTest, TranslationOnABlankTabOnlyMovesTheFocus)
{
    startRecording();
    // clearCalls empties the view's record so only the navigations after it are checked.
    view(1)->clearCalls();
    action(QStringLiteral("menuRran16"))->trigger();
    EXPECT_TRUE(view(1)->navigations().isEmpty());

    load(1, QStringLiteral("http://page.test/"), QStringLiteral("Page"));
    view(1)->clearCalls();
    action(QStringLiteral("menuRran16"))->trigger();
    // With a page loaded, the view goes to the translation service with the page's address in the
    // query.
    EXPECT_EQ(
        view(1)->navigations(),
        QStringList{QStringLiteral("http://xlate.zendralsoft.com/scripts/prexlatepage.cgi?"
                                   "wb_url=http://page.test/&wb_lp=ruen-ProMT&submit=English")});
    EXPECT_EQ(entryNames("menuTranslate").size(), 21);
}

TEST_F(ExternalProgramsTest, WithoutManagersTheirEntriesAreDisabledAndTheViewDownloads)
{
    // The stored download choice 2 checks a manager's entry even though no manager is installed.
    setNumber("DownloadUser", 2);
    startRecording();
    EXPECT_FALSE(action(QStringLiteral("menuFlashGet"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("menuNetants"))->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("menuFlashGet"))->isChecked());
    // With no manager installed the address is not handed off, so the view downloads it itself.
    EXPECT_FALSE(window->TryHandOffDownload(QStringLiteral("http://h/a.zip")));

    // Choosing the view's own download stores 1 and moves the check mark to it.
    action(QStringLiteral("menuIE"))->trigger();
    EXPECT_TRUE(configuration->read(Settings::DownloadUser).is(1));
    EXPECT_TRUE(action(QStringLiteral("menuIE"))->isChecked());
    EXPECT_FALSE(action(QStringLiteral("menuFlashGet"))->isChecked());
}

TEST_F(ExternalProgramsTest, HelpOpensTheProgramFoldersFilesAndRunsTheUpdaterOnlyWhenThere)
{
    const QString readme = dirs.writeFile(QStringLiteral("home/readme.txt"), "read me");
    startRecording();
    action(QStringLiteral("menuCheckNewVersion"))->trigger();
    EXPECT_TRUE(launches.isEmpty());

    // Made after start(), so the entry looks for the program each time it is triggered.
    const QString updater = makeProgram(QStringLiteral("home/CkNewVer"));
    action(QStringLiteral("menuCheckNewVersion"))->trigger();
    action(QStringLiteral("menuReadme"))->trigger();
    // The updater runs in the home folder and the readme opens as a file address.
    EXPECT_EQ(launches,
              (QStringList{QStringLiteral("start ") + updater + QStringLiteral(" @ ") + dirs.home(),
                           QStringLiteral("open ") + QUrl::fromLocalFile(readme).toString()}));

    view(1)->clearCalls();
    // Help topics open in the view, not on the desktop.
    action(QStringLiteral("menuHelpTopics"))->trigger();
    EXPECT_EQ(view(1)->navigations(),
              QStringList{
                  QUrl::fromLocalFile(dirs.home() + QStringLiteral("/Help/Help.htm")).toString()});
}

TEST_F(ExternalProgramsTest, OpenThisFolderShowsTheQuickSaveFolderOnTheDesktop)
{
    startRecording();
    action(QStringLiteral("menuOpenFolders"))->trigger();
    // The folder address ends in a slash and is compared fully encoded, as recorded.
    EXPECT_EQ(launches, QStringList{QStringLiteral("open ") +
                                    QUrl::fromLocalFile(dirs.home() + QStringLiteral("/QuickSave/"))
                                        .toString(QUrl::FullyEncoded)});
}

TEST_F(ExternalProgramsTest, HelpMailEntriesWriteToTheirMailboxesAndTheHomePageOpensTheSite)
{
    startRecording();
    // Every mail entry uses one subject built from the application's version.
    const QString subject =
        ProductAddresses::versionSubject(QCoreApplication::applicationVersion());
    QStringList expected;
    for (const auto &[entry, mailbox] :
         {std::pair{"menuSupport", ProductAddresses::Mailbox::Support},
          std::pair{"menuBugReport", ProductAddresses::Mailbox::BugReport},
          std::pair{"menuCooperative", ProductAddresses::Mailbox::Cooperative},
          std::pair{"menuOthers", ProductAddresses::Mailbox::Others}}) {
        action(QString::fromLatin1(entry))->trigger();
        // The expected line is built the same way as the record, fully encoded.
        expected << QStringLiteral("open ") +
                        ProductAddresses::mailto(ProductAddresses::mailbox(mailbox), subject)
                            .toString(QUrl::FullyEncoded);
    }
    EXPECT_EQ(launches, expected);
    // The four entries must reach four different mailboxes.
    EXPECT_EQ(QSet<QString>(launches.begin(), launches.end()).size(), 4) << "four mailboxes";
    EXPECT_TRUE(launches.value(0).contains(QStringLiteral("Version_")));

    view(1)->clearCalls();
    action(QStringLiteral("menuProductHomePage"))->trigger();
    EXPECT_EQ(view(1)->navigations(), QStringList{ProductAddresses::webSite()});
}

TEST_F(ExternalProgramsTest, TheDownloadManagersKeysRunTheirStoredPrograms)
{
    // The program sits under the fixed name the first key looks for inside its stored folder.
    const QString netAnts = makeProgram(QStringLiteral("net ants/NetAnts"));
    const QString netAntsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\NetAnts");
    const QString jetCarKey =
        QStringLiteral("HKEY_CURRENT_USER\\Software\\JetCar\\JetCar\\General");
    // Neither key has stored data yet, so neither starts anything.
    startRecording();
    // Nothing stored: nothing runs.
    action(QStringLiteral("menuKeyNetants"))->trigger();
    action(QStringLiteral("menuKeyFlashGet"))->trigger();
    EXPECT_TRUE(launches.isEmpty());

    // The first key stores a folder, the second a quoted command line with an argument.
    store->CreateKey(netAntsKey);
    store->WriteText(netAntsKey, QStringLiteral("Location"),
                     dirs.root() + QStringLiteral("/net ants"));
    store->CreateKey(jetCarKey);
    store->WriteText(jetCarKey, QStringLiteral("AppPath"),
                     QLatin1Char('"') + tool + QStringLiteral("\" -tray"));
    action(QStringLiteral("menuKeyNetants"))->trigger();
    action(QStringLiteral("menuKeyFlashGet"))->trigger();
    // The first program runs in its stored folder, the second in the folder of the program its
    // line names.
    EXPECT_EQ(launches, (QStringList{QStringLiteral("start ") + netAnts + QStringLiteral(" @ ") +
                                         dirs.root() + QStringLiteral("/net ants"),
                                     QStringLiteral("start ") + tool + QStringLiteral(" -tray @ ") +
                                         dirs.root() + QStringLiteral("/bin dir")}));
}

TEST_F(ExternalProgramsTest, RecommendedSitesShowTheGeneralOnesInEnglishAndOpenLikeAnAddress)
{
    startRecording();
    QStringList shown;
    // Eight recommended-site entries are looked up by number, and only the visible ones are
    // collected.
    for (int i = 0; i < 8; ++i)
        if (QAction *site = action(QStringLiteral("tjwz%1").arg(i)); site && site->isVisible())
            shown << site->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("ZDNet"), QStringLiteral("CNET")}));
    view(1)->clearCalls();
    // The last entry opens in the view like a typed address.
    action(QStringLiteral("tjwz7"))->trigger();
    EXPECT_EQ(view(1)->navigations(), QStringList{QStringLiteral("https://www.cnet.com/")});
}

TEST_F(ExternalProgramsTest, AnInstalledManagerTakesArchivesAndThePageStays)
{
    const QString folder = dirs.home() + QStringLiteral("/PlugIn/");
    QDir().mkpath(folder);
    // Copies the test's download-manager library, whose path comes from the build, into the
    // plug-in folder under the file name the window looks for.
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(BVTEST_DOWNLOAD_MANAGER_LIBRARY),
                            folder + QStringLiteral("JetCar.so")));
    const QString log = dirs.root() + QStringLiteral("/downloads.log");
    // The library writes each download handed to it into this log file.
    qputenv("BVTEST_DOWNLOAD_LOG", log.toLocal8Bit());
    setNumber("DownloadUser", 2);
    startRecording();
    // The installed manager's entry is enabled while the other stays disabled.
    EXPECT_TRUE(action(QStringLiteral("menuFlashGet"))->isEnabled());
    EXPECT_FALSE(action(QStringLiteral("menuNetants"))->isEnabled());

    load(1, QStringLiteral("http://page.test/"), QStringLiteral("Page"));
    // An archive address, matched whatever the case of its extension, is cancelled in the view
    // because the manager took it.
    EXPECT_TRUE(view(1)->fireBeforeNavigate2(QStringLiteral("http://h/files/a.Zip")).cancel);
    // With a query after the file name, the address is not handed off.
    EXPECT_FALSE(view(1)->fireBeforeNavigate2(QStringLiteral("http://h/a.zip?x=1")).cancel);
    // The view's own download, once the view is chosen again.
    action(QStringLiteral("menuIE"))->trigger();
    EXPECT_FALSE(view(1)->fireBeforeNavigate2(QStringLiteral("http://h/b.zip")).cancel);
    // The view stays on the loaded page; no hand-off navigates it away.
    EXPECT_EQ(view(1)->LocationURL(), "http://page.test/");
    QFile added(log);
    ASSERT_TRUE(added.open(QIODevice::ReadOnly));
    // Only the first archive reaches the log, followed by the further fields the window passes
    // with it.
    EXPECT_EQ(QString::fromUtf8(added.readAll()),
              "http://h/files/a.Zip|Form Brivane|http://www.zendralsoft.com/brivane/\n");
    qunsetenv("BVTEST_DOWNLOAD_LOG");
}

} // namespace
