/*
 * Ties the catalog, menu, string table and toolkit translation together: SetUpLanguages picks and
 * activates an entry at start, ChangeLanguage reverts the main window with the old table, switches
 * file and translates again, and LangText and ApplyLanguage read whichever file is active.
 * m_checked, the checked entry, decides whether English counts as active.
 */
#include "brivane/language/uilanguage.h"

#include "brivane/language/goodwebsiteentries.h"
#include "brivane/language/languagefont.h"
#include "brivane/language/systemlanguage.h"
#include "brivane/language/windowtranslator.h"

UiLanguage::UiLanguage(const QString &programFolder, LanguageSetting setting, QLocale systemLocale)
    : m_programFolder(programFolder), m_setting(std::move(setting)),
      m_systemLocale(std::move(systemLocale)), m_catalog(programFolder)
{}

UiLanguage::UiLanguage(const QString &programFolder, LanguageSetting setting)
    : UiLanguage(programFolder, std::move(setting), SystemLanguage::uiLocale())
{}

std::optional<qint32> UiLanguage::readSetting() const
{
    return m_setting.read ? m_setting.read() : std::nullopt;
}

void UiLanguage::writeSetting(qint32 index) const
{
    if (m_setting.write)
        m_setting.write(index);
}

void UiLanguage::check(int index)
{
    m_checked = index;
    m_menu.check(index);
}

void UiLanguage::activate(int index)
{
    m_table.setActiveLanguageFile(m_catalog.at(index).path);
    m_toolkit.use(m_catalog.at(index).locale);
}

void UiLanguage::SetUpLanguages(QMenu *languageMenu)
{
    // On a first start the system's language is saved before the read below, so that read sees a
    // value whenever the store works; a zh_TW locale saves 1.
    if (!readSetting())
        writeSetting(SystemLanguage::defaultIndex(m_systemLocale));

    m_catalog = LanguageCatalog::scan(m_programFolder);
    m_menu.fill(languageMenu, m_catalog, [this](int index) { ChangeLanguage(index); });

    const std::optional<qint32> saved = readSetting();
    if (saved && m_catalog.contains(*saved)) {
        check(*saved);
        activate(*saved);
    } else {
        writeSetting(0);
        check(0);
        activate(0);
    }
}

QString UiLanguage::LangText(const QString &text)
{
    const QString translation = m_table.StringTableLookup(text);
    return translation.isEmpty() ? text : translation;
}

void UiLanguage::ApplyLanguage(QWidget *window)
{
    // English is judged by the checked entry, not by the active file.
    if (englishActive())
        return;
    GoodWebSiteEntries::show(m_goodWebSite,
                             m_table.activeLanguageFile() == m_catalog.simplifiedChineseFile());
    WindowTranslator::apply(
        window, [this](const QString &text) { return m_table.StringTableLookup(text); },
        LanguageFont::read(m_table.activeLanguageFile()));
}

void UiLanguage::RevertToEnglish()
{
    GoodWebSiteEntries::show(m_goodWebSite, false);
    // Must run while the table still holds the old language, so its translated texts can be mapped
    // back to their English keys.
    WindowTranslator::revert(
        m_mainWindow, [this](const QString &text) { return m_table.StringTableKeyOf(text); });
}

void UiLanguage::ChangeLanguage(int index)
{
    if (!m_catalog.contains(index))
        return;
    if (m_mainWindow && !m_mainWindow->isEnabled()) {
        activate(index);
        // The click toggled the entry; the checked one stays until the window is ready.
        m_menu.check(m_checked);
        return;
    }
    // Order matters: the revert needs the old table, the clear must follow it, and ApplyLanguage
    // needs the new entry checked; for index 0 the window is only reverted.
    check(index);
    RevertToEnglish();
    activate(index);
    m_table.clearLoaded();
    ApplyLanguage(m_mainWindow);
    writeSetting(index);
    if (m_rebuildToolbar)
        m_rebuildToolbar();
}
