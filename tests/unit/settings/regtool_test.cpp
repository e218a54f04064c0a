// brivane-reg from the outside: exit codes and messages of bad calls and
// failed reads, set/get of every type, list order, export and import.

#include "tests/unit/settings/regtoolrun.h"
#include "tests/unit/settings/storefixture.h"

#include <QFile>
#include <QFileInfo>

#include <ostream>

namespace {

const QString R = kSettingsRoot;

// Fixture whose store starts with key R holding three text values; each test reaches that one
// store both in process, through store, and through the tool run as a separate process, through
// run.
class RegToolTest : public StoreFixture
{
protected:
    // The three values make two reads through the tool fail: "Status" holds the text "Error",
    // which a read cannot tell from a failed read, and "Long" holds 255 one-byte characters, one
    // byte past the 254 that a text read gives back.
    void SetUp() override
    {
        // R must exist before the writes, because a write into a missing key stores nothing.
        store.CreateKey(R);
        store.WriteText(R, QStringLiteral("Home"), QStringLiteral("about:blank"));
        store.WriteText(R, QStringLiteral("Status"), QStringLiteral("Error"));
        store.WriteText(R, QStringLiteral("Long"), QString(255, QLatin1Char('l')));
    }

    // Every tool run gets the fixture's store file, so what the tool writes is seen through store,
    // and what store writes is seen by the tool.
    RegToolResult run(const QStringList &arguments) { return runRegTool(arguments, dirs.store()); }
};

// One rejected call: the arguments given to the tool, the exit code it must end with and a text
// that its standard error must contain.
struct BadCall
{
    // Also used as the test's name suffix, so it must be a valid test name.
    const char *name;
    QStringList arguments;
    int exitCode;
    // What standard error holds.
    QString says;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const BadCall &c, std::ostream *os)
{
    *os << c.name;
}

// Only the start of the usage text is matched, so the wording after this prefix is free to change.
const QString kUsage = QStringLiteral("usage: brivane-reg");

// Exit code 2 marks calls turned down by argument and path checks: usage, number and hex parsing,
// malformed paths and unknown roots. Exit code 1 marks operations that run and find nothing or are
// refused. "2147483648" is one past the largest 32-bit signed value. "abc" has an odd number of
// hex digits, so it cannot make whole bytes.
const BadCall kBadCalls[] = {
    {"NoCommand", {}, 2, kUsage},
    {"UnknownCommand", {"frobnicate", R}, 2, kUsage},
    {"GetWithoutName", {"get", R}, 2, kUsage},
    {"SetWithoutData", {"set", R, "N", "--text"}, 2, kUsage},
    {"SetWithUnknownOption", {"set", R, "N", "--float", "1.5"}, 2, kUsage},
    {"SetNumberNotDecimal", {"set", R, "N", "--number", "12x"}, 2, "decimal"},
    {"SetNumberOutOfRange", {"set", R, "N", "--number", "2147483648"}, 2, "decimal"},
    {"SetBytesNotHex", {"set", R, "N", "--bytes", "0g"}, 2, "hexadecimal"},
    {"SetBytesOddDigits", {"set", R, "N", "--bytes", "abc"}, 2, "hexadecimal"},
    {"DeleteTooManyArguments", {"delete", R, "a", "b"}, 2, kUsage},
    {"TrailingBackslash",
     {"get", R + "\\", "Home"},
     2,
     SettingsStore::invalidPathMessage(R + "\\")},
    {"LowerCaseRoot",
     {"list", "hkey_local_machine\\Software"},
     2,
     SettingsStore::invalidPathMessage("hkey_local_machine\\Software")},
    {"UnknownRoot", {"get", "HKEY_foo\\Bar", "Home"}, 2, "unknown root name"},
    {"GetMissingValue", {"get", R, "Missing"}, 1, "failure marker"},
    {"GetInMissingKey", {"get", R + "\\Never", "Home"}, 1, "failure marker"},
    {"GetStoredErrorText", {"get", R, "Status"}, 1, "failure marker"},
    {"GetText255Bytes", {"get", R, "Long"}, 1, "failure marker"},
    {"SetIntoMissingKey", {"set", R + "\\Never", "Home", "--text", "x"}, 1, "does not exist"},
    {"ListMissingKey", {"list", R + "\\Never"}, 1, "no key"},
    {"ExportMissingKey", {"export", R + "\\Never"}, 1, "no key"},
    {"ImportMissingFile", {"import", "/nonexistent/file.txt"}, 1, "cannot read"},
    {"DeleteRootKey", {"delete", "HKEY_CURRENT_USER"}, 1, "root"},
};

class RegToolBadCallTest : public RegToolTest, public ::testing::WithParamInterface<BadCall>
{
};

// Each bad call must print nothing on standard output and leave the fixture's tree as SetUp made
// it.
TEST_P(RegToolBadCallTest, ExitsWithCodeAndMessage)
{
    const BadCall &call = GetParam();
    const RegToolResult result = run(call.arguments);
    EXPECT_EQ(result.exitCode, call.exitCode);
    EXPECT_TRUE(result.err.contains(call.says)) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    // Nothing was written by a failed call.
    EXPECT_EQ(valueNamesOf(store, R), (QStringList{QStringLiteral("Home"), QStringLiteral("Status"),
                                                   QStringLiteral("Long")}));
    // No subkey appeared either, which a call naming R\Never would show.
    EXPECT_EQ(subkeysOf(store, R), QStringList());
}

// Test names come from the case names through the lambda, not from numeric indexes.
INSTANTIATE_TEST_SUITE_P(Calls, RegToolBadCallTest, ::testing::ValuesIn(kBadCalls),
                         [](const ::testing::TestParamInfo<BadCall> &param) {
                             return std::string(param.param.name);
                         });

// Standard error must hold exactly the message and one line end, with no usage text or prefix
// added for a malformed path.
TEST_F(RegToolTest, InvalidPathMessageIsAllThatIsSaid)
{
    const RegToolResult result =
        run({QStringLiteral("get"), R + QLatin1Char('\\'), QStringLiteral("Home")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              SettingsStore::invalidPathMessage(R + QLatin1Char('\\')) + QLatin1Char('\n'));
}

// The store file lies in a folder that does not exist. Reads exit 1 and say the store cannot be
// opened, and calls turned down by argument checks still exit 2. None of these calls creates the
// folder; only a write such as mkkey creates the folder and the file.
TEST(RegToolOnAMissingStore, ReadsAndBadCallsFailAndMakeNothing)
{
    // Not a fixture test, because the store path is chosen here instead of the fixture's.
    TestDirs dirs;
    const QString folder = dirs.root() + QStringLiteral("/mistyped");
    const QString missing = folder + QStringLiteral("/settings.sqlite");
    const struct
    {
        QStringList arguments;
        int exitCode;
    } calls[] = {
        {{QStringLiteral("get"), R, QStringLiteral("Home")}, 1},
        {{QStringLiteral("list"), R}, 1},
        {{QStringLiteral("export"), R}, 1},
        {{QStringLiteral("get"), R}, 2},
        {{QStringLiteral("frobnicate")}, 2},
    };
    for (const auto &call : calls) {
        const RegToolResult result = runRegTool(call.arguments, missing);
        EXPECT_EQ(result.exitCode, call.exitCode) << call.arguments.join(u' ').toStdString();
        if (call.exitCode == 1) {
            EXPECT_TRUE(result.err.contains(QStringLiteral("cannot be opened")))
                << result.err.toStdString();
        }
        // Checked after every call, and the message names the arguments of the call that made the
        // folder.
        EXPECT_FALSE(QFileInfo::exists(folder)) << call.arguments.join(u' ').toStdString();
    }
    // A write still makes the store it names.
    EXPECT_EQ(runRegTool({QStringLiteral("mkkey"), R}, missing).exitCode, 0);
    // The same list that exited 1 above now succeeds, so both the store and key R exist.
    EXPECT_EQ(runRegTool({QStringLiteral("list"), R}, missing).exitCode, 0);
    EXPECT_TRUE(QFileInfo(missing).isFile());
}

// One value type: the set option, the data given on the command line and what get prints.
struct SetGet
{
    const char *name;
    QString option;
    QString data;
    // What get prints (without its line end).
    QString printed;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const SetGet &c, std::ostream *os)
{
    *os << c.name;
}

// Bytes are given as hex in either case and printed in lowercase, so "00FF41" prints "00ff41". The
// number case is the lowest 32-bit signed value, the low end of the range that SetNumberOutOfRange
// goes past at the top.
const SetGet kSetGets[] = {
    {"PlainText", "--text", "http://example.org/", "http://example.org/"},
    {"TrickyText", "--text", "a\nb \"q\" \\ 中文", "a\nb \"q\" \\ 中文"},
    {"EmptyText", "--text", "", ""},
    {"Number", "--number", "-2147483648", "-2147483648"},
    {"NumberZero", "--number", "0", "0"},
    {"Bytes", "--bytes", "00FF41", "00ff41"},
    {"EmptyBytes", "--bytes", "", ""},
};

class RegToolSetGetTest : public RegToolTest, public ::testing::WithParamInterface<SetGet>
{
};

TEST_P(RegToolSetGetTest, GetPrintsWhatSetStored)
{
    const SetGet &c = GetParam();
    // Runs twice, once with a named value and once with the empty name, which is the default
    // value; only the default value is checked through store after the loop.
    for (const QString &name : {QStringLiteral("Value"), QString()}) {
        const RegToolResult set = run({QStringLiteral("set"), R, name, c.option, c.data});
        EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
        // get uses the upper-cased name, so names must match without letter case; the empty name
        // stays empty.
        const RegToolResult get = run({QStringLiteral("get"), R, name.toUpper()});
        EXPECT_EQ(get.exitCode, 0) << get.err.toStdString();
        EXPECT_EQ(get.out, c.printed + QLatin1Char('\n'));
    }
    // The tool wrote through the store: the program reads the same.
    if (c.option == QLatin1String("--text"))
        EXPECT_EQ(store.ReadText(R, QString()), c.data);
    else if (c.option == QLatin1String("--number"))
        EXPECT_EQ(store.ReadNumber(R, QString()).toText(), c.data);
    else
        EXPECT_EQ(store.ReadBytes(R, QString()).toLatin1().toHex(), c.printed.toLatin1());
}

INSTANTIATE_TEST_SUITE_P(Types, RegToolSetGetTest, ::testing::ValuesIn(kSetGets),
                         [](const ::testing::TestParamInfo<SetGet> &param) {
                             return std::string(param.param.name);
                         });

// mkkey makes the missing parent A along with B. delete with a value name removes that value,
// found without letter case ("STATUS" for "Status"). delete with only a key path removes the key
// ("\a" for "\A") together with its subkey B.
TEST_F(RegToolTest, MkkeyAndDeleteUseTheStoreOperations)
{
    EXPECT_EQ(run({QStringLiteral("mkkey"), R + QStringLiteral("\\A\\B")}).exitCode, 0);
    EXPECT_EQ(subkeysOf(store, R + QStringLiteral("\\A")), QStringList{QStringLiteral("B")});

    EXPECT_EQ(run({QStringLiteral("delete"), R, QStringLiteral("STATUS")}).exitCode, 0);
    EXPECT_EQ(valueNamesOf(store, R),
              (QStringList{QStringLiteral("Home"), QStringLiteral("Long")}));

    EXPECT_EQ(run({QStringLiteral("delete"), R + QStringLiteral("\\a")}).exitCode, 0);
    EXPECT_EQ(subkeysOf(store, R), QStringList());
    // Deleting what is not there is no error.
    EXPECT_EQ(run({QStringLiteral("delete"), R + QStringLiteral("\\a")}).exitCode, 0);
}

// list prints values first, then direct subkeys, each in the order they were first created. "b"
// overwrites "B" in place and keeps the first spelling, A comes after Z, and A's own subkey Deeper
// is not shown. Texts are quoted with backslash escapes, numbers are bare decimals and bytes are
// lowercase hex.
TEST_F(RegToolTest, ListShowsValuesThenSubkeysInStoreOrder)
{
    const QString key = R + QStringLiteral("\\Listed");
    store.CreateKey(key);
    store.WriteText(key, QStringLiteral("B"), QStringLiteral("b"));
    store.WriteNumber(key, QStringLiteral("a"), 7);
    // The two bytes 00 and ff under the empty name, listed as bytes 00ff.
    store.WriteBytes(key, QString(), QString::fromLatin1("\x00\xff", 2));
    store.WriteText(key, QStringLiteral("b"), QStringLiteral("second \"b\""));
    store.CreateKey(key + QStringLiteral("\\Z"));
    store.CreateKey(key + QStringLiteral("\\A\\Deeper"));

    const RegToolResult result = run({QStringLiteral("list"), key});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("value \"B\" text \"second \\\"b\\\"\"\n"
                                         "value \"a\" number 7\n"
                                         "value \"\" bytes 00ff\n"
                                         "key \"Z\"\n"
                                         "key \"A\"\n"));
}

// Round trip: export a key with awkward names and data, import the file into a second store that
// does not exist yet, export it again and require the same text, then read the second store in
// process.
TEST_F(RegToolTest, ExportThenImportGivesTheSameTree)
{
    const QString key = R + QStringLiteral("\\Tricky");
    const QString sub = key + QStringLiteral("\\Sub key ü");
    store.CreateKey(sub + QStringLiteral("\\Deeper"));
    store.CreateKey(key + QStringLiteral("\\Empty"));
    QString allCodes;
    // Every code from 0 to 255 once, so each byte value must survive export and import.
    for (int code = 0; code < 256; ++code)
        allCodes += QChar(code);
    // Past the 254-byte text limit, with a line break and a three-byte character at the end; a
    // text read would fail on it, so it is checked through the backend below.
    const QString longText = QString(300, QLatin1Char('t')) + QStringLiteral("\n中");
    store.WriteText(key, QStringLiteral("line\nbreak"), QStringLiteral("multi\nline\r\ntext"));
    store.WriteText(key, QStringLiteral("quote\"d \\ back\\slash"), QStringLiteral("\"\\\"\t"));
    store.WriteText(key, QStringLiteral("中文名"), QStringLiteral("值 ÄÖÜ ✓ 😀"));
    store.WriteText(key, QString(), QStringLiteral("default"));
    // A zero inside both the name and the data; this pair is checked only by comparing the two
    // exports.
    store.WriteText(key, QStringLiteral("zero") + QChar(0) + QStringLiteral("in name"),
                    QStringLiteral("a") + QChar(1) + QChar(0) + QStringLiteral("b"));
    store.WriteText(key, QStringLiteral("Long"), longText);
    // The text "Error" must be exported as stored data and not taken for a failed read.
    store.WriteText(key, QStringLiteral("Status"), QStringLiteral("Error"));
    store.WriteNumber(key, QStringLiteral("Number"), -1);
    store.WriteBytes(key, QStringLiteral("Bytes"), allCodes);
    store.WriteText(sub + QStringLiteral("\\Deeper"), QStringLiteral("x"), QStringLiteral("y"));

    const RegToolResult exported = run({QStringLiteral("export"), key});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // The export is written to a file because import takes a file path.
    const QString file = dirs.writeFile(QStringLiteral("export.txt"), exported.out.toUtf8());

    // The second store's folder is missing, so import must create it as writes do.
    const QString otherStore = dirs.root() + QStringLiteral("/other/settings.sqlite");
    const RegToolResult imported = runRegTool({QStringLiteral("import"), file}, otherStore);
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // The same key path exported from the second store must give the same text, which covers every
    // value, including those not read below.
    const RegToolResult again = runRegTool({QStringLiteral("export"), key}, otherStore);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, exported.out);

