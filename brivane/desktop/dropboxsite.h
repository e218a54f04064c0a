#pragma once
// What the drop box reaches outside itself: the main window's open operation
// and its exit (DragUnload), the message lookup and window translation, and
// an input box. Tests hand in their own.

#include <QString>

#include <functional>
#include <optional>

class QWidget;

struct DropBoxSite
{
    std::function<void(const QString &address)> openAddress;
    // The box's own "&Exit": the main window hides it and remembers that.
    std::function<void()> exit;
    std::function<QString(const QString &text)> langText;
    std::function<void(QWidget *window)> translate;
    // Asks for a text; nothing when the user cancels.
    std::function<std::optional<QString>(const QString &prompt, const QString &title,
                                         const QString &text)>
        ask;
    // The help page's full path.
    QString helpPage;
};
