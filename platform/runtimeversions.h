#pragma once
// What the program runs on, as the About box names it: the Qt version and the
// web engine's (Qt WebEngine, the Chromium version it is based on, and the
// Chromium version whose security patches it carries, where it reports one).

#include <QString>

struct RuntimeVersions
{
    QString qt;
    QString webEngine;
    QString chromium;
    QString securityPatch; // empty when the engine reports none
};
