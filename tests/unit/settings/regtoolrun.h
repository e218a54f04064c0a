#pragma once
// Runs the built store tool brivane-reg on a given store file and collects
// what it says.

#include <QString>
#include <QStringList>

struct RegToolResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

RegToolResult runRegTool(const QStringList &arguments, const QString &storeFile);
