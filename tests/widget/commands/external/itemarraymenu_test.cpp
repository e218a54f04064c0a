// A run of menu entries filled from a list: the template entry, separators,
// clicks by index, and filling again in the same place of the menu.

#include "brivane/commands/external/itemarraymenu.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// The menu as one line: entries by text, "|" for separators, "(h)" hidden,
// "(off)" disabled.
QString shape(const QMenu &menu)
{
    QStringList entries;
    for (const QAction *entry : menu.actions())
        entries << (entry->isSeparator() ? QStringLiteral("|") : entry->text()) +
                       (entry->isVisible() ? QString() : QStringLiteral("(h)")) +
                       (entry->isEnabled() ? QString() : QStringLiteral("(off)"));
    return entries.join(QLatin1Char(' '));
}

TEST(ItemArrayMenu, FillsInPlaceWithSeparatorsAndReportsClicksByIndex)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Before"));
    ItemArrayMenu run(&menu, QStringLiteral("ExeTools"));
    menu.addAction(QStringLiteral("After"));
    EXPECT_EQ(shape(menu), "Before (Empty)(off) After");

    QList<int> clicked;
    run.fill({QStringLiteral("One"), QStringLiteral("-"), QStringLiteral("Two")},
             [&clicked](int index) { clicked << index; });
    EXPECT_EQ(shape(menu), "Before (Empty)(h)(off) One | Two After");
    EXPECT_EQ(run.entries().at(3)->objectName(), "ExeTools3");
    run.entries().at(3)->trigger();
    run.entries().at(1)->trigger();
    EXPECT_EQ(clicked, (QList<int>{3, 1}));

    run.fill({QStringLiteral("Three")}, {});
    EXPECT_EQ(shape(menu), "Before (Empty)(h)(off) Three After");
    run.fill({}, {});
    EXPECT_EQ(shape(menu), "Before (Empty)(off) After");
}

TEST(ItemArrayMenu, AnAlwaysHiddenTemplateStaysHidden)
{
    QMenu menu;
    ItemArrayMenu run(&menu, QStringLiteral("Mail"), ItemArrayMenu::Template::AlwaysHidden);
    run.fill({}, {});
    EXPECT_EQ(shape(menu), "(Empty)(h)(off)");
    run.fill({QStringLiteral("A Mail")}, {});
    EXPECT_EQ(shape(menu), "(Empty)(h)(off) A Mail");
    EXPECT_EQ(run.entries().at(1)->objectName(), "Mail1");
}

} // namespace
