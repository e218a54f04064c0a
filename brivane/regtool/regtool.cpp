// brivane-reg: reads and writes the settings store from the command line,
// through the browser's own store operations and on the same file
// (BRIVANE_STORE, else $XDG_CONFIG_HOME/brivane/settings.sqlite).
//
// Exit codes: 0 done; 1 the store could not do it (a read gave the failure
// marker, a missing key, an unreadable store or import file); 2 a bad call
// (usage, a malformed key path, an unknown root name).

#include "brivane/regtool/storetextformat.h"
#include "brivane/settings/settingsstore.h"
#include "platform/runtimepaths.h"
#include "platform/storebackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QtEndian>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The process exit status; run and every command method return one of these.
enum ExitCode { Done = 0, Failed = 1, BadCall = 2 };

// Printed to standard error on a bad call, and to standard output for --help.
const char kUsage[] =
    "usage: brivane-reg get KEYPATH NAME\n"
    "       brivane-reg set KEYPATH NAME (--text T | --number N | --bytes HEX)\n"
    "       brivane-reg mkkey KEYPATH\n"
    "       brivane-reg delete KEYPATH [NAME]\n"
    "       brivane-reg list KEYPATH\n"
    "       brivane-reg export KEYPATH\n"
    "       brivane-reg import FILE      (FILE - reads standard input)\n"
    "KEYPATH is a root name and keys separated by backslashes, for example\n"
    "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane. An empty NAME (\"\") is the\n"
    "key's default value. The store is the file BRIVANE_STORE names, else\n"
    "$XDG_CONFIG_HOME/brivane/settings.sqlite.\n";

// Runs one command line against the store. run checks the argument count and the key path, then
// dispatches to one command method. Changes go through SettingsStore's operations, and each result
// is confirmed by reading the backend directly afterwards.
class RegTool
{
public:
    // The store's messages go to the error stream, one per line.
    RegTool(StoreBackend &backend, QTextStream &out, QTextStream &err)
        : m_backend(backend),
          m_store(backend, [&err](const QString &message) { err << message << Qt::endl; }),
          m_out(out), m_err(err)
    {}

    int run(const QStringList &arguments);

private:
    // An import line with its line number in the file, so a later write failure can name that
    // line.
    struct Imported
    {
        int lineNumber = 0;
        StoreTextFormat::Line line;
    };

    int usage();
    // Prefixes the tool's name and returns Failed, so callers can return its result directly.
    int fail(const QString &message);
    // The split path; on a bad path, says why and sets *exitCode.
    std::optional<StoreBackend::KeyPath> checkedPath(const QString &keyPath, int *exitCode);
    // Writes through the store operation of the value's type and reads it back.
    bool writeValue(const QString &keyPath, const StoreBackend::KeyPath &path, const QString &name,
                    const StoreBackend::Value &value);

    int get(const QString &keyPath, const StoreBackend::KeyPath &path, const QString &name);
    int set(const QString &keyPath, const StoreBackend::KeyPath &path, const QString &name,
            const QString &option, const QString &data);
    int makeKey(const QString &keyPath, const StoreBackend::KeyPath &path);
    int remove(const QString &keyPath, const StoreBackend::KeyPath &path,
               const std::optional<QString> &name);
    int list(const QString &keyPath, const StoreBackend::KeyPath &path);
    int exportKey(const QString &keyPath, const StoreBackend::KeyPath &path);
    void writeTree(const QString &keyPath, StoreBackend::KeyPath path);
    int import(const QString &fileName);
    std::optional<std::vector<Imported>> readImport(const QString &fileName);

    StoreBackend &m_backend;
    SettingsStore m_store;
    QTextStream &m_out;
    QTextStream &m_err;
};

int RegTool::usage()
{
    m_err << kUsage;
    return BadCall;
}

int RegTool::fail(const QString &message)
{
    m_err << "brivane-reg: " << message << Qt::endl;
    return Failed;
}

std::optional<StoreBackend::KeyPath> RegTool::checkedPath(const QString &keyPath, int *exitCode)
{
    const SettingsStore::SplitPath split = SettingsStore::SplitKeyPath(keyPath);
    switch (split.status) {
    case SettingsStore::SplitPath::Status::Valid:
        return split.path;
    case SettingsStore::SplitPath::Status::Invalid:
        m_err << SettingsStore::invalidPathMessage(keyPath) << Qt::endl;
        break;
    case SettingsStore::SplitPath::Status::UnknownRoot:
        m_err << "brivane-reg: unknown root name in " << StoreTextFormat::quote(keyPath)
              << Qt::endl;
        break;
    }
    *exitCode = BadCall;
    return std::nullopt;
}

