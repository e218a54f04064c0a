#pragma once
// The tabs of the tab strip without any drawing: caption, tooltip, tag (the
// slot number of the tab's view) and icon of each tab, and the selected tab.
// The tab manager changes it and follows its selection; the strip widget
// observes it through its signals.
//
// Tabs are indexed from 0 in display order (the user's first tab is index 0);
// -1 stands for "no tab". New tabs are always appended. The first tab appended
// to an empty strip becomes the selected one, as a tab control always has a
// selected tab while it holds any. Calls with an index that does not exist
// change nothing.

#include <QList>
#include <QObject>
#include <QString>

class TabStripModel : public QObject
{
    Q_OBJECT
public:
    // Indexes into the strip's image list.
    static constexpr int kIconAtRest = 7;
    static constexpr int kIconBackgroundProgress = 3;

    struct Tab
    {
        QString caption;
        QString tooltip;
        int tag = 0;
        int icon = kIconAtRest;
    };

    explicit TabStripModel(QObject *parent = nullptr);

    int count() const { return static_cast<int>(m_tabs.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    // The tab at index; a default tab for an index that does not exist.
    Tab tab(int index) const;
    QString caption(int index) const { return tab(index).caption; }
    QString tooltip(int index) const { return tab(index).tooltip; }
    int tag(int index) const { return tab(index).tag; }
    int icon(int index) const { return tab(index).icon; }
    int selectedIndex() const { return m_selected; }

    // The index of the first tab whose tag equals the slot, or -1.
    int TabOfSlot(int slot) const;

    // Returns the new tab's index.
    int appendTab(const QString &caption, int tag, int icon = kIconAtRest);
    // Removes a tab. When it was the selected one, the tab that stood to its
    // left becomes selected, or the new first tab when it was the first.
    // Returns the selected index afterwards (-1 once the strip is empty).
    int removeTab(int index);
    void clear();
    // Makes a tab the selected one; selectionChanged follows when it was not
    // selected already. False when index does not exist.
    bool select(int index);

    void setCaption(int index, const QString &caption);
    void setTooltip(int index, const QString &tooltip);
    void setTag(int index, int tag);
    void setIcon(int index, int icon);

    // The strip in one line for tests: each tab's tag in display order,
    // separated by blanks; "*" follows the selected tab, "!" a tab showing the
    // background-progress icon, "#n" a tab showing any other icon n than the
    // one at rest. Example: "1 4* 2!". An empty strip gives "".
    QString toString() const;

Q_SIGNALS:
    void tabAppended(int index);
    void tabRemoved(int index);
    void cleared();
    void captionChanged(int index);
    void tooltipChanged(int index);
    void tagChanged(int index);
    void iconChanged(int index);
    // Another tab became the selected one, or none is (index -1): by select,
    // by the removal of the selected tab, by the first append or by clear. A
    // tab removed before the selected one moves the selected index without
    // this signal (tabRemoved says so), as the same tab stays selected.
    void selectionChanged(int index);

private:
    QList<Tab> m_tabs;
    int m_selected = -1;
};
