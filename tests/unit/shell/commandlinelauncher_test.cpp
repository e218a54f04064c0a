// What a stored command line comes to: a program started with its arguments
// in its own folder, or a document, folder or address opened by the desktop,
// or nothing. The outcomes are recorded instead of run.

#include "platform/shell/commandlinelauncher.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder with programs (one in a folder with a blank), a document, a
// folder, and a second folder standing in for PATH.
class LauncherFolder
{
public:
    // Builds the tree the cases name: three executables ("bin dir/tool" for the blank,
    // "plain/tool", and "path/pathtool", which is reachable only through the search path handed to
    // the launcher), the documents "notes.txt" and "my notes.txt", and the empty folder "Docs".
    // Every file holds just a shebang line.
    LauncherFolder()
    {
        makeProgram(QStringLiteral("bin dir/tool"));
        makeProgram(QStringLiteral("plain/tool"));
        makeProgram(QStringLiteral("path/pathtool"));
        write(QStringLiteral("notes.txt"), false);
        write(QStringLiteral("my notes.txt"), false);
        QDir(root()).mkpath(QStringLiteral("Docs"));
    }
    // Each "{dir}" in a case stands for this path. The folder lives as long as the object does.
    QString root() const { return m_dir.path(); }
    // `text` with every "{dir}" replaced by the folder.
    QString expand(const char *text) const
    {
        // For example, with root /tmp/x, "{dir}/plain/tool" becomes "/tmp/x/plain/tool". The
        // replacement works on the copy made by fromUtf8, so the case table stays untouched.
        return QString::fromUtf8(text).replace(QStringLiteral("{dir}"), root());
    }

private:
    void write(const QString &name, bool executable)
    {
        // Parent folders are made first, because names like "bin dir/tool" lie below the root.
        const QString path = root() + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // Only the owner's execute bit is added. This bit is the one thing separating a program
        // here from a document such as "notes.txt", which is opened rather than started.
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    void makeProgram(const QString &name) { write(name, true); }

    // QTemporaryDir deletes the whole tree when the fixture goes away.
    QTemporaryDir m_dir;
};

// One row of the table. Both commandLine and outcome may contain "{dir}", which the test expands
// with the same root before comparing.
struct LaunchCase
{
    std::string name;
    const char *commandLine;
    // "start PROGRAM [ARG] ... @ FOLDER", "open URL", or "" for nothing.
    const char *outcome;
};

class RunCommandLineTable : public ::testing::TestWithParam<LaunchCase>
{
protected:
    // Gives the launcher two recorders in place of real starters, with "{dir}/path" as its only
    // search folder. Both recorders return true, so RunCommandLine must report success exactly
    // when one of them was called. An empty outcome means neither was.
    QString run(const QString &commandLine)
    {
        QString outcome;
        CommandLineLauncher launcher(
            {[&outcome](const QString &program, const QStringList &arguments,
                        const QString &workingFolder) {
                 // Each argument is written in brackets, so the split shows. For example, "a b"
                 // comes out as "[a b]", not "[a] [b]".
                 outcome = QStringLiteral("start ") + program;
                 for (const QString &argument : arguments)
                     outcome += QStringLiteral(" [") + argument + QLatin1Char(']');
                 outcome += QStringLiteral(" @ ") + workingFolder;
                 return true;
             },
             [&outcome](const QUrl &url) {
                 // FullyEncoded is why a blank in a document path appears as "%20" in the expected
                 // outcome.
                 outcome = QStringLiteral("open ") + url.toString(QUrl::FullyEncoded);
                 return true;
             }},
            {folder.root() + QStringLiteral("/path")});
        const bool started = launcher.RunCommandLine(commandLine);
        EXPECT_EQ(started, !outcome.isEmpty());
        return outcome;
    }
    LauncherFolder folder;
};

TEST_P(RunCommandLineTable, StartsOrOpensWhatTheCommandLineNames)
{
    const LaunchCase &c = GetParam();
    EXPECT_EQ(run(folder.expand(c.commandLine)), folder.expand(c.outcome));
}

// The working folder is always the program's own folder, including a program found on the search
// path ({dir}/path). Shell characters such as ";", "|", "$(id)" and backticks each arrive as
// separate plain arguments. Nothing is started or opened for unknown words, the string "Error", a
// missing file, a document followed by arguments, a relative path, or blanks.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RunCommandLineTable,
    ::testing::Values(
        LaunchCase{"QuotedProgramWithArgumentsAfterTheQuote",
                   R"x("{dir}/bin dir/tool" -x "a b" %1)x",
                   "start {dir}/bin dir/tool [-x] [a b] [%1] @ {dir}/bin dir"},
        LaunchCase{"QuotedProgramWithoutArguments", R"x("{dir}/bin dir/tool")x",
                   "start {dir}/bin dir/tool @ {dir}/bin dir"},
        LaunchCase{"LeadingQuoteNeverClosed", R"x("{dir}/plain/tool)x",
                   "start {dir}/plain/tool @ {dir}/plain"},
        LaunchCase{"ArgumentsHoldingTheProgramsName",
                   R"x({dir}/plain/tool {dir}/plain/tool tool "{dir}/bin dir/tool")x",
                   "start {dir}/plain/tool [{dir}/plain/tool] [tool] [{dir}/bin dir/tool] @ "
                   "{dir}/plain"},
        LaunchCase{"ShellSyntaxIsPlainText", R"x({dir}/plain/tool ; rm -rf x "$(id)" `id` | cat)x",
                   "start {dir}/plain/tool [;] [rm] [-rf] [x] [$(id)] [`id`] [|] [cat] @ "
                   "{dir}/plain"},
        LaunchCase{"ProgramOnPath", "pathtool --go",
                   "start {dir}/path/pathtool [--go] @ {dir}/path"},
        LaunchCase{"Folder", "{dir}/Docs", "open file://{dir}/Docs"},
        LaunchCase{"Document", "{dir}/notes.txt", "open file://{dir}/notes.txt"},
        LaunchCase{"QuotedDocumentWithBlank", R"x("{dir}/my notes.txt")x",
                   "open file://{dir}/my%20notes.txt"},
        LaunchCase{"Address", "https://example.com/a?b=1&c=2",
                   "open https://example.com/a?b=1&c=2"},
        LaunchCase{"AddressWithoutScheme", "www.example.com", "open http://www.example.com"},
        LaunchCase{"NeitherProgramNorDocument", "frobnicate now", ""},
        LaunchCase{"TheFailureMarker", "Error", ""},
        LaunchCase{"MissingDocument", "{dir}/gone.txt", ""},
        LaunchCase{"DocumentWithArguments", "{dir}/notes.txt --edit", ""},
        LaunchCase{"RelativeProgramPath", "plain/tool", ""}, LaunchCase{"Blank", "   ", ""}),
    CaseName{});

