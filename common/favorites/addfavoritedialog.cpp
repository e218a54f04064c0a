/*
 * Builds the dialog's name field, folder tree and buttons; on OK it writes a new shortcut for the
 * address in the chosen folder. Asking for a folder name and showing an error go through
 * replaceable functions. Here they are set to an input box and a warning box, so setAskName and
 * setShowError can swap them after construction. A successful write records the path before the
 * dialog is accepted.
 */
#include "common/favorites/addfavoritedialog.h"

#include "common/controls/coolbutton.h"
#include "common/favorites/folderpicker.h"
#include "common/favorites/internetshortcut.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

AddFavoriteDialog::AddFavoriteDialog(const QString &favoritesFolder, const QString &address,
                                     const QString &title, QWidget *parent,
                                     const Translate &translate)
    : QDialog(parent), m_address(address), m_name(new QLineEdit(this)),
      m_folders(new FolderPicker(favoritesFolder, this))
{
    // With no translator, each caption stays its English text.
    const auto tr = [&translate](const char *text) {
        const QString english = QString::fromUtf8(text);
        return translate ? translate(english) : english;
    };
    setObjectName(QStringLiteral("AddFavorite"));
    setWindowTitle(tr("Add Favorite"));
    m_name->setObjectName(QStringLiteral("NameText"));
    // A blank title falls back to the address; otherwise runs of whitespace in the title collapse
    // to single spaces.
    m_name->setText(title.trimmed().isEmpty() ? address : title.simplified());
    m_askName = [this, tr] { return QInputDialog::getText(this, tr("New Folder"), tr("Name:")); };
    m_cannotWrite = tr("Cannot write %1");
    // The window title is captured now, already translated, so every warning carries it.
    m_showError = [this, title = windowTitle()](const QString &text) {
        QMessageBox::warning(this, title, text);
    };

    auto *newFolder = new CoolButton(tr("&New Folder"), this);
    newFolder->setObjectName(QStringLiteral("NewFolderButton"));
    // Set explicitly so Enter in the name field reaches OK, the only default button, rather than
    // New Folder.
    newFolder->setAutoDefault(false);
    auto *buttons = new QDialogButtonBox(this);
    auto *ok = new CoolButton(tr("OK"), buttons);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    auto *cancel = new CoolButton(tr("Cancel"), buttons);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Name:"), this));
    nameRow->addWidget(m_name, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(newFolder);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(new QLabel(tr("Create in:"), this));
    layout->addWidget(m_folders, 1);
    layout->addLayout(bottom);

    connect(newFolder, &QPushButton::clicked, this, &AddFavoriteDialog::handleNewFolder);
    connect(buttons, &QDialogButtonBox::accepted, this, &AddFavoriteDialog::handleOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AddFavoriteDialog::handleNewFolder()
{
    const QString name = m_askName ? m_askName() : QString();
    // A blank or cancelled answer adds no folder.
    if (!name.trimmed().isEmpty())
        m_folders->addFolder(name);
}

void AddFavoriteDialog::handleOk()
{
    const QString name = m_name->text().trimmed();
    // An empty name or address leaves the dialog open, with the focus on the name field.
    if (name.isEmpty() || m_address.isEmpty()) {
        m_name->setFocus();
        return;
    }
    // The path comes from freePath, given the folder picked in the tree and the trimmed name.
    const QString path = InternetShortcut::freePath(m_folders->currentFolder(), name);
    if (!InternetShortcut::writeNew(path, m_address)) {
        m_showError(m_cannotWrite.arg(path));
        return;
    }
    // Recorded before accept(), so writtenPath() is set by the time the caller reads the dialog's
    // result.
    m_written = path;
    accept();
}
