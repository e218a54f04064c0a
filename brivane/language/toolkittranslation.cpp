/*
 * Keeps Qt's own translation for one locale installed in the application, removing the previous
 * one first and owning it while installed.
 */
#include "brivane/language/toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

ToolkitTranslation::ToolkitTranslation() = default;

ToolkitTranslation::~ToolkitTranslation()
{
    // Uninstalls the translator before the owned pointer deletes it.
    use(QString());
}

void ToolkitTranslation::use(const QString &locale)
{
    if (locale == m_locale)
        return;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    m_locale.clear();
    if (locale.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    // For "zh_CN" this loads qt_zh_CN from Qt's translations folder; failure leaves English.
    if (!translator->load(QStringLiteral("qt_") + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    m_locale = locale;
}
