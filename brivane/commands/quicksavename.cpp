/*
 * Turns page titles into file names in the quick-save folder, and turns folder listings into Quick
 * Open captions. fileName and path work as a pair: path strips exactly four characters from the
 * name before numbering it. Those four characters match the ".htm" that fileName appends.
 */
#include "brivane/commands/quicksavename.h"

namespace QuickSaveName {

namespace {

const QString kSuffix = QStringLiteral(".htm");
// The longest file name most Linux file systems take, in bytes.
constexpr qsizetype kNameMaxBytes = 255;
// Room for the number 255 that a taken name may get.
constexpr qsizetype kNumberBytes = 3;

QString cutToBytes(const QString &text, qsizetype maxBytes)
{
    QString cut = text;
    // Cuts one UTF-16 unit at a time until the UTF-8 form fits.
    while (cut.toUtf8().size() > maxBytes) {
        cut.chop(1);
        // Never leave half of a surrogate pair.
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

} // namespace

QString folder(const QString &stored)
{
    return stored.endsWith(QLatin1Char('/')) ? stored : stored + QLatin1Char('/');
}

QString fileName(const QString &title)
{
    QString name = title;
    for (QChar &c : name) {
        // NUL and each of these nine characters become "_", so "a/b?" becomes "a_b_".
        if (QStringLiteral(":\\/*?\"<>|").contains(c) || c == QChar(0))
            c = QLatin1Char('_');
    }
    // The title may take 255 - 3 - 4 = 248 bytes: a title of 100 three-byte characters keeps its
    // first 82 (246 bytes).
    return cutToBytes(name, kNameMaxBytes - kNumberBytes - kSuffix.size()) + kSuffix;
}

QString path(const QString &folder, const QString &name,
             const std::function<bool(const QString &)> &exists)
{
    const QString first = folder + name;
    if (!exists(first))
        return first;
    // `name` must end in the four-character suffix; when "Page.htm" is taken, the tries are
    // "Page1.htm", "Page2.htm" and so on.
    const QString stem = folder + name.chopped(4);
    QString numbered;
    for (int number = 1; number <= kLastNumber; ++number) {
        numbered = stem + QString::number(number) + kSuffix;
        if (!exists(numbered))
            return numbered;
    }
    // Every number is taken here, so the last name tried, with number 255, is returned and will be
    // overwritten.
    return numbered;
}

QStringList captions(const QStringList &fileNames)
{
    QStringList result;
    result.reserve(fileNames.size());
    for (const QString &name : fileNames)
        result.append(name.chopped(qMin<qsizetype>(4, name.size())));
    return result;
}

QString pathForCaption(const QString &folder, const QString &caption)
{
    return folder + caption + kSuffix;
}

} // namespace QuickSaveName
