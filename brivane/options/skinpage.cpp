/*
 * Builds the Skin page's two previews and keeps the two skin paths the page reports. Change asks
 * for a file through the prompts, Clear empties both the picture and the path, and a drop is
 * loaded by the preview itself before the page takes its path. In every case the path changes only
 * after a successful load. The close-bar preview and its two buttons sit in a fixed-size frame
 * with no layout, so fitClosebar places them by hand. It runs after construction, on every resize
 * and after each close-bar change, and markButtons follows each of those changes.
 */
#include "brivane/options/skinpage.h"

#include "brivane/options/flatbutton.h"
#include "brivane/options/skinpicture.h"
#include "brivane/options/taborder.h"
#include "brivane/window/tabs/tabwidthrule.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Pairs of caption and pattern list, separated by "|", passed as the open-file prompt's filter.
const QString kPictureFilter = QStringLiteral("Picture File|*.bmp;*.gif;*.jpg;*.jpeg|All file|*.*");

// Converts a twips measure to pixels through the tab-width rule, so every size on this page is
// written in twips.
int px(int twips)
{
    return TabWidthRule::pixelsFromTwips(twips);
}

// An empty path gives an empty folder, which lets the file prompt open where it likes; otherwise
// the prompt starts in the current skin's folder.
QString folderOf(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

} // namespace

SkinPage::SkinPage(const OptionsPrompts &prompts, QWidget *parent)
    : QWidget(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("ZSkin"));

    auto *toolbarFrame = new QGroupBox(QStringLiteral("ToolBar Picture:"), this);
    m_toolbar = new SkinPicture(SkinPicture::Fit::Tile, toolbarFrame);
    m_toolbar->setObjectName(QStringLiteral("CoolBar1"));
    m_toolbar->setMinimumHeight(px(900));
    auto *changeToolbar =
        flatButton(QStringLiteral("OpenPicButton"), QStringLiteral("Change"), toolbarFrame);
    auto *clearToolbar =
        flatButton(QStringLiteral("ClearButton1"), QStringLiteral("Clear"), toolbarFrame);
    auto *toolbarLayout = new QGridLayout(toolbarFrame);
    // The picture spans both button rows, and column 0 takes all spare width.
    toolbarLayout->addWidget(m_toolbar, 0, 0, 2, 1);
    toolbarLayout->addWidget(changeToolbar, 0, 1);
    toolbarLayout->addWidget(clearToolbar, 1, 1);
    toolbarLayout->setColumnStretch(0, 1);

    auto *closebarFrame = new QGroupBox(QStringLiteral("CloseBar Picture:"), this);
    // The size of the main window's close bar.
    m_closeFrame = new QFrame(closebarFrame);
    m_closeFrame->setObjectName(QStringLiteral("QickFram"));
    // All of fitClosebar's positions are worked out from this fixed size.
    m_closeFrame->setFixedSize(px(900), px(1300));
    m_closebar = new SkinPicture(SkinPicture::Fit::Stretch, m_closeFrame);
    m_closebar->setObjectName(QStringLiteral("Image1"));
    // The two buttons belong to the frame and to no layout, so only fitClosebar moves them.
    m_closeAll = flatButton(QStringLiteral("CloseAllButton"), QString(), m_closeFrame);
    m_closeAll->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    m_close = flatButton(QStringLiteral("CloseButton"), QString(), m_closeFrame);
    m_close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto *changeClosebar =
        flatButton(QStringLiteral("ChangeColorButton"), QStringLiteral("Change"), closebarFrame);
    auto *clearClosebar =
        flatButton(QStringLiteral("ClearButton2"), QStringLiteral("Clear"), closebarFrame);
    auto *closebarLayout = new QGridLayout(closebarFrame);
    closebarLayout->addWidget(m_closeFrame, 0, 0, 3, 1);
    closebarLayout->addWidget(changeClosebar, 0, 1);
    closebarLayout->addWidget(clearClosebar, 1, 1);
    // Column 2 and row 2 are empty; their stretch keeps the frame and the Change and Clear buttons
    // packed at the top left.
    closebarLayout->setColumnStretch(2, 1);
    closebarLayout->setRowStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(toolbarFrame);
    layout->addWidget(closebarFrame, 1);

    connect(changeToolbar, &QPushButton::clicked, this, &SkinPage::ChangeToolbar);
    connect(clearToolbar, &QPushButton::clicked, this, &SkinPage::ClearToolbar);
    connect(changeClosebar, &QPushButton::clicked, this, &SkinPage::ChangeClosebar);
    connect(clearClosebar, &QPushButton::clicked, this, &SkinPage::ClearClosebar);
    // The preview has already loaded the dropped file before it signals, so only the path is
    // stored here.
    connect(m_toolbar, &SkinPicture::fileDropped, this,
            [this](const QString &path) { m_toolbarSkin = path; });
    connect(m_closebar, &SkinPicture::fileDropped, this, [this](const QString &path) {
        fitClosebar();
        markButtons();
        m_closebarSkin = path;
    });
    chainTabOrder({changeToolbar, clearToolbar, changeClosebar, clearClosebar});
    // Places the picture and the buttons once the frame's fixed size is set.
    fitClosebar();
}

