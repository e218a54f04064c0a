#pragma once
// The settings of the main program and their defaults. EnsureDefaults runs
// once at start, before anything reads a setting: every value of its list
// that cannot be read as its type (missing, or a number stored with more than
// four bytes) gets its default written, so a damaged value heals at the next
// start. Everything else reads and writes through the store when it needs to.

#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"

#include <QString>

#include <optional>

class AppSettings;

class Configuration
{
public:
    struct Folders
    {
        QString program;         // read-only program files (Skin/, Help/ ...)
        QString writableProgram; // where QuickSave/ is created
    };

    // The plug-in bar's width at a first start: closed, reopening 2760 twips wide.
    static constexpr int kDefaultPlugInBar = -2760;

    Configuration(SettingsStore &store, AppSettings &appSettings, Folders folders);

    void EnsureDefaults();

    // The defaults the program chooses itself.
    QString defaultHomePage() const;
    static QString defaultSearchPrefix();
    QString defaultQuickSavePath() const;

    // Reads and writes of the settings root. A number that cannot be read
    // matches no value; a text that cannot be read is the failure marker.
    // Numbers come within their setting's range.
    NumberRead read(NumberSetting setting) const;
    bool isOn(NumberSetting setting) const { return read(setting).is(1); }
    QString read(TextSetting setting) const;
    void write(NumberSetting setting, qint32 value);
    void write(TextSetting setting, const QString &text);
    // The number a text setting holds (decimal, rounded to a whole number),
    // within its range; nothing when it holds no number.
    std::optional<qint32> number(TextSetting setting) const;
    // The stored plug-in bar width, if it reads as a number.
    std::optional<int> plugInBar() const { return number(Settings::PlugInBar); }

    // By name, for values whose name is data (tests, the store tool).
    NumberRead number(const QString &name) const;
    QString text(const QString &name) const;

    SettingsStore &store() const { return m_store; }

private:
    void ensureNumber(const QString &key, const QString &name, qint32 value);
    void ensureText(const QString &key, const QString &name, const QString &value);
    bool missing(const QString &key, const QString &name) const;

    SettingsStore &m_store;
    AppSettings &m_appSettings;
    Folders m_folders;
};
