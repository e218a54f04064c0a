#pragma once
// A plug-in command object that ends or freezes the program in one member of
// the host protocol, chosen by its class name: "CrashStart" (bvStart),
// "CrashPage" (URLChange), "CrashPoll" (reading BrivaneCommand) end the
// process at once; "HangStart" and "HangPage" never return.

#include <QObject>
#include <QString>
#include <QThread>

#include <csignal>

class Saboteur : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString BrivaneCommand READ BrivaneCommand)

public:
    static bool offers(const QString &className)
    {
        return className.startsWith(QLatin1String("Crash")) ||
               className.startsWith(QLatin1String("Hang"));
    }
    explicit Saboteur(const QString &className) : m_className(className) {}

    Q_INVOKABLE void bvStart() { strike(QStringLiteral("Start")); }
    Q_INVOKABLE void URLChange() { strike(QStringLiteral("Page")); }
    QString BrivaneCommand() const
    {
        strike(QStringLiteral("Poll"));
        return QString();
    }

private:
    void strike(const QString &member) const
    {
        if (m_className == QLatin1String("Crash") + member)
            std::raise(SIGSEGV);
        if (m_className == QLatin1String("Hang") + member)
            for (;;)
                QThread::sleep(1);
    }

    QString m_className;
};
