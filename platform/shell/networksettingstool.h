#pragma once
// The desktop's own window for network and proxy settings, where one is
// installed: the first of the known tools found on the PATH, started on its
// own with its arguments (never through a shell).

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace NetworkSettingsTool {

struct Tool
{
    QString program; // full path
    QStringList arguments;
    bool operator==(const Tool &) const = default;
};

// The known tools in the order they are tried: program name and arguments.
QList<std::pair<QString, QStringList>> candidates();
// The first candidate that `find` (a name to full path, empty when missing)
// finds; by default the PATH is searched.
std::optional<Tool> find(const std::function<QString(const QString &)> &findExecutable = {});
// Starts the tool; false when none is installed or it could not be started.
bool launch();

} // namespace NetworkSettingsTool
