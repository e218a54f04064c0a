/*
 * Builds one QAction per button-table entry at construction, stores it in m_buttons by position
 * and turns triggers into signals that carry the key. build, setButtonSet and buttonSet later
 * restyle, show, hide or read those same actions. Drop-down entries get a QMenu on their tool
 * button, and each menu item keeps its key in a dynamic property that itemKey reads back. The
 * actions' visibility is the only record of which positions are hidden.
 */
#include "brivane/window/toolbar/standardtoolbar.h"

#include "brivane/window/toolbar/toolbaricons.h"

#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {
// Name of the dynamic property in which addItem stores a menu item's key.
const char *const kItemKeyProperty = "toolbarItemKey";
constexpr int kIconSize = 24;
} // namespace

StandardToolbar::StandardToolbar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(kIconSize, kIconSize));

    for (const ToolbarButton &entry : toolbarButtons()) {
        QAction *action = nullptr;
        if (entry.kind == ToolbarButton::Kind::Separator) {
            action = addSeparator();
            action->setObjectName(QStringLiteral("Separator%1").arg(entry.position));
        } else {
            const QString key = QString::fromLatin1(entry.key);
            action = addAction(QString::fromUtf8(entry.caption));
            action->setObjectName(key);
            action->setToolTip(QString::fromUtf8(entry.tooltip));
            action->setStatusTip(QString::fromUtf8(entry.description));
            action->setCheckable(entry.kind == ToolbarButton::Kind::TwoState);
            // key is captured by value, so each lambda reports its own button.
            connect(action, &QAction::triggered, this, [this, key] { Q_EMIT buttonClicked(key); });
            if (entry.kind == ToolbarButton::Kind::DropDown) {
                auto *menu = new QMenu(this);
                menu->setObjectName(key + QStringLiteral("Menu"));
                for (const ToolbarDropItem &item : entry.dropItems)
                    addItem(menu, QString::fromLatin1(item.key), QString::fromUtf8(item.text));
                connect(menu, &QMenu::aboutToShow, this,
                        [this, key] { Q_EMIT dropDownOpening(key); });
                connect(menu, &QMenu::triggered, this, [this](QAction *item) {
                    // An action without the key property gives an empty key and emits nothing.
                    const QString itemKey = StandardToolbar::itemKey(item);
                    if (!itemKey.isEmpty())
                        Q_EMIT menuItemClicked(itemKey, item->text());
                });
                // widgetForAction yields the QToolButton the toolbar made for this action;
                // MenuButtonPopup keeps a click on the main part as a normal trigger and opens the
                // list from the arrow.
                auto *tool = qobject_cast<QToolButton *>(widgetForAction(action));
                tool->setMenu(menu);
                tool->setPopupMode(QToolButton::MenuButtonPopup);
            }
        }
        // Separators get an entry too, so buttonAt returns them and setButtonSet can hide them.
        m_buttons[entry.position] = action;
    }
    // Applies the default m_style with an identity translation, so icons are set and captions
    // follow its text mode before any translation is applied.
    build(m_style, [](const QString &text) { return text; });
}

QAction *StandardToolbar::addItem(QMenu *menu, const QString &key, const QString &text)
{
    // A text of "-" makes a separator, which still carries the key.
    QAction *item = text == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(text);
    item->setProperty(kItemKeyProperty, key);
    item->setObjectName(key);
    return item;
}

QString StandardToolbar::itemKey(const QAction *item)
{
    return item ? item->property(kItemKeyProperty).toString() : QString();
}

void StandardToolbar::build(const ToolbarStyle &style, const TextMap &translate)
{
    m_style = style;
    setToolButtonStyle(!style.showCaptions   ? Qt::ToolButtonIconOnly
                       : style.captionsRight ? Qt::ToolButtonTextBesideIcon
                                             : Qt::ToolButtonTextUnderIcon);
    for (const ToolbarButton &entry : toolbarButtons()) {
        QAction *action = m_buttons[entry.position];
        // Separators and empty positions have no icon or text to set.
        if (!action || entry.kind == ToolbarButton::Kind::Separator)
            continue;
        action->setIcon(ToolbarIcons::icon(entry.icon, style.colourIcons));
        // With captions off the text is emptied, while the tooltip below still names the button.
        action->setText(style.showCaptions ? translate(QString::fromUtf8(entry.caption))
                                           : QString());
        // The tooltip names the button for the mouse and for assistive tools.
        action->setToolTip(translate(QString::fromUtf8(entry.tooltip)));
        if (QToolButton *tool = toolButton(action->objectName()))
            tool->setAccessibleName(action->toolTip());
    }
}

void StandardToolbar::setButtonSet(const ToolbarButtonSet &set)
{
    // Position 0 is skipped; every stored action, separators included, takes its visibility from
    // the set.
    for (int position = 1; position <= kToolbarButtonCount; ++position)
        if (m_buttons[position])
            m_buttons[position]->setVisible(!set.isHidden(position));
}

ToolbarButtonSet StandardToolbar::buttonSet() const
{
    ToolbarButtonSet set;
    for (int position = 1; position <= kToolbarButtonCount; ++position)
        set.setHidden(position, m_buttons[position] && !m_buttons[position]->isVisible());
    return set;
}

QAction *StandardToolbar::buttonAt(int position) const
{
    return position >= 1 && position <= kToolbarButtonCount ? m_buttons[position] : nullptr;
}

QAction *StandardToolbar::button(const QString &key) const
{
    const ToolbarButton *entry = toolbarButtonByKey(key.toLatin1().constData());
    // An unknown key finds no entry and gives null.
    return entry ? m_buttons[entry->position] : nullptr;
}

QToolButton *StandardToolbar::toolButton(const QString &key) const
{
    QAction *action = button(key);
    return action ? qobject_cast<QToolButton *>(widgetForAction(action)) : nullptr;
}

QMenu *StandardToolbar::dropDown(const QString &key) const
{
    QToolButton *tool = toolButton(key);
    return tool ? tool->menu() : nullptr;
}

void StandardToolbar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the left button asks for customising; the event still goes on to QToolBar.
    if (event->button() == Qt::LeftButton)
        Q_EMIT customizeRequested();
    QToolBar::mouseDoubleClickEvent(event);
}

void StandardToolbar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        Q_EMIT contextMenuRequested(event->globalPosition().toPoint());
        // The right-button release is consumed here and not passed on to QToolBar.
        event->accept();
        return;
    }
    QToolBar::mouseReleaseEvent(event);
}
