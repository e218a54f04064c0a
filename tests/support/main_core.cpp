/*
 * Runs the registered tests in a windowless Qt application, after applying the test environment.
 */
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "tests/support/testenvironment.h"

int main(int argc, char **argv)
{
    applyTestEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
