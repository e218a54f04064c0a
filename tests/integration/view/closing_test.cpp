// A page's say in its own closing, and its script dialogs: "leave this
// page?" decides whether it may close, and a page that shows dialogs in a
// loop can be stopped and never keeps its tab open.

#include "platform/webengine/webengineview.h"
#include "tests/support/usergesture.h"
#include "viewtestbed.h"

#include <gmock/gmock.h>

#include <optional>

using ::testing::ElementsAre;

namespace {

// Script given to pageWithField: calling preventDefault and setting returnValue in onbeforeunload
// makes the engine ask the user before the page is left, and that question is what RequestClose
// and ClosePage send to the prompter.
const QByteArray kAsksBeforeLeaving =
    "window.onbeforeunload = function(e) { e.preventDefault(); e.returnValue = 'sure?'; };";

class ClosingTest : public ViewTestBed
{
protected:
    // The answer to a RequestClose, once it came.
    static std::optional<bool> requestClose(BrowserView *view)
    {
        // Stays empty if CloseAnswered has not come when waitFor gives up, so a caller comparing
        // with true or false fails instead of reading an old answer.
        std::optional<bool> answer;
        const auto connection = QObject::connect(view, &BrowserView::CloseAnswered,
                                                 [&](int, bool agreed) { answer = agreed; });
        view->RequestClose();
        waitFor([&] { return answer.has_value(); });
        // Disconnecting before returning matters: the lambda captures the local answer by
        // reference, and a later CloseAnswered from the same view would otherwise write into a
        // finished stack frame.
        QObject::disconnect(connection);
        return answer;
    }

