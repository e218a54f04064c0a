#include "brivane/collections/groupfile.h"

#include "common/ini/iniscanner.h"
#include "common/ini/initext.h"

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
    std::optional<QString> text = IniText::read(path);
    if (!text)
        return {};
    // The scanner skips two characters after the header, the CR LF the
    // program writes. A group saved with bare LF ends (by hand, by another
    // tool) would lose its first key to that skip, and the groups dialog
    // would then save it back empty: such line ends are read as CR LF.
    if (!text->contains(QLatin1Char('\r')))
        text->replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    IniScanner scanner(std::move(*text));
    QStringList result;
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString entry = scanner.valueOf(kSection, QLatin1Char('U') + QString::number(i),
                                              IniScanner::KeyMatch::Exact);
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
