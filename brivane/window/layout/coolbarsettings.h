#pragma once
// Where the rebar's band layout and band toggles are kept: number values by
// name below the program's settings root. A read that fails gives a failed
// NumberRead. CoolBarStoreSettings is the program's one; tests use their own.

#include "brivane/settings/settingsstore.h"

#include <QString>

class CoolBarSettings
{
public:
    virtual ~CoolBarSettings() = default;

    virtual NumberRead readNumber(const QString &name) = 0;
    virtual void writeNumber(const QString &name, qint32 number) = 0;
};
