/*
 * Edits the tool list as two row-parallel list widgets: the visible captions and a hidden list of
 * program paths, where row n of one belongs to row n of the other. Appending, updating, deleting
 * and moving each touch both lists, and the read-only field below shows the path of the current
 * caption. Captions come from a text prompt and programs from an open-file prompt. A caption of
 * "-" makes a separator row whose path is "-" too.
 */
#include "brivane/options/toolspage.h"
#include "brivane/options/taborder.h"

#include "brivane/options/flatbutton.h"
#include "brivane/options/settingcontrols.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A caption equal to this marks a separator; it is stored as its path as well, and such a row
// cannot be updated.
const QString kSeparator = QStringLiteral("-");
const QString kProgramFilter = QStringLiteral("Program|*.exe|All File|*.*");

} // namespace

ToolsPage::ToolsPage(const OptionsPrompts &prompts, QWidget *parent)
    : QWidget(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("ZTools"));
    auto *frame = new QGroupBox(QStringLiteral("Tools"), this);
    m_captions = new QListWidget(frame);
    m_captions->setObjectName(QStringLiteral("ListTools"));
    m_captions->setAcceptDrops(true);
    m_captions->viewport()->installEventFilter(this);
    m_paths = new QListWidget(frame);
    m_paths->setObjectName(QStringLiteral("ListToolPath"));
    // Hidden because it only holds paths; tools() reads it row for row beside the captions.
    m_paths->hide();
    m_pathField = new QLineEdit(frame);
    m_pathField->setObjectName(QStringLiteral("TextPath"));
    m_pathField->setReadOnly(true);
    auto *add = flatButton(QStringLiteral("ToolAddButton"), QStringLiteral("Add"), frame);
    auto *up = flatButton(QStringLiteral("ToolUpButton"), QStringLiteral("Up"), frame);
    auto *down = flatButton(QStringLiteral("ToolDownButton"), QStringLiteral("Down"), frame);
    auto *remove = flatButton(QStringLiteral("ToolDelButton"), QStringLiteral("Delete"), frame);
    auto *updata = flatButton(QStringLiteral("ToolUpdataButton"), QStringLiteral("Updata"), frame);
    auto *note = new QLabel(QStringLiteral("These tools will be displayed in the ToolMenu"), frame);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_captions, 0, 0, 6, 1);
    grid->addWidget(add, 0, 1);
    grid->addWidget(updata, 1, 1);
    grid->addWidget(up, 2, 1);
    grid->addWidget(down, 3, 1);
    grid->addWidget(remove, 4, 1);
    grid->addWidget(m_pathField, 6, 0, 1, 2);
    grid->addWidget(note, 7, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    // Row -1, after the list is cleared or emptied, or a row with no path item, shows an empty
    // field.
    connect(m_captions, &QListWidget::currentRowChanged, this, [this](int row) {
        m_pathField->setText(row >= 0 && m_paths->item(row) ? m_paths->item(row)->text()
                                                            : QString());
    });
    connect(add, &QPushButton::clicked, this, &ToolsPage::Add);
    connect(updata, &QPushButton::clicked, this, &ToolsPage::Updata);
    connect(up, &QPushButton::clicked, this, &ToolsPage::Up);
    connect(down, &QPushButton::clicked, this, &ToolsPage::Down);
    connect(remove, &QPushButton::clicked, this, &ToolsPage::Delete);
    chainTabOrder({m_captions, add, updata, up, down, remove, m_pathField});
}

QList<ToolEntry> ToolsPage::tools() const
{
    QList<ToolEntry> entries;
    // Relies on both lists having the same number of rows.
    for (int row = 0; row < m_captions->count(); ++row)
        entries.append({m_captions->item(row)->text(), m_paths->item(row)->text()});
    return entries;
}

void ToolsPage::setTools(const QList<ToolEntry> &tools)
{
    m_captions->clear();
    m_paths->clear();
    for (const ToolEntry &tool : tools)
        append(tool);
}

