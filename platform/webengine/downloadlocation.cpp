#include "platform/webengine/downloadlocation.h"

#include <QDir>
#include <QFileInfo>

DownloadLocation::DownloadLocation(QString startFolder) : m_lastFolder(std::move(startFolder))
{}

QString DownloadLocation::proposedPath(const QString &suggestedName) const
{
    return QDir(m_lastFolder).filePath(safeFileName(suggestedName));
}

void DownloadLocation::remember(const QString &chosenPath)
{
    if (!chosenPath.isEmpty())
        m_lastFolder = QFileInfo(chosenPath).absolutePath();
}

std::optional<QString> DownloadLocation::fixedPath(const QString &suggestedName) const
{
    const QString folder = m_fixedFolder ? m_fixedFolder() : QString();
    if (folder.isEmpty())
        return std::nullopt;
    return freePath(folder, safeFileName(suggestedName));
}

QString DownloadLocation::safeFileName(const QString &suggestedName)
{
    QString name = suggestedName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).trimmed();
    const bool onlyDots = name.count(QLatin1Char('.')) == name.size();
    return onlyDots ? QStringLiteral("download") : name;
}

QString DownloadLocation::freePath(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString path = dir.filePath(name);
    if (!QFileInfo::exists(path))
        return path;
    // "report.txt" -> "report (1).txt"; a name without a base (".profile")
    // or without an extension gets the number at its end.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool split = dot > 0;
    const QString base = split ? name.left(dot) : name;
    const QString extension = split ? name.mid(dot) : QString();
    for (int n = 1;; ++n) {
        path = dir.filePath(base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') +
                            extension);
        if (!QFileInfo::exists(path))
            return path;
    }
}
