// libFuzzer target for what comes from outside the window: the command line
// (arguments split at NUL bytes) and a handed-over text. Besides crashes and
// hangs it checks the script rule: a text that is not refused as a script
// address does not start with "javascript:" once the characters a URL parser
// drops (blanks, control characters, a leading quote, tabs and line breaks
// inside) are taken away.

#include "brivane/app/commandline.h"
#include "brivane/collections/groupfile.h"
#include "brivane/window/tabs/outsideaddress.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString asAParserSeesIt(const QString &text)
{
    QString seen;
    for (const QChar character : text)
        if (character != u'\t' && character != u'\n' && character != u'\r')
            seen += character;
    qsizetype start = 0;
    while (start < seen.size() && (seen.at(start) <= u' ' || seen.at(start) == u'"'))
        ++start;
    return seen.mid(start);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QList<QByteArray> arguments =
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)).split('\0');
    arguments.prepend("brivane");
    QList<char *> argv;
    for (QByteArray &argument : arguments)
        argv.append(argument.data());
    const int argc = static_cast<int>(argv.size());
    argv.append(nullptr);

    (void)CommandLine::requestOf(argc, argv.data());
    const QString text = CommandLine::text(argc, argv.data());
    (void)GroupFile::isGroupFile(text);
    if (!OutsideAddress::isScript(text) &&
        asAParserSeesIt(text).startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive))
        std::abort();
    return 0;
}
