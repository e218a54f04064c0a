// The store operations on a real store file: path rules, names without letter
// case, length limits, type-blind reads, enumeration order and key deletion.

#include "tests/unit/settings/storefixture.h"

#include <functional>
#include <limits>
#include <ostream>

namespace {

const QString R = kSettingsRoot;

// For an ASCII c the UTF-8 length equals count, which the length-limit cases rely on.
QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

// Characters with codes 0 to 255, one for each byte value, since WriteBytes takes one character
// per byte.
QString allByteCodes()
{
    QString text;
    for (int code = 0; code < 256; ++code)
        text += QChar(code);
    return text;
}

// One table case: setup writes through the store, read gives a text to compare with expected, and
// messages is how many messages the read alone must show.
struct ReadCase
{
    const char *name;
    std::function<void(SettingsStore &)> setup;
    std::function<QString(SettingsStore &)> read;
    QString expected;
    int messages = 0;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

// Writes A, B and C in that order, the base for the order and deletion cases.
void writeABC(SettingsStore &s)
{
    for (const char *name : {"A", "B", "C"})
        s.WriteText(R, QLatin1String(name), QStringLiteral("v"));
}

// Value names joined with commas, so an empty name shows as an empty entry.
QString listValues(SettingsStore &s, const QString &keyPath)
{
    return valueNamesOf(s, keyPath).join(QLatin1Char(','));
}

QString listSubkeys(SettingsStore &s, const QString &keyPath)
{
    return subkeysOf(s, keyPath).join(QLatin1Char(','));
}

// nothing leaves only key R, which the test makes before setup; homeIsX puts "x" under Home for
// the path cases.
const auto nothing = [](SettingsStore &) {};
const auto homeIsX = [](SettingsStore &s) {
    s.WriteText(R, QStringLiteral("Home"), QStringLiteral("x"));
};

// Each case gets a fresh store holding only key R before its setup. A read can join several
// results with '|' or ',' so that one case checks them together.
const ReadCase kCases[] = {
    // Path rules: a malformed path shows the message and reads empty; an
    // unknown root is silent and reads empty; a missing key reads "Error".
    {"RootWithTrailingBackslash", homeIsX,
     [](SettingsStore &s) { return s.ReadText(R + QLatin1Char('\\'), QStringLiteral("Home")); }, "",
     1},
    {"PathStartingWithSubkey", homeIsX,
     [](SettingsStore &s) {
         // A path must start with a root name, so one that starts at a subkey is malformed.
         return s.ReadText(QStringLiteral("Software\\ZendralSoft\\Brivane"),
                           QStringLiteral("Home"));
     },
     "", 1},
    {"LowerCaseRoot", homeIsX,
     [](SettingsStore &s) {
         // "hkey_" in lower case is not taken as a root prefix, so this path is malformed; compare
         // PrefixThenUnknownRootIsSilent.
         return s.ReadText(QStringLiteral("hkey_local_machine\\Software\\ZendralSoft\\Brivane"),
                           QStringLiteral("Home"));
     },
     "", 1},
    {"EmptyPath", homeIsX,
     [](SettingsStore &s) { return s.ReadText(QString(), QStringLiteral("Home")); }, "", 1},
    {"PrefixThenUnknownRootIsSilent", homeIsX,
     [](SettingsStore &s) {
         // With the exact "HKEY_" prefix the path is well formed but names no known root, which
         // shows no message.
         return s.ReadText(QStringLiteral("HKEY_local_machine\\Software\\ZendralSoft\\Brivane"),
                           QStringLiteral("Home"));
     },
     "", 0},
    {"HkeyFooIsSilent", nothing,
     [](SettingsStore &s) {
         // Even after a create and a write on the unknown root, the read gives empty and not
         // "Error".
         s.CreateKey(QStringLiteral("HKEY_foo\\Bar"));
         s.WriteText(QStringLiteral("HKEY_foo\\Bar"), QStringLiteral("v"), QStringLiteral("x"));
         return s.ReadText(QStringLiteral("HKEY_foo\\Bar"), QStringLiteral("v"));
     },
     "", 0},
    {"InvalidPathNumberReadIsZero",
     [](SettingsStore &s) { s.WriteNumber(R, QStringLiteral("Count"), 7); },
     [](SettingsStore &s) {
         // A number read on a malformed path gives 0 and not the failure text.
         return s.ReadNumber(R + QLatin1Char('\\'), QStringLiteral("Count")).toText();
     },
     "0", 1},
    {"UnknownRootNumberReadIsZero", nothing,
     [](SettingsStore &s) {
         // An unknown root also reads a number as 0, but without a message.
         return s.ReadNumber(QStringLiteral("HKEY_foo"), QStringLiteral("Count")).toText();
     },
     "0", 0},
    {"InvalidPathSubkeyAtIsEmpty",
     [](SettingsStore &s) { s.CreateKey(R + QStringLiteral("\\Home")); },
     [](SettingsStore &s) { return s.SubkeyAt(R + QLatin1Char('\\'), 0); }, "", 1},
    {"InvalidPathValueNameAtIsEmpty", homeIsX,
     [](SettingsStore &s) { return s.ValueNameAt(QStringLiteral("Software"), 0); }, "", 1},
    {"EmptyKeyNameInPathIsMissingKey", homeIsX,
     [](SettingsStore &s) {
         // The doubled backslash makes an empty key name; the path is still well formed and names
         // a missing key.
         return s.ReadText(QStringLiteral("HKEY_LOCAL_MACHINE\\\\Software\\ZendralSoft\\Brivane"),
                           QStringLiteral("Home"));
     },
     "Error", 0},
    {"RootKeyHoldsValues",
     [](SettingsStore &s) {
         // A root key can hold values itself, and "atroot" finds "AtRoot".
         s.WriteText(QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("AtRoot"),
                     QStringLiteral("r"));
     },
     [](SettingsStore &s) {
         return s.ReadText(QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("atroot"));
     },
     "r"},
    {"RootKeyIsNotDeleted",
     [](SettingsStore &s) {
         // Deleting a root key leaves the key and its values.
         s.WriteText(QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("x"), QStringLiteral("1"));
         s.DeleteKey(QStringLiteral("HKEY_CURRENT_USER"));
     },
     [](SettingsStore &s) {
         return s.ReadText(QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("x"));
     },
     "1"},

    // Names match without letter case, beyond ASCII too; the first spelling stays.
    {"ValueNameInOtherCase",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("DownloadUser"), QStringLiteral("u")); },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("DownLoadUser")); }, "u"},
    {"KeyPathInOtherCase", homeIsX,
     [](SettingsStore &s) {
         // Root, key and value names all match without letter case.
         return s.ReadText(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\zendralsoft\\BRIVANE"),
                           QStringLiteral("HOME"));
     },
     "x"},
    {"SharpSFoldsToDoubleS",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("Straße"), QStringLiteral("s")); },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("STRASSE")); }, "s"},
    {"GreekFinalSigma",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("ΣΊΣΥΦΟΣ"), QStringLiteral("g")); },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("σίσυφος")); }, "g"},
    {"CyrillicKeyAndValueNames",
     [](SettingsStore &s) {
         // Case folding goes beyond ASCII, as with ß and SS and the final sigma above: Ключ and
         // КЛЮЧ name the same key, and Имя and иМЯ the same value.
         s.CreateKey(R + QStringLiteral("\\Ключ"));
         s.WriteText(R + QStringLiteral("\\Ключ"), QStringLiteral("Имя"), QStringLiteral("k"));
     },
     [](SettingsStore &s) {
         return s.ReadText(R + QStringLiteral("\\КЛЮЧ"), QStringLiteral("иМЯ"));
     },
     "k"},
    {"FirstSpellingKept",
     [](SettingsStore &s) {
         // The second write changes Home's data but keeps its spelling and place; \SUB\Deep goes
         // into the existing Sub, so only one subkey is listed.
         s.WriteText(R, QStringLiteral("Home"), QStringLiteral("a"));
         s.WriteText(R, QStringLiteral("HOME"), QStringLiteral("b"));
         s.CreateKey(R + QStringLiteral("\\Sub"));
         s.CreateKey(R + QStringLiteral("\\SUB\\Deep"));
     },
     [](SettingsStore &s) {
         return listValues(s, R) + QLatin1Char('=') + s.ReadText(R, QStringLiteral("home")) +
                QLatin1Char('|') + listSubkeys(s, R);
     },
     "Home=b|Sub"},
    {"EmptyNameIsDefaultValue",
     [](SettingsStore &s) {
         s.WriteText(R, QString(), QStringLiteral("d"));
         s.WriteText(R, QStringLiteral("Other"), QStringLiteral("o"));
     },
     [](SettingsStore &s) {
         // The empty name is a value like the others and lists as an empty first entry, hence the
         // leading comma.
         return s.ReadText(R, QString()) + QLatin1Char('|') + listValues(s, R);
     },
     "d|,Other"},

    // A write into a missing key stores nothing and creates no key.
    {"WriteTextIntoMissingKey",
     [](SettingsStore &s) {
         // SubkeyAt(R, 0) giving "Error" shows that R still has no subkey, so the write made no
         // key.
         s.WriteText(R + QStringLiteral("\\Never"), QStringLiteral("Home"), QStringLiteral("x"));
     },
     [](SettingsStore &s) {
         return s.ReadText(R + QStringLiteral("\\Never"), QStringLiteral("Home")) +
                QLatin1Char('|') + s.SubkeyAt(R, 0);
     },
     "Error|Error"},
    {"WriteNumberIntoMissingKey",
     [](SettingsStore &s) { s.WriteNumber(R + QStringLiteral("\\Never"), QStringLiteral("N"), 1); },
     [](SettingsStore &s) {
         return s.ReadNumber(R + QStringLiteral("\\Never"), QStringLiteral("N")).toText();
     },
     "Error"},
    {"WriteBytesIntoMissingKey",
     [](SettingsStore &s) {
         s.WriteBytes(R + QStringLiteral("\\Never"), QStringLiteral("B"), QStringLiteral("ab"));
     },
     [](SettingsStore &s) {
         return s.ReadBytes(R + QStringLiteral("\\Never"), QStringLiteral("B"));
     },
     "Error"},

    // Texts read back only up to 254 UTF-8 bytes.
    {"Text254Bytes",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("T"), repeated('a', 254)); },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("T")); }, repeated('a', 254)},
    {"Text255Bytes",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("T"), repeated('a', 255)); },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("T")); }, "Error"},
    {"Text254BytesEndingInTwoByteCharacter",
     [](SettingsStore &s) {
         // 252 'a' plus é (two UTF-8 bytes) is 254 bytes, the longest text read back; 253 plus é
         // below is 255 bytes and reads as "Error".
         s.WriteText(R, QStringLiteral("T"), repeated('a', 252) + QStringLiteral("é"));
     },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("T")); },
     repeated('a', 252) + QStringLiteral("é")},
    {"Text255BytesEndingInTwoByteCharacter",
     [](SettingsStore &s) {
         s.WriteText(R, QStringLiteral("T"), repeated('a', 253) + QStringLiteral("é"));
     },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("T")); }, "Error"},
    {"Text254BytesEndingInThreeByteCharacter",
     [](SettingsStore &s) {
         // 251 'a' plus 中 (three UTF-8 bytes) is 254 bytes; 252 plus 中 below is 255 bytes.
         s.WriteText(R, QStringLiteral("T"), repeated('a', 251) + QStringLiteral("中"));
     },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("T")); },
     repeated('a', 251) + QStringLiteral("中")},
    {"Text255BytesEndingInThreeByteCharacter",
     [](SettingsStore &s) {
         s.WriteText(R, QStringLiteral("T"), repeated('a', 252) + QStringLiteral("中"));
     },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("T")); }, "Error"},
    {"EmptyTextIsNoFailure",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("T"), QString()); },
     [](SettingsStore &s) {
         // An empty text reads empty and not "Error", and the value is listed.
         return s.ReadText(R, QStringLiteral("T")) + QLatin1Char('|') + listValues(s, R);
     },
     "|T"},
    {"StoredErrorTextReadsAsFailure",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("Status"), QStringLiteral("Error")); },
     [](SettingsStore &s) {
         // Stored data "Error" cannot be told from a failed read, even though the value is listed.
         return s.ReadText(R, QStringLiteral("Status")) + QLatin1Char('|') + listValues(s, R);
     },
     "Error|Status"},
    {"TextEndsAtFirstZero",
     [](SettingsStore &s) {
         // Text data ends at the first zero character, so "ab", zero, "cd" reads "ab".
         s.WriteText(R, QStringLiteral("Z"),
                     QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
     },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("Z")); }, "ab"},

    // Numbers, and reads that do not look at the stored type.
    {"MissingNumber", nothing,
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "Error"},
    {"NumberZero", [](SettingsStore &s) { s.WriteNumber(R, QStringLiteral("N"), 0); },
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "0"},
    {"NumberNegative", [](SettingsStore &s) { s.WriteNumber(R, QStringLiteral("N"), -123456); },
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "-123456"},
    {"NumberLowest",
     [](SettingsStore &s) {
         // Besides the lowest 32-bit value, these cases read other stored types as a number, low
         // byte first. "AB" gives 0x41 + 0x42·256 = 16961, and "ABCD" gives 0x44434241 =
         // 1145258561. é (UTF-8 C3 A9) gives 0xA9C3 = 43459, bytes 01 02 give 513, and empty text
         // gives 0. Five bytes are too many and give "Error".
         s.WriteNumber(R, QStringLiteral("N"), std::numeric_limits<qint32>::min());
     },
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "-2147483648"},
    {"NumberOfTwoByteText",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("N"), QStringLiteral("AB")); },
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "16961"},
    {"NumberOfFourByteText",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("N"), QStringLiteral("ABCD")); },
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "1145258561"},
    {"NumberOfFiveByteText",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("N"), QStringLiteral("ABCDE")); },
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "Error"},
    {"NumberOfEmptyText", [](SettingsStore &s) { s.WriteText(R, QStringLiteral("N"), QString()); },
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "0"},
    {"NumberOfMultibyteText",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("N"), QStringLiteral("é")); },
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "43459"},
    {"NumberOfBytes",
     [](SettingsStore &s) { s.WriteBytes(R, QStringLiteral("N"), QStringLiteral("\x01\x02")); },
     [](SettingsStore &s) { return s.ReadNumber(R, QStringLiteral("N")).toText(); }, "513"},
    {"TextOfNumber", [](SettingsStore &s) { s.WriteNumber(R, QStringLiteral("N"), 0x00434241); },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("N")); }, "ABC"},
    {"TextOfNumberZero", [](SettingsStore &s) { s.WriteNumber(R, QStringLiteral("N"), 0); },
     [](SettingsStore &s) {
         // A number's four bytes read as text, low byte first, up to the first zero byte.
         // 0x00434241 is 41 42 43 00, so "ABC". 0 is all zeros, an empty text, though the value
         // still lists. 0x41004242 is 42 42 00 41, so "BB".
         return s.ReadText(R, QStringLiteral("N")) + QLatin1Char('|') + listValues(s, R);
     },
     "|N"},
    {"TextOfNumberStopsAtZeroByte",
     [](SettingsStore &s) { s.WriteNumber(R, QStringLiteral("N"), 0x41004242); },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("N")); }, "BB"},

    // Bytes: one character per byte, both ways.
    {"BytesOfEveryCode",
     [](SettingsStore &s) { s.WriteBytes(R, QStringLiteral("B"), allByteCodes()); },
     [](SettingsStore &s) { return s.ReadBytes(R, QStringLiteral("B")); }, allByteCodes()},
    {"BytesAbove255StoreNothing",
     [](SettingsStore &s) {
         // A character above 255 cannot be one byte, so the whole write stores nothing, not even
         // "a".
         s.WriteBytes(R, QStringLiteral("B"), QStringLiteral("a") + QChar(0x100));
     },
     [](SettingsStore &s) { return s.ReadBytes(R, QStringLiteral("B")); }, "Error"},
    {"EmptyBytes", [](SettingsStore &s) { s.WriteBytes(R, QStringLiteral("B"), QString()); },
     [](SettingsStore &s) {
         // Empty bytes are stored and listed like any value.
         return s.ReadBytes(R, QStringLiteral("B")) + QLatin1Char('|') + listValues(s, R);
     },
     "|B"},
    {"BytesOfText",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("B"), QStringLiteral("é")); },
     [](SettingsStore &s) { return s.ReadBytes(R, QStringLiteral("B")); },
     QStringLiteral("\u00c3\u00a9")},
    {"TextOfBytes",
     [](SettingsStore &s) {
         // Text read from bytes also ends at the first zero; in the other direction, bytes of a
         // text are its UTF-8 bytes, one character each, as é gives C3 A9.
         s.WriteBytes(R, QStringLiteral("B"), QStringLiteral("A") + QChar(0) + QStringLiteral("B"));
     },
     [](SettingsStore &s) { return s.ReadText(R, QStringLiteral("B")); }, "A"},

    // Enumeration: positions in first-written order, the marker past the end
    // and at a value with over-long data or an over-long name.
    {"ValueNameAtPastEnd", writeABC, [](SettingsStore &s) { return s.ValueNameAt(R, 3); }, "Error"},
    {"ValueNameAtNegative", writeABC, [](SettingsStore &s) { return s.ValueNameAt(R, -1); },
     "Error"},
    {"ValueNameAtMissingKey", nothing,
     [](SettingsStore &s) { return s.ValueNameAt(R + QStringLiteral("\\Never"), 0); }, "Error"},
    {"ValueNameAtData256Bytes",
     [](SettingsStore &s) {
         // B holds 256 bytes. Enumeration gives "Error" at B's position but still counts B, so C
         // stays at index 2.
         s.WriteText(R, QStringLiteral("A"), QStringLiteral("a"));
         s.WriteBytes(R, QStringLiteral("B"), repeated('b', 256));
         s.WriteText(R, QStringLiteral("C"), QStringLiteral("c"));
     },
     [](SettingsStore &s) {
         // Indexes 3 and -1 in the cases above give "Error" as well.
         return QStringList{s.ValueNameAt(R, 0), s.ValueNameAt(R, 1), s.ValueNameAt(R, 2)}.join(
             QLatin1Char('|'));
     },
     "A|Error|C"},
    {"ValueNameAtText255Bytes",
     [](SettingsStore &s) { s.WriteText(R, QStringLiteral("T"), repeated('t', 255)); },
     [](SettingsStore &s) {
         // A value whose text is too long to read is still enumerated by name.
         return s.ValueNameAt(R, 0) + QLatin1Char('|') + s.ReadText(R, QStringLiteral("T"));
     },
     "T|Error"},
    {"ValueNameOf254Bytes",
     [](SettingsStore &s) {
         // Names have the same 254-byte limit: 252 'n' plus é is 254 bytes and is enumerated.
         s.WriteText(R, repeated('n', 252) + QStringLiteral("é"), QStringLiteral("v"));
     },
     [](SettingsStore &s) { return s.ValueNameAt(R, 0); },
     repeated('n', 252) + QStringLiteral("é")},
    {"ValueNameOf255Bytes",
     [](SettingsStore &s) {
         s.WriteText(R, repeated('n', 253) + QStringLiteral("é"), QStringLiteral("v"));
     },
     [](SettingsStore &s) {
         // With 253 'n' plus é, ValueNameAt gives "Error", yet the value is still read by its name
         // in the other case.
         return s.ValueNameAt(R, 0) + QLatin1Char('|') +
                s.ReadText(R, repeated('N', 253) + QStringLiteral("É"));
     },
     "Error|v"},
    {"SubkeyNameOf255Bytes",
     [](SettingsStore &s) {
         // Subkey names too: 254 'k' is enumerated, while position 1 after it gives "Error".
         s.CreateKey(R + QLatin1Char('\\') + repeated('k', 254));
         s.CreateKey(R + QLatin1Char('\\') + repeated('k', 255));
     },
     [](SettingsStore &s) {
         return QString::number(s.SubkeyAt(R, 0).size()) + QLatin1Char('|') + s.SubkeyAt(R, 1);
     },
     "254|Error"},
    {"OrderAfterOverwrite",
     [](SettingsStore &s) {
         // Overwriting A under the name "a" with a number keeps A's place and spelling, and
         // reading A gives 5.
         writeABC(s);
         s.WriteNumber(R, QStringLiteral("a"), 5);
     },
     [](SettingsStore &s) {
         return listValues(s, R) + QLatin1Char('|') + s.ReadNumber(R, QStringLiteral("A")).toText();
     },
     "A,B,C|5"},
    {"OrderAfterDeleteAndRewrite",
     [](SettingsStore &s) {
         // Deleting B and then rewriting it moves it to the end.
         writeABC(s);
         s.DeleteValue(R, QStringLiteral("b"));
         s.WriteText(R, QStringLiteral("B"), QStringLiteral("v"));
     },
     [](SettingsStore &s) { return listValues(s, R); }, "A,C,B"},
    {"ListRewrittenAfterKeyRecreated",
     [](SettingsStore &s) {
         // A deleted and recreated key lists only the new writes, in their own order; none of the
         // three old values return.
         const QString key = R + QStringLiteral("\\Home");
         s.CreateKey(key);
         for (int i = 0; i < 3; ++i)
             s.WriteText(key, QStringLiteral("Home%1").arg(i), QStringLiteral("p"));
         s.DeleteKey(key);
         s.CreateKey(key);
         s.WriteText(key, QStringLiteral("Home1"), QStringLiteral("p"));
         s.WriteText(key, QStringLiteral("Home0"), QStringLiteral("p"));
     },
     [](SettingsStore &s) { return listValues(s, R + QStringLiteral("\\Home")); }, "Home1,Home0"},
    {"SubkeyOrderAfterDeleteAndRecreate",
     [](SettingsStore &s) {
         for (const char *key : {"\\K1", "\\K2", "\\K3"})
             s.CreateKey(R + QLatin1String(key));
         // Deletion matches "k2" to K2, and recreating K2 puts it last; index 3 is past the three
         // subkeys.
         s.DeleteKey(R + QStringLiteral("\\k2"));
         s.CreateKey(R + QStringLiteral("\\K2"));
     },
     [](SettingsStore &s) { return listSubkeys(s, R) + QLatin1Char('|') + s.SubkeyAt(R, 3); },
     "K1,K3,K2|Error"},
    {"SubkeyAtMissingKey", nothing,
     [](SettingsStore &s) { return s.SubkeyAt(R + QStringLiteral("\\Never"), 0); }, "Error"},

    // Keys: creation of parents, deletion with subkeys, missing keys.
    {"CreateKeyMakesParents",
     [](SettingsStore &s) { s.CreateKey(R + QStringLiteral("\\X\\Y\\Z")); },
     [](SettingsStore &s) {
         // Each intermediate key is made, and each lists exactly one subkey.
         return listSubkeys(s, R) + QLatin1Char('/') + listSubkeys(s, R + QStringLiteral("\\X")) +
                QLatin1Char('/') + listSubkeys(s, R + QStringLiteral("\\X\\Y"));
     },
     "X/Y/Z"},
    {"CreateExistingKeyKeepsValues",
     [](SettingsStore &s) {
         // Creating a key that already exists leaves its values.
         writeABC(s);
         s.CreateKey(R);
     },
     [](SettingsStore &s) { return listValues(s, R); }, "A,B,C"},
    {"DeleteMissingKeyChangesNothing",
     [](SettingsStore &s) {
         // Deleting a missing key or value is silent and changes nothing.
         writeABC(s);
         s.DeleteKey(R + QStringLiteral("\\Never"));
         s.DeleteValue(R, QStringLiteral("Never"));
     },
     [](SettingsStore &s) { return listValues(s, R); }, "A,B,C"},
    {"DeleteValueDeletesOne",
     [](SettingsStore &s) {
         writeABC(s);
         s.DeleteValue(R, QStringLiteral("b"));
     },
     [](SettingsStore &s) { return listValues(s, R); }, "A,C"},
    {"DeleteKeyTakesSubkeysAndTheirValues",
     [](SettingsStore &s) {
         // After A is deleted and A\B recreated, B's old value is gone, so the deletion took the
         // subkeys' values too.
         s.CreateKey(R + QStringLiteral("\\A\\B"));
         s.WriteText(R + QStringLiteral("\\A\\B"), QStringLiteral("v"), QStringLiteral("1"));
         s.DeleteKey(R + QStringLiteral("\\a"));
         s.CreateKey(R + QStringLiteral("\\A\\B"));
     },
     [](SettingsStore &s) { return s.ReadText(R + QStringLiteral("\\A\\B"), QStringLiteral("v")); },
     "Error"},
    {"DeleteKeyLeavesLookalikeSiblings",
     [](SettingsStore &s) {
         // Siblings whose names start with "A" followed by other characters must survive deleting
         // A; only A\Child goes with it. Each value holds its own key suffix for the check.
         for (const char *key : {"\\A\\Child", "\\AB", "\\A B", "\\A]", "\\A!"}) {
             s.CreateKey(R + QLatin1String(key));
             s.WriteText(R + QLatin1String(key), QStringLiteral("v"), QLatin1String(key));
         }
         s.DeleteKey(R + QStringLiteral("\\A"));
     },
     [](SettingsStore &s) {
         QStringList values;
         for (const char *key : {"\\AB", "\\A B", "\\A]", "\\A!"})
             values << s.ReadText(R + QLatin1String(key), QStringLiteral("v"));
         return listSubkeys(s, R) + QLatin1Char('|') + values.join(QLatin1Char(','));
     },
     "AB,A B,A],A!|\\AB,\\A B,\\A],\\A!"},
};

