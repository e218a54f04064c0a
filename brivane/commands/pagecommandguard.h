#pragma once
// ExecPageCommand: every page command goes to the view through this guard.
// The command runs only when the view reports it enabled; a command that is
// disabled, or that the view does not support, does nothing and shows
// nothing; any other failure is shown as "Error: " and its description.

#include "platform/browserview.h"

#include <QString>
#include <QVariant>

#include <functional>

// Shows one failure to the user (a message box with an OK button).
using PageCommandErrorShower = std::function<void(const QString &description)>;

PageCommandResult ExecPageCommand(BrowserView &view, int command, int option,
                                  const QVariant &argument,
                                  const PageCommandErrorShower &showError);
