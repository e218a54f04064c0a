/*
 * Edits group files, each a list of addresses, kept in one folder: the left list names the
 * folder's .nrp files and the right list holds the addresses of the group that is current.
 * selectGroup saves the group loaded so far through saveLoaded and then reads the new one's file
 * into the right list; closeEvent saves it once more, so Add, Updata and Delete change only the
 * widget until a switch or a close. m_loaded and m_loadedPath tie the shown list to its file. With
 * LinkFile and LinkURl set, load() selects, appends and closes in one pass.
 */
#include "brivane/options/lumogroupsdialog.h"

#include "brivane/collections/groupfile.h"
#include "brivane/options/flatbutton.h"
#include "common/favorites/promptboxes.h"
#include "common/privatefiles/privatefiles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

LumoGroupsDialog::LumoGroupsDialog(const QString &groupsFolder, Translate translate,
                                   QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_folder(groupsFolder), m_translate(std::move(translate))
{
    setObjectName(QStringLiteral("LumoGroups"));
    setWindowTitle(QStringLiteral("LumoGroups"));
    setModal(false);
    // Modeless and deleted on close, so any pointer held to it dangles once it has closed;
    // LinkFile and LinkURl must be set before load(), which may close it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The default prompts parent their boxes on this dialog; setPrompts replaces both.
    m_prompts.askName = [this](const QString &prompt, const QString &title,
                               const QString &defaultName) {
        return PromptBoxes::askText(this, prompt, title, defaultName);
    };
    m_prompts.askYesNo = [this](const QString &text) { return PromptBoxes::askYesNo(this, text); };
    buildControls();
}

void LumoGroupsDialog::buildControls()
{
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("FileList"));
    // Sorting stays off so both lists keep the order of the folder listing and of the group file,
    // which is the order saveLoaded writes back.
    m_files->setSortingEnabled(false);
    m_addresses = new QListWidget(this);
    m_addresses->setObjectName(QStringLiteral("URLList"));
    m_addresses->setSortingEnabled(false);
    auto *label = new QLabel(QStringLiteral("URL:"), this);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("GrpURLText"));
    label->setBuddy(m_field);

    auto *newGroup = flatButton(QStringLiteral("AddGroupButton"), QStringLiteral("NewGroup"), this);
    auto *delGroup = flatButton(QStringLiteral("DelGroupButton"), QStringLiteral("DelGroup"), this);
    auto *add = flatButton(QStringLiteral("AddButton"), QStringLiteral("Add"), this);
    auto *updata = flatButton(QStringLiteral("UpdataButton"), QStringLiteral("Updata"), this);
    auto *remove = flatButton(QStringLiteral("DelButton"), QStringLiteral("Delete"), this);
    auto *close = flatButton(QStringLiteral("CoolButton1"), QStringLiteral("Close"), this);
    auto *plate = new QCheckBox(QStringLiteral(" Brivane"), this);
    plate->setObjectName(QStringLiteral("Check23"));
    // Disabled, so the box serves only as a label and never toggles.
    plate->setEnabled(false);
    QFont plateFont(QStringLiteral("Arial"), 12);
    plateFont.setBold(true);
    plate->setFont(plateFont);

    auto *groupButtons = new QHBoxLayout;
    groupButtons->addWidget(newGroup);
    groupButtons->addWidget(delGroup);
    auto *left = new QVBoxLayout;
    left->addWidget(m_files, 1);
    left->addLayout(groupButtons);
    auto *editButtons = new QHBoxLayout;
    editButtons->addWidget(add);
    editButtons->addWidget(updata);
    editButtons->addWidget(remove);
    auto *right = new QVBoxLayout;
    right->addWidget(m_addresses, 1);
    right->addWidget(label);
    right->addWidget(m_field);
    right->addLayout(editButtons);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(plate);
    bottom->addStretch();
    bottom->addWidget(close);
    auto *grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(bottom, 1, 0, 1, 2);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized; the minimum
    // sizes below decide that size.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_files->setMinimumSize(180, 240);
    m_addresses->setMinimumSize(320, 200);

    // The highlighted group is always the one shown, however it was chosen:
    // by the mouse, or by the arrow keys, Home, End or a typed letter.
    connect(m_files, &QListWidget::currentItemChanged, this, &LumoGroupsDialog::selectGroup);
    // itemClicked also reports a click on the item that is already current, which
    // currentItemChanged does not; it loads that group when none is loaded and is ignored
    // otherwise.
    connect(m_files, &QListWidget::itemClicked, this, &LumoGroupsDialog::selectGroup);
    connect(newGroup, &QPushButton::clicked, this, &LumoGroupsDialog::handleNewGroup);
    connect(delGroup, &QPushButton::clicked, this, &LumoGroupsDialog::handleDelGroup);
    connect(add, &QPushButton::clicked, this, &LumoGroupsDialog::handleAdd);
    connect(updata, &QPushButton::clicked, this, &LumoGroupsDialog::handleUpdata);
    connect(remove, &QPushButton::clicked, this, &LumoGroupsDialog::handleDelete);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void LumoGroupsDialog::load()
{
    // Creates the groups folder when it is missing, so the listing and a new group's save have
    // somewhere to go.
    PrivateFiles::makeFolder(m_folder);
    refreshFiles();
    // Sized before centring so frameGeometry has the final size; the frame's centre is put on the
    // centre of the primary screen's available area.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    if (LinkFile.isEmpty())
        return;
    // Paths compare after cleanPath and without regard to case: with folder C:/g, a LinkFile of
    // c:/g//A.NRP matches the listed a.nrp.
    const QString wanted = QDir::cleanPath(LinkFile);
    for (int row = 0; row < m_files->count(); ++row) {
        QListWidgetItem *file = m_files->item(row);
        if (QDir::cleanPath(m_folder + QLatin1Char('/') + file->text())
                .compare(wanted, Qt::CaseInsensitive) == 0) {
            // Making the file current fires currentItemChanged, which loads the group through
            // selectGroup before handleAdd appends to it.
            m_files->setCurrentItem(file);
            break;
        }
    }
    // With no address the group is only selected; the dialog still closes, and closing saves that
    // group unchanged.
    if (LinkURl.isEmpty()) {
        close();
        return;
    }
    m_field->setText(LinkURl);
    // handleAdd puts the address in the list only; the close below writes it to the file through
    // closeEvent.
    handleAdd();
    LinkFile.clear();
    LinkURl.clear();
    close();
}

