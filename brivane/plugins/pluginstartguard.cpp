/*
 * Keeps the mark file in step with the plug-in calls running during the start. The constructor
 * only reads the names the last start left, into m_interrupted. Each watched Call appends its name
 * to m_inCall and rewrites the file; its destructor hands the elapsed time to leave. leave drops
 * the name and records it as stalled if the call outlasted the hang limit. writeMarks writes the
 * stalled names plus, while starting, the names in a call, one per line, and removes the file when
 * there are none.
 */
#include "brivane/plugins/pluginstartguard.h"

#include "common/wholefile/wholefile.h"

#include <QFile>

PlugInStartGuard::PlugInStartGuard(QString markFile, std::chrono::milliseconds hangLimit)
    : m_markFile(std::move(markFile)), m_hangLimit(hangLimit)
{
    const QString text = QString::fromUtf8(WholeFile::read(m_markFile).value_or(QByteArray()));
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!m_interrupted.contains(line))
            m_interrupted.append(line);
}

void PlugInStartGuard::finishStart()
{
    if (!m_starting)
        return;
    m_starting = false;
    writeMarks();
}

PlugInStartGuard::Call PlugInStartGuard::watch(PlugInStartGuard *guard, const QString &plugIn)
{
    return Call(guard && guard->m_starting ? guard : nullptr, plugIn);
}

PlugInStartGuard::Call::Call(PlugInStartGuard *guard, QString plugIn)
    : m_guard(guard), m_plugIn(std::move(plugIn))
{
    if (!m_guard)
        return;
    m_clock.start();
    m_guard->m_inCall.append(m_plugIn);
    m_guard->writeMarks();
}

PlugInStartGuard::Call::~Call()
{
    if (m_guard)
        m_guard->leave(m_plugIn, std::chrono::milliseconds(m_clock.elapsed()));
}

void PlugInStartGuard::leave(const QString &plugIn, std::chrono::milliseconds took)
{
    // removeOne takes out one occurrence, so a nested call of the same plug-in keeps the name
    // marked until the outer call ends.
    m_inCall.removeOne(plugIn);
    if (took > m_hangLimit && !m_stalled.contains(plugIn))
        m_stalled.append(plugIn);
    writeMarks();
}

void PlugInStartGuard::writeMarks() const
{
    QStringList names = m_stalled;
    if (m_starting)
        names += m_inCall;
    if (names.isEmpty()) {
        QFile::remove(m_markFile);
        return;
    }
    // Written in place and not synced: the mark must outlive the process,
    // which the system's cache does, and a start makes many of them.
    QFile file(m_markFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(names.join(QLatin1Char('\n')).toUtf8() + '\n');
}
