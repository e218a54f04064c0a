#pragma once
// Where a download is saved. The save dialog proposes the download's
// suggested file name in the folder the user chose last (the start folder,
// usually the user's download folder, until the first choice). A fixed
// folder, when its source gives one (a per-user setting, say), takes
// downloads without asking, under a name that overwrites no file there.

#include <QString>

#include <functional>
#include <optional>

class DownloadLocation
{
public:
    // Gives the fixed download folder, or the empty text to ask the user.
    using FolderSource = std::function<QString()>;

    explicit DownloadLocation(QString startFolder);

    QString lastFolder() const { return m_lastFolder; }
    void setLastFolder(const QString &folder) { m_lastFolder = folder; }

    // The path the save dialog proposes for a download.
    QString proposedPath(const QString &suggestedName) const;
    // Remembers the folder of the path the user chose.
    void remember(const QString &chosenPath);

    void setFixedFolder(FolderSource source) { m_fixedFolder = std::move(source); }
    // The path in the fixed folder; std::nullopt while there is none.
    std::optional<QString> fixedPath(const QString &suggestedName) const;

    // The suggested name made fit for saving: only its last path part, and
    // "download" for a name that is empty or only dots.
    static QString safeFileName(const QString &suggestedName);
    // folder/name, or the first of "base (1).ext", "base (2).ext", ... that
    // does not exist yet.
    static QString freePath(const QString &folder, const QString &name);

private:
    QString m_lastFolder;
    FolderSource m_fixedFolder;
};
