#pragma once
// The main window's start-up as an ordered list of named steps. Later parts
// of the program put their steps in by name, before or after a step that is
// already there, so the order stays readable in one place.
//
// Steps may wait with events running (a question, the splash, a page that
// loads): a close request that arrives meanwhile ends the sequence before
// the next step, so nothing starts after the window has closed.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class StartupSequence
{
public:
    using Step = std::function<void()>;

    void append(const QString &name, Step step);
    // False when no step has that name (nothing is added then).
    bool insertBefore(const QString &existing, const QString &name, Step step);
    bool insertAfter(const QString &existing, const QString &name, Step step);

    QStringList names() const;

    // Told the name of each step once it has run (a start-up trace).
    void setStepObserver(std::function<void(const QString &)> observer)
    {
        m_observer = std::move(observer);
    }

    // Runs the steps in order while `keepGoing` says yes before each one.
    // True when every step ran.
    bool run(const std::function<bool()> &keepGoing);

private:
    struct Entry
    {
        QString name;
        Step step;
    };
    std::vector<Entry>::iterator find(const QString &name);

    std::vector<Entry> m_steps;
    std::function<void(const QString &)> m_observer;
};
