#pragma once
// The boxes the options pages ask with, as plain functions so tests can
// answer them: a Yes/No question, the one-line input box, the open-file
// dialog and the folder browser. An empty answer stands for Cancel.

#include <QString>

#include <functional>
#include <optional>

struct OptionsPrompts
{
    std::function<bool(const QString &text)> askYesNo;
    std::function<std::optional<QString>(const QString &prompt, const QString &title,
                                         const QString &firstAnswer)>
        askText;
    // title, initial folder, filter ("Program|*.exe|All File|*.*"), default
    // extension; the chosen full path or empty.
    std::function<QString(const QString &title, const QString &initDir, const QString &filter,
                          const QString &defaultExt)>
        openFile;
    std::function<QString(const QString &title)> chooseFolder;
    // The active language's text for an English one.
    std::function<QString(const QString &text)> translate;
};
