#include "brivane/window/tabs/viewslots.h"
#include "tests/support/scriptcase.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Runs a script of blank-separated steps:
//   a    append a slot             hN / vN  hide / show slot N
//   cN   current slot N            nN       newest slot N
//   mN:X mark slot N with X        d        destroy all
void run(ViewSlots &views, const QString &script)
{
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar op = step.at(0);
        const QString rest = step.mid(1);
        const int slot = rest.section(QLatin1Char(':'), 0, 0).toInt();
        if (op == QLatin1Char('a'))
            views.append();
        else if (op == QLatin1Char('h'))
            views.setVisible(slot, false);
        else if (op == QLatin1Char('v'))
            views.setVisible(slot, true);
        else if (op == QLatin1Char('c'))
            views.setCurrentSlot(slot);
        else if (op == QLatin1Char('n'))
            views.setNewestSlot(slot);
        else if (op == QLatin1Char('m'))
            views.setMark(slot, rest.section(QLatin1Char(':'), 1));
        else if (op == QLatin1Char('d'))
            views.destroyAll();
        else
            ADD_FAILURE() << "unknown step " << step.toStdString();
    }
}

class ViewSlotsScript : public ::testing::TestWithParam<ScriptCase>
{
};

TEST_P(ViewSlotsScript, GivesSlots)
{
    ViewSlots views;
    run(views, QString::fromLatin1(GetParam().script));
    EXPECT_EQ(views.toString().toStdString(), GetParam().expected) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ViewSlotsScript,
    ::testing::Values(ScriptCase{"", ""}, ScriptCase{"a a", "1 2"},
                      ScriptCase{"a c1 n1 a n2", "1* 2+"}, ScriptCase{"a c1 n1", "1*+"},
                      // a hidden slot is kept and never reused
                      ScriptCase{"a a h1 a", "1h 2 3"}, ScriptCase{"a h1 v1", "1"},
                      ScriptCase{"a a m2:NewWindow", "1 2:NewWindow"},
                      ScriptCase{"a a m2:NewWindow m2:shit h2", "1 2h:shit"},
                      ScriptCase{"a a m2:NewWindow m2:", "1 2"},
                      // destroying everything restarts the numbering after the template
                      ScriptCase{"a a c2 n2 d", ""}, ScriptCase{"a a c2 n2 d a", "1"},
                      ScriptCase{"a a c2 n2 d a c1", "1*"},
                      // views that do not exist are passed over
                      ScriptCase{"a c5 n7 h3 m4:x", "1"}));

TEST(ViewSlots, TemplateIsHiddenAndAlwaysThere)
{
    ViewSlots views;
    EXPECT_EQ(views.count(), 1);
    EXPECT_TRUE(views.isAlive(0));
    EXPECT_FALSE(views.isVisible(0));
    EXPECT_EQ(views.currentSlot(), 0);
    EXPECT_EQ(views.append(), 1);
    EXPECT_EQ(views.append(), 2);
    views.destroyAll();
    EXPECT_EQ(views.count(), 1);
    EXPECT_TRUE(views.isAlive(0));
    EXPECT_FALSE(views.isAlive(1));
    EXPECT_EQ(views.append(), 1);
}

TEST(ViewSlots, HiddenSlotsAreListedInSlotOrder)
{
    ViewSlots views;
    run(views, QStringLiteral("a a a a h3 h1 m4:shit h4"));
    EXPECT_EQ(views.hiddenSlots(), (QList<int>{1, 3, 4}));
    EXPECT_EQ(views.mark(4), ViewSlots::kMarkDiscarded);
}

} // namespace