void LumoGroupsDialog::refreshFiles()
{
    // Clearing emits currentItemChanged with no item, which selectGroup ignores, so m_loaded and
    // the shown addresses survive the refresh.
    m_files->clear();
    // Only names ending in .nrp, in any case, are listed; the folder's other files are left out.
    for (const QString &name : GroupFile::listFiles(m_folder))
        if (name.endsWith(QLatin1String(".nrp"), Qt::CaseInsensitive))
            m_files->addItem(name);
}

QString LumoGroupsDialog::selectedPath() const
{
    const QListWidgetItem *file = m_files->currentItem();
    // Empty when no group is current; otherwise folder/name, built as selectGroup builds it so the
    // two compare equal.
    return file ? m_folder + QLatin1Char('/') + file->text() : QString();
}

QStringList LumoGroupsDialog::listedAddresses() const
{
    QStringList result;
    for (int row = 0; row < m_addresses->count(); ++row)
        result.append(m_addresses->item(row)->text());
    return result;
}

void LumoGroupsDialog::selectGroup(QListWidgetItem *file)
{
    if (!file)
        return;
    const QString path = m_folder + QLatin1Char('/') + file->text();
    // Choosing the loaded group again does nothing; reading its file again would throw away edits
    // not yet saved.
    if (m_loaded && path == m_loadedPath)
        return;
    // The group being left is written before the list is cleared, otherwise its edits would be
    // lost.
    saveLoaded();
    m_addresses->clear();
    m_loadedPath = path;
    m_addresses->addItems(GroupFile::entries(m_loadedPath));
    m_loaded = true;
}

void LumoGroupsDialog::saveLoaded()
{
    // Writes the whole list even when nothing changed; the save result is ignored.
    if (m_loaded)
        (void)GroupFile::save(m_loadedPath, listedAddresses());
}

void LumoGroupsDialog::handleNewGroup()
{
    const std::optional<QString> name =
        m_prompts.askName(m_translate(QStringLiteral("Please enter the Group name:")),
                          QStringLiteral("Group Name"), QStringLiteral("Group-noname"));
    // A cancelled box (or no name) makes no group: a bare ".Nrp" would be a
    // hidden, nameless file.
    if (!name || name->isEmpty())
        return;
    (void)GroupFile::save(m_folder + QLatin1Char('/') + GroupFile::fileNameFor(*name), {});
    // The new file holds no addresses; refreshing lists it but neither selects nor loads it.
    refreshFiles();
}

void LumoGroupsDialog::handleDelGroup()
{
    const QString path = selectedPath();
    // Nothing happens when no group is current.
    if (path.isEmpty())
        return;
    QFile::remove(path);
    // Forgotten before the list is read again, so no change of the
    // highlight can write the deleted group back.
    if (path == m_loadedPath) {
        m_loaded = false;
        m_addresses->clear();
    }
    refreshFiles();
}

void LumoGroupsDialog::handleAdd()
{
    // selectedPath is empty when no group is current, so nothing is added; every listed file ends
    // in .nrp and passes.
    if (!selectedPath().endsWith(QLatin1String("Nrp"), Qt::CaseInsensitive))
        return;
    // An empty field adds nothing and only takes the focus for typing.
    if (m_field->text().isEmpty()) {
        m_field->setFocus();
        return;
    }
    m_addresses->addItem(m_field->text());
    m_field->clear();
}

void LumoGroupsDialog::handleUpdata()
{
    QListWidgetItem *entry = m_addresses->currentItem();
    // An item can be current without being selected; only a selected one is replaced.
    if (!entry || !entry->isSelected())
        return;
    if (m_field->text().isEmpty()) {
        m_field->setFocus();
        return;
    }
    // With entry a.com and field b.com the question reads "Set a.com=b.com?", with only "Set "
    // translated.
    const QString question = m_translate(QStringLiteral("Set ")) + entry->text() +
                             QLatin1Char('=') + m_field->text() + QLatin1Char('?');
    if (m_prompts.askYesNo(question))
        entry->setText(m_field->text());
}

void LumoGroupsDialog::handleDelete()
{
    QListWidgetItem *entry = m_addresses->currentItem();
    // Deleting a QListWidgetItem takes it out of its list; the file changes only at the next save.
    if (entry && entry->isSelected())
        delete entry;
}

void LumoGroupsDialog::closeEvent(QCloseEvent *event)
{
    // m_closing lets the signal and the save happen once, even if further close events arrive
    // before the dialog is deleted.
    if (!m_closing) {
        m_closing = true;
        Q_EMIT groupsChanged();
        saveLoaded();
    }
    QDialog::closeEvent(event);
}
