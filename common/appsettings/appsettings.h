#pragma once
// Per-user application settings: texts addressed by application, section and
// key. Each application's texts live in one INI file named after it, in the
// folder beside the settings store, so both the browser and its plug-ins
// (which do not link the browser) reach the same values.

#include <QString>

class AppSettings
{
public:
    // folder: where the per-application files live.
    explicit AppSettings(QString folder);

    QString GetAppSetting(const QString &application, const QString &section, const QString &key,
                          const QString &defaultValue = QString()) const;
    void SaveAppSetting(const QString &application, const QString &section, const QString &key,
                        const QString &text) const;

    // The folder beside the settings store (BRIVANE_STORE, else the XDG config folder).
    static QString defaultFolder();

private:
    QString fileFor(const QString &application) const;

    QString m_folder;
};
