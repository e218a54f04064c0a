// The page's questions that the program asks itself (an untrusted
// certificate, a feature, a login) carry the program's name in the active
// language, as every other message box does.

#include "platform/webengine/dialogprompter.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The title of the modal window `ask` shows, which is then closed unanswered.
QString titleShownBy(const std::function<void()> &ask)
{
    QString title;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&title] {
        if (auto *shown = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            title = shown->windowTitle();
            shown->reject();
        }
    });
    poll.start(20);
    ask();
    return title;
}

TEST(DialogPrompterTest, QuestionsCarryTheTranslatedProgramName)
{
    DialogPrompter prompter;
    prompter.setTextLookup([](const QString &text) {
        return text == QLatin1String("Brivane 2001") ? QStringLiteral("SC Brivane") : QString();
    });
    QWidget parent;
    const QUrl site(QStringLiteral("https://example.test/"));
    const std::function<void()> questions[] = {
        [&] { prompter.allowCertificateError(&parent, site, QStringLiteral("expired")); },
        [&] { prompter.allowFeature(&parent, site, QWebEnginePage::Geolocation); },
        [&] {
            QString user;
            QString password;
            prompter.askCredentials(&parent, site, QStringLiteral("realm"), &user, &password);
        },
    };
    for (const auto &ask : questions)
        EXPECT_EQ(titleShownBy(ask), QStringLiteral("SC Brivane"));
}

} // namespace
