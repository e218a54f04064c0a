#pragma once
// A top-level window that shows a page's widget full screen while the page
// asks for it (a video, a game). Escape asks the page to leave full screen;
// the owner then takes the widget back with release().

#include <QWidget>

#include <functional>

class FullScreenWindow : public QWidget
{
    Q_OBJECT
public:
    FullScreenWindow(QWidget *content, std::function<void()> exitRequested);

    // Hands the content widget back (without a parent) and hides the window.
    QWidget *release();

private:
    QWidget *m_content;
};
