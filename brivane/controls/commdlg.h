#pragma once
// CommDlg: the open-file and save-file dialogs behind a property interface.
// A caller sets the properties, sets Action (1 open, 2 save) and reads
// FileName and FileTitle afterwards. Whether the latest dialog of the whole
// program ended without a file is kept in one DialogCancelledFlag that the
// program hands to every CommDlg; some callers read and clear it.
//
// Filters come in the old "description|pattern|description|pattern" form;
// patterns of one pair are separated by ";". They are translated for the
// toolkit here, and so is the default extension, so the dialog that is shown
// can be replaced (tests answer without one).

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

// Set when the most recent file dialog ended without a file, cleared when
// one ended with a file.
struct DialogCancelledFlag
{
    bool cancelled = false;
};

// What the dialog is asked to show, in the toolkit's terms.
struct FileDialogRequest
{
    enum class Kind { Open, Save };

    Kind kind = Kind::Open;
    QWidget *owner = nullptr;
    QString title;
    // "Description (*.a *.b)", one per filter pair.
    QStringList nameFilters;
    // Index into nameFilters of the filter selected first.
    int selectedFilter = 0;
    QString directory;
    // The proposed name; it may hold a folder of its own.
    QString fileName;
    // Without the dot; empty for none.
    QString defaultSuffix;
    bool fileMustExist = false;
    bool confirmOverwrite = false;
};

// Shows a dialog and answers the chosen full path, or nothing when it ended
// without a file or could not be shown.
using FileDialogShower = std::function<std::optional<QString>(const FileDialogRequest &)>;

class CommDlg
{
public:
    // Option flags the toolkit dialog honours; the others are kept and passed over.
    static constexpr qint32 kOverwritePrompt = 0x2;
    static constexpr qint32 kFileMustExist = 0x1000;
    // What the program sets: file must exist, long names, explorer style.
    static constexpr qint32 kProgramFlags = 0x281000;

    static constexpr qint16 kActionOpen = 1;
    static constexpr qint16 kActionSave = 2;

    // Without a shower the toolkit's file dialog is shown.
    explicit CommDlg(DialogCancelledFlag &cancelled, FileDialogShower shower = {});

    QString DialogTitle() const { return m_dialogTitle; }
    void setDialogTitle(const QString &title) { m_dialogTitle = title; }
    QString Filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }
    // Counting from 1.
    qint32 FilterIndex() const { return m_filterIndex; }
    void setFilterIndex(qint32 index) { m_filterIndex = index; }
    // In: the proposed name; out: the chosen full path.
    QString FileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }
    // Out: the chosen file's name without its folder.
    QString FileTitle() const { return m_fileTitle; }
    void setFileTitle(const QString &title) { m_fileTitle = title; }
    QString DefaultExt() const { return m_defaultExt; }
    void setDefaultExt(const QString &extension) { m_defaultExt = extension; }
    QString InitDir() const { return m_initDir; }
    void setInitDir(const QString &folder) { m_initDir = folder; }
    qint32 flags() const { return m_flags; }
    void setFlags(qint32 flags) { m_flags = flags; }
    // Null: the window active when the next dialog opens, which is then kept.
    QWidget *Owner() const { return m_owner; }
    void setOwner(QWidget *owner) { m_owner = owner; }

    // 1 shows the open-file dialog, 2 the save-file dialog; anything else does nothing.
    void setAction(qint16 action);

    // The request that Action would hand to the dialog, owner as it stands.
    FileDialogRequest request(FileDialogRequest::Kind kind) const;

    // "Program|*.exe|All File|*.*" -> {"Program (*.exe)", "All File (*)"}. A
    // description without a pattern after it is dropped; "*.*" means every
    // file, with or without a dot.
    static QStringList nameFilters(const QString &filter);
    // The chosen path with the default extension added when its name has no dot.
    static QString withDefaultExtension(const QString &path, const QString &extension);
    // The toolkit's file dialog, modal, for the request.
    static std::optional<QString> showToolkitDialog(const FileDialogRequest &request);

private:
    DialogCancelledFlag &m_cancelled;
    FileDialogShower m_shower;
    QString m_dialogTitle;
    QString m_filter;
    qint32 m_filterIndex = 0;
    QString m_fileName;
    QString m_fileTitle;
    QString m_defaultExt;
    QString m_initDir;
    qint32 m_flags = 0;
    QPointer<QWidget> m_owner;
};
