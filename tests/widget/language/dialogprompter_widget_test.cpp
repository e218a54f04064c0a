// The login the program asks for a page (a window of its own, unlike the
// questions shown inside the page) carries the program's name in the active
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

TEST(DialogPrompterTest, TheLoginCarriesTheTranslatedProgramName)
{
    DialogPrompter prompter;
    prompter.setTextLookup([](const QString &text) {
        return text == QLatin1String("Brivane 2001") ? QStringLiteral("SC Brivane") : QString();
    });
    QWidget parent;
    const QUrl site(QStringLiteral("https://example.test/"));
    EXPECT_EQ(titleShownBy([&] {
                  QString user;
                  QString password;
                  prompter.askCredentials(&parent, site, QStringLiteral("realm"), &user, &password);
              }),
              QStringLiteral("SC Brivane"));
}

} // namespace
