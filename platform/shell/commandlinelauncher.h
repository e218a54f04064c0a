#pragma once
// Starts what a stored command line names, and opens documents, folders and
// addresses with the desktop's association. Nothing here ever goes through a
// shell: a command line is split into a program and its arguments by the
// quoting rules of a command line, so ";", "|", "$(...)" and the like reach
// the program as plain text.
//
// How a command line is read (RunCommandLine):
//  1. A leading double quote is dropped, and the program part then runs to
//     the next double quote (dropped as well), or to the end of the text
//     when there is none: this is how a program path with blanks is written.
//     Without a leading quote the program part is the first word.
//  2. What follows the program part is split into arguments by the quoting
//     rules of a command line (blanks separate, double quotes group, three
//     double quotes stand for a literal one). Placeholders such as "%1" are
//     passed on unchanged.
//  3. When the program part is an absolute path to an executable file, or
//     the name (without a slash) of a program found on PATH, that program is
//     started detached with those arguments, in the folder that holds it.
//  4. Otherwise the whole text (less the quotes of step 1) is opened with the
//     desktop's association: an address with a scheme ("https:", "mailto:",
//     "file:" ...), an address beginning "www.", or an existing absolute path
//     of a document or folder. Any other text opens nothing.
// Relative program paths are not looked for: they would depend on whatever
// folder the browser happened to be started in.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class CommandLineLauncher
{
public:
    // What starting and opening do; tests replace them to see the decision.
    struct Outcomes
    {
        std::function<bool(const QString &program, const QStringList &arguments,
                           const QString &folder)>
            startDetached;
        std::function<bool(const QUrl &url)> openUrl;
    };

    // What a command line comes to.
    struct Plan
    {
        enum class Kind { Nothing, Start, Open };
        Kind kind = Kind::Nothing;
        QString program; // Start: the program's absolute path
        QStringList arguments;
        QString folder; // Start: the folder the program runs in
        QString target; // Open: the text given to the desktop
    };

    // The system's outcomes: QProcess::startDetached and the desktop services.
    static Outcomes systemOutcomes();
    // The folders of the PATH variable.
    static QStringList systemSearchPath();

    explicit CommandLineLauncher(Outcomes outcomes = systemOutcomes(),
                                 QStringList searchPath = systemSearchPath());

    void setOutcomes(Outcomes outcomes) { m_outcomes = std::move(outcomes); }

    // Starts or opens what `commandLine` names; true when something was started.
    bool RunCommandLine(const QString &commandLine) const;

    // Opens `file` with the desktop's association; when it names a program,
    // starts it with `parameters` (split as above) in `folder`, or in the
    // program's own folder when `folder` is empty.
    bool ShellOpen(const QString &file, const QString &parameters = QString(),
                   const QString &folder = QString()) const;

    Plan plan(const QString &commandLine) const;

    // The absolute path of the program `name` names (see step 3), or empty.
    QString programPath(const QString &name) const;

    // The address the desktop is given for `text` (see step 4); invalid when
    // the text names nothing that can be opened.
    static QUrl desktopUrl(const QString &text);

private:
    bool start(const QString &program, const QStringList &arguments, const QString &folder) const;
    bool open(const QString &target) const;

    Outcomes m_outcomes;
    QStringList m_searchPath;
};
