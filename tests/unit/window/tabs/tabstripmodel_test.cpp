#include "brivane/window/tabs/tabstripmodel.h"
#include "tests/support/scriptcase.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Runs a script of blank-separated steps on a model:
//   +T  append a tab with tag T      -I  remove the tab at index I
//   sI  select index I               !I  background-progress icon on index I
//   c   clear
void run(TabStripModel &model, const QString &script)
{
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar op = step.at(0);
        const int arg = step.mid(1).toInt();
        if (op == QLatin1Char('+'))
            model.appendTab(QStringLiteral("tab"), arg);
        else if (op == QLatin1Char('-'))
            model.removeTab(arg);
        else if (op == QLatin1Char('s'))
            model.select(arg);
        else if (op == QLatin1Char('!'))
            model.setIcon(arg, TabStripModel::kIconBackgroundProgress);
        else if (op == QLatin1Char('c'))
            model.clear();
        else
            ADD_FAILURE() << "unknown step " << step.toStdString();
    }
}

class TabStripModelScript : public ::testing::TestWithParam<ScriptCase>
{
};

TEST_P(TabStripModelScript, GivesStrip)
{
    TabStripModel model;
    run(model, QString::fromLatin1(GetParam().script));
    EXPECT_EQ(model.toString().toStdString(), GetParam().expected) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TabStripModelScript,
    ::testing::Values(ScriptCase{"", ""},
                      // the first tab of an empty strip is selected, later ones are not
                      ScriptCase{"+1", "1*"}, ScriptCase{"+1 +2 +3", "1* 2 3"},
                      ScriptCase{"+1 +2 +3 s2", "1 2 3*"},
                      // removing the selected tab selects its left neighbour...
                      ScriptCase{"+1 +2 +3 s2 -2", "1 2*"}, ScriptCase{"+1 +2 +3 s1 -1", "1* 3"},
                      // ...or the new first tab when it was the first
                      ScriptCase{"+1 +2 +3 -0", "2* 3"},
                      // removing another tab keeps the selected one
                      ScriptCase{"+1 +2 +3 s2 -0", "2 3*"}, ScriptCase{"+1 +2 +3 s0 -2", "1* 2"},
                      ScriptCase{"+1 -0", ""}, ScriptCase{"+1 +2 c", ""},
                      ScriptCase{"+1 +2 c +7 +8", "7* 8"},
                      // indexes that do not exist change nothing
                      ScriptCase{"+1 +2 s2 -5 !9", "1* 2"}, ScriptCase{"-0 s0", ""},
                      ScriptCase{"+1 +2 !1", "1* 2!"}, ScriptCase{"+1 +2 !1 s1", "1 2*!"},
                      ScriptCase{"+4 +4 +9 s1 -1", "4* 9"}));

TEST(TabStripModel, RemoveTabReturnsTheSelectionAfterwards)
{
    TabStripModel model;
    run(model, QStringLiteral("+1 +2 +3 s2"));
    EXPECT_EQ(model.removeTab(2), 1);
    EXPECT_EQ(model.removeTab(0), 0);
    EXPECT_EQ(model.removeTab(0), -1);
    EXPECT_EQ(model.selectedIndex(), -1);
}

TEST(TabStripModel, TabOfSlotFindsTheFirstTabWithThatTag)
{
    TabStripModel model;
    run(model, QStringLiteral("+4 +9 +4"));
    EXPECT_EQ(model.TabOfSlot(4), 0);
    EXPECT_EQ(model.TabOfSlot(9), 1);
    EXPECT_EQ(model.TabOfSlot(5), -1);
    model.setTag(0, 5);
    EXPECT_EQ(model.TabOfSlot(4), 2);
}

TEST(TabStripModel, KeepsCaptionTooltipAndIconPerTab)
{
    TabStripModel model;
    model.appendTab(QStringLiteral(" blank  "), 1);
    model.appendTab(QStringLiteral("second"), 2, TabStripModel::kIconBackgroundProgress);
    model.setTooltip(0, QStringLiteral("about:blank - "));
    EXPECT_EQ(model.caption(0), QStringLiteral(" blank  "));
    EXPECT_EQ(model.tooltip(0), QStringLiteral("about:blank - "));
    EXPECT_EQ(model.icon(0), TabStripModel::kIconAtRest);
    EXPECT_EQ(model.icon(1), TabStripModel::kIconBackgroundProgress);
    EXPECT_EQ(model.caption(7), QString());
}

TEST(TabStripModel, SignalsOnlyRealChanges)
{
    TabStripModel model;
    QSignalSpy appended(&model, &TabStripModel::tabAppended);
    QSignalSpy removed(&model, &TabStripModel::tabRemoved);
    QSignalSpy captions(&model, &TabStripModel::captionChanged);
    QSignalSpy selection(&model, &TabStripModel::selectionChanged);

    run(model, QStringLiteral("+1 +2 +3"));
    EXPECT_EQ(appended.size(), 3);
    EXPECT_EQ(selection.size(), 1); // the first tab became selected

    model.setCaption(1, QStringLiteral("tab")); // unchanged
    model.setCaption(1, QStringLiteral("new"));
    EXPECT_EQ(captions.size(), 1);
    EXPECT_EQ(captions.at(0).at(0).toInt(), 1);

    model.select(0); // already selected
    EXPECT_EQ(selection.size(), 1);

    model.removeTab(2); // not the selected one, selection index unchanged
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(selection.size(), 1);

    model.removeTab(0); // the selected one: its neighbour takes over at the same index
    EXPECT_EQ(selection.size(), 2);
    EXPECT_EQ(selection.at(1).at(0).toInt(), 0);

    run(model, QStringLiteral("+3 +4 s2"));
    ASSERT_EQ(selection.size(), 3);
    model.removeTab(0); // before the selected one: the same tab stays selected
    EXPECT_EQ(model.toString(), QStringLiteral("3 4*"));
    EXPECT_EQ(selection.size(), 3);
}

} // namespace
