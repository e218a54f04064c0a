// The desktop's default browser: the desktop entry, the group files' MIME
// type and our lines of mimeapps.list, in a temporary XDG tree.

#include "platform/shell/desktopdefaultbrowser.h"
#include "platform/shell/networksettingstool.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace DesktopDefaultBrowser;

// A file that cannot be opened reads as an empty string, so a missing file and an empty one
// compare alike.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every file of the tree with its text.
QStringList tree(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Each entry is "relative/path: text". Files ending in .png are given by their byte size
        // instead of their bytes.
        files << QDir(root).relativeFilePath(path) + QStringLiteral(": ") +
                     (path.endsWith(QLatin1String(".png")) ? QString::number(QFileInfo(path).size())
                                                           : readFile(path));
    }
    // Sorting makes the snapshot independent of the order in which the files were walked, so two
    // snapshots of the same files with the same text compare equal.
    files.sort();
    return files;
}

TEST(DesktopDefaultBrowser, MimeappsKeepsEveryOtherLineAndOtherProgramsFollowOurs)
{
    const QStringList types{QStringLiteral("x-scheme-handler/http"), QStringLiteral("text/html")};
    // Each row runs through the same path. Registering turns "before" into "registered",
    // registering again changes nothing, and withdrawing gives "withdrawn". isDefaultIn holds only
    // for the registered text.
    struct Case
    {
        const char *name;
        const char *before;
        const char *registered;
        const char *withdrawn;
    } cases[] = {
        {"empty file", "",
         "[Default Applications]\nx-scheme-handler/http=brivane.desktop;\n"
         "text/html=brivane.desktop;\n",
         "[Default Applications]\n"},
        {"other programs and sections stay",
         "# mine\n[Added Associations]\ntext/html=editor.desktop;\n\n[Default Applications]\n"
         "x-scheme-handler/http=firefox.desktop;\nimage/png=viewer.desktop;\n\n"
         "[Removed Associations]\ntext/html=old.desktop;\n",
         "# mine\n[Added Associations]\ntext/html=editor.desktop;\n\n[Default Applications]\n"
         "x-scheme-handler/http=brivane.desktop;firefox.desktop;\nimage/png=viewer.desktop;\n"
         "text/html=brivane.desktop;\n\n[Removed Associations]\ntext/html=old.desktop;\n",
         "# mine\n[Added Associations]\ntext/html=editor.desktop;\n\n[Default Applications]\n"
         "x-scheme-handler/http=firefox.desktop;\nimage/png=viewer.desktop;\n\n"
         "[Removed Associations]\ntext/html=old.desktop;\n"},
        {"ours not first", "[Default Applications]\ntext/html=a.desktop;brivane.desktop\n",
         "[Default Applications]\ntext/html=brivane.desktop;a.desktop;\n"
         "x-scheme-handler/http=brivane.desktop;\n",
         "[Default Applications]\ntext/html=a.desktop;\n"},
    };
    // The second call checks that registering is idempotent. Running it on an already registered
    // text must not add a second brivane.desktop or move any line.
    for (const Case &c : cases) {
        const QString registered = withDefaults(QString::fromUtf8(c.before), types, true);
        EXPECT_EQ(registered, QString::fromUtf8(c.registered)) << c.name;
        EXPECT_EQ(withDefaults(registered, types, true), registered) << c.name;
        EXPECT_EQ(withDefaults(registered, types, false), QString::fromUtf8(c.withdrawn)) << c.name;
        EXPECT_TRUE(isDefaultIn(registered)) << c.name;
        EXPECT_FALSE(isDefaultIn(QString::fromUtf8(c.withdrawn))) << c.name;
    }
    // Only the defaults count, and only our name first in them.
    EXPECT_FALSE(isDefaultIn(QStringLiteral("[Added Associations]\n"
                                            "x-scheme-handler/http=brivane.desktop;\n")));
    // Being listed but not first does not make us the default.
    EXPECT_FALSE(isDefaultIn(QStringLiteral("[Default Applications]\n"
                                            "x-scheme-handler/http=a.desktop;brivane.desktop;\n")));
    // Withdrawing where we never were changes nothing.
    EXPECT_EQ(withDefaults(QStringLiteral("[Added Associations]\na=b;\n"), types, false),
              "[Added Associations]\na=b;\n");
}

// A plain path stays bare, while a blank forces double quotes. Inside quotes, "$" and "\"" each
// get two backslashes before them. A "%" is doubled to "%%" whether or not the path is quoted.
TEST(DesktopDefaultBrowser, ExecQuotesProgramPathsAsDesktopEntriesDo)
{
    EXPECT_EQ(quotedExecArgument(QStringLiteral("/opt/brivane/brivane")), "/opt/brivane/brivane");
    EXPECT_EQ(quotedExecArgument(QStringLiteral("/opt/my apps/brivane")),
              "\"/opt/my apps/brivane\"");
    EXPECT_EQ(quotedExecArgument(QStringLiteral("/opt/$x\"y/b")), "\"/opt/\\\\$x\\\\\"y/b\"");
    EXPECT_EQ(quotedExecArgument(QStringLiteral("/opt/100%/b")), "/opt/100%%/b");
}

