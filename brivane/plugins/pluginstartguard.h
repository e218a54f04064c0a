#pragma once
// The mark of a plug-in call in progress while the program starts, kept in a
// file so that a start a plug-in ended (a crash) or froze (a hang the user
// ended) is known at the next start, which then leaves that plug-in out.
// While the start lasts, each watched call writes the plug-in's name into the
// mark file and takes it out again when the call returns. A call that took
// longer than the hang limit leaves its name there, as if the start had ended
// inside it: the plug-in runs on now and is left out next time. The names the
// file holds when the guard is made are those of the last start; the file
// then keeps them until the first call of this start writes it (or the start
// ends), so a start that ends before it has turned them off loses none.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <chrono>

class PlugInStartGuard
{
public:
    static constexpr std::chrono::milliseconds kHangLimit{5000};

    explicit PlugInStartGuard(QString markFile, std::chrono::milliseconds hangLimit = kHangLimit);
    PlugInStartGuard(const PlugInStartGuard &) = delete;
    PlugInStartGuard &operator=(const PlugInStartGuard &) = delete;

    // The plug-ins whose call the last start ended or stalled in.
    const QStringList &interrupted() const { return m_interrupted; }

    bool starting() const { return m_starting; }
    // The start is over: no more marks; only the stalled plug-ins stay named.
    void finishStart();

    // Marks a call to the named plug-in for as long as the object lives (a
    // call inside another one marks both); does nothing without a guard or
    // once the start is over.
    class Call
    {
    public:
        ~Call();
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;

    private:
        friend class PlugInStartGuard;
        Call(PlugInStartGuard *guard, QString plugIn);

        PlugInStartGuard *m_guard;
        QString m_plugIn;
        QElapsedTimer m_clock;
    };
    [[nodiscard]] static Call watch(PlugInStartGuard *guard, const QString &plugIn);

private:
    void leave(const QString &plugIn, std::chrono::milliseconds took);
    void writeMarks() const;

    QString m_markFile;
    std::chrono::milliseconds m_hangLimit;
    QStringList m_interrupted;
    QStringList m_inCall;
    QStringList m_stalled;
    bool m_starting = true;
};
