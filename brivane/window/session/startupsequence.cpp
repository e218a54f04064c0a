/*
 * Keeps named steps in a vector and runs them in order. Inserting by name places the new step next
 * to the first step with that name.
 */
#include "brivane/window/session/startupsequence.h"

#include <algorithm>

void StartupSequence::append(const QString &name, Step step)
{
    m_steps.push_back({name, std::move(step)});
}

std::vector<StartupSequence::Entry>::iterator StartupSequence::find(const QString &name)
{
    // With duplicate names, the first match wins.
    return std::find_if(m_steps.begin(), m_steps.end(),
                        [&name](const Entry &entry) { return entry.name == name; });
}

bool StartupSequence::insertBefore(const QString &existing, const QString &name, Step step)
{
    const auto at = find(existing);
    if (at == m_steps.end())
        return false;
    m_steps.insert(at, {name, std::move(step)});
    return true;
}

bool StartupSequence::insertAfter(const QString &existing, const QString &name, Step step)
{
    const auto at = find(existing);
    if (at == m_steps.end())
        return false;
    m_steps.insert(at + 1, {name, std::move(step)});
    return true;
}

QStringList StartupSequence::names() const
{
    QStringList names;
    for (const Entry &entry : m_steps)
        names.append(entry.name);
    return names;
}

bool StartupSequence::run(const std::function<bool()> &keepGoing)
{
    // Indexes, not iterators: a step may add steps of its own further on.
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        if (!keepGoing())
            return false;
        // Copies are taken before the call: a step that inserts steps can reallocate the vector
        // and leave references into it dangling.
        const Step step = m_steps[i].step;
        const QString name = m_steps[i].name;
        if (step)
            step();
        // The observer hears every name, including steps that had no function.
        if (m_observer)
            m_observer(name);
    }
    return true;
}
