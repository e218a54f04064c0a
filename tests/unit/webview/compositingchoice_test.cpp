#include "platform/webengine/compositingchoice.h"

#include "tests/support/casename.h"

#include <QQuickWindow>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

struct RendererCase
{
    const char *name;
    const char *renderer;
    bool software;
};

class RendererName : public ::testing::TestWithParam<RendererCase>
{
};

TEST_P(RendererName, IsSoftwareOnlyForARasterizer)
{
    EXPECT_EQ(CompositingChoice::isSoftwareRenderer(QString::fromLatin1(GetParam().renderer)),
              GetParam().software);
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, RendererName,
    ::testing::Values(RendererCase{"Llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      RendererCase{"Softpipe", "softpipe", true},
                      RendererCase{"SwiftShader", "Google SwiftShader", true},
                      // A real card whose driver was built with LLVM.
                      RendererCase{"Radeon", "AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)",
                                   false},
                      RendererCase{"Intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      RendererCase{"Nvidia", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                      RendererCase{"NoContext", "", false}),
    CaseName());

TEST(CompositingChoice, SoftwareOnlyOnARasterizerAndNeverOverTheEnvironment)
{
    // The scene graph's backend is what the engine reads to choose.
    const QString software = QStringLiteral("software");
    ASSERT_NE(QQuickWindow::sceneGraphBackend(), software);

    qputenv("QT_QUICK_BACKEND", "rhi");
    EXPECT_FALSE(CompositingChoice::chooseFor(QStringLiteral("llvmpipe (LLVM 15.0.6)")));
    EXPECT_NE(QQuickWindow::sceneGraphBackend(), software) << "the environment's choice stands";
    qunsetenv("QT_QUICK_BACKEND");

    EXPECT_FALSE(CompositingChoice::chooseFor(QStringLiteral("Mesa Intel(R) UHD Graphics 620")));
    EXPECT_NE(QQuickWindow::sceneGraphBackend(), software);

    EXPECT_TRUE(CompositingChoice::chooseFor(QStringLiteral("llvmpipe (LLVM 15.0.6)")));
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), software);
}

} // namespace