    // And what the program reads from the imported store.
    StoreBackend otherBackend(otherStore);
    SettingsStore other(otherBackend, {});
    // Names match without letter case here too: "bytes" finds "Bytes".
    EXPECT_EQ(other.ReadBytes(key, QStringLiteral("bytes")), allCodes);
    EXPECT_EQ(other.ReadText(key, QStringLiteral("LINE\nBREAK")),
              QStringLiteral("multi\nline\r\ntext"));
    EXPECT_EQ(other.ReadText(key, QStringLiteral("中文名")), QStringLiteral("值 ÄÖÜ ✓ 😀"));
    EXPECT_EQ(other.ReadNumber(key, QStringLiteral("Number")).toText(), QStringLiteral("-1"));
    // Raw stored data: 300 't', a line end and 中 make 300 + 1 + 3 = 304 UTF-8 bytes, more than
    // ReadText returns.
    EXPECT_EQ(
        otherBackend.readValue(SettingsStore::SplitKeyPath(key).path, QStringLiteral("Long"))->data,
        longText.toUtf8());
    // Subkeys keep their creation order: "Sub key ü" was made by the first CreateKey, and Empty
    // after it.
    EXPECT_EQ(subkeysOf(other, key),
              (QStringList{QStringLiteral("Sub key ü"), QStringLiteral("Empty")}));
    EXPECT_EQ(other.ReadText(sub + QStringLiteral("\\Deeper"), QStringLiteral("x")),
              QStringLiteral("y"));
}

