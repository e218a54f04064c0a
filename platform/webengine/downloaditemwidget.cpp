/*
 * Shows one download as a framed row: name and state labels and a progress bar in a column, then
 * Cancel, Open and Open Folder buttons. The constructor builds the children, lays them out and
 * turns button clicks into the widget's request signals. It then calls setSnapshot, which sets the
 * texts, the bar and which buttons are visible from the snapshot. setSnapshot keeps a copy of the
 * snapshot, and the open buttons read its path when clicked.
 */
#include "platform/webengine/downloaditemwidget.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// m_texts is declared before the buttons, so it is already set when their initializers call
// LangText.
DownloadItemWidget::DownloadItemWidget(const DownloadStateText &texts,
                                       const DownloadSnapshot &download, QWidget *parent)
    : QFrame(parent), m_texts(texts), m_name(new QLabel(this)), m_state(new QLabel(this)),
      m_bar(new QProgressBar(this)),
      m_cancel(makeButton(QStringLiteral("CancelButton"),
                          m_texts.LangText(QStringLiteral("&Cancel")), this)),
      m_open(makeButton(QStringLiteral("OpenButton"), m_texts.LangText(QStringLiteral("&Open")),
                        this)),
      m_openFolder(makeButton(QStringLiteral("OpenFolderButton"),
                              m_texts.LangText(QStringLiteral("Open &Folder")), this))
{
    setFrameShape(QFrame::StyledPanel);
    m_name->setObjectName(QStringLiteral("DownloadName"));
    m_state->setObjectName(QStringLiteral("DownloadState"));
    m_bar->setObjectName(QStringLiteral("DownloadProgress"));
    m_bar->setRange(0, 100);

    auto *column = new QVBoxLayout;
    column->addWidget(m_name);
    column->addWidget(m_state);
    column->addWidget(m_bar);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(column, 1);
    layout->addWidget(m_cancel);
    layout->addWidget(m_open);
    layout->addWidget(m_openFolder);

    connect(m_cancel, &QPushButton::clicked, this, &DownloadItemWidget::cancelRequested);
    // The path is read at click time, so it is the path of the latest snapshot, not of the first
    // one.
    connect(m_open, &QPushButton::clicked, this, [this] { Q_EMIT openRequested(m_download.path); });
    connect(m_openFolder, &QPushButton::clicked, this,
            [this] { Q_EMIT openFolderRequested(QFileInfo(m_download.path).absolutePath()); });
    // Runs last, because it touches the labels, the bar and the buttons made above.
    setSnapshot(download);
}

void DownloadItemWidget::setSnapshot(const DownloadSnapshot &download)
{
    m_download = download;
    m_name->setText(QFileInfo(download.path).fileName());
    m_name->setToolTip(download.path);
    m_state->setText(m_texts.stateText(download));

    const std::optional<int> share =
        DownloadStateText::percent(download.receivedBytes, download.totalBytes);
    // A completed download shows a full bar even when its total was never known.
    if (download.phase == DownloadSnapshot::Phase::Completed) {
        m_bar->setRange(0, 100);
        m_bar->setValue(100);
    } else if (share) {
        m_bar->setRange(0, 100);
        m_bar->setValue(*share);
    } else {
        // An unknown total: a busy bar while it runs, an empty one after.
        m_bar->setRange(0, download.isFinished() ? 100 : 0);
        m_bar->setValue(0);
    }

    const bool completed = download.phase == DownloadSnapshot::Phase::Completed;
    // Cancelled and Failed downloads show no buttons at all. Only InProgress shows Cancel, and
    // only Completed shows Open and Open Folder.
    m_cancel->setVisible(!download.isFinished());
    m_open->setVisible(completed);
    m_openFolder->setVisible(completed);
}
