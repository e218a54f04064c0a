#pragma once
// One band of the rebar for assistive technology: a tool bar named after the
// band, holding the band's child widget (and, on the address band, the
// drag-address icon before it); invisible while the band is hidden. It has
// no object of its own: it follows the rebar and its band key, and reads as
// invalid once either is gone.

#include <QAccessibleInterface>
#include <QPointer>

class CoolBar;

class CoolBandAccessible : public QAccessibleInterface
{
public:
    CoolBandAccessible(CoolBar *bar, QString key);

    QString key() const { return m_key; }
    // The name of a band: its caption without access key and colon, or,
    // for a band without a caption, the name of its View menu entry.
    static QString nameOf(const QString &key, const QString &caption);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ToolBar; }
    QAccessible::State state() const override;

private:
    QList<QWidget *> parts() const;

    QPointer<CoolBar> m_bar;
    QString m_key;
};
