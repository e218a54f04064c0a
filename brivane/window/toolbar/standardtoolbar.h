#pragma once
// The standard toolbar `Toolbar1`: one button per position of the button
// table, each named after its key (separators "Separator<position>"). It
// only shows and reports: a click raises buttonClicked with the key, the
// arrow of a drop-down button raises dropDownOpening before its list shows,
// and a list item raises menuItemClicked with the item's key and text. Which
// positions show, the text mode and the icon colour are set from outside.

#include "brivane/commands/toolbarbuttons.h"
#include "brivane/window/toolbar/toolbarbuttonset.h"
#include "brivane/window/toolbar/toolbarstyle.h"

#include <QToolBar>

#include <array>
#include <functional>

class QMenu;
class QToolButton;

class StandardToolbar : public QToolBar
{
    Q_OBJECT
public:
    using TextMap = std::function<QString(const QString &)>;

    explicit StandardToolbar(QWidget *parent = nullptr);

    // Captions through `translate` when shown, the text mode and the icon set.
    void build(const ToolbarStyle &style, const TextMap &translate);
    const ToolbarStyle &style() const { return m_style; }

    void setButtonSet(const ToolbarButtonSet &set);
    ToolbarButtonSet buttonSet() const;

    // The button at a position (1-based), or null; separators too.
    QAction *buttonAt(int position) const;
    QAction *button(const QString &key) const;
    QToolButton *toolButton(const QString &key) const;
    // The list of a drop-down button, or null.
    QMenu *dropDown(const QString &key) const;
    // The key of a drop-down item ("bmHomeList3"), kept with the item.
    static QString itemKey(const QAction *item);
    static QAction *addItem(QMenu *menu, const QString &key, const QString &text);

Q_SIGNALS:
    void buttonClicked(const QString &key);
    void dropDownOpening(const QString &key);
    void menuItemClicked(const QString &itemKey, const QString &text);
    void customizeRequested();
    void contextMenuRequested(const QPoint &globalPos);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::array<QAction *, kToolbarButtonCount + 1> m_buttons{}; // by position
    ToolbarStyle m_style;
};
