#pragma once
// What assistive technology sees of the rebar `CoolBar1`: a grouping of its
// bands in the model's order, each a CoolBandAccessible that holds the band's
// widgets. The band interfaces live as long as the rebar's interface.

#include <QAccessibleWidget>
#include <QHash>

class CoolBar;

class CoolBarAccessible : public QAccessibleWidget
{
public:
    explicit CoolBarAccessible(CoolBar *bar);
    ~CoolBarAccessible() override;

    // For QAccessible::installFactory: an interface for a CoolBar, else null.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

private:
    CoolBar *bar() const;

    mutable QHash<QString, QAccessible::Id> m_bands;
};
