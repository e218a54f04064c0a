// The command table is the single source of menus, shortcuts and toolbar
// keys: it must stay free of clashes and every command must have a handler.

#include "brivane/commands/commandtable.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

// A single pass in table order. Each entry is checked against the names, shortcuts, toolbar keys
// and menus collected from the entries before it.
TEST(CommandTable, NamesShortcutsAndKeysAreUniqueAndCommandsHaveHandlers)
{
    QSet<QString> names, shortcuts, keys, menus;
    for (const CommandEntry &entry : commandTable()) {
        const QString name = QString::fromLatin1(entry.objectName);
        const QString parent = QString::fromLatin1(entry.parent);
        SCOPED_TRACE(name.toStdString());

        // A child may only name a menu that was declared earlier, so each menu must come before
        // its entries.
        if (!parent.isEmpty()) {
            EXPECT_TRUE(menus.contains(parent)) << "parent menu must come first";
        }

        switch (entry.kind) {
        case CommandEntry::Kind::Menu:
            menus.insert(name);
            break;
        case CommandEntry::Kind::Separator:
            // A separator needs a parent. The continue skips the name, shortcut and key checks,
            // because separators carry no name of their own.
            EXPECT_FALSE(parent.isEmpty());
            continue;
        case CommandEntry::Kind::Command:
            // Only an entry that is never shown may run nothing.
            EXPECT_TRUE(entry.hidden || !std::holds_alternative<std::monostate>(entry.handler));
            // A handler that holds a null member pointer counts as running nothing, just like the
            // empty variant.
            EXPECT_FALSE(entry.handler == CommandHandler(WindowHandler(nullptr)));
            EXPECT_FALSE(entry.handler == CommandHandler(TabHandler(nullptr)));
            // Without a parent a command stands in the menu bar: only "&List" does.
            EXPECT_TRUE(!parent.isEmpty() || name == QLatin1String("menuFavorites"));
            break;
        }
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(names.contains(name)) << "duplicate object name";
        names.insert(name);

        if (*entry.shortcut) {
            // Shortcuts are compared after a round trip through QKeySequence in PortableText form,
            // so two spellings of the same key count as a clash. An empty result means Qt could
            // not parse the text.
            const QString shortcut = QKeySequence(QString::fromLatin1(entry.shortcut))
                                         .toString(QKeySequence::PortableText);
            EXPECT_FALSE(shortcut.isEmpty()) << "unparsable shortcut " << entry.shortcut;
            EXPECT_FALSE(shortcuts.contains(shortcut)) << "duplicate shortcut " << entry.shortcut;
            shortcuts.insert(shortcut);
        }
        if (*entry.toolbarKey) {
            EXPECT_FALSE(keys.contains(QString::fromLatin1(entry.toolbarKey)));
            keys.insert(QString::fromLatin1(entry.toolbarKey));
        }
    }
}

// The lookup matches case exactly, and an empty key finds nothing, even though entries without a
// key store it as an empty string.
TEST(CommandTable, LooksUpToolbarKeysExactly)
{
    ASSERT_NE(findByToolbarKey("KeyNew"), nullptr);
    EXPECT_STREQ(findByToolbarKey("KeyNew")->objectName, "menuNewBlank");
    EXPECT_EQ(findByToolbarKey("keynew"), nullptr);
    EXPECT_EQ(findByToolbarKey(""), nullptr);
    EXPECT_EQ(findByToolbarKey("KeyNoSuchButton"), nullptr);
}

TEST(CommandTable, EveryShortcutIsInTheHelpPagesKeyTable)
{
    // The page is read from BRIVANE_SOURCE_DIR. If that variable is unset, the path starts at
    // "/programdir" and the open assertion fails.
    QFile page(qEnvironmentVariable("BRIVANE_SOURCE_DIR") +
               QStringLiteral("/programdir/Help/Help.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString html = QString::fromUtf8(page.readAll());
    const qsizetype start = html.indexOf(QStringLiteral("<h2 id=\"keys\">"));
    ASSERT_GE(start, 0);
    // Only the keys section is searched: from its heading up to the next "<h2", so a shortcut
    // mentioned elsewhere on the page does not count.
    const QString keyTable =
        html.mid(start, html.indexOf(QStringLiteral("<h2"), start + 1) - start);
    QSet<QString> listed;
    // Each <th> cell lists one or more keys separated by ", ". The table's shortcut text must
    // appear there spelled exactly as it is, since no normalisation happens here.
    static const QRegularExpression heading(QStringLiteral("<th>([^<]*)</th>"));
    for (const QRegularExpressionMatch &match : heading.globalMatch(keyTable))
        for (const QString &key : match.captured(1).split(QStringLiteral(", ")))
            listed.insert(key);
    for (const CommandEntry &entry : commandTable()) {
        if (*entry.shortcut) {
            EXPECT_TRUE(listed.contains(QString::fromLatin1(entry.shortcut)))
                << entry.shortcut << " (" << entry.objectName << ") is missing from the help page";
        }
    }
}
