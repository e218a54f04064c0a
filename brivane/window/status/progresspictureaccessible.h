#pragma once
// What assistive technology sees of the progress picture: a progress bar
// from 0 to 100 whose value and value text are what the picture shows (0
// and no text before the first report).

#include <QAccessibleWidget>

class ProgressPicture;

class ProgressPictureAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ProgressPictureAccessible(ProgressPicture *picture);

    // For QAccessible::installFactory: an interface for a ProgressPicture, else null.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ProgressPicture *picture() const;
};
