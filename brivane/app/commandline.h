#pragma once
// What Brivane's command line asks for. The whole command line is one text
// (an address or a group file, handed to a running instance as it is), with
// two exceptions that command-line users expect of any program: "--help" or
// "--version" alone prints a text and ends without a window.

#include <QString>

namespace CommandLine {

enum class Request { Open, Help, Version };

// The arguments after the program's name, joined by single spaces.
QString text(int argc, char **argv);
// A relative path to a file or folder that exists in the caller's working
// folder, made absolute: the running instance a second start hands it to has
// a working folder of its own, and the view would take "page.html" for a
// host name. Any other command line comes back as it is.
QString resolved(const QString &commandLine, const QString &workingFolder);
Request requestOf(int argc, char **argv);
QString usage();
// The program's version with those of Qt and of the web engine it runs on.
QString version();

} // namespace CommandLine
