#pragma once
// Switches for the engine's Chromium. The engine reads them from the
// environment when it starts, so they are added there before the first web
// view exists: to whatever the user's environment holds, never in its place.

#include <QByteArray>

namespace EngineSwitches {

inline constexpr char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
// Tabs showing the same site share one renderer process.
inline constexpr char kOneRendererPerSite[] = "--process-per-site";

// The flags with the switch added, unless they hold it already.
QByteArray withSwitch(const QByteArray &flags, const QByteArray &switchName);
// Adds the switch to the environment's flags.
void add(const QByteArray &switchName);

} // namespace EngineSwitches
