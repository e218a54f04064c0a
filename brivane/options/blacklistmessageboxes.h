#pragma once
// The blacklist's message boxes on screen: captioned "Brivane 2001" in the
// active language, Yes and No for questions.

#include "brivane/collections/blacklistprompts.h"

class QWidget;
class UiLanguage;

namespace BlacklistMessageBoxes {

// Boxes owned by `parent` (may be null); `language` must outlive them.
BlacklistPrompts create(QWidget *parent, UiLanguage &language);

} // namespace BlacklistMessageBoxes
