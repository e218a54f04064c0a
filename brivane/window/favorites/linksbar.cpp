/*
 * Builds the links bar from the shortcut files of a folder and turns clicks into addressChosen
 * signals carrying each shortcut's address. The Open All action is made once and kept; every
 * rebuild deletes and recreates all the other buttons, and every button but Open All shows the
 * same picture from the image list.
 */
#include "brivane/window/favorites/linksbar.h"

#include "brivane/collections/favoritesrules.h"
#include "brivane/commands/menutext.h"
#include "common/favorites/internetshortcut.h"

#include <QAction>

namespace {
const QString kOpenAllKey = QStringLiteral("Key1");
} // namespace

LinksBar::LinksBar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar2"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setMovable(false);
    m_openAll = addAction(QStringLiteral("Open All"));
    m_openAll->setObjectName(kOpenAllKey);
    // Every button, Open All included, reaches LinksBarClick through the bar's actionTriggered
    // signal.
    connect(this, &QToolBar::actionTriggered, this, &LinksBar::LinksBarClick);
}

void LinksBar::BuildLinksBar(const QString &linksFolder)
{
    m_folder = linksFolder;
    for (QAction *old : actions())
        if (old != m_openAll) {
            removeAction(old);
            delete old;
        }
    // Incremented before use, so the first link is keyed Key2 after Open All's Key1.
    int n = 1;
    for (const QString &name : FavoritesRules::linkFiles(linksFolder)) {
        ++n;
        // A tool button shows the action's icon text, which drops every
        // "&" unless it is set: set it to the name itself.
        const QString caption = MenuText::literal(FavoritesRules::linkCaption(name));
        QAction *button = addAction(caption);
        button->setIconText(caption);
        button->setObjectName(QStringLiteral("Key") + QString::number(n));
        // The file name, not the address, is kept; the shortcut is read only when clicked.
        button->setData(name);
        button->setToolTip(name.chopped(InternetShortcut::kExtension.size()));
    }
    showLinkImages();
}

void LinksBar::setImageList(const QList<QIcon> &images)
{
    m_images = images;
    showLinkImages();
}

void LinksBar::showLinkImages()
{
    // A list shorter than seven pictures yields a null icon, which clears the buttons' images.
    const QIcon picture = m_images.value(kLinkImage);
    for (QAction *button : actions())
        if (button != m_openAll)
            button->setIcon(picture);
}

void LinksBar::LinksBarClick(QAction *button)
{
    if (button == m_openAll) {
        // Re-reads the folder on each click, so Open All follows the folder's current files even
        // if the buttons were built earlier.
        for (const QString &name : FavoritesRules::linkFiles(m_folder))
            open(name);
        return;
    }
    if (button && button->data().isValid())
        open(button->data().toString());
}

void LinksBar::open(const QString &fileName)
{
    // An unreadable shortcut gives no address, which opens nothing.
    const QString address = InternetShortcut::url(m_folder + QLatin1Char('/') + fileName);
    if (!address.isEmpty())
        Q_EMIT addressChosen(address);
}

QAction *LinksBar::button(const QString &key) const
{
    // The first action whose object name matches is returned.
    for (QAction *candidate : actions())
        if (candidate->objectName() == key)
            return candidate;
    return nullptr;
}
