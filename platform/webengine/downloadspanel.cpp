/*
 * Runs the downloads window: a scroll area holding a column of DownloadItemWidget rows, with a
 * Clear List button below it. addItem appends a row, routes both of its open requests to open, and
 * brings the window forward. open hands a local file URL to m_opener, which is
 * QDesktopServices::openUrl by default. placeOnScreen uses m_placed to choose between centring the
 * window the first time and fitting it back onto its current screen later. clearFinished deletes
 * the rows whose last snapshot is finished.
 */
#include "platform/webengine/downloadspanel.h"

#include "platform/screenfit.h"
#include "platform/webengine/downloaditemwidget.h"

#include <QApplication>
#include <QScreen>

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

DownloadsPanel::DownloadsPanel(const DownloadStateText &texts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_texts(texts), m_rows(new QVBoxLayout),
      m_opener(&QDesktopServices::openUrl)
{
    setObjectName(QStringLiteral("Downloads"));
    setWindowTitle(m_texts.LangText(QStringLiteral("Downloads")));

    auto *list = new QWidget;
    auto *listLayout = new QVBoxLayout(list);
    listLayout->addLayout(m_rows);
    // The stretch under the rows keeps them packed at the top of the scroll area.
    listLayout->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);

    auto *clear = new QPushButton(m_texts.LangText(QStringLiteral("C&lear List")), this);
    clear->setObjectName(QStringLiteral("ClearListButton"));
    connect(clear, &QPushButton::clicked, this, &DownloadsPanel::clearFinished);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    resize(480, 320);
}

DownloadItemWidget *DownloadsPanel::addItem(const DownloadSnapshot &download)
{
    // Created without a parent; adding it to the layout reparents it into the list widget.
    auto *item = new DownloadItemWidget(m_texts, download);
    m_rows->addWidget(item);
    m_items.append(item);
    connect(item, &DownloadItemWidget::openRequested, this, &DownloadsPanel::open);
    // Both signals carry a path, so open serves both; for the folder request the path is the
    // folder.
    connect(item, &DownloadItemWidget::openFolderRequested, this, &DownloadsPanel::open);
    bringForward();
    return item;
}

void DownloadsPanel::bringForward()
{
    show();
    // After show(): only a shown window knows the size of its frame.
    placeOnScreen();
    raise();
}

void DownloadsPanel::placeOnScreen()
{
    const QWidget *active = QApplication::activeWindow();
    // Once placed, the screen holding the frame's centre is used. When that centre is on no
    // screen, or on the first call, the active window's screen is used, unless that window is this
    // panel; otherwise the primary screen is used.
    QScreen *screen = m_placed ? QGuiApplication::screenAt(frameGeometry().center()) : nullptr;
    if (!screen)
        screen = active && active != this ? active->screen() : QGuiApplication::primaryScreen();
    // With no screen at all the window stays where it is, and m_placed stays false.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Moves and resizes by what the frame needs, so the frame (title bar
    // included) ends up inside the area.
    const QRect frame = frameGeometry();
    const QRect target =
        m_placed ? ScreenFit::fitInto(frame, area) : ScreenFit::centredIn(frame, area);
    // Example: frame 500x350 at (-100,50) and target 480x330 at (0,50). The client area shrinks by
    // 20x20 and the window moves by (+100,0).
    resize(size() - (frame.size() - target.size()));
    move(pos() + (target.topLeft() - frame.topLeft()));
    m_placed = true;
}

void DownloadsPanel::clearFinished()
{
    // Deleting a row widget also takes it out of m_rows; erase returns the next iterator, so none
    // is skipped.
    for (auto it = m_items.begin(); it != m_items.end();) {
        if ((*it)->snapshot().isFinished()) {
            delete *it;
            it = m_items.erase(it);
        } else {
            ++it;
        }
    }
}

void DownloadsPanel::open(const QString &path)
{
    // An opener cleared through setUrlOpener makes open do nothing. The opener's result is
    // ignored.
    if (m_opener)
        m_opener(QUrl::fromLocalFile(path));
}