int RegTool::run(const QStringList &arguments)
{
    // arguments holds the program name at index 0, so a command needs at least two entries.
    if (arguments.size() < 2)
        return usage();
    const QString command = arguments.at(1);
    const QStringList rest = arguments.mid(2);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        m_out << kUsage;
        return Done;
    }
    // Counts the arguments after the command word. For example, set needs KEYPATH, NAME, the
    // option and its data: exactly four.
    const auto expects = [&](qsizetype least, qsizetype most) {
        return rest.size() >= least && rest.size() <= most;
    };
    const bool wellFormed =
        ((command == QLatin1String("get") && expects(2, 2)) ||
         (command == QLatin1String("set") && expects(4, 4)) ||
         (command == QLatin1String("delete") && expects(1, 2)) ||
         ((command == QLatin1String("mkkey") || command == QLatin1String("list") ||
           command == QLatin1String("export") || command == QLatin1String("import")) &&
          expects(1, 1)));
    if (!wellFormed)
        return usage();

    int exitCode = Done;
    std::optional<StoreBackend::KeyPath> path;
    // Every command but import starts with a key path. It is checked before the store is used, so
    // a malformed path exits with 2 even when the store cannot be opened.
    if (command != QLatin1String("import")) {
        path = checkedPath(rest.at(0), &exitCode);
        if (!path)
            return exitCode;
    }
    // The backend already replaced a damaged store file while opening it. This is only reported,
    // and the command still runs.
    if (!m_backend.rescuedFileName().isEmpty())
        m_err << "brivane-reg: the store file was damaged; it was kept as "
              << m_backend.rescuedFileName() << " and a fresh store was started" << Qt::endl;
    if (!m_backend.isAvailable())
        return fail(QStringLiteral("the store %1 cannot be opened").arg(m_backend.fileName()));

    if (command == QLatin1String("get"))
        return get(rest.at(0), *path, rest.at(1));
    if (command == QLatin1String("set"))
        return set(rest.at(0), *path, rest.at(1), rest.at(2), rest.at(3));
    if (command == QLatin1String("mkkey"))
        return makeKey(rest.at(0), *path);
    if (command == QLatin1String("delete"))
        return remove(rest.at(0), *path,
                      rest.size() > 1 ? std::optional<QString>(rest.at(1)) : std::nullopt);
    if (command == QLatin1String("list"))
        return list(rest.at(0), *path);
    if (command == QLatin1String("export"))
        return exportKey(rest.at(0), *path);
    // After the well-formed check, import is the only command left.
    return import(rest.at(0));
}

int RegTool::get(const QString &keyPath, const StoreBackend::KeyPath &path, const QString &name)
{
    // The stored type decides which of the store's reads answers; the read
    // itself (limits, failure marker) is the store's own.
    const std::optional<StoreBackend::Value> stored = m_backend.readValue(path, name);
    // Starts as the marker, so a value that is not there is reported the same way as a read the
    // store fails.
    QString result = kFailureMarker;
    if (stored) {
        switch (stored->type) {
        case StoreBackend::ValueType::Text:
            result = m_store.ReadText(keyPath, name);
            break;
        case StoreBackend::ValueType::Number:
            result = m_store.ReadNumber(keyPath, name).toText();
            break;
        case StoreBackend::ValueType::Bytes:
            result = m_store.ReadBytes(keyPath, name);
            if (result != kFailureMarker)
                result = QString::fromLatin1(result.toLatin1().toHex());
            break;
        }
    }
    // A text whose content equals the marker cannot be told from a failure here and also exits
    // with 1.
    if (result == kFailureMarker)
        return fail(QStringLiteral("reading %1 under %2 gives the failure marker \"%3\" (no such "
                                   "key or value, a text over 254 bytes, or the text itself)")
                        .arg(StoreTextFormat::quote(name), keyPath, kFailureMarker));
    m_out << result << Qt::endl;
    return Done;
}

