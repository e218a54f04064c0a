/*
 * Decides at start-up whether Qt Quick, and with it the web engine, composes in software.
 * openGlRenderer() makes a throwaway context on an offscreen surface to read GL_RENDERER,
 * isSoftwareRenderer() matches that name against known rasterizers, and chooseFor() sets the
 * software graphics API unless an environment variable has already chosen a backend.
 */
#include "platform/webengine/compositingchoice.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QtGlobal>

namespace CompositingChoice {

bool isSoftwareRenderer(const QString &renderer)
{
    // Mesa's rasterizers and the generic names other drivers report.
    static const char *const softwareNames[] = {"llvmpipe", "softpipe", "swrast",
                                                "software rasterizer", "swiftshader"};
    // A substring match without regard to case: "llvmpipe (LLVM 15.0, 256 bits)" matches, and an
    // empty name matches nothing.
    const QString name = renderer.toLower();
    for (const char *software : softwareNames)
        if (name.contains(QLatin1String(software)))
            return true;
    return false;
}

QString openGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    // Any failure gives the empty name, which chooseFor() treats as hardware.
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto *name =
        reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

namespace {

// A choice in the environment is the user's, kept as it stands.
bool environmentChooses()
{
    return qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
           qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
}

} // namespace

bool chooseFor(const QString &renderer)
{
    if (environmentChooses() || !isSoftwareRenderer(renderer))
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

bool chooseForThisSystem()
{
    // The environment is checked first so that no GL context is made when it has chosen;
    // chooseFor() checks it again.
    return !environmentChooses() && chooseFor(openGlRenderer());
}

} // namespace CompositingChoice
