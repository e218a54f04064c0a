#pragma once
// Points every per-user folder of a test process into the build tree before
// anything reads them, so no test can touch a real user's files. Done in the
// test mains (not only through CTest's environment) because test discovery
// and hand-started test binaries get no environment from CTest.

#include <QByteArray>
#include <QtGlobal>

inline void applyTestEnvironment()
{
    const QByteArray home = BRIVANE_TEST_HOME_DIR;
    const auto set = [](const char *name, const QByteArray &value) {
        if (qEnvironmentVariableIsEmpty(name))
            qputenv(name, value);
    };
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    set("BRIVANE_BIN_DIR", BRIVANE_BIN_DIR_DEFAULT);
    set("BRIVANE_SOURCE_DIR", BRIVANE_SOURCE_DIR_DEFAULT);
    set("QTWEBENGINE_DISABLE_SANDBOX", "1");
    set("QTWEBENGINE_CHROMIUM_FLAGS",
        "--disable-gpu --disable-background-networking --disable-component-update --no-first-run");
    // Never reach for a display that is not there.
    set("QT_QPA_PLATFORM", "offscreen");
}
