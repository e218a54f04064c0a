/*
 * Builds the General options page: a list of home pages fed from a field, by drops of text and by
 * Add, Updata, Up, Down and Delete, plus the default-browser box and a quick save folder. Drag and
 * drop events on the list's viewport and on the field are filtered by the page itself, and every
 * question and folder choice goes through the OptionsPrompts it was given, its text translated
 * first.
 */
#include "brivane/options/generalpage.h"
#include "brivane/options/taborder.h"

#include "brivane/options/flatbutton.h"
#include "brivane/options/optionslists.h"
#include "brivane/options/settingcontrols.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What a dragged "reload" link of a page carries; it is no address.
const QString kReloadScript = QStringLiteral("javascript:location.reload()");

} // namespace

GeneralPage::GeneralPage(const OptionsPrompts &prompts, QWidget *parent)
    : QWidget(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("ZGeneral"));
    auto *home = new QGroupBox(QStringLiteral("Home"), this);
    m_list = new QListWidget(home);
    m_list->setObjectName(QStringLiteral("ListHome"));
    m_list->setAcceptDrops(true);
    // A list's drags and drops arrive at its viewport, not at the list, so the filter goes there.
    m_list->viewport()->installEventFilter(this);
    m_homeField = new QLineEdit(home);
    m_homeField->setObjectName(QStringLiteral("TextHome"));
    // Filtered so a drop replaces the field's whole text instead of inserting at the cursor.
    m_homeField->installEventFilter(this);
    auto *add = flatButton(QStringLiteral("AddButton"), QStringLiteral("Add"), home);
    auto *updata = flatButton(QStringLiteral("UpdataButton"), QStringLiteral("Updata"), home);
    auto *up = flatButton(QStringLiteral("UpButton"), QStringLiteral("Up"), home);
    auto *down = flatButton(QStringLiteral("DownButton"), QStringLiteral("Down"), home);
    auto *remove = flatButton(QStringLiteral("DelButton"), QStringLiteral("Delete"), home);
    m_withHomeList = new QCheckBox(QStringLiteral("Start Brivane with Homepages"), home);
    m_withHomeList->setObjectName(QStringLiteral("WithHomeListCheck"));
    auto *limit = new QLabel(QStringLiteral("Can add a total of 255 Homepages"), home);

    auto *homeLayout = new QGridLayout(home);
    homeLayout->addWidget(m_homeField, 0, 0);
    homeLayout->addWidget(add, 0, 1);
    // The list spans rows 1 to 5 of the first column, beside the four edit buttons.
    homeLayout->addWidget(m_list, 1, 0, 5, 1);
    homeLayout->addWidget(updata, 1, 1);
    homeLayout->addWidget(up, 2, 1);
    homeLayout->addWidget(down, 3, 1);
    homeLayout->addWidget(remove, 4, 1);
    homeLayout->addWidget(limit, 6, 0, 1, 2);
    homeLayout->addWidget(m_withHomeList, 7, 0, 1, 2);

    auto *browser = new QGroupBox(QStringLiteral("Default Browser"), this);
    auto *browserNote = new QLabel(
        QStringLiteral("Making Brivane as the default browser will facilitate your usage"),
        browser);
    m_defaultBrowser = new QCheckBox(QStringLiteral("Make Brivane the default browser"), browser);
    m_defaultBrowser->setObjectName(QStringLiteral("CkeckDefaule"));
    auto *browserLayout = new QVBoxLayout(browser);
    browserLayout->addWidget(browserNote);
    browserLayout->addWidget(m_defaultBrowser);

    auto *quick = new QGroupBox(QStringLiteral("Quick Save Path"), this);
    m_quickText = new QLineEdit(quick);
    m_quickText->setObjectName(QStringLiteral("QuickText"));
    auto *open = flatButton(QStringLiteral("CoolButton6"), QStringLiteral("Open"), quick);
    auto *quickLayout = new QHBoxLayout(quick);
    quickLayout->addWidget(m_quickText, 1);
    quickLayout->addWidget(open);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(home, 1);
    layout->addWidget(browser);
    layout->addWidget(quick);

    // A click copies the item's text into the field, ready for Updata to write back.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { m_homeField->setText(item->text()); });
    connect(add, &QPushButton::clicked, this, &GeneralPage::Add);
    SettingControls::enterPresses(m_homeField, add);
    connect(updata, &QPushButton::clicked, this, &GeneralPage::Updata);
    connect(up, &QPushButton::clicked, this, &GeneralPage::Up);
    connect(down, &QPushButton::clicked, this, &GeneralPage::Down);
    connect(remove, &QPushButton::clicked, this, &GeneralPage::Delete);
    connect(open, &QPushButton::clicked, this, &GeneralPage::chooseQuickFolder);
    chainTabOrder({m_homeField, add, m_list, updata, up, down, remove, m_withHomeList,
                   m_defaultBrowser, m_quickText, open});
}

