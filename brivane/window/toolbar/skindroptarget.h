#pragma once
// Takes picture files dropped on a widget: the first dropped file, when it
// loads as a picture, goes to `accept` with its path; any other file (a
// text file, a missing one) changes nothing.

#include <QObject>
#include <QPixmap>

#include <functional>

class QWidget;

class SkinDropTarget : public QObject
{
public:
    using Accept = std::function<void(const QString &path, const QPixmap &picture)>;

    SkinDropTarget(QWidget *target, Accept accept);

    // Loads `path`; false for anything that is no picture.
    bool takeFile(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Accept m_accept;
};
