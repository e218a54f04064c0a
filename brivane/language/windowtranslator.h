#pragma once
// Walks one window's controls and replaces their texts, kind by kind:
//   label, check box, radio button, push/flat button   its text; window font
//   group box (frame)                                  its title; window font,
//                                                      except "QickFram"
//   tab bar                                            tab texts, then tooltips;
//                                                      window font
//   toolbar                                            each action's tooltip, then
//                                                      its drop-down entries; window font
//   status bar                                         no text; window font
//   menu entries (menu bar, the window's pop-ups)      text, separators skipped;
//                                                      font unchanged
//   TranslatableControl                                its own texts
//   anything else                                      nothing; font unchanged
// Toolbar buttons' captions belong to the toolbar builder and are not touched,
// nor is a menu entry marked with kKeepsText (a language's own name reads the
// same in every language).
// Child windows (dialogs owned by the window) are other windows: not walked.
//
// Qt hands a window's font down to every child that has none of its own; the
// controls whose font must stay get their current font pinned before the
// window's font changes.

#include "brivane/language/translatablecontrol.h"

#include <optional>

class LanguageFont;
class QWidget;

class WindowTranslator
{
public:
    using TextMap = TranslatableControl::TextMap;

    // The property that, true on a menu entry, keeps its text as it is.
    static constexpr const char *kKeepsText = "keepsText";

    // Window caption, window font, then every control: each text becomes
    // lookup(text) when that is not empty.
    static void apply(QWidget *window, const TextMap &lookup, const LanguageFont &font);

    // Every control's text (not the window caption) becomes keyOf(text) when
    // that is not empty; no font changes.
    static void revert(QWidget *window, const TextMap &keyOf);
};
