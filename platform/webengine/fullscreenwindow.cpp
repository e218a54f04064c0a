/*
 * Puts the page's widget into a frameless full-screen top-level window and hands it back on
 * release. The window only holds the widget; it is the caller that ends full screen and takes the
 * widget back.
 */
#include "platform/webengine/fullscreenwindow.h"

#include <QShortcut>
#include <QVBoxLayout>

FullScreenWindow::FullScreenWindow(QWidget *content, std::function<void()> exitRequested)
    : QWidget(nullptr), m_content(content)
{
    setObjectName(QStringLiteral("FullScreenWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape works only while this window is active, so it cannot reach other windows.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, std::move(exitRequested));
    showFullScreen();
    content->setFocus();
}

QWidget *FullScreenWindow::release()
{
    hide();
    layout()->removeWidget(m_content);
    // Without a parent the widget is no longer deleted with this window; the caller owns it again.
    m_content->setParent(nullptr);
    return m_content;
}
