#pragma once
// What the main window keeps for the programs and services outside it: the
// launcher every stored command line goes through, the download managers,
// and the menu runs filled from stored or found lists.

#include "brivane/commands/external/downloadmanagers.h"
#include "brivane/commands/external/itemarraymenu.h"
#include "platform/shell/commandlinelauncher.h"

#include <QList>

#include <memory>
#include <optional>

class QAction;

struct ExternalPrograms
{
    CommandLineLauncher launcher;
    DownloadManagers downloadManagers;
    std::optional<ItemArrayMenu> mail;     // Mail
    std::optional<ItemArrayMenu> exeTools; // ExeTools
    QList<QAction *> translate;            // menuRran
    QList<QAction *> goodWebSites;         // tjwz
};
