/*
 * Keeps one text per application, section and key, in one INI file per application inside
 * m_folder. Each read first restricts the file to its owner. Each write first creates the folder
 * and the file and restricts the file, then stores the value and syncs it at once.
 */
#include "common/appsettings/appsettings.h"

#include "common/privatefiles/privatefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

AppSettings::AppSettings(QString folder) : m_folder(std::move(folder))
{}

QString AppSettings::fileFor(const QString &application) const
{
    // The application name becomes a file name: keep it from naming another folder.
    QString safe = application;
    // Example: "x/y" gives "<folder>/x_y.ini", and an empty name gives "<folder>/_.ini".
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_");
    return m_folder + QLatin1Char('/') + safe + QStringLiteral(".ini");
}

QString AppSettings::GetAppSetting(const QString &application, const QString &section,
                                   const QString &key, const QString &defaultValue) const
{
    const QString file = fileFor(application);
    // Left readable to others by an earlier start.
    PrivateFiles::tighten(file);
    QSettings settings(file, QSettings::IniFormat);
    // QSettings reads "section/key" as key inside the INI group named section.
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    // A key that was never written reads as defaultValue; a stored value comes back as its text
    // form.
    return value.isValid() ? value.toString() : defaultValue;
}

void AppSettings::SaveAppSetting(const QString &application, const QString &section,
                                 const QString &key, const QString &text) const
{
    // The file must exist before tighten can change its mode, and the folder must exist before the
    // file can.
    PrivateFiles::makeFolder(m_folder);
    // Made owner-only before it is written: QSettings keeps the mode of the
    // file it replaces.
    const QString file = fileFor(application);
    PrivateFiles::makeFile(file);
    PrivateFiles::tighten(file);
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(section + QLatin1Char('/') + key, text);
    settings.sync();
}

QString AppSettings::defaultFolder()
{
    // With BRIVANE_STORE set, the folder is the one holding the store file: "/a/b/store" gives
    // "/a/b".
    const QString store = QString::fromLocal8Bit(qgetenv("BRIVANE_STORE"));
    if (!store.isEmpty())
        return QFileInfo(store).absolutePath();
    // Otherwise the folder is XDG_CONFIG_HOME, or ~/.config when that is unset or empty, followed
    // by "/brivane".
    QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/brivane"));
}
