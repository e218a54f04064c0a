// The favorites menu's captions and the lookup of a shortened caption, and
// the links bar's captions, over a folder of the test's own.

#include "brivane/collections/favoritesrules.h"
#include "tests/support/testdirs.h"

#include <gtest/gtest.h>

namespace {

// The smallest Internet shortcut body: the section header and a URL line, with CRLF line ends.
QByteArray shortcut(const char *address)
{
    return QByteArray("[InternetShortcut]\r\nURL=") + address + "\r\n";
}

// A name of at most 15 characters drops a ".url" ending: "Eleven char.url" is exactly 15 and
// becomes "Eleven char". A longer name is cut to its first 15 characters, extension included, plus
// "...". A ".txt" name keeps its extension either way.
TEST(FavoritesRules, MenuCaptions)
{
    const struct
    {
        const char *file;
        const char *caption;
    } cases[] = {
        {"Debian.url", "Debian"},
        {"Eleven char.url", "Eleven char"},         // 15 with ".url": kept
        {"Twelve chars.url", "Twelve chars.ur..."}, // 16: cut to 15
        {"A Very Long Name.URL", "A Very Long Nam..."},
        {"readme.txt", "readme.txt"},
        {"a-long-text-file.txt", "a-long-text-fil..."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FavoritesRules::menuCaption(QString::fromUtf8(c.file)),
                  QString::fromUtf8(c.caption))
            << c.file;
}

// Each caption is made from a file name and looked up again in the folder. The returned path is
// reduced to a name relative to the folder by dropping the folder and its slash.
TEST(FavoritesRules, CaptionsFindTheirShortcuts)
{
    TestDirs dirs;
    const QString folder = dirs.root() + QStringLiteral("/Fav");
    dirs.writeFile(QStringLiteral("Fav/Debian.url"), shortcut("https://debian.example/"));
    dirs.writeFile(QStringLiteral("Fav/A Very Long Name 1.URL"), shortcut("https://one/"));
    dirs.writeFile(QStringLiteral("Fav/A Very Long Name 2.url"), shortcut("https://two/"));
    dirs.writeFile(QStringLiteral("Fav/Upper.URL"), shortcut("https://upper/"));
    // readme.txt holds shortcut text, but its lookup below finds nothing, so the contents alone do
    // not make a file answer a caption.
    dirs.writeFile(QStringLiteral("Fav/readme.txt"), "[InternetShortcut]\r\nURL=https://no/\r\n");

    const auto opened = [&](const QString &fileName) {
        const QString path =
            FavoritesRules::shortcutForCaption(folder, FavoritesRules::menuCaption(fileName));
        return path.mid(folder.size() + 1);
    };
    EXPECT_EQ(opened(QStringLiteral("Debian.url")), QStringLiteral("Debian.url"));
    // Both long names show the same caption: the first in the folder answers.
    EXPECT_EQ(opened(QStringLiteral("A Very Long Name 2.url")),
              QStringLiteral("A Very Long Name 1.URL"));
    // A shortcut with an upper-case ".URL" ending is found through its caption as well.
    EXPECT_EQ(opened(QStringLiteral("Upper.URL")), QStringLiteral("Upper.URL"));
    EXPECT_EQ(opened(QStringLiteral("readme.txt")), QString());
    // A caption with no file behind it yields an empty path.
    EXPECT_EQ(FavoritesRules::shortcutForCaption(folder, QStringLiteral("Gone...")), QString());
}

TEST(FavoritesRules, LinksBarTakesShortcutsOnlyWithFiveCharacterCaptions)
{
    TestDirs dirs;
    const QString links = dirs.root() + QStringLiteral("/Links");
    dirs.writeFile(QStringLiteral("Links/My Site.url"), shortcut("https://site/"));
    dirs.writeFile(QStringLiteral("Links/Qt.URL"), shortcut("https://qt/"));
    dirs.writeFile(QStringLiteral("Links/notes.txt"), "x");
    // Only the two shortcut files are listed, whatever the case of their extension, and notes.txt
    // is left out.
    EXPECT_EQ(FavoritesRules::linkFiles(links),
              (QStringList{QStringLiteral("My Site.url"), QStringLiteral("Qt.URL")}));
    // The caption drops the extension and keeps at most five characters: "My Site" becomes "My
    // Si", while "Qt" stays whole.
    EXPECT_EQ(FavoritesRules::linkCaption(QStringLiteral("My Site.url")), QStringLiteral("My Si"));
    EXPECT_EQ(FavoritesRules::linkCaption(QStringLiteral("Qt.URL")), QStringLiteral("Qt"));
}

} // namespace
