#include "common/favorites/internetshortcut.h"

#include "common/ini/setini.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr qsizetype kMaxNameLength = 200;
} // namespace

namespace InternetShortcut {

bool isShortcut(const QString &fileName)
{
    return fileName.endsWith(kExtension, Qt::CaseInsensitive);
}

QString url(const QString &path, const std::function<void()> &beforeEachCharacter)
{
    return IniScanValueLoose(path, QStringLiteral("InternetShortcut"), QStringLiteral("URL"),
                             beforeEachCharacter);
}

QString safeFileName(const QString &name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name)
        result.append(
            c == QLatin1Char('/') || c.category() == QChar::Other_Control ? QLatin1Char('_') : c);
    result = result.trimmed().left(kMaxNameLength);
    if (result.isEmpty() || result == QLatin1String(".") || result == QLatin1String(".."))
        return QStringLiteral("_");
    return result;
}

QString freePath(const QString &folder, const QString &name, const QString &extension)
{
    const QString base = folder + QLatin1Char('/') + safeFileName(name);
    QString candidate = base + extension;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = base + QStringLiteral(" (%1)").arg(n) + extension;
    return candidate;
}

bool writeNew(const QString &path, const QString &address)
{
    QString clean = address;
    clean.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QByteArray bytes = "[InternetShortcut]\r\nURL=" + clean.toUtf8() + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    return file.write(bytes) == bytes.size();
}

} // namespace InternetShortcut
