#pragma once
// The message boxes the blacklist shows, as plain functions so that the
// commands run (and are tested) without a display. A missing function shows
// nothing, and a missing question counts as No.

#include <QString>

#include <functional>

struct BlacklistPrompts
{
    // Warning icon, OK button.
    std::function<void(const QString &text)> warn;
    // Question icon, Yes and No; true for Yes.
    std::function<bool(const QString &text)> askQuestion;
    // Information icon, Yes and No; true for Yes.
    std::function<bool(const QString &text)> askInformation;

    void showWarning(const QString &text) const
    {
        if (warn)
            warn(text);
    }
    bool question(const QString &text) const { return askQuestion && askQuestion(text); }
    bool information(const QString &text) const { return askInformation && askInformation(text); }
};
