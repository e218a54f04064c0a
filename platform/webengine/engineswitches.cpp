/*
 * Adds a switch to the Chromium flags held in the environment, keeping whatever flags are already
 * there and never adding one twice.
 */
#include "platform/webengine/engineswitches.h"

#include <QList>
#include <QtGlobal>

namespace EngineSwitches {

QByteArray withSwitch(const QByteArray &flags, const QByteArray &switchName)
{
    // Split on single spaces after collapsing whitespace, so " --a  --b " gives the words "--a"
    // and "--b", and a switch counts as present only as a whole word.
    const QList<QByteArray> present = flags.simplified().split(' ');
    if (present.contains(switchName))
        return flags;
    const QByteArray kept = flags.trimmed();
    return kept.isEmpty() ? switchName : kept + ' ' + switchName;
}

void add(const QByteArray &switchName)
{
    qputenv(kFlagsVariable, withSwitch(qgetenv(kFlagsVariable), switchName));
}

} // namespace EngineSwitches
