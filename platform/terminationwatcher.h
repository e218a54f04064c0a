#pragma once
// Turns SIGTERM and SIGHUP (a system shutdown, a logout, a task manager's
// polite request) into a Qt signal on the user-interface thread, so the
// program can close in order instead of being cut off.

#include <QObject>

class QSocketNotifier;

class TerminationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

Q_SIGNALS:
    void terminationRequested();

private:
    void handleReadable();

    QSocketNotifier *m_notifier = nullptr;
};
