/*
 * Edits the list of startup entries; each is shown as its path, and its kind is kept in the item's
 * data. Entries come in through setItems, the Add menu's two file prompts, or files dropped on the
 * list, and items() reads them back in list order. One event filter serves two objects: the Add
 * button, whose press sets its PopMenuTF property, and the list's viewport, whose drops are handed
 * to SettingControls.
 */
#include "brivane/options/startuppage.h"
#include "brivane/options/taborder.h"

#include "brivane/options/flatbutton.h"
#include "brivane/options/settingcontrols.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The kind is stored as an int under this role and items() casts it back, so the stored numbers
// are those of StartupEntry::Kind.
constexpr int kKindRole = Qt::UserRole;

} // namespace

StartupPage::StartupPage(const OptionsPrompts &prompts, QString groupsFolder, QWidget *parent)
    : QWidget(parent), m_prompts(prompts), m_groupsFolder(std::move(groupsFolder))
{
    setObjectName(QStringLiteral("ZStartup"));
    auto *frame = new QGroupBox(QStringLiteral("Startup"), this);
    m_list = new QListWidget(frame);
    m_list->setObjectName(QStringLiteral("ListStartup"));
    m_list->setAcceptDrops(true);
    // Drag and drop events reach the list's viewport rather than the list itself, so the filter is
    // installed there.
    m_list->viewport()->installEventFilter(this);
    m_add = flatButton(QStringLiteral("StartupAddButton"), QStringLiteral("Add"), frame);
    // Starts false; eventFilter sets it true on a mouse press on the button, and nothing here sets
    // it back.
    m_add->setProperty("PopMenuTF", false);
    m_add->installEventFilter(this);
    auto *remove = flatButton(QStringLiteral("StartDelButton"), QStringLiteral("Delete"), frame);
    auto *note =
        new QLabel(QStringLiteral("These Programs will run as while as Brivane Start"), frame);

    // Used only as a pop-up: it belongs to no menu bar.
    m_menu = new QMenu(QStringLiteral("Add"), this);
    m_menu->setObjectName(QStringLiteral("menuAdd"));
    QAction *program = m_menu->addAction(QStringLiteral("Add program or file"));
    program->setObjectName(QStringLiteral("menuAddprogram"));
    QAction *group = m_menu->addAction(QStringLiteral("Add Group"));
    group->setObjectName(QStringLiteral("menuAddLumoGroup"));
    QAction *plugInTools = m_menu->addAction(QStringLiteral("Add Plug-in Tools"));
    plugInTools->setObjectName(QStringLiteral("menuAddPluginTools"));
    plugInTools->setVisible(false);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_list, 0, 0, 3, 1);
    grid->addWidget(m_add, 0, 1);
    grid->addWidget(remove, 1, 1);
    grid->addWidget(note, 3, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    // The menu opens just below the button's bottom-left corner, mapped to screen coordinates.
    connect(m_add, &QPushButton::clicked, this,
            [this] { m_menu->popup(m_add->mapToGlobal(m_add->rect().bottomLeft())); });
    connect(program, &QAction::triggered, this, &StartupPage::AddProgram);
    connect(group, &QAction::triggered, this, &StartupPage::AddGroup);
    connect(remove, &QPushButton::clicked, this, &StartupPage::Delete);
    chainTabOrder({m_list, m_add, remove});
}

QList<StartupEntry> StartupPage::items() const
{
    QList<StartupEntry> entries;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        entries.append(
            {item->text(), static_cast<StartupEntry::Kind>(item->data(kKindRole).toInt())});
    }
    return entries;
}

void StartupPage::setItems(const QList<StartupEntry> &items)
{
    m_list->clear();
    for (const StartupEntry &item : items)
        append(item);
}

void StartupPage::append(const StartupEntry &item)
{
    auto *row = new QListWidgetItem(item.path, m_list);
    row->setData(kKindRole, static_cast<int>(item.kind));
}

void StartupPage::AddProgram()
{
    const QString file =
        m_prompts.openFile(QStringLiteral("Open"), QString(),
                           QStringLiteral("Program|*.exe|All File|*.*"), QStringLiteral(".exe"));
    // An empty name means the prompt was cancelled.
    if (!file.isEmpty())
        append({file, StartupEntry::Kind::Program});
}

void StartupPage::AddGroup()
{
    // Starts in the groups folder given to the constructor and offers only .nrp files.
    const QString file =
        m_prompts.openFile(QStringLiteral("Open"), m_groupsFolder,
                           QStringLiteral("LumoGroup File|*.nrp"), QStringLiteral(".nrp"));
    if (!file.isEmpty())
        append({file, StartupEntry::Kind::Group});
}

void StartupPage::Delete()
{
    const int row = m_list->currentRow();
    // With no current row (-1) the list stays unchanged; takeItem hands the item over, so it is
    // deleted here.
    if (row >= 0)
        delete m_list->takeItem(row);
}

void StartupPage::dropFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        // Every dropped path is taken as a program, whatever its extension, in the order given.
        append({path, StartupEntry::Kind::Program});
        window()->activateWindow();
    }
}

bool StartupPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_add) {
        if (event->type() == QEvent::MouseButtonPress)
            m_add->setProperty("PopMenuTF", true);
        // The press is only observed and then passed on, so the button still clicks and opens the
        // menu.
        return QWidget::eventFilter(watched, event);
    }
    if (watched != m_list->viewport())
        return QWidget::eventFilter(watched, event);
    // True means takeFileDrop handled the event as a file drop, so it goes no further.
    if (SettingControls::takeFileDrop(event,
                                      [this](const QStringList &files) { dropFiles(files); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