int RegTool::set(const QString &keyPath, const StoreBackend::KeyPath &path, const QString &name,
                 const QString &option, const QString &data)
{
    QString line;
    // Text is quoted so parseLine reads it as one text token; number and bytes data are passed as
    // given.
    if (option == QLatin1String("--text"))
        line = StoreTextFormat::quote(data);
    else if (option == QLatin1String("--number") || option == QLatin1String("--bytes"))
        line = data;
    else
        return usage();
    // The option's data is read as the export format reads a value's data.
    const QString type = option.mid(2);
    QString error;
    const std::optional<StoreTextFormat::Line> parsed =
        StoreTextFormat::parseLine(QStringLiteral("value \"\" %1 %2").arg(type, line), &error);
    if (!parsed) {
        m_err << "brivane-reg: " << option << ": " << error << Qt::endl;
        return usage();
    }
    // set never creates a key; it must already exist, for example from mkkey or import.
    if (!m_backend.keyExists(path))
        return fail(QStringLiteral("the key %1 does not exist; nothing was stored").arg(keyPath));
    if (!writeValue(keyPath, path, name, parsed->value))
        return fail(QStringLiteral("the value could not be stored"));
    return Done;
}

bool RegTool::writeValue(const QString &keyPath, const StoreBackend::KeyPath &path,
                         const QString &name, const StoreBackend::Value &value)
{
    // Each parsed value is turned back into the argument the store's write of that type takes.
    // Text data is read as UTF-8, number data as a little-endian 32-bit integer, and bytes as
    // Latin-1 characters.
    switch (value.type) {
    case StoreBackend::ValueType::Text:
        m_store.WriteText(keyPath, name, QString::fromUtf8(value.data));
        break;
    case StoreBackend::ValueType::Number:
        m_store.WriteNumber(keyPath, name, qFromLittleEndian<qint32>(value.data.constData()));
        break;
    case StoreBackend::ValueType::Bytes:
        m_store.WriteBytes(keyPath, name, QString::fromLatin1(value.data));
        break;
    }
    // Success means the backend now holds exactly this type and data under the name, so a write
    // the store refused or changed counts as a failure.
    return m_backend.readValue(path, name) == value;
}

int RegTool::makeKey(const QString &keyPath, const StoreBackend::KeyPath &path)
{
    // CreateKey gives no result here; whether the key exists afterwards decides the exit code.
    m_store.CreateKey(keyPath);
    return m_backend.keyExists(path) ? Done : fail(QStringLiteral("the key could not be created"));
}

int RegTool::remove(const QString &keyPath, const StoreBackend::KeyPath &path,
                    const std::optional<QString> &name)
{
    // With a name, only that value is deleted, and its absence afterwards is success. A value that
    // never existed also succeeds.
    if (name) {
        m_store.DeleteValue(keyPath, *name);
        return m_backend.readValue(path, *name) ? fail(QStringLiteral("the value is still there"))
                                                : Done;
    }
    // An empty keys list means the path is a bare root name.
    if (path.keys.isEmpty())
        return fail(QStringLiteral("a root key cannot be deleted"));
    m_store.DeleteKey(keyPath);
    return m_backend.keyExists(path) ? fail(QStringLiteral("the key is still there")) : Done;
}

int RegTool::list(const QString &keyPath, const StoreBackend::KeyPath &path)
{
    if (!m_backend.keyExists(path))
        return fail(QStringLiteral("no key %1").arg(keyPath));
    // Reads by index until the backend gives no entry at that index; the values are listed before
    // the subkeys.
    for (int i = 0; const auto value = m_backend.valueAt(path, i); ++i)
        m_out << StoreTextFormat::valueLine(value->name, value->value) << '\n';
    for (int i = 0; const auto subkey = m_backend.subkeyAt(path, i); ++i)
        m_out << StoreTextFormat::keyLine(*subkey) << '\n';
    m_out.flush();
    return Done;
}

int RegTool::exportKey(const QString &keyPath, const StoreBackend::KeyPath &path)
{
    if (!m_backend.keyExists(path))
        return fail(QStringLiteral("no key %1").arg(keyPath));
    // The header line comes first, because readImport refuses a file without it.
    m_out << StoreTextFormat::headerLine() << '\n';
    writeTree(keyPath, path);
    m_out.flush();
    return Done;
}

void RegTool::writeTree(const QString &keyPath, StoreBackend::KeyPath path)
{
    // The raw values, so that texts the store's reads refuse (over 254 bytes)
    // are exported too.
    m_out << StoreTextFormat::keyLine(keyPath) << '\n';
    for (int i = 0; const auto value = m_backend.valueAt(path, i); ++i)
        m_out << StoreTextFormat::valueLine(value->name, value->value) << '\n';
    // Subkeys follow all of their parent's values, depth first, each with its full path built by
    // appending a backslash and the subkey's name. Import therefore meets every key line before
    // its values.
    for (int i = 0; const auto subkey = m_backend.subkeyAt(path, i); ++i) {
        StoreBackend::KeyPath child = path;
        child.keys.append(*subkey);
        writeTree(keyPath + QLatin1Char('\\') + *subkey, std::move(child));
    }
}

