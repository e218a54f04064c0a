#include "platform/webengine/downloadspanel.h"

#include "platform/webengine/downloaditemwidget.h"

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
    auto *item = new DownloadItemWidget(m_texts, download);
    m_rows->addWidget(item);
    m_items.append(item);
    connect(item, &DownloadItemWidget::openRequested, this, &DownloadsPanel::open);
    connect(item, &DownloadItemWidget::openFolderRequested, this, &DownloadsPanel::open);
    show();
    raise();
    return item;
}

void DownloadsPanel::clearFinished()
{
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
    if (m_opener)
        m_opener(QUrl::fromLocalFile(path));
}