TEST(DesktopDefaultBrowser, RegisteringOnAFreshTreeMakesTheFilesAndWithdrawingOnlyTheDefaults)
{
    QTemporaryDir dir;
    // Folders holds two roots: dataHome, which receives applications/ and mime/packages/, and
    // configHome, which receives mimeapps.list.
    const Folders folders{dir.path() + QStringLiteral("/data"),
                          dir.path() + QStringLiteral("/config")};
    const QString icon = QStringLiteral("/opt/my apps/brivane.svg");

    // This writes three files. The desktop entry has the quoted Exec path followed by %u. The
    // group type's XML package has the *.nrp glob. mimeapps.list gets one default line for each
    // entry of defaultTypes().
    ASSERT_TRUE(registerAsDefault(folders, QStringLiteral("/opt/my apps/brivane"), icon));
    const QString entry =
        readFile(folders.dataHome + QStringLiteral("/applications/brivane.desktop"));
    EXPECT_TRUE(entry.startsWith(QLatin1String("[Desktop Entry]\n")));
    EXPECT_TRUE(entry.contains(QLatin1String("\nExec=\"/opt/my apps/brivane\" %u\n")));
    EXPECT_TRUE(entry.contains(QLatin1String("\nIcon=/opt/my apps/brivane.svg\n")));
    EXPECT_TRUE(entry.contains(
        QLatin1String("\nMimeType=x-scheme-handler/http;x-scheme-handler/https;text/html;"
                      "application/xhtml+xml;application/x-brivane-group;\n")));
    const QString type =
        readFile(folders.dataHome + QStringLiteral("/mime/packages/brivane-group.xml"));
    EXPECT_TRUE(type.contains(QLatin1String("<mime-type type=\"application/x-brivane-group\">")));
    EXPECT_TRUE(type.contains(QLatin1String("<glob pattern=\"*.nrp\"/>")));
    const QString mimeapps = readFile(folders.configHome + QStringLiteral("/mimeapps.list"));
    for (const QString &t : defaultTypes())
        EXPECT_TRUE(mimeapps.contains(t + QStringLiteral("=brivane.desktop;\n")))
            << t.toStdString();

    // The mime database tool may add its files beside ours; they are not ours to compare.
    const auto ours = [&] {
        QStringList files = tree(dir.path());
        files.removeIf([](const QString &f) {
            return f.startsWith(QLatin1String("data/mime/")) &&
                   !f.startsWith(QLatin1String("data/mime/packages/"));
        });
        return files;
    };
    // This snapshot is taken after the first registration. The second registration must leave
    // every one of our files byte for byte the same.
    const QStringList once = ours();
    ASSERT_TRUE(registerAsDefault(folders, QStringLiteral("/opt/my apps/brivane"), icon));
    EXPECT_EQ(ours(), once);

    EXPECT_TRUE(isDefault(folders));

    // Withdrawing touches only mimeapps.list, leaving just its section header. The desktop entry
    // stays unchanged, as the next checks show.
    ASSERT_TRUE(unregisterAsDefault(folders));
    EXPECT_FALSE(isDefault(folders));
    EXPECT_EQ(readFile(folders.configHome + QStringLiteral("/mimeapps.list")),
              "[Default Applications]\n");
    EXPECT_EQ(readFile(folders.dataHome + QStringLiteral("/applications/brivane.desktop")), entry);
    // Withdrawing a second time still succeeds and leaves the file as it was.
    ASSERT_TRUE(unregisterAsDefault(folders));
    EXPECT_EQ(readFile(folders.configHome + QStringLiteral("/mimeapps.list")),
              "[Default Applications]\n");
}

TEST(NetworkSettingsTool, TheFirstInstalledToolIsChosen)
{
    // installed(names) builds a lookup that returns "/usr/bin/NAME" for the listed names and an
    // empty string for anything else.
    const auto installed = [](QStringList names) {
        return [names](const QString &name) {
            return names.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
    };
    EXPECT_EQ(NetworkSettingsTool::find(installed({})), std::nullopt);
    // gnome-control-center is chosen, with the argument "network", even though it is listed
    // second. The order of preference is find's own, not the order in which the tools are
    // installed.
    EXPECT_EQ(
        NetworkSettingsTool::find(installed({"nm-connection-editor", "gnome-control-center"})),
        (NetworkSettingsTool::Tool{QStringLiteral("/usr/bin/gnome-control-center"),
                                   {QStringLiteral("network")}}));
    EXPECT_EQ(NetworkSettingsTool::find(installed({"nm-connection-editor"})),
              (NetworkSettingsTool::Tool{QStringLiteral("/usr/bin/nm-connection-editor"), {}}));
}

} // namespace
