#pragma once
// A page's script dialog drawn over the page's own area, like a dialog of
// that page alone: the rest of the window (other tabs, the menus, the close
// button, Ctrl+W) stays usable while it shows, and it goes with its page.

#include "platform/webengine/prompter.h"

#include <QFrame>

class QCheckBox;
class QLineEdit;

class ScriptDialogPanel : public QFrame
{
    Q_OBJECT
public:
    using Lookup = std::function<QString(const QString &)>;

    // Shows itself centred over area; done gets the answer, then the panel
    // deletes itself.
    ScriptDialogPanel(QWidget *area, const ScriptDialog &dialog, const Lookup &texts,
                      ScriptDialogDone done);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(bool accepted);
    void centre();

    ScriptDialogDone m_done;
    QLineEdit *m_input = nullptr;
    QCheckBox *m_stop = nullptr;
};
