#include <QApplication>

#include <gtest/gtest.h>

#include "tests/support/testenvironment.h"

int main(int argc, char **argv)
{
    applyTestEnvironment();
    // The web engine shares GL contexts between views; it must be told before
    // the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