// A file that import must reject, with the line that the message has to name.
struct BadImport
{
    const char *name;
    QByteArray content;
    // The line number named in the message.
    int line;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const BadImport &c, std::ostream *os)
{
    *os << c.name;
}

const BadImport kBadImports[] = {
    {"NoHeader", "key \"HKEY_CURRENT_USER\\\\A\"\n", 1},
    {"ValueBeforeKey", "brivane-store 1\nvalue \"a\" text \"b\"\n", 2},
    {"UnknownEscape", "brivane-store 1\nkey \"HKEY_CURRENT_USER\\\\A\"\nvalue \"a\" text \"\\q\"\n",
     3},
    {"UnclosedQuote", "brivane-store 1\nkey \"HKEY_CURRENT_USER\\\\A\n", 2},
    {"BadNumber", "brivane-store 1\nkey \"HKEY_CURRENT_USER\\\\A\"\n\nvalue \"n\" number x\n", 4},
    {"UnknownType", "brivane-store 1\nkey \"HKEY_CURRENT_USER\\\\A\"\nvalue \"n\" float 1\n", 3},
    {"InvalidKeyPath", "brivane-store 1\nkey \"HKEY_CURRENT_USER\\\\A\\\\\"\n", 2},
    {"UnknownRoot", "brivane-store 1\nkey \"HKEY_CURRENT\\\\A\"\n", 2},
    {"TextAfterKey", "brivane-store 1\nkey \"HKEY_CURRENT_USER\\\\A\" x\n", 2},
};

