/*
 * Turns a command-line string into either a detached process start or a desktop open: splitProgram
 * separates the program part, programPath resolves it through the search path or as an absolute
 * executable, and plan() picks Start when that resolves and Open otherwise. The side effects go
 * through the Outcomes callbacks given to the constructor; systemOutcomes() supplies QProcess and
 * QDesktopServices, and an unset callback makes the action report failure.
 */
#include "platform/shell/commandlinelauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QChar kQuote = QLatin1Char('"');

// The program part and the text of the arguments (step 1 of the rule).
struct Parts
{
    QString program;
    QString arguments;
    QString whole; // the text less the quotes around the program part
};

Parts splitProgram(const QString &commandLine)
{
    const QString text = commandLine.trimmed();
    if (text.startsWith(kQuote)) {
        const qsizetype closing = text.indexOf(kQuote, 1);
        // An unclosed opening quote takes the rest of the text as the program and leaves no
        // arguments.
        if (closing < 0) {
            const QString rest = text.mid(1);
            return {rest, QString(), rest};
        }
        const QString program = text.mid(1, closing - 1);
        const QString arguments = text.mid(closing + 1);
        // For "\"/opt/a b\" -x" this gives program "/opt/a b", arguments " -x" and whole "/opt/a b
        // -x", which is the text Open receives.
        return {program, arguments, arguments.trimmed().isEmpty() ? program : program + arguments};
    }
    const QStringList words = QProcess::splitCommand(text);
    if (words.isEmpty())
        return {};
    // The arguments are what follows the first word as written, so that
    // their quoting is read once, below.
    qsizetype end = 0;
    bool quoted = false;
    // Ends the first word at the first space outside double quotes, so the arguments start where
    // splitCommand's first word ended.
    while (end < text.size() && (quoted || !text.at(end).isSpace())) {
        if (text.at(end) == kQuote)
            quoted = !quoted;
        ++end;
    }
    return {words.first(), text.mid(end), text};
}

} // namespace

CommandLineLauncher::Outcomes CommandLineLauncher::systemOutcomes()
{
    return {[](const QString &program, const QStringList &arguments, const QString &folder) {
                return QProcess::startDetached(program, arguments, folder);
            },
            [](const QUrl &url) { return QDesktopServices::openUrl(url); }};
}

QStringList CommandLineLauncher::systemSearchPath()
{
    return qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

CommandLineLauncher::CommandLineLauncher(Outcomes outcomes, QStringList searchPath)
    : m_outcomes(std::move(outcomes)), m_searchPath(std::move(searchPath))
{}

QString CommandLineLauncher::programPath(const QString &name) const
{
    if (name.isEmpty())
        return {};
    // A bare name is looked up only in the search path, never in the current folder; with an empty
    // search path nothing is found.
    if (!name.contains(QLatin1Char('/'))) {
        if (m_searchPath.isEmpty())
            return {};
        return QStandardPaths::findExecutable(name, m_searchPath);
    }
    const QFileInfo file(name);
    // A path with a slash must be absolute and name an executable regular file; a relative path
    // such as ./tool is not resolved and falls through to Open.
    if (!file.isAbsolute() || !file.isFile() || !file.isExecutable())
        return {};
    return file.absoluteFilePath();
}

CommandLineLauncher::Plan CommandLineLauncher::plan(const QString &commandLine) const
{
    const Parts parts = splitProgram(commandLine);
    if (parts.whole.trimmed().isEmpty())
        return {};
    const QString program = programPath(parts.program);
    // A started program runs in the folder that holds the executable.
    if (!program.isEmpty())
        return {Plan::Kind::Start, program, QProcess::splitCommand(parts.arguments),
                QFileInfo(program).absolutePath(), QString()};
    return {Plan::Kind::Open, QString(), {}, QString(), parts.whole.trimmed()};
}

QUrl CommandLineLauncher::desktopUrl(const QString &text)
{
    const QString target = text.trimmed();
    if (target.isEmpty())
        return {};
    // An absolute local path opens only when it exists.
    if (target.startsWith(QLatin1Char('/'))) {
        const QFileInfo file(target);
        return file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl();
    }
    // The scheme needs at least two characters, so a drive-style prefix such as c: is not taken as
    // a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch()) {
        const QUrl url(target);
        return url.isValid() ? url : QUrl();
    }
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
        const QUrl url(QStringLiteral("http://") + target);
        return url.isValid() ? url : QUrl();
    }
    return {};
}

bool CommandLineLauncher::RunCommandLine(const QString &commandLine) const
{
    const Plan planned = plan(commandLine);
    switch (planned.kind) {
    case Plan::Kind::Start:
        return start(planned.program, planned.arguments, planned.folder);
    case Plan::Kind::Open:
        return open(planned.target);
    case Plan::Kind::Nothing:
        break;
    }
    return false;
}

bool CommandLineLauncher::ShellOpen(const QString &file, const QString &parameters,
                                    const QString &folder) const
{
    const QString program = programPath(file);
    // When the file is no executable it is opened as a target, and the parameters and folder are
    // not used.
    if (program.isEmpty())
        return open(file);
    return start(program, QProcess::splitCommand(parameters),
                 folder.isEmpty() ? QFileInfo(program).absolutePath() : folder);
}

bool CommandLineLauncher::start(const QString &program, const QStringList &arguments,
                                const QString &folder) const
{
    return m_outcomes.startDetached && m_outcomes.startDetached(program, arguments, folder);
}

bool CommandLineLauncher::open(const QString &target) const
{
    const QUrl url = desktopUrl(target);
    return url.isValid() && m_outcomes.openUrl && m_outcomes.openUrl(url);
}
