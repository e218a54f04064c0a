#pragma once
// Gives a page what only a user can: a click and typed text. The engine lets
// a page ask "leave this page?" only after its user did something there.

#include "platform/browserview.h"
#include "tests/support/eventwait.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWebEngineView>

// A page with a field over the whole page whose click sets the title to
// "typing": give it to typeIntoPage. leaveScript runs in the page too.
inline QByteArray pageWithField(const QByteArray &title, const QByteArray &script = {})
{
    return "<title>" + title +
           "</title><input id=field style='position:fixed;inset:0'><script>"
           "document.getElementById('field').onclick = function() {"
           " document.title = 'typing'; };" +
           script + "</script>";
}

// Clicks the field until the page noticed (a click before the renderer laid
// the page out is lost), then types text into it.
inline bool typeIntoPage(BrowserView *view, const QString &text)
{
    auto *engine = view->widget()->findChild<QWebEngineView *>();
    if (!engine || !waitInEventLoop([&] { return engine->focusProxy() != nullptr; }, 10000))
        return false;
    QElapsedTimer sinceClick;
    const bool clicked = waitInEventLoop(
        [&] {
            if (!sinceClick.isValid() || sinceClick.elapsed() > 300) {
                QTest::mouseClick(engine->focusProxy(), Qt::LeftButton, {}, QPoint(30, 12));
                sinceClick.start();
            }
            return view->LocationName() == QLatin1String("typing");
        },
        10000);
    if (clicked)
        QTest::keyClicks(engine->focusProxy(), text);
    return clicked;
}
