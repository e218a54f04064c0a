#pragma once
// The toolkit's own texts in the active language: the buttons of message
// boxes ("Yes", "No"), the standard dialogs and the entries of edit fields'
// menus come from Qt's translations as the system installs them (Debian's
// qt6-translations-l10n), not from the program's language files.

#include <QString>

#include <memory>

class QTranslator;

class ToolkitTranslation
{
public:
    ToolkitTranslation();
    ~ToolkitTranslation();
    ToolkitTranslation(const ToolkitTranslation &) = delete;
    ToolkitTranslation &operator=(const ToolkitTranslation &) = delete;

    // Puts the toolkit's texts into the language of `locale` ("zh_CN"), or
    // back into English for an empty one or one the system has no
    // translation for.
    void use(const QString &locale);
    // The locale whose translation is in use; empty for English.
    QString locale() const { return m_locale; }

private:
    std::unique_ptr<QTranslator> m_translator;
    QString m_locale;
};
