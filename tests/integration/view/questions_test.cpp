/*
 * Integration tests for the questions that pages make a BrowserView ask: feature permissions,
 * basic-auth logins and untrusted TLS certificates. Each test sets answers on the test bed's
 * prompter(), loads a page from a loopback server, and checks both what the page ended up seeing
 * and the strings the prompter recorded, such as "feature <host> <feature number>". One test
 * drives DialogPrompter directly to check the shape of its feature question and its default
 * answer.
 */
#include "viewtestbed.h"

#include "platform/webengine/dialogprompter.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslKey>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

using QuestionsTest = ViewTestBed;

struct FeatureCase
{
    // Host the page is loaded from; both hosts reach the same loopback server.
    const char *host;
    bool allow;
    // Title the page ends with, which is the answer Notification.requestPermission gave it.
    const char *pageAnswer;
};

class FeatureQuestionTest : public ViewTestBed, public ::testing::WithParamInterface<FeatureCase>
{
};

TEST_P(FeatureQuestionTest, PromptersAnswerDecides)
{
    server.addHtml(QStringLiteral("/notify.html"),
                   "<title>asking</title><script>Notification.requestPermission()"
                   ".then(function(answer) { document.title = answer; });</script>");
    prompter()->featureAnswer = GetParam().allow;
    QUrl url = server.url(QStringLiteral("/notify.html"));
    // A host per case: the engine may remember an origin's answer.
    url.setHost(QLatin1String(GetParam().host));
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, url));
    ASSERT_TRUE(waitFor([&] { return view->LocationName() == GetParam().pageAnswer; }));
    // Exactly one question, naming the host and the feature's numeric enum value.
    EXPECT_THAT(prompter()->questions, ElementsAre(QStringLiteral("feature %1 %2")
                                                       .arg(QLatin1String(GetParam().host))
                                                       .arg(int(QWebEnginePage::Notifications))));
}

INSTANTIATE_TEST_SUITE_P(Answers, FeatureQuestionTest,
                         ::testing::Values(FeatureCase{"127.0.0.1", false, "denied"},
                                           FeatureCase{"localhost", true, "granted"}));

// Asks for the location again every 200 ms and counts the refusals in its
// title.
const QByteArray kAskingAgain =
    "<title>asking</title><script>var refusals = 0;"
    "function ask() { navigator.geolocation.getCurrentPosition(function() {"
    " document.title = 'located'; }, function(e) {"
    " if (e.code == 1) document.title = 'refused ' + (++refusals); }); }"
    "ask(); setInterval(ask, 200);</script>";

// The refusals the page counted so far.
int refusals(BrowserView *view)
{
    const QString title = view->LocationName();
    // For example, "refused 7" gives mid(8) = "7" and so 7, while "asking" or "located" gives 0.
    return title.startsWith(QLatin1String("refused ")) ? title.mid(8).toInt() : 0;
}

// A page asking again and again cannot trap its user: one refusal holds for
// the document (the page hears "no" without the user being asked), and its
// next load may ask once more.
TEST_F(QuestionsTest, ARefusedFeatureIsNotAskedAgainUntilThePageLoadsAnew)
{
    server.addHtml(QStringLiteral("/again.html"), kAskingAgain);
    BrowserView *view = createView();
    const QUrl url = server.url(QStringLiteral("/again.html"));
    // featureAnswer is never set here, yet the test expects refusals, so the prompter's answer in
    // this test is a refusal.
    const QString asked =
        QStringLiteral("feature 127.0.0.1 %1").arg(int(QWebEnginePage::Geolocation));

    ASSERT_TRUE(load(view, url));
    // Six refusals at one request per 200 ms means about a second of repeated requests, and still
    // only one question.
    ASSERT_TRUE(waitFor([&] { return refusals(view) >= 6; })) << view->LocationName().toStdString();
    EXPECT_THAT(prompter()->questions, ElementsAre(asked));

    // Loading the same address again makes a new document, which may ask once more; four more
    // refusals show that the second answer also holds.
    ASSERT_TRUE(load(view, url));
    ASSERT_TRUE(waitFor([&] { return refusals(view) >= 4; })) << view->LocationName().toStdString();
    EXPECT_THAT(prompter()->questions, ElementsAre(asked, asked));
}

// While the question waits, the rest of the program goes on (no modal
// window), the question stands inside the page's area, and the page's
// further requests wait for its one answer.
TEST_F(QuestionsTest, AFeatureQuestionWaitsInsideThePageAndIsAskedOnce)
{
    server.addHtml(QStringLiteral("/again.html"), kAskingAgain);
    // The question stays open, and heldFeatureQuestion becomes the widget waiting for an answer.
    prompter()->holdFeatureQuestions = true;
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/again.html"))));
    ASSERT_TRUE(waitFor([&] { return !prompter()->heldFeatureQuestion.isNull(); }));
    pause(1500); // seven more requests
    EXPECT_EQ(prompter()->questions.size(), 1)
        << prompter()->questions.join(QLatin1Char('|')).toStdString();
    // No modal widget means the pending question does not block the rest of the program.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(view->widget()->isAncestorOf(prompter()->heldFeatureQuestion));

    // Refusing the held question must answer every waiting request and each later one, with five
    // more refusals and still a single question.
    ASSERT_TRUE(prompter()->answerHeldFeatureQuestion(false));
    // Counting from after the answer means only refusals that come after it are measured.
    const int before = refusals(view);
    ASSERT_TRUE(waitFor([&] { return refusals(view) >= before + 5; }))
        << view->LocationName().toStdString();
    EXPECT_EQ(prompter()->questions.size(), 1);
}