class RegToolBadImportTest : public RegToolTest, public ::testing::WithParamInterface<BadImport>
{
};

// Every bad file has a header and at most a key line before the bad line, so HKEY_CURRENT_USER\A
// would exist if lines were applied before the whole file was checked.
TEST_P(RegToolBadImportTest, StoresNothingAndNamesTheLine)
{
    // Sound lines before the bad one are not applied either.
    const QString file = dirs.writeFile(QStringLiteral("import.txt"), GetParam().content);
    const RegToolResult result = run({QStringLiteral("import"), file});
    EXPECT_EQ(result.exitCode, 1);
    // The message has the form path:line: with the file as passed.
    EXPECT_TRUE(result.err.contains(file + QLatin1Char(':') + QString::number(GetParam().line) +
                                    QLatin1Char(':')))
        << result.err.toStdString();
    // The failure marker at index 0 means HKEY_CURRENT_USER has no subkey at all, so A was not
    // made.
    EXPECT_EQ(store.SubkeyAt(QStringLiteral("HKEY_CURRENT_USER"), 0), kFailureMarker);
}

INSTANTIATE_TEST_SUITE_P(Files, RegToolBadImportTest, ::testing::ValuesIn(kBadImports),
                         [](const ::testing::TestParamInfo<BadImport> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