    // Reads the field by running page script and waits for the callback; the cast relies on
    // createView giving a WebEngineView.
    static QString fieldValue(BrowserView *view)
    {
        std::optional<QString> value;
        static_cast<WebEngineView *>(view)->runScript(
            QStringLiteral("document.getElementById('field').value"),
            [&](const QString &text) { value = text; });
        waitFor([&] { return value.has_value(); });
        // If the script result never arrives, "<no answer>" is returned, so comparisons with the
        // typed text fail rather than value() throwing.
        return value.value_or(QStringLiteral("<no answer>"));
    }
};

TEST_F(ClosingTest, LeaveQuestionDecidesAndStayingKeepsWhatWasTyped)
{
    server.addHtml(QStringLiteral("/form.html"), pageWithField("Form", kAsksBeforeLeaving));
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/form.html"))));
    ASSERT_TRUE(typeIntoPage(view, QStringLiteral("my text")));
    // Polled because typed keys reach the field asynchronously, and a single read could still see
    // it empty.
    ASSERT_TRUE(waitFor([&] { return fieldValue(view) == QLatin1String("my text"); }));

    // Refusing the leave question must make RequestClose answer false and leave the document, the
    // typed text and the address untouched.
    prompter()->scriptAnswer.accepted = false; // stay
    EXPECT_EQ(requestClose(view), false);
    ASSERT_EQ(prompter()->questions.size(), 1);
    // The prompter records each question with its kind first, so the leave question begins with
    // "leave ".
    EXPECT_TRUE(prompter()->questions.first().startsWith(QStringLiteral("leave ")));
    EXPECT_EQ(fieldValue(view), QStringLiteral("my text"));
    EXPECT_EQ(view->LocationURL(), server.url(QStringLiteral("/form.html")).toString());

    prompter()->scriptAnswer.accepted = true; // leave
    EXPECT_EQ(requestClose(view), true);
    // Having agreed once does not stop the next RequestClose from asking: the count goes from 1 to
    // 2.
    EXPECT_EQ(prompter()->questions.size(), 2);

    // Agreed once: blanking the page does not ask again, and ends it.
    ASSERT_TRUE(loadBy(view, [view] { view->ClosePage(); }));
    EXPECT_EQ(view->LocationURL(), QStringLiteral("about:blank"));
    EXPECT_EQ(prompter()->questions.size(), 2);
}

TEST_F(ClosingTest, PageThatDoesNotAskAgreesWithoutAQuestion)
{
    server.addHtml(QStringLiteral("/plain.html"), pageWithField("Plain"));
    BrowserView *view = createView();
    // With nothing loaded there is no onbeforeunload handler, so the blank view agrees at once.
    EXPECT_EQ(requestClose(view), true) << "a blank view";
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/plain.html"))));
    ASSERT_TRUE(typeIntoPage(view, QStringLiteral("x")));
    EXPECT_EQ(requestClose(view), true);
    // Typing alone does not make the page ask; only the page's own handler would.
    EXPECT_TRUE(prompter()->questions.isEmpty());
}

TEST_F(ClosingTest, ScriptDialogsAreAnsweredByThePrompter)
{
    server.addHtml(QStringLiteral("/dialogs.html"),
                   "<title>asking</title><script>alert('Hello');"
                   "var sure = confirm('Sure?'); var name = prompt('Name?', 'Ann');"
                   "document.title = (sure ? 'confirmed ' : 'refused ') + name;</script>");
    // The accepted answer keeps confirm true, and the text "Bob" replaces the prompt's default
    // "Ann", so the title "confirmed Bob" shows that both answers reached the script.
    prompter()->scriptAnswer.text = QStringLiteral("Bob");
    BrowserView *view = createView();
    view->Navigate(server.url(QStringLiteral("/dialogs.html")).toString());
    ASSERT_TRUE(waitFor([&] { return view->LocationName() == QLatin1String("confirmed Bob"); }));
    // Only the first dialog of the document lacks " +stop": from the second on, the question also
    // offers to stop the page's further dialogs.
    EXPECT_THAT(prompter()->questions,
                ElementsAre(QStringLiteral("alert Hello"), QStringLiteral("confirm Sure? +stop"),
                            QStringLiteral("prompt Name? +stop")));
}

// A page that nags with an alert after every OK.
const QByteArray kNagging = "<title>Nag</title><script>var shown = 0;"
                            "function nag() { alert('nag'); shown++;"
                            " document.title = 'after ' + shown; setTimeout(nag, 0); }"
                            "nag();</script>";

TEST_F(ClosingTest, SecondDialogOffersToStopTheRestAndStoppingEndsThem)
{
    server.addHtml(QStringLiteral("/nag.html"), kNagging);
    BrowserView *view = createView();
    // The second question offers to stop, and the user takes the offer.
    prompter()->holdScriptDialogs = true;
    // whileHeld runs while a held dialog waits; the third value of the answer asks to stop, and it
    // is true only while the second question (questions.size() == 2) is held, so the first is just
    // dismissed.
    prompter()->whileHeld = [] {
        prompter()->answerHeldDialog({true, {}, prompter()->questions.size() == 2});
    };
    view->Navigate(server.url(QStringLiteral("/nag.html")).toString());
    // The page goes on without showing anything.
    ASSERT_TRUE(waitFor([&] { return view->LocationName() == QLatin1String("after 20"); }))
        << view->LocationName().toStdString() << " "
        << prompter()->questions.join(QLatin1Char('|')).toStdString();
    // Reaching "after 20" takes twenty rounds of nag, yet only two questions are recorded: after
    // the stop, alerts return without being shown while the timer loop keeps counting.
    EXPECT_THAT(prompter()->questions,
                ElementsAre(QStringLiteral("alert nag"), QStringLiteral("alert nag +stop")));

    // A new document may show dialogs again, counted from the first.
    prompter()->questions.clear();
    // Stopping is never chosen now, so the reloaded page keeps nagging and yields at least the two
    // questions compared below.
    prompter()->whileHeld = [] { prompter()->answerHeldDialog({true, {}, false}); };
    view->Refresh2(0);
    ASSERT_TRUE(waitFor([&] { return prompter()->questions.size() >= 2; }));
    EXPECT_EQ(prompter()->questions.mid(0, 2),
              (QStringList{QStringLiteral("alert nag"), QStringLiteral("alert nag +stop")}));
    // Choosing stop ends the dialogs, so that none stays held when the test ends; the next line
    // waits for that.
    prompter()->whileHeld = [] { prompter()->answerHeldDialog({true, {}, true}); };
    ASSERT_TRUE(waitFor([&] { return !prompter()->heldDialog; }));
}

TEST_F(ClosingTest, ShowingDialogNeverKeepsThePageFromClosing)
{
    server.addHtml(QStringLiteral("/nag.html"), kNagging);
    prompter()->holdScriptDialogs = true;
    BrowserView *view = createView();
    std::optional<bool> answer;
    QObject::connect(view, &BrowserView::CloseAnswered, [&](int, bool agreed) { answer = agreed; });
    // RequestClose is called while the first alert is still held, so the close question meets a
    // page that is showing a dialog.
    prompter()->whileHeld = [view] { view->RequestClose(); };
    view->Navigate(server.url(QStringLiteral("/nag.html")).toString());
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));

    // A page showing a dialog cannot delay or refuse closing: the answer is true, and the held
    // dialog is withdrawn rather than answered by the prompter.
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(prompter()->heldDialog) << "withdrawn";
    view->ClosePage();
    ASSERT_TRUE(waitFor([&] { return view->LocationURL() == QLatin1String("about:blank"); }));
    // Blanking the page ends the nag loop before its second alert, so exactly one question was
    // recorded.
    EXPECT_EQ(prompter()->questions, QStringList{QStringLiteral("alert nag")});
}

} // namespace
