/*
 * Turns store keys and values into single text lines and parses such lines back. keyLine and
 * valueLine quote the name with quote and render the payload by value type. parseLine takes a
 * leading word, a quoted name read by unquote and, for values, a type word whose payload
 * parsePayload converts back to stored bytes. Every failure returns an empty optional and puts the
 * reason in *error.
 */
#include "brivane/regtool/storetextformat.h"

#include <QtEndian>

#include <cctype>

namespace {

const QString kHeader = QStringLiteral("brivane-store 1");
const QString kKeyWord = QStringLiteral("key");
const QString kValueWord = QStringLiteral("value");

bool needsUnicodeEscape(QChar c, QChar previous, QChar next)
{
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return true;
    // A surrogate that is not half of a pair cannot be written as UTF-8.
    if (c.isHighSurrogate())
        return !next.isLowSurrogate();
    if (c.isLowSurrogate())
        return !previous.isHighSurrogate();
    return false;
}

// Characters above 0x7f are rejected before isxdigit sees them. An empty view counts as hex, so an
// empty bytes payload is accepted.
bool isHexText(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x7f || !std::isxdigit(static_cast<unsigned char>(c.toLatin1())))
            return false;
    }
    return true;
}

// Reads at most the first four bytes as little-endian: bytes 01 02 give 0x0201 = 513. Missing high
// bytes count as zero, so an empty array gives 0.
qint32 numberFrom(const QByteArray &data)
{
    quint32 number = 0;
    for (qsizetype i = 0; i < data.size() && i < 4; ++i)
        number |= quint32{static_cast<quint8>(data.at(i))} << (8 * i);
    return static_cast<qint32>(number);
}

// Splits off the next word (up to a space or the end) at *position.
QStringView nextWord(QStringView text, qsizetype *position)
{
    const qsizetype start = *position;
    qsizetype end = text.indexOf(QLatin1Char(' '), start);
    if (end < 0)
        end = text.size();
    *position = end < text.size() ? end + 1 : end;
    return text.mid(start, end - start);
}

std::optional<StoreBackend::Value> parsePayload(QStringView type, QStringView payload,
                                                QString *error)
{
    if (type == QLatin1String("text")) {
        qsizetype position = 0;
        const std::optional<QString> text = StoreTextFormat::unquote(payload, &position);
        // The quoted string must end the line exactly; any trailing character is rejected.
        if (!text || position != payload.size()) {
            *error = QStringLiteral("a text must be one quoted string");
            return std::nullopt;
        }
        return StoreBackend::Value{StoreBackend::ValueType::Text, text->toUtf8()};
    }
    if (type == QLatin1String("number")) {
        bool ok = false;
        const qint32 number = payload.toInt(&ok, 10);
        if (!ok) {
            *error = QStringLiteral("a number must be a decimal 32-bit integer");
            return std::nullopt;
        }
        // Four little-endian bytes, the layout numberFrom reads back: "-1" becomes ff ff ff ff.
        QByteArray data(4, Qt::Uninitialized);
        qToLittleEndian(number, data.data());
        return StoreBackend::Value{StoreBackend::ValueType::Number, data};
    }
    if (type == QLatin1String("bytes")) {
        // Checked before fromHex so a stray character is reported: "3c00ff" gives bytes 3c 00 ff,
        // while "3g" fails.
        if (payload.size() % 2 != 0 || !isHexText(payload)) {
            *error = QStringLiteral("bytes must be pairs of hexadecimal digits");
            return std::nullopt;
        }
        return StoreBackend::Value{StoreBackend::ValueType::Bytes,
                                   QByteArray::fromHex(payload.toLatin1())};
    }
    *error = QStringLiteral("unknown value type \"%1\"").arg(type);
    return std::nullopt;
}

} // namespace

QString StoreTextFormat::headerLine()
{
    return kHeader;
}

QString StoreTextFormat::keyLine(const QString &keyPath)
{
    return kKeyWord + QLatin1Char(' ') + quote(keyPath);
}

