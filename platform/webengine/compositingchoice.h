#pragma once
// Where the pages' pictures are put together. With a graphics card the engine
// composes them on it. Where OpenGL is only a software rasterizer (no card, a
// virtual machine, a bare X server) that costs more than composing in plain
// memory: every frame of a page, and every repaint of the window around it,
// goes through the emulated card. There the engine is told to compose in
// software, as Chromium itself does when it finds no usable card.

#include <QString>

namespace CompositingChoice {

// Whether an OpenGL renderer name is a software rasterizer.
bool isSoftwareRenderer(const QString &renderer);
// The name the system's OpenGL gives for its renderer; empty when no
// context can be made.
QString openGlRenderer();
// Composes in software when the renderer is a software rasterizer, unless
// the environment chooses the scene graph itself. Before the first web
// profile and the first window; true when software was chosen.
bool chooseFor(const QString &renderer);
// chooseFor with this system's renderer; OpenGL is not asked when the
// environment has chosen already.
bool chooseForThisSystem();

} // namespace CompositingChoice
