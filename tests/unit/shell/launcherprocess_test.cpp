// The launcher for real: a small script of the test's own records the
// arguments it was given and the folder it runs in. Whatever a shell would
// make of the command line (";", "$(...)", quotes, "|"), the program gets it
// as plain text, and nothing but the program runs.

#include "platform/shell/commandlinelauncher.h"
#include "tests/support/qtprinters.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Writes its working folder and then each argument after the first, one a
// line, into the file named by its first argument (through a rename, so a
// reader never sees half of it).
constexpr const char *kRecorder = "#!/bin/sh\n"
                                  "out=\"$1\"; shift\n"
                                  "{ pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                                  "> \"$out.part\" && mv \"$out.part\" \"$out\"\n";

QStringList waitForLines(const QString &path)
{
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(path) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(LauncherProcess, ProgramGetsTheCommandLineAsPlainTextInItsOwnFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/tool folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString recorder = folder + QStringLiteral("/record");
    QFile script(recorder);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(kRecorder);
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    const QString out = dir.path() + QStringLiteral("/out.txt");
    const QString trap = dir.path() + QStringLiteral("/shell-ran");
    const QString commandLine = QLatin1Char('"') + recorder + QStringLiteral("\" \"") + out +
                                QStringLiteral("\" a;b \"$(touch ") + trap +
                                QStringLiteral(")\" ; touch ") + trap +
                                QStringLiteral(" | cat %1 '$HOME'");

    ASSERT_TRUE(CommandLineLauncher().RunCommandLine(commandLine));

    const QStringList lines = waitForLines(out);
    EXPECT_EQ(lines, (QStringList{QFileInfo(folder).canonicalFilePath(), QStringLiteral("a;b"),
                                  QStringLiteral("$(touch ") + trap + QLatin1Char(')'),
                                  QStringLiteral(";"), QStringLiteral("touch"), trap,
                                  QStringLiteral("|"), QStringLiteral("cat"), QStringLiteral("%1"),
                                  QStringLiteral("'$HOME'")}));
    EXPECT_FALSE(QFileInfo::exists(trap));
}

} // namespace