std::optional<std::vector<RegTool::Imported>> RegTool::readImport(const QString &fileName)
{
    QFile file(fileName);
    // A file name of "-" wraps standard input in the QFile instead of opening a file.
    const bool opened = fileName == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                       : file.open(QIODevice::ReadOnly);
    if (!opened) {
        fail(QStringLiteral("cannot read %1").arg(fileName));
        return std::nullopt;
    }
    const QString content = QString::fromUtf8(file.readAll());
    std::vector<Imported> lines;
    bool seenHeader = false, seenKey = false;
    int lineNumber = 0;
    // Lines are numbered from 1 for messages. A trailing carriage return is dropped, so CRLF files
    // parse the same as LF files.
    for (QStringView text : QStringView(content).split(QLatin1Char('\n'))) {
        ++lineNumber;
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        QString error;
        const std::optional<StoreTextFormat::Line> line = StoreTextFormat::parseLine(text, &error);
        // Lines parseLine classifies as Skip pass unchecked and may even come before the header.
        if (line && line->kind == StoreTextFormat::Line::Kind::Skip)
            continue;
        // The first kept line must be the header, a value needs a key line before it, and every
        // key path must split validly. The first error stops the whole read with the file name and
        // line number.
        if (line && !seenHeader && line->kind != StoreTextFormat::Line::Kind::Header)
            error = QStringLiteral("not an export of brivane-reg (\"%1\" missing)")
                        .arg(StoreTextFormat::headerLine());
        else if (line && line->kind == StoreTextFormat::Line::Kind::Value && !seenKey)
            error = QStringLiteral("a value before the first key");
        else if (line && line->kind == StoreTextFormat::Line::Kind::Key &&
                 SettingsStore::SplitKeyPath(line->name).status !=
                     SettingsStore::SplitPath::Status::Valid)
            error = QStringLiteral("not a key path of the store: %1")
                        .arg(StoreTextFormat::quote(line->name));
        if (!line || !error.isEmpty()) {
            fail(QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNumber).arg(error));
            return std::nullopt;
        }
        // Only a passing line gets here, and the first one is the header, so seenHeader can be set
        // without a test.
        seenHeader = true;
        seenKey = seenKey || line->kind == StoreTextFormat::Line::Kind::Key;
        lines.push_back({lineNumber, *line});
    }
    return lines;
}

int RegTool::import(const QString &fileName)
{
    // Everything is read and checked before the first write.
    const std::optional<std::vector<Imported>> lines = readImport(fileName);
    if (!lines)
        return Failed;
    QString keyPath;
    StoreBackend::KeyPath path;
    // keyPath and path carry the latest key line to the values after it; readImport guarantees a
    // key line comes before any value.
    for (const Imported &entry : *lines) {
        bool stored = true;
        switch (entry.line.kind) {
        case StoreTextFormat::Line::Kind::Key:
            keyPath = entry.line.name;
            // The status is not checked here, because readImport already refused any invalid key
            // path.
            path = SettingsStore::SplitKeyPath(keyPath).path;
            m_store.CreateKey(keyPath);
            stored = m_backend.keyExists(path);
            break;
        case StoreTextFormat::Line::Kind::Value:
            stored = writeValue(keyPath, path, entry.line.name, entry.line.value);
            break;
        // The header line, the only other kind kept, writes nothing.
        default:
            break;
        }
        // Import stops at the first line that fails to store; the lines before it stay written.
        if (!stored)
            return fail(
                QStringLiteral("%1:%2: could not be stored").arg(fileName).arg(entry.lineNumber));
    }
    return Done;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Both output streams are written as UTF-8.
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    // Only the commands that write make a missing store: a read of a
    // mistyped name must not leave a folder and an empty store behind.
    const QStringList arguments = QCoreApplication::arguments();
    StoreBackend::Options options;
    // arguments.at(1) is the command word; only set, mkkey, delete and import let the backend
    // create a missing store.
    options.createMissing =
        arguments.size() > 1 && QStringList{QStringLiteral("set"), QStringLiteral("mkkey"),
                                            QStringLiteral("delete"), QStringLiteral("import")}
                                    .contains(arguments.at(1));
    StoreBackend backend(RuntimePaths::storeFile(), options);
    // run's result becomes the process exit code.
    return RegTool(backend, out, err).run(arguments);
}
