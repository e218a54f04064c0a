/*
 * Runs the tool binary at REGTOOL_PATH on a given store file and returns its exit code and its
 * standard output and error, decoded as UTF-8.
 */
#include "tests/unit/settings/regtoolrun.h"

#include <QProcess>
#include <QProcessEnvironment>

RegToolResult runRegTool(const QStringList &arguments, const QString &storeFile)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The store file reaches the tool only through this variable.
    environment.insert(QStringLiteral("BRIVANE_STORE"), storeFile);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(REGTOOL_PATH), arguments);
    RegToolResult result;
    // A run that takes over 30 seconds, or a crash, is killed, and exitCode stays at -1.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit) {
        tool.kill();
        tool.waitForFinished();
        result.err = QStringLiteral("brivane-reg did not finish: ") + tool.errorString();
        return result;
    }
    result.exitCode = tool.exitCode();
    result.out = QString::fromUtf8(tool.readAllStandardOutput());
    result.err = QString::fromUtf8(tool.readAllStandardError());
    return result;
}