// The user's own prompter asks about a feature in a panel over the page's
// area, not in a window of its own; its default button says no.
TEST(DialogPrompterTest, AFeatureQuestionIsAPanelOverThePageWithNoAsItsDefault)
{
    QWidget area;
    area.resize(600, 400);
    area.show();
    DialogPrompter prompter;
    // The same area is reused for two questions: clicking the default button must answer false,
    // and clicking the other button must answer true.
    for (const bool clickOk : {false, true}) {
        std::optional<bool> answer;
        QPointer<QWidget> question =
            prompter.askFeature(&area, QUrl(QStringLiteral("http://maps.example/")),
                                QWebEnginePage::Geolocation, [&](bool allow) { answer = allow; });
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(question->isWindow());
        EXPECT_TRUE(area.isAncestorOf(question));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QPushButton *preferred = nullptr;
        QPushButton *other = nullptr;
        // Each button is sorted by whether it is the default; the assertion then needs at least
        // one of each.
        for (QPushButton *button : question->findChildren<QPushButton *>())
            (button->isDefault() ? preferred : other) = button;
        ASSERT_TRUE(preferred && other);
        QTest::mouseClick(clickOk ? other : preferred, Qt::LeftButton);
        EXPECT_EQ(answer, std::optional<bool>(clickOk));
    }
}

// requests is how often the server sees /secret.html: twice when credentials are given (the first,
// unauthenticated attempt and the retry), once when the login is cancelled with empty ones.
struct LoginCase
{
    const char *user;
    const char *password;
    const char *title;
    int requests;
};

class LoginQuestionTest : public ViewTestBed, public ::testing::WithParamInterface<LoginCase>
{
};

TEST_P(LoginQuestionTest, CredentialsFromThePrompterOrCancel)
{
    LoopbackHttpServer::Page secret;
    secret.body = "<title>Secret</title>";
    // Credentials in user:password form; only the first case gives exactly these.
    secret.basicAuth = "ann:sesame";
    secret.realm = "Staff";
    server.addPage(QStringLiteral("/secret.html"), secret);
    prompter()->user = QLatin1String(GetParam().user);
    prompter()->password = QLatin1String(GetParam().password);
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/secret.html"))));

    EXPECT_EQ(view->LocationName(), QLatin1String(GetParam().title));
    // The question names the page's path and the realm the server announced.
    EXPECT_THAT(prompter()->questions, ElementsAre(QStringLiteral("login /secret.html Staff")));
    EXPECT_EQ(server.requestCount(QStringLiteral("/secret.html")), GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(Answers, LoginQuestionTest,
                         ::testing::Values(LoginCase{"ann", "sesame", "Secret", 2},
                                           LoginCase{"", "", "Unauthorized", 1}));

TEST_F(QuestionsTest, UntrustedCertificateIsRefusedUnlessThePrompterAllows)
{
    QFile certificate(QStringLiteral(VIEW_TEST_FIXTURES "/loopback-cert.pem"));
    QFile key(QStringLiteral(VIEW_TEST_FIXTURES "/loopback-key.pem"));
    ASSERT_TRUE(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    LoopbackHttpServer secure;
    // The key file is read as an RSA key; listenTls must succeed, or nothing below can connect.
    ASSERT_TRUE(secure.listenTls(QSslCertificate(certificate.readAll()),
                                 QSslKey(key.readAll(), QSsl::Rsa)));
    secure.addHtml(QStringLiteral("/secure.html"), "<title>Secure</title>");
    BrowserView *view = createView();

    // Refused first: the engine remembers an allowed certificate.
    ASSERT_TRUE(load(view, secure.url(QStringLiteral("/secure.html"))));
    EXPECT_NE(view->LocationName(), QStringLiteral("Secure"));
    // Zero requests: the refused connection never reached the page.
    EXPECT_EQ(secure.requestCount(QStringLiteral("/secure.html")), 0);
    EXPECT_THAT(prompter()->questions, ElementsAre(QStringLiteral("certificate 127.0.0.1")));

    prompter()->certificateAnswer = true;
    ASSERT_TRUE(load(view, secure.url(QStringLiteral("/secure.html"))));
    EXPECT_EQ(view->LocationName(), QStringLiteral("Secure"));
    EXPECT_EQ(secure.requestCount(QStringLiteral("/secure.html")), 1);

    // The page's properties do not call such a connection trusted, in this
    // view or another one the engine lets through without asking.
    BrowserView *other = createView();
    ASSERT_TRUE(load(other, secure.url(QStringLiteral("/secure.html"))));
    for (BrowserView *shown : {view, other}) {
        QStringList labels;
        // Local to each round, so the timer stops when the round ends; every 50 ms it takes
        // whichever modal dialog is active, collects its label texts and accepts it, so the wait
        // can finish whether or not ExecWB returns before the dialog closes.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                for (const QLabel *label : dialog->findChildren<QLabel *>())
                    labels << label->text();
                dialog->accept();
            }
        });
        poll.start(50);
        shown->ExecWB(PageCommand::Properties, PageCommand::OptionDefault);
        // Non-empty labels show that the properties dialog was seen for this view.
        ASSERT_TRUE(waitFor([&] { return !labels.isEmpty(); }));
        EXPECT_TRUE(
            labels.contains(QStringLiteral("Encrypted, but the certificate is not trusted")))
            << labels.join(QLatin1Char('|')).toStdString();
    }
}

} // namespace
