#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The web engine shares GL contexts between views; it must be told before
    // the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Test discovery runs the binary outside the test environment: never
    // reach for a display that is not there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
