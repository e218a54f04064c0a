/*
 * Turns the program's arguments into the one command-line text Brivane works with, and makes a
 * relative path that exists in the working folder absolute. It also spots a lone "--help" or
 * "--version" and builds the usage and version texts printed for them.
 */
#include "brivane/app/commandline.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

namespace CommandLine {

// Starts at 1 to skip the program's name and decodes each argument with the local 8-bit encoding.
// Two arguments "a" and "b" come out the same as one argument "a b"; no arguments give an empty
// text.
QString text(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments.join(QLatin1Char(' '));
}

// The text comes back as it is when it is empty, absolute, contains "://" or names nothing in
// workingFolder. Otherwise it is joined to that folder and cleaned: "docs/../page.html" in /home/u
// becomes /home/u/page.html.
QString resolved(const QString &commandLine, const QString &workingFolder)
{
    if (commandLine.isEmpty() || !QDir::isRelativePath(commandLine) ||
        commandLine.contains(QLatin1String("://")))
        return commandLine;
    const QDir folder(workingFolder);
    if (!QFileInfo(folder, commandLine).exists())
        return commandLine;
    return QDir::cleanPath(folder.absoluteFilePath(commandLine));
}

Request requestOf(int argc, char **argv)
{
    // Only a lone argument can ask for help or the version, so "--help x" opens like any other
    // command line.
    if (argc != 2)
        return Request::Open;
    const QString argument = QString::fromLocal8Bit(argv[1]);
    if (argument == QLatin1String("--help"))
        return Request::Help;
    if (argument == QLatin1String("--version"))
        return Request::Version;
    return Request::Open;
}

QString usage()
{
    return QStringLiteral(
        "Usage: brivane [ADDRESS | GROUP-FILE.nrp]\n"
        "       brivane --help | --version\n"
        "\n"
        "Opens the address, or every address of the URL group file, in Brivane.\n"
        "When Brivane already runs on the same settings store, the command line\n"
        "is handed to it and this start ends at once (status 1 if it could not\n"
        "be handed over). Everything after the program's name is one text.\n"
        "\n"
        "Environment:\n"
        "  BRIVANE_HOME       the program folder (Language/, PlugIn/, Skin/, Help/)\n"
        "  BRIVANE_STORE      the settings store file\n"
        "  BRIVANE_FAVORITES  the favorites folder\n");
}

QString version()
{
    // The placeholders are filled in order: Brivane's version, the Qt it runs on, the Qt it was
    // built with, then Chromium's version and its security-patch level.
    return QStringLiteral("Brivane %1\nQt %2 (built with %3)\nQt WebEngine on Chromium %4 "
                          "(security patches of Chromium %5)\n")
        .arg(QStringLiteral(BRIVANE_VERSION), QString::fromLatin1(qVersion()),
             QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qWebEngineChromiumVersion()),
             QString::fromLatin1(qWebEngineChromiumSecurityPatchVersion()));
}

} // namespace CommandLine