void ToolsPage::append(const ToolEntry &tool)
{
    m_captions->addItem(tool.caption);
    m_paths->addItem(tool.path);
}

void ToolsPage::select(int row)
{
    m_captions->setCurrentRow(row);
    // Both lists keep the same current row.
    m_paths->setCurrentRow(row);
}

std::optional<QString> ToolsPage::askCaption(const QString &firstAnswer)
{
    const std::optional<QString> answer = m_prompts.askText(
        m_prompts.translate(QStringLiteral("Please input the program or file name:")),
        QStringLiteral("Add Tool"), firstAnswer);
    // Cancelling and an empty answer both count as no caption, so no row is added or changed.
    if (!answer || answer->isEmpty())
        return std::nullopt;
    return answer;
}

QString ToolsPage::chooseProgram()
{
    return m_prompts.openFile(QStringLiteral("Open"), QString(), kProgramFilter,
                              QStringLiteral(".exe"));
}

void ToolsPage::Add()
{
    const QString file = chooseProgram();
    if (file.isEmpty())
        return;
    // The name less its last four characters: "editor.exe" offers "editor".
    const QString name = QFileInfo(file).fileName();
    // max keeps short names from giving a negative count; "abc" offers "".
    const std::optional<QString> caption =
        askCaption(name.left(std::max<qsizetype>(0, name.size() - 4)));
    if (!caption)
        return;
    // For a separator the chosen file is not kept.
    append(*caption == kSeparator ? ToolEntry{kSeparator, kSeparator} : ToolEntry{*caption, file});
}

void ToolsPage::Updata()
{
    const int row = m_captions->currentRow();
    // Separators have no program, so they cannot be updated.
    if (row < 0 || m_captions->item(row)->text() == kSeparator)
        return;
    const std::optional<QString> caption = askCaption(m_captions->item(row)->text());
    if (!caption)
        return;
    if (*caption == kSeparator) {
        // A "-" answer appends a new separator row and leaves the selected row as it was.
        append({kSeparator, kSeparator});
        return;
    }
    const QString file = chooseProgram();
    // Cancelling the file prompt leaves the row unchanged even though a caption was typed.
    if (file.isEmpty())
        return;
    m_captions->item(row)->setText(*caption);
    m_paths->item(row)->setText(file);
    m_pathField->setText(file);
}

void ToolsPage::Delete()
{
    const int row = m_captions->currentRow();
    if (row < 0)
        return;
    delete m_captions->takeItem(row);
    // The same row is removed from both lists so they stay parallel; takeItem hands over each
    // item, which is deleted here.
    delete m_paths->takeItem(row);
}

void ToolsPage::Up()
{
    move(-1);
}

void ToolsPage::Down()
{
    move(1);
}

void ToolsPage::move(int step)
{
    const int row = m_captions->currentRow();
    const std::optional<int> byCaption =
        OptionsLists::moveTarget(SettingControls::texts(m_captions), row, step);
    const std::optional<int> byPath =
        OptionsLists::moveTarget(SettingControls::texts(m_paths), row, step);
    // The row moves only when both lists allow the move; both lists then insert at the caption
    // list's target.
    if (!byCaption || !byPath)
        return;
    m_captions->insertItem(*byCaption, m_captions->takeItem(row));
    m_paths->insertItem(*byCaption, m_paths->takeItem(row));
    // Selecting the new row keeps the moved tool current, so repeated Up or Down clicks keep
    // moving it.
    select(*byCaption);
}

void ToolsPage::dropFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        window()->activateWindow();
        // Each dropped path is offered as its own caption, and the stored path is the dropped
        // path.
        const std::optional<QString> caption = askCaption(path);
        // Cancelling ends the drop, and the later paths are not asked for.
        if (!caption)
            return;
        append({*caption, path});
    }
}

bool ToolsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_captions->viewport())
        return QWidget::eventFilter(watched, event);
    // Drops on the caption list's viewport are handed over to dropFiles; any other event passes
    // through.
    if (SettingControls::takeFileDrop(event,
                                      [this](const QStringList &files) { dropFiles(files); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
