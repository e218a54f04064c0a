#pragma once
// The user-interface language of the program: which language file is active,
// the message lookup every window uses, the translation of a window when it
// loads, and the change of language from the "&Language" menu.
//
// Texts are designed in English and looked up by their English text (access
// key "&" included) in the active file's string table; a text without a
// translation stays English. While English is active windows are left as
// they are. A change of language turns the main window back to English with
// the old table first, then translates it with the new one; other open
// windows keep their texts until they are loaded again.
//
// Wiring by the main window, in its start-up order:
//   UiLanguage language(programFolder, setting);
//   language.setMainWindow(this);                 // before SetUpLanguages
//   language.SetUpLanguages(menuStLanguage);      // while the window is disabled
//   ... language.setGoodWebSiteEntries(tjwz); language.setToolbarRebuild(...);
//   language.ApplyLanguage(this);                 // at the end of ApplySettings
// Every dialog calls ApplyLanguage(itself) at the end of its load, and every
// message, prompt and built caption goes through LangText().

#include "brivane/language/languagecatalog.h"
#include "brivane/language/languagemenu.h"
#include "brivane/language/languagesetting.h"
#include "brivane/language/toolkittranslation.h"

#include "common/ini/stringtable.h"

#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QMenu;

class UiLanguage
{
public:
    // systemLocale decides the language of a first start (no saved index).
    UiLanguage(const QString &programFolder, LanguageSetting setting, QLocale systemLocale);
    UiLanguage(const QString &programFolder, LanguageSetting setting);
    // The Language menu's entries call back into this object.
    UiLanguage(const UiLanguage &) = delete;
    UiLanguage &operator=(const UiLanguage &) = delete;

    // The window that a language change translates. While it is disabled (it
    // is during start-up) a click on a language only makes that file active.
    void setMainWindow(QWidget *window) { m_mainWindow = window; }
    // The entries of the "Good Web Site" menu; see GoodWebSiteEntries.
    void setGoodWebSiteEntries(const QList<QAction *> &entries) { m_goodWebSite = entries; }
    // Rebuilds the standard toolbar so its captions come in the new language.
    void setToolbarRebuild(std::function<void()> rebuild) { m_rebuildToolbar = std::move(rebuild); }

    // Start-up: chooses the saved language (the system's language on a first
    // start), lists the language files into `languageMenu` (may be null) and
    // makes the saved entry active; a saved index without an entry falls back
    // to English and is written back as 0.
    void SetUpLanguages(QMenu *languageMenu);

    // The active language's translation of `text`, or `text` itself.
    QString LangText(const QString &text);
    // Translates `window`: its caption, its font from the language file and
    // its controls' texts. Does nothing at all while English is active.
    void ApplyLanguage(QWidget *window);
    // Turns the main window's texts back to English with the table as last
    // loaded; the window caption and the fonts stay.
    void RevertToEnglish();
    // A click on entry `index` of the Language menu.
    void ChangeLanguage(int index);

    const LanguageCatalog &catalog() const { return m_catalog; }
    const LanguageMenu &menu() const { return m_menu; }
    // The checked entry of the Language menu; -1 before the set-up.
    int checkedIndex() const { return m_checked; }
    bool englishActive() const { return m_checked == 0; }
    QString activeLanguageFile() const { return m_table.activeLanguageFile(); }
    StringTable &stringTable() { return m_table; }

private:
    std::optional<qint32> readSetting() const;
    void writeSetting(qint32 index) const;
    void check(int index);
    // Makes entry `index`'s file the one texts are looked up in, and puts
    // the toolkit's own texts into its language.
    void activate(int index);

    QString m_programFolder;
    LanguageSetting m_setting;
    QLocale m_systemLocale;
    LanguageCatalog m_catalog;
    LanguageMenu m_menu;
    StringTable m_table;
    ToolkitTranslation m_toolkit;
    int m_checked = -1;
    QPointer<QWidget> m_mainWindow;
    QList<QAction *> m_goodWebSite;
    std::function<void()> m_rebuildToolbar;
};