// Unlike the table, this test uses an empty search path and joins the arguments with "|", so "\"a
// b\" c" must split into "a b" and "c". Without a folder, the program's own folder is used; a
// given folder such as "/tmp" wins over it.
TEST(ShellOpen, StartsAProgramInItsOwnOrTheGivenFolderAndOpensAnythingElse)
{
    LauncherFolder folder;
    QStringList outcomes;
    CommandLineLauncher launcher(
        {[&outcomes](const QString &program, const QStringList &arguments, const QString &dir) {
             outcomes << program + QLatin1Char('|') + arguments.join(QLatin1Char('|')) +
                             QStringLiteral(" @ ") + dir;
             return true;
         },
         [&outcomes](const QUrl &url) {
             outcomes << url.toString(QUrl::FullyEncoded);
             return true;
         }},
        {});
    const QString tool = folder.root() + QStringLiteral("/bin dir/tool");
    launcher.ShellOpen(tool, QStringLiteral("\"a b\" c"));
    launcher.ShellOpen(tool, QString(), QStringLiteral("/tmp"));
    launcher.ShellOpen(QStringLiteral("mailto:?subject=a%26b"));
    // With an empty search path nothing is looked up on PATH.
    EXPECT_FALSE(launcher.ShellOpen(QStringLiteral("sh")));
    // Only three outcomes are expected: the failed "sh" recorded nothing, and the mailto address
    // passed through with its "%26" still encoded.
    EXPECT_EQ(outcomes,
              (QStringList{
                  tool + QStringLiteral("|a b|c @ ") + folder.root() + QStringLiteral("/bin dir"),
                  tool + QStringLiteral("| @ /tmp"), QStringLiteral("mailto:?subject=a%26b")}));
}

} // namespace
