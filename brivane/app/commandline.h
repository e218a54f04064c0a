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
Request requestOf(int argc, char **argv);
QString usage();
// The program's version with those of Qt and of the web engine it runs on.
QString version();

} // namespace CommandLine
