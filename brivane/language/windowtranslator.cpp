#include "brivane/language/windowtranslator.h"

#include "brivane/language/languagefont.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kSeparatorCaption = QStringLiteral("-");
// The quick-links frame keeps its own font in every language.
const QString kFontKeepingFrame = QStringLiteral("QickFram");

enum class FontRule {
    WindowFont, // takes the window's face and size
    Keep,       // keeps the font it has
    Part,       // a button inside a toolbar, tab bar or menu bar: follows that bar
};

bool isPartOfBar(const QWidget *widget)
{
    const QObject *parent = widget->parent();
    return qobject_cast<const QAbstractButton *>(widget) &&
           (qobject_cast<const QToolBar *>(parent) || qobject_cast<const QTabBar *>(parent) ||
            qobject_cast<const QMenuBar *>(parent));
}

FontRule fontRuleOf(QWidget *widget)
{
    if (auto *control = dynamic_cast<TranslatableControl *>(widget))
        return control->takesWindowFont() ? FontRule::WindowFont : FontRule::Keep;
    if (isPartOfBar(widget))
        return FontRule::Part;
    if (qobject_cast<QGroupBox *>(widget))
        return widget->objectName() == kFontKeepingFrame ? FontRule::Keep : FontRule::WindowFont;
    if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget) ||
        qobject_cast<QTabBar *>(widget) || qobject_cast<QToolBar *>(widget) ||
        qobject_cast<QStatusBar *>(widget))
        return FontRule::WindowFont;
    return FontRule::Keep;
}

// The window's controls in control order, and its own pop-up menus. Other
// windows it owns (dialogs) are left out with everything inside them.
struct Controls
{
    QList<QWidget *> widgets;
    QList<QMenu *> menus;

    explicit Controls(QWidget *window) { collect(window); }

private:
    void collect(QWidget *parent)
    {
        for (QObject *child : parent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget)
                continue;
            if (widget->isWindow()) {
                if (auto *menu = qobject_cast<QMenu *>(widget))
                    menus.append(menu);
                continue;
            }
            widgets.append(widget);
            collect(widget);
        }
    }
};

// Replaces texts through a map that gives empty for "nothing to say". An
// action reached twice (a menu that is both in the menu bar and a child of
// the window, an action also added to the window for its shortcut) is
// changed once, so a translation is never looked up again as a key.
// The captions of toolbar buttons are left to the toolbar builder wherever the
// walk meets their actions: a drop-down menu's title is its button's action.
class TextWalk
{
public:
    TextWalk(const WindowTranslator::TextMap &map, const QList<QWidget *> &controls) : m_map(map)
    {
        for (QWidget *widget : controls)
            if (auto *bar = qobject_cast<QToolBar *>(widget))
                for (QAction *button : bar->actions())
                    m_toolbarButtons.insert(button);
    }

    QString mapped(const QString &text) const
    {
        const QString replacement = m_map(text);
        return replacement.isEmpty() ? text : replacement;
    }

    void control(QWidget *widget)
    {
        if (auto *translatable = dynamic_cast<TranslatableControl *>(widget)) {
            translatable->translateTexts([this](const QString &text) { return mapped(text); });
        } else if (isPartOfBar(widget)) {
            // The bar's own walk covers it.
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            replace(label->text(), [label](const QString &text) { label->setText(text); });
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            replace(box->title(), [box](const QString &text) { box->setTitle(text); });
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            tabBar(tabs);
        } else if (auto *bar = qobject_cast<QToolBar *>(widget)) {
            toolBar(bar);
        } else if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *entry : menuBar->actions())
                menuEntry(entry);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            replace(button->text(), [button](const QString &text) { button->setText(text); });
        }
    }

    void menu(QMenu *popup) { menuEntry(popup->menuAction()); }

private:
    template <typename Setter> void replace(const QString &text, Setter set) const
    {
        const QString replacement = mapped(text);
        if (replacement != text)
            set(replacement);
    }

    void menuEntry(QAction *entry)
    {
        if (m_entriesDone.contains(entry))
            return;
        m_entriesDone.insert(entry);
        if (!entry->isSeparator() && entry->text() != kSeparatorCaption &&
            !m_toolbarButtons.contains(entry) &&
            !entry->property(WindowTranslator::kKeepsText).toBool())
            replace(entry->text(), [entry](const QString &text) { entry->setText(text); });
        if (QMenu *submenu = entry->menu())
            menuEntries(submenu);
    }

    void menuEntries(QMenu *popup)
    {
        for (QAction *entry : popup->actions())
            menuEntry(entry);
    }

    void tabBar(QTabBar *tabs)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            replace(tabs->tabText(i),
                    [tabs, i](const QString &text) { tabs->setTabText(i, text); });
            replace(tabs->tabToolTip(i),
                    [tabs, i](const QString &text) { tabs->setTabToolTip(i, text); });
        }
    }

    void toolBar(QToolBar *bar)
    {
        for (QAction *button : bar->actions()) {
            if (button->isSeparator())
                continue;
            if (!m_tooltipsDone.contains(button)) {
                m_tooltipsDone.insert(button);
                replace(button->toolTip(),
                        [button](const QString &text) { button->setToolTip(text); });
            }
            if (QMenu *dropDown = button->menu())
                menuEntries(dropDown);
            auto *toolButton = qobject_cast<QToolButton *>(bar->widgetForAction(button));
            if (toolButton && toolButton->menu())
                menuEntries(toolButton->menu());
        }
    }

    const WindowTranslator::TextMap &m_map;
    QSet<QAction *> m_entriesDone;
    QSet<QAction *> m_tooltipsDone;
    QSet<QAction *> m_toolbarButtons;
};

void walkTexts(const Controls &controls, const WindowTranslator::TextMap &map)
{
    TextWalk walk(map, controls.widgets);
    for (QWidget *widget : controls.widgets)
        walk.control(widget);
    for (QMenu *popup : controls.menus)
        walk.menu(popup);
}

// `font` with the face and size of `from`, both marked as set, so that a
// window's font handed down later passes them by.
QFont withFaceAndSize(QFont font, const QFont &from)
{
    font.setFamilies(from.families().isEmpty() ? QStringList{from.family()} : from.families());
    if (from.pointSizeF() > 0)
        font.setPointSizeF(from.pointSizeF());
    else
        font.setPixelSize(from.pixelSize());
    return font;
}

void pinFont(QWidget *widget)
{
    widget->setFont(withFaceAndSize(widget->font(), widget->font()));
}

} // namespace

void WindowTranslator::apply(QWidget *window, const TextMap &lookup, const LanguageFont &font)
{
    if (!window)
        return;
    const QString caption = lookup(window->windowTitle());
    if (!caption.isEmpty())
        window->setWindowTitle(caption);

    const Controls controls(window);
    const QFont windowFont = font.appliedTo(window->font());
    if (windowFont != window->font()) {
        for (QWidget *widget : controls.widgets)
            if (fontRuleOf(widget) == FontRule::Keep)
                pinFont(widget);
        window->setFont(windowFont);
    }

    walkTexts(controls, lookup);
    for (QWidget *widget : controls.widgets)
        if (fontRuleOf(widget) == FontRule::WindowFont)
            widget->setFont(withFaceAndSize(widget->font(), window->font()));
}

void WindowTranslator::revert(QWidget *window, const TextMap &keyOf)
{
    if (!window)
        return;
    walkTexts(Controls(window), keyOf);
}