QStringList GeneralPage::homePages() const
{
    return SettingControls::texts(m_list);
}

void GeneralPage::setHomePages(const QStringList &pages)
{
    m_list->clear();
    m_list->addItems(pages);
}

void GeneralPage::Add()
{
    // Empty text adds nothing; the field is cleared after an add.
    if (m_homeField->text().isEmpty())
        return;
    m_list->addItem(m_homeField->text());
    m_homeField->clear();
}

void GeneralPage::Updata()
{
    if (m_homeField->text().isEmpty()) {
        m_homeField->setFocus();
        return;
    }
    // A selection counts only when the current row is 0 or more.
    QListWidgetItem *selected = m_list->currentRow() >= 0 ? m_list->currentItem() : nullptr;
    // With item "old" selected and "new" typed, the question reads "Set old = new", a line break,
    // then "Are you sure?", the fixed parts translated.
    const QString question = m_prompts.translate(QStringLiteral("Set ")) +
                             (selected ? selected->text() : QString()) + QStringLiteral(" = ") +
                             m_homeField->text() + QStringLiteral("\r\n") +
                             m_prompts.translate(QStringLiteral("Are you sure?"));
    // The question is asked even with nothing selected; then the answer changes nothing.
    if (!m_prompts.askYesNo(question) || !selected)
        return;
    selected->setText(m_homeField->text());
}

void GeneralPage::Delete()
{
    const int row = m_list->currentRow();
    // No current row means no question and no change.
    if (row < 0)
        return;
    if (m_prompts.askYesNo(m_prompts.translate(QStringLiteral("Are you sure?"))))
        delete m_list->takeItem(row);
}

void GeneralPage::Up()
{
    move(-1);
}

void GeneralPage::Down()
{
    move(1);
}

void GeneralPage::move(int step)
{
    const int row = m_list->currentRow();
    // The target comes from the texts, the current row and the step; no target means nothing
    // moves.
    const std::optional<int> target = OptionsLists::moveTarget(homePages(), row, step);
    if (!target)
        return;
    // Taking and reinserting the same item keeps its object, and the current row follows it to the
    // new place.
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(*target, item);
    m_list->setCurrentRow(*target);
}

void GeneralPage::chooseQuickFolder()
{
    QString folder =
        m_prompts.chooseFolder(m_prompts.translate(QStringLiteral("Open a directory:")));
    if (folder.isEmpty())
        return;
    // Only the text before the first NUL character is kept: "/data/save" followed by a NUL and
    // more gives "/data/save".
    if (const qsizetype nul = folder.indexOf(QChar(u'\0')); nul >= 0)
        folder.truncate(nul);
    m_quickText->setText(folder);
}

void GeneralPage::dropOnList(const QString &text)
{
    // A dragged reload link carries that script, not an address, so it is ignored like empty text.
    if (text.isEmpty() || text == kReloadScript)
        return;
    m_list->addItem(text);
    window()->activateWindow();
}

void GeneralPage::dropOnField(const QString &text)
{
    if (text.isEmpty() || text == kReloadScript)
        return;
    m_homeField->setText(text);
}

bool GeneralPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool onList = watched == m_list->viewport();
    // Events of any other object, like every event type not handled below, get the default
    // handling.
    if (!onList && watched != m_homeField)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (!drag->mimeData()->hasText())
            return QWidget::eventFilter(watched, event);
        // Copy, not move, so the drag's source keeps its text; accepting here is what lets the
        // drag go on to a drop.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        // Returning true keeps the list and field from running their own drag handling.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // A drop without text is swallowed with no effect.
        if (!drop->mimeData()->hasText())
            return true;
        const QString text = drop->mimeData()->text();
        if (onList)
            dropOnList(text);
        else
            dropOnField(text);
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}
