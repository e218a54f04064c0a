#pragma once
// What assistive technology sees of the tab strip `Tb1`: a page tab list
// whose first children are its tabs (PageTabAccessible), in display order,
// followed by the strip's real child widgets (the page area lives inside the
// strip). The tab interfaces are made once per index and kept while the strip's
// interface lives; an index the strip no longer has reads as invalid.

#include <QAccessibleWidget>
#include <QHash>

class TabStrip;

class TabStripAccessible : public QAccessibleWidget
{
public:
    explicit TabStripAccessible(TabStrip *strip);
    ~TabStripAccessible() override;

    // For QAccessible::installFactory: an interface for a TabStrip, else null.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

private:
    TabStrip *strip() const;
    int tabCount() const;
    QAccessibleInterface *tab(int index) const;

    mutable QHash<int, QAccessible::Id> m_tabs;
};
