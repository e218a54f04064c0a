#include "common/appsettings/appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

AppSettings::AppSettings(QString folder) : m_folder(std::move(folder))
{}

QString AppSettings::fileFor(const QString &application) const
{
    // The application name becomes a file name: keep it from naming another folder.
    QString safe = application;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_");
    return m_folder + QLatin1Char('/') + safe + QStringLiteral(".ini");
}

QString AppSettings::GetAppSetting(const QString &application, const QString &section,
                                   const QString &key, const QString &defaultValue) const
{
    QSettings settings(fileFor(application), QSettings::IniFormat);
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    return value.isValid() ? value.toString() : defaultValue;
}

void AppSettings::SaveAppSetting(const QString &application, const QString &section,
                                 const QString &key, const QString &text) const
{
    QDir().mkpath(m_folder);
    QSettings settings(fileFor(application), QSettings::IniFormat);
    settings.setValue(section + QLatin1Char('/') + key, text);
    settings.sync();
}

QString AppSettings::defaultFolder()
{
    const QString store = QString::fromLocal8Bit(qgetenv("BRIVANE_STORE"));
    if (!store.isEmpty())
        return QFileInfo(store).absolutePath();
    QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/brivane"));
}
