#include "brivane/collections/groupfile.h"

#include "common/ini/initext.h"
#include "common/ini/setini.h"

#include <QDir>

namespace {
const QString kSection = QStringLiteral("URL");
const QString kExtension = QStringLiteral(".Nrp");
const QString kShortExtension = QStringLiteral(".nrp");
} // namespace

namespace GroupFile {

bool isGroupFile(const QString &text)
{
    return text.endsWith(QLatin1String("nrp"), Qt::CaseInsensitive);
}

QStringList entries(const QString &path)
{
    QStringList result;
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString entry = IniScanValue(path, kSection, QLatin1Char('U') + QString::number(i));
        if (entry.isEmpty())
            break;
        result.append(entry);
    }
    return result;
}

QString fileNameFor(const QString &groupName)
{
    QString name = groupName;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QChar(0), QLatin1Char('_'));
    if (name.size() + kExtension.size() > kMaxFileNameLength)
        return name.left(kMaxFileNameLength - kShortExtension.size()) + kShortExtension;
    return name + kExtension;
}

bool save(const QString &path, const QStringList &entries)
{
    QStringList lines{QLatin1Char('[') + kSection + QLatin1Char(']')};
    for (const QString &entry : entries) {
        QString clean = entry;
        clean.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        lines.append(QLatin1Char('U') + QString::number(lines.size() - 1) + QLatin1Char('=') +
                     clean);
    }
    if (lines.size() == 1)
        lines.append(QStringLiteral("U0="));
    return IniText::replaceWithLines(path, lines);
}

QStringList listFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString menuCaption(const QString &fileName)
{
    return fileName.chopped(std::min<qsizetype>(4, fileName.size()));
}

QString pathForCaption(const QString &folder, const QString &caption)
{
    const QString wanted = caption + kShortExtension;
    for (const QString &name : listFiles(folder))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + name;
    return folder + QLatin1Char('/') + caption + kExtension;
}

} // namespace GroupFile
