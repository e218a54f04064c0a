#pragma once
// A plug-in folder of one test: libraries copied in under chosen names,
// descriptors written from their keys.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class PlugInFolder
{
public:
    QString path() const { return m_dir.path(); }

    void addLibrary(const QString &name, const char *builtLibrary = BVTEST_RECORDER_LIBRARY) const
    {
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(builtLibrary), m_dir.filePath(name)));
    }

    void addFile(const QString &name, const QByteArray &content) const
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A descriptor with section "Info"; an empty value leaves its key out.
    void addDescriptor(const QString &name, const QString &registreName,
                       const QString &menuName = QString(), const QString &title = QString()) const
    {
        QByteArray text = "[Info]\r\n";
        const auto line = [&text](const char *key, const QString &value) {
            if (!value.isEmpty())
                text += QByteArray(key) + '=' + value.toUtf8() + "\r\n";
        };
        line("Name", title);
        line("MenuName", menuName);
        line("RegistreName", registreName);
        line("Copy", QStringLiteral("(C) ") + title);
        line("ExInfo", QStringLiteral("About ") + title);
        addFile(name, text);
    }

private:
    QTemporaryDir m_dir;
};
