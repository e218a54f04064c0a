#pragma once
// The customisation dialog `CustToolbar` ("Customize Toolbar"): the shown
// buttons in `TreeView1`, the hidden ones in `TreeView2`, moved across by
// Delete and Add (or a double-click), the text mode `Combo1` and the check
// box `CheckColor` ("Color ICO"). Every change reaches the real toolbar at
// once and saves the whole set; Close only closes.

#include "brivane/window/toolbar/toolbarstyle.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QTreeWidget;
class SettingsStore;
class StandardToolbar;
class UiLanguage;

class CustToolbar : public QDialog
{
    Q_OBJECT
public:
    // `rebuild` is the window's BuildToolbar; `fitBand` gives the rebar's
    // first band room for captions after a text-mode change.
    CustToolbar(SettingsStore &store, UiLanguage &language, StandardToolbar &toolbar,
                std::function<void(const ToolbarStyle &)> rebuild, std::function<void()> fitBand,
                QWidget *parent = nullptr);

    void Delete();
    void Add();
    void Restore();

private:
    void fillTrees();
    void save();
    void colourClicked();
    void textModeChanged(int index);

    SettingsStore &m_store;
    UiLanguage &m_language;
    StandardToolbar &m_toolbar;
    std::function<void(const ToolbarStyle &)> m_rebuild;
    std::function<void()> m_fitBand;
    QTreeWidget *m_shown = nullptr;
    QTreeWidget *m_hidden = nullptr;
    QComboBox *m_mode = nullptr;
    QCheckBox *m_colour = nullptr;
    bool m_loading = true;
};
