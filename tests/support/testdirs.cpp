/*
 * Keeps one test's folders under a single temporary directory and points BRIVANE_HOME,
 * BRIVANE_STORE and BRIVANE_FAVORITES at them. The constructor saves each variable's earlier value
 * and the destructor puts it back. Two objects alive at once therefore restore correctly only when
 * they are destroyed in the reverse order of their creation.
 */
#include "tests/support/testdirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestDirs::TestDirs()
    : m_oldHome(qgetenv("BRIVANE_HOME")), m_oldStore(qgetenv("BRIVANE_STORE")),
      m_oldFavorites(qgetenv("BRIVANE_FAVORITES"))
{
    QDir().mkpath(home());
    // The store is a single file, so only its parent folder is made here and the file itself is
    // not created.
    QDir().mkpath(QFileInfo(store()).absolutePath());
    QDir().mkpath(favorites());
    qputenv("BRIVANE_HOME", home().toLocal8Bit());
    qputenv("BRIVANE_STORE", store().toLocal8Bit());
    qputenv("BRIVANE_FAVORITES", favorites().toLocal8Bit());
}

TestDirs::~TestDirs()
{
    const auto restore = [](const char *name, const QByteArray &value) {
        // qgetenv gives a null array for a variable that was unset when the object was built, so
        // that variable is removed again rather than left set to an empty value.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("BRIVANE_HOME", m_oldHome);
    restore("BRIVANE_STORE", m_oldStore);
    restore("BRIVANE_FAVORITES", m_oldFavorites);
}

QString TestDirs::writeFile(const QString &relativePath, const QByteArray &content) const
{
    const QString path = m_dir.path() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A file that cannot be opened gets no content, but its path is still returned.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

QString builtBinDir()
{
    // Empty when the variable is unset.
    return QString::fromLocal8Bit(qgetenv("BRIVANE_BIN_DIR"));
}
