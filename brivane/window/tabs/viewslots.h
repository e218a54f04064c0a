#pragma once
// Bookkeeping of the view array: which slots exist, which are visible, each
// view's mark, the current view and the newest view. Holds no views itself;
// the tab manager keeps the views in step with it.
//
// Slot 0 is the hidden template and never shows a page. New slots are always
// appended (slot number = the number of slots before the append) and never
// reused; only destroyAll removes them, leaving the template alone. Slot 0 also
// stands for "no view" as the current or newest slot. Calls naming a slot that
// does not exist change nothing.

#include <QList>
#include <QString>

class ViewSlots
{
public:
    // A pop-up view that has no tab yet, and a pop-up view that was discarded.
    static inline const QString kMarkNewWindow = QStringLiteral("NewWindow");
    static inline const QString kMarkDiscarded = QStringLiteral("shit");

    ViewSlots();

    // The number of slots, the template included.
    int count() const { return static_cast<int>(m_slots.size()); }
    bool isAlive(int slot) const { return slot >= 0 && slot < count(); }

    // Appends a visible slot with an empty mark and returns its number.
    int append();
    // Destroys every slot from 1 up; current and newest fall back to 0.
    void destroyAll();

    bool isVisible(int slot) const { return isAlive(slot) && m_slots.at(slot).visible; }
    void setVisible(int slot, bool visible);
    QString mark(int slot) const { return isAlive(slot) ? m_slots.at(slot).mark : QString(); }
    void setMark(int slot, const QString &mark);

    int currentSlot() const { return m_current; }
    void setCurrentSlot(int slot);
    int newestSlot() const { return m_newest; }
    void setNewestSlot(int slot);

    // The hidden slots from 1 up, in slot order (closed tabs, discarded pop-ups).
    QList<int> hiddenSlots() const;

    // The slots from 1 up in one line for tests: each slot's number followed
    // by "h" when hidden, "*" when current, "+" when newest and ":" with its
    // mark when it has one. Example: "1* 2h 3+:NewWindow". Template alone: "".
    QString toString() const;

private:
    struct Slot
    {
        bool visible = true;
        QString mark;
    };

    QList<Slot> m_slots;
    int m_current = 0;
    int m_newest = 0;
};
