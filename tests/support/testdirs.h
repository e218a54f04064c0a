#pragma once
// A temporary program folder, store and favorites folder for one test, with
// the BRIVANE_* variables pointing at them for as long as the object lives.

#include <QString>
#include <QTemporaryDir>

class TestDirs
{
public:
    TestDirs();
    ~TestDirs();
    TestDirs(const TestDirs &) = delete;
    TestDirs &operator=(const TestDirs &) = delete;

    QString root() const { return m_dir.path(); }
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    QString store() const { return m_dir.path() + QStringLiteral("/config/settings.sqlite"); }
    QString favorites() const { return m_dir.path() + QStringLiteral("/Favorites"); }
    // Writes a file below root(), creating folders; returns its full path.
    QString writeFile(const QString &relativePath, const QByteArray &content) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldStore, m_oldFavorites;
};

// Folder of the built program (build/bin), as the test environment names it.
QString builtBinDir();