QString StoreTextFormat::typeName(StoreBackend::ValueType type)
{
    switch (type) {
    case StoreBackend::ValueType::Text:
        return QStringLiteral("text");
    case StoreBackend::ValueType::Number:
        return QStringLiteral("number");
    case StoreBackend::ValueType::Bytes:
        break;
    }
    return QStringLiteral("bytes");
}

// Example: a Number named Color with data 00 00 00 00 gives value "Color" number 0. Text data is
// decoded as UTF-8 before quoting, and bytes come out as lower-case hex.
QString StoreTextFormat::valueLine(const QString &name, const StoreBackend::Value &value)
{
    QString payload;
    switch (value.type) {
    case StoreBackend::ValueType::Text:
        payload = quote(QString::fromUtf8(value.data));
        break;
    case StoreBackend::ValueType::Number:
        payload = QString::number(numberFrom(value.data));
        break;
    case StoreBackend::ValueType::Bytes:
        payload = QString::fromLatin1(value.data.toHex());
        break;
    }
    return kValueWord + QLatin1Char(' ') + quote(name) + QLatin1Char(' ') + typeName(value.type) +
           QLatin1Char(' ') + payload;
}

std::optional<StoreTextFormat::Line> StoreTextFormat::parseLine(QStringView line, QString *error)
{
    // Blank and comment lines are a Skip line rather than an error, so every line of a file can be
    // fed through here.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return Line{};
    // The header must match exactly. "brivane-store 2" fails the word check below.
    if (line == kHeader)
        return Line{Line::Kind::Header, {}, {}};
    qsizetype position = 0;
    const QStringView word = nextWord(line, &position);
    if (word != kKeyWord && word != kValueWord) {
        *error = QStringLiteral("a line must start with \"key\" or \"value\"");
        return std::nullopt;
    }
    const std::optional<QString> name = unquote(line, &position);
    if (!name) {
        *error = QStringLiteral("a quoted name must follow \"%1\"").arg(word);
        return std::nullopt;
    }
    if (word == kKeyWord) {
        if (position != line.size()) {
            *error = QStringLiteral("nothing may follow the key path");
            return std::nullopt;
        }
        return Line{Line::Kind::Key, *name, {}};
    }
    // Exactly one space separates the name from the type word. parsePayload gets everything after
    // the type word, including any spaces.
    if (position >= line.size() || line.at(position) != QLatin1Char(' ')) {
        *error = QStringLiteral("a value type must follow the name");
        return std::nullopt;
    }
    ++position;
    const QStringView type = nextWord(line, &position);
    const std::optional<StoreBackend::Value> value = parsePayload(type, line.mid(position), error);
    if (!value)
        return std::nullopt;
    return Line{Line::Kind::Value, *name, *value};
}

QString StoreTextFormat::quote(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += QLatin1Char('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar previous = i > 0 ? text.at(i - 1) : QChar();
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            quoted += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            quoted += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            quoted += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            quoted += QStringLiteral("\\t");
        else if (needsUnicodeEscape(c, previous, next))
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

// *position moves past the closing quote only on success. A missing opening quote, a missing
// closing quote or an unknown escape returns nothing and leaves *position unchanged.
std::optional<QString> StoreTextFormat::unquote(QStringView text, qsizetype *position)
{
    qsizetype i = *position;
    if (i >= text.size() || text.at(i) != QLatin1Char('"'))
        return std::nullopt;
    QString result;
    for (++i; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            *position = i + 1;
            return result;
        }
        if (c != QLatin1Char('\\')) {
            result += c;
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text.at(i).unicode()) {
        case '\\':
        case '"':
            result += text.at(i);
            break;
        case 'n':
            result += QLatin1Char('\n');
            break;
        case 'r':
            result += QLatin1Char('\r');
            break;
        case 't':
            result += QLatin1Char('\t');
            break;
        case 'u': {
            const QStringView digits = text.mid(i + 1, 4);
            bool ok = false;
            const ushort code =
                digits.size() == 4 && isHexText(digits) ? digits.toUShort(&ok, 16) : ushort{0};
            if (!ok)
                return std::nullopt;
            result += QChar(code);
            // Skips the four digits; the loop's ++i then moves past the last of them.
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}
