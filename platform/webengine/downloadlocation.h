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

    // The engine writes a download under its name plus ".crdownload" until
    // it completes, so that longer name must fit the file system too.
    static constexpr qsizetype kPartialSuffixBytes = 11;
    // The longest name, in UTF-8 bytes, that most Linux file systems take
    // (255), less the engine's suffix.
    static constexpr qsizetype kNameMaxBytes = 255 - kPartialSuffixBytes;

    // The suggested name made fit for saving: only its last path part;
    // control characters and the characters that reorder text (bidirectional
    // overrides, embeddings, isolates and marks) replaced by "_", so a name
    // shows as the characters it is made of ("evil<U+202E>txt.exe" cannot
    // pass for a text file); cut to maxBytes of UTF-8, its extension kept;
    // and "download" for a name that is empty or only dots.
    static QString safeFileName(const QString &suggestedName, qsizetype maxBytes = kNameMaxBytes);
    // The name a page is saved under: its title, whose slashes are part of
    // the title and no folders ("TCP/IP" is "TCP_IP"), "page" when it has
    // none, then the extension; made fit for saving as above.
    static QString pageFileName(const QString &title, const QString &extension);
    // folder/name, or the first of "base (1).ext", "base (2).ext", ... that
    // does not exist yet, each kept within the folder's name limit.
    static QString freePath(const QString &folder, const QString &name);
    // The longest name a download may have in the folder, in bytes: what its
    // file system takes less the engine's suffix; kNameMaxBytes when the
    // folder cannot say (it does not exist yet, say).
    static qsizetype nameLimit(const QString &folder);

private:
    QString m_lastFolder;
    FolderSource m_fixedFolder;
};
