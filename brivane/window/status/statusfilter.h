#pragma once
// Which status texts of the current view reach the status bar, and how a
// shown text reads. With the filter on (the check of "&Disable Effect of
// StatusBar") only the engine's own load messages and link addresses get
// through, so a page script cannot turn the status bar into a news ticker.
// The filter starts off and is not stored: it lasts for the run.

#include <QString>

#include <optional>

class StatusFilter
{
public:
    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }
    // Turns the filter over; returns the new state (the menu entry's check).
    bool toggle();

    // Whether a text passes while the filter is on: the engine's load
    // messages (beginning with "完成", "正在" or "已"), or a text whose first
    // character is a single-byte one (ASCII) other than a blank and that
    // contains "http://". The empty text never passes.
    static bool passes(const QString &text);

    // The status panel's text for a report while tab tabNumber (counted from
    // 1) is selected: "No.", the number, ":" and the text. std::nullopt when
    // the filter drops the text and the panel keeps what it shows.
    std::optional<QString> shownText(int tabNumber, const QString &text) const;

    static QString panelText(int tabNumber, const QString &text);

private:
    bool m_on = false;
};
