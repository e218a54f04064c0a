#pragma once
// The find bar under the page: the engine has no find dialog of its own.
// It searches the view it was opened for as the user types, goes to the
// next match with Enter (or F3) and to the previous one with Shift+Enter (or
// Shift+F3) while its field has the focus, can match letter case, and shows
// "n of m". Escape or its close button hides it and clears the highlight;
// so does a change of the current view.

#include "platform/browserview.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

class FindBar : public QWidget
{
    Q_OBJECT
public:
    using TextMap = std::function<QString(const QString &)>;

    // langText translates the texts the bar builds as it runs ("%1 of %2").
    explicit FindBar(TextMap langText, QWidget *parent = nullptr);

    // Shows the bar for the view, the field focused with its text selected;
    // a text already in the field is searched again on the new page.
    void openFor(BrowserView *view);
    // Hides the bar and clears the highlight on its view.
    void closeBar();
    BrowserView *view() const { return m_view; }

    void findNext();
    void findPrevious();

    QString matchesText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(bool backward);
    void showMatches(const FindMatches &matches);

    TextMap m_langText;
    QPointer<BrowserView> m_view;
    QLineEdit *m_field;
    QCheckBox *m_matchCase;
    QLabel *m_matches;
    // Answers to searches that a later search replaced are dropped.
    quint64 m_searchId = 0;
};
