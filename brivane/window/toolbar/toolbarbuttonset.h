#pragma once
// Which of the standard toolbar's positions are hidden, and where that is
// kept: under the "\Toolbar" subkey a value named by a blank and the
// position (" 13") reads "False" for a hidden button; anything else, a
// missing value too, shows it. Saving writes the whole set afresh with the
// text mode ("Type"), so no stale position survives.

#include <QString>

#include <array>

class SettingsStore;

class ToolbarButtonSet
{
public:
    // Every position shown.
    ToolbarButtonSet() = default;

    bool isHidden(int position) const;
    void setHidden(int position, bool hidden);
    int hiddenCount() const;

    // The shown columns of the button table.
    static ToolbarButtonSet firstStart();
    static ToolbarButtonSet restored();

    static ToolbarButtonSet load(SettingsStore &store);
    // Deletes and recreates the subkey, writes "Type" and one "False" per
    // hidden position.
    void save(SettingsStore &store, int textMode) const;

    static QString valueName(int position) { return QLatin1Char(' ') + QString::number(position); }

    bool operator==(const ToolbarButtonSet &) const = default;

private:
    std::array<bool, 35> m_hidden{}; // by position; index 0 unused
};
