// ExecPageCommand over a scripted view: what runs, what is shown.

#include "brivane/commands/pagecommandguard.h"
#include "tests/support/fakebrowserview.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// One scripted case: the status the view reports when Print is queried, the result its Exec gives
// back, whether Exec is expected to run and the descriptions the guard is expected to pass to its
// report callback.
struct GuardCase
{
    const char *name;
    int status;
    PageCommandResult result;
    bool runs;
    QStringList shown;
};

// This lets gtest print a failing case by its name instead of dumping its fields.
void PrintTo(const GuardCase &c, std::ostream *out)
{
    *out << c.name;
}

class PageCommandGuardTest : public ::testing::TestWithParam<GuardCase>
{
};

// "ExecWB 6 0" is the record the view logs when Print runs with the default option. Its presence
// tells whether the guard reached Exec.
TEST_P(PageCommandGuardTest, RunsEnabledCommandsAndShowsOnlyRealFailures)
{
    const GuardCase &c = GetParam();
    QWidget parent;
    FakeBrowserView view(1, &parent);
    view.setQueryStatus(PageCommand::Print, c.status);
    view.setExecResult(PageCommand::Print, c.result);
    QStringList shown;
    // The callback gathers every description the guard reports, so an empty list means nothing was
    // shown.
    ExecPageCommand(view, PageCommand::Print, PageCommand::OptionDefault, QString(),
                    [&](const QString &description) { shown << description; });
    EXPECT_EQ(view.calls().contains(QStringLiteral("ExecWB 6 0")), c.runs);
    EXPECT_EQ(shown, c.shown);
}

// Supported alone, without Enabled, is not enough to run. A status of 0 means the view does not
// know the command at all.
constexpr int kSupported = PageCommand::StatusSupported;
constexpr int kEnabled = PageCommand::StatusSupported | PageCommand::StatusEnabled;

// Exec runs only with both bits set. After that, a NotSupported result stays silent, while a
// Failed result passes its description to the callback.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageCommandGuardTest,
    ::testing::Values(GuardCase{"EnabledRuns", kEnabled, {}, true, {}},
                      GuardCase{"DisabledDoesNothing", kSupported, {}, false, {}},
                      GuardCase{"UnknownToTheViewDoesNothing", 0, {}, false, {}},
                      GuardCase{"NotSupportedShowsNothing",
                                kEnabled,
                                {PageCommand::NotSupported, QStringLiteral("no"), {}},
                                true,
                                {}},
                      GuardCase{"OtherFailureIsShown",
                                kEnabled,
                                {PageCommand::Failed, QStringLiteral("printer on fire"), {}},
                                true,
                                {QStringLiteral("printer on fire")}}),
    [](const auto &each) { return std::string(each.param.name); });

// An empty callback is passed here; with a Done result nothing is reported, so it is never called.
TEST(PageCommandGuard, PassesOptionAndArgumentAndGivesTheOutputBack)
{
    QWidget parent;
    FakeBrowserView view(1, &parent);
    view.setQueryStatus(PageCommand::SaveAs,
                        PageCommand::StatusSupported | PageCommand::StatusEnabled);
    view.setExecResult(PageCommand::SaveAs, {PageCommand::Done, {}, QStringLiteral("/d/Text.txt")});
    const PageCommandResult result = ExecPageCommand(
        view, PageCommand::SaveAs, PageCommand::OptionDontPrompt, QStringLiteral("Text.txt"), {});
    // The view's log holds only the one Exec record, with the SaveAs command and the don't-prompt
    // option.
    EXPECT_EQ(view.calls(), QStringList{QStringLiteral("ExecWB 4 2")});
    EXPECT_EQ(view.lastExecArgument(), QVariant(QStringLiteral("Text.txt")));
    // The result's output comes back from the view unchanged.
    EXPECT_EQ(result.output, QVariant(QStringLiteral("/d/Text.txt")));
}

} // namespace