void SkinPage::setSkins(const QString &toolbarSkin, const QString &closebarSkin)
{
    m_toolbarSkin = toolbarSkin;
    m_closebarSkin = closebarSkin;
}

void SkinPage::refresh()
{
    m_toolbar->load(m_toolbarSkin);
    m_closebar->load(m_closebarSkin);
    fitClosebar();
    markButtons();
}

QString SkinPage::askPicture(const QString &initDir)
{
    // The title goes through the prompts' translation, and ".bmp" is the default extension.
    return m_prompts.openFile(m_prompts.translate(QStringLiteral("Open Picture")), initDir,
                              kPictureFilter, QStringLiteral(".bmp"));
}

void SkinPage::ChangeToolbar()
{
    const QString path = askPicture(folderOf(m_toolbarSkin));
    // An empty answer means the prompt was cancelled, and nothing changes.
    if (!path.isEmpty())
        takeToolbar(path);
}

void SkinPage::takeToolbar(const QString &path)
{
    // A file that fails to load keeps both the previous picture and the previous path.
    if (m_toolbar->load(path))
        m_toolbarSkin = path;
}

void SkinPage::ClearToolbar()
{
    m_toolbar->clear();
    m_toolbarSkin.clear();
}

void SkinPage::ChangeClosebar()
{
    const QString path = askPicture(folderOf(m_closebarSkin));
    if (!path.isEmpty())
        takeClosebar(path);
}

void SkinPage::takeClosebar(const QString &path)
{
    // The same rule as takeToolbar; the frame is refitted before the path is stored.
    if (!m_closebar->load(path))
        return;
    fitClosebar();
    markButtons();
    m_closebarSkin = path;
}

void SkinPage::ClearClosebar()
{
    // The stored path becomes empty, and that is what closebarSkin then reports.
    m_closebar->clear();
    fitClosebar();
    markButtons();
    m_closebarSkin.clear();
}

void SkinPage::fitClosebar()
{
    const QSize frame = m_closeFrame->size();
    m_closebar->setGeometry(px(10), px(120), frame.width() - px(40), frame.height() - px(150));
    // Lowered beneath the two buttons so they stay on top of the picture.
    m_closebar->lower();
    // Both buttons take the larger of the two size hints, so they form one column whose right edge
    // is 30 twips from the frame's right. Close All sits 150 twips from the top, and Close sits 60
    // twips above the bottom.
    const QSize button = m_close->sizeHint().expandedTo(m_closeAll->sizeHint());
    const int left = frame.width() - button.width() - px(30);
    m_closeAll->setGeometry(QRect(QPoint(left, px(150)), button));
    m_close->setGeometry(QRect(QPoint(left, frame.height() - button.height() - px(60)), button));
}

void SkinPage::markButtons()
{
    // The flat buttons redraw over the picture behind them.
    for (QPushButton *button : {m_closeAll, m_close})
        button->setProperty("BackStyleII", true);
}

void SkinPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base class runs first, so the frame's new size is the one used.
    fitClosebar();
}
