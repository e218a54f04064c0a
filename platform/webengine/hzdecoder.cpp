/*
 * Rewrites HZ bytes as GB2312 in one pass, tracking with a flag whether it is inside a "~{" ...
 * "~}" stretch.
 */
#include "platform/webengine/hzdecoder.h"

namespace HzDecoder {

namespace {

bool isGbByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x21 && byte <= 0x7e;
}

} // namespace

bool isHz(const QString &charset)
{
    return charset.compare(QLatin1String("HZ-GB-2312"), Qt::CaseInsensitive) == 0;
}

QByteArray toGb2312(const QByteArray &hz)
{
    QByteArray out;
    out.reserve(hz.size());
    bool gb = false;
    for (qsizetype i = 0; i < hz.size(); ++i) {
        const char c = hz.at(i);
        // At the last byte next is '\0', so a trailing "~" matches no escape and is copied as it
        // is.
        const char next = i + 1 < hz.size() ? hz.at(i + 1) : '\0';
        if (c == '~' && gb && next == '}') {
            gb = false;
            ++i;
        } else if (c == '~' && !gb && next == '{') {
            gb = true;
            ++i;
        } else if (c == '~' && !gb && next == '~') {
            out.append('~');
            ++i;
        } else if (c == '~' && !gb && next == '\n') {
            ++i;
        } else if (gb && isGbByte(c) && isGbByte(next)) {
            out.append(static_cast<char>(c | 0x80));
            out.append(static_cast<char>(next | 0x80));
            ++i;
        } else {
            // A line end or a stray byte ends GB2312 text.
            if (gb && !isGbByte(c))
                gb = false;
            out.append(c);
        }
    }
    return out;
}

} // namespace HzDecoder