class StoreReadTest : public StoreFixture, public ::testing::WithParamInterface<ReadCase>
{
};

// R is created before setup, as every case assumes, and messages is cleared after setup so that
// only the read's messages count.
TEST_P(StoreReadTest, GivesExpectedResult)
{
    const ReadCase &c = GetParam();
    store.CreateKey(R);
    c.setup(store);
    messages.clear();
    EXPECT_EQ(c.read(store), c.expected);
    EXPECT_EQ(messages.size(), c.messages) << messages.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreReadTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReadCase> &param) {
                             return std::string(param.param.name);
                         });

// Every store operation given a malformed path shows exactly one message and changes nothing.
TEST_F(StoreFixture, InvalidPathIsReportedOncePerCallAndChangesNothing)
{
    store.CreateKey(R);
    for (const QString &bad :
         {R + QLatin1Char('\\'), QStringLiteral("Software\\ZendralSoft\\Brivane")}) {
        // All eleven operations: reads, writes, deletes, creation and enumeration alike.
        const std::function<void()> calls[] = {
            [&] { store.CreateKey(bad); },
            [&] { store.DeleteKey(bad); },
            [&] { store.DeleteValue(bad, QStringLiteral("v")); },
            [&] { store.ReadText(bad, QStringLiteral("v")); },
            [&] { store.WriteText(bad, QStringLiteral("v"), QStringLiteral("x")); },
            [&] { store.ReadNumber(bad, QStringLiteral("v")); },
            [&] { store.WriteNumber(bad, QStringLiteral("v"), 1); },
            [&] { store.WriteBytes(bad, QStringLiteral("v"), QStringLiteral("x")); },
            [&] { store.ReadBytes(bad, QStringLiteral("v")); },
            [&] { store.SubkeyAt(bad, 0); },
            [&] { store.ValueNameAt(bad, 0); },
        };
        // The message is a fixed heading, an empty line, the path as given, and a fixed note on
        // the next line.
        const QString expected =
            QStringLiteral("错误：无效的格式\n\n") + bad +
            QStringLiteral("\n注意:这可能是程序错误,请记下此信息并记下你之前做过什么操作,"
                           "来信寄给我。");
        for (const auto &call : calls) {
            messages.clear();
            call();
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages.first(), expected);
        }
    }
    // Neither bad path added anything under R, and R's parent still has just one subkey, R itself.
    EXPECT_EQ(valueNamesOf(store, R), QStringList());
    EXPECT_EQ(subkeysOf(store, R), QStringList());
    EXPECT_EQ(subkeysOf(store, QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ZendralSoft")),
              QStringList{QStringLiteral("Brivane")});
}

