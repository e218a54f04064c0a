// libFuzzer target for the blacklist's pattern matcher (clang builds only;
// run on demand: wildcardpattern_fuzz -max_total_time=60).
// Input: a pattern, a line feed, an address. Besides crashes and hangs it
// checks that an address written as a pattern with its special characters
// bracketed matches itself, alone and between stars.

#include "brivane/collections/wildcardpattern.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString literalPattern(const QString &text)
{
    QString pattern;
    for (const QChar character : text) {
        if (character == u'*' || character == u'?' || character == u'#' || character == u'[')
            pattern += QLatin1Char('[') + character + QLatin1Char(']');
        else
            pattern += character;
    }
    return pattern;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype cut = input.indexOf('\n');
    const QString pattern = QString::fromUtf8(cut < 0 ? input : input.left(cut));
    const QString address = cut < 0 ? QString() : QString::fromUtf8(input.mid(cut + 1));

    (void)WildcardPattern(pattern).matches(address);

    const QString literal = literalPattern(address);
    if (!WildcardPattern(literal).matches(address) ||
        !WildcardPattern(QLatin1Char('*') + literal + QLatin1Char('*')).matches(address))
        std::abort();
    return 0;
}