// Each of the seven root names holds its own Key with its own value; root names must be spelled
// exactly, while names below them match without letter case.
TEST_F(StoreFixture, EveryRootNameIsItsOwnTreeAndOnlyExactSpellingsAreRoots)
{
    const QStringList roots = {
        QStringLiteral("HKEY_CLASSES_ROOT"),     QStringLiteral("HKEY_CURRENT_USER"),
        QStringLiteral("HKEY_LOCAL_MACHINE"),    QStringLiteral("HKEY_USERS"),
        QStringLiteral("HKEY_PERFORMANCE_DATA"), QStringLiteral("HKEY_CURRENT_CONFIG"),
        QStringLiteral("HKEY_DYN_DATA")};
    for (const QString &root : roots) {
        store.CreateKey(root + QStringLiteral("\\Key"));
        store.WriteText(root + QStringLiteral("\\Key"), QStringLiteral("v"), root);
    }
    for (const QString &root : roots) {
        EXPECT_EQ(store.ReadText(root + QStringLiteral("\\key"), QStringLiteral("V")), root);
        EXPECT_TRUE(SettingsStore::RootKeyFromName(root).has_value());
    }
    // Mixed case and the bare "HKEY_" prefix are not roots.
    EXPECT_FALSE(SettingsStore::RootKeyFromName(QStringLiteral("HKEY_Current_User")).has_value());
    EXPECT_FALSE(SettingsStore::RootKeyFromName(QStringLiteral("HKEY_")).has_value());
    // None of these calls shows a message.
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
