#pragma once
// Another process's hold on a store file, played by a second SQLite
// connection: a database shell inside BEGIN EXCLUSIVE, say.

#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <gtest/gtest.h>

class StoreHolder
{
public:
    explicit StoreHolder(const QString &fileName)
    {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(fileName).constData(), &m_db), SQLITE_OK);
    }
    ~StoreHolder() { sqlite3_close(m_db); }
    StoreHolder(const StoreHolder &) = delete;
    StoreHolder &operator=(const StoreHolder &) = delete;

    // Runs statements; false (and the message recorded) when one fails.
    bool run(const char *sql)
    {
        char *error = nullptr;
        const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
        if (error) {
            ADD_FAILURE() << sql << ": " << error;
            sqlite3_free(error);
        }
        return code == SQLITE_OK;
    }
    void hold() { run("BEGIN EXCLUSIVE"); }
    void release() { run("ROLLBACK"); }

    // The stored data of a value, or "(none)".
    QByteArray valueData(const QString &name)
    {
        sqlite3_stmt *query = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT data FROM store_value WHERE fold = lower(?1)", -1, &query,
                           nullptr);
        const QByteArray utf8 = name.toUtf8();
        sqlite3_bind_text(query, 1, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
        QByteArray data("(none)");
        if (sqlite3_step(query) == SQLITE_ROW)
            data = QByteArray(static_cast<const char *>(sqlite3_column_blob(query, 0)),
                              sqlite3_column_bytes(query, 0));
        sqlite3_finalize(query);
        return data;
    }

private:
    sqlite3 *m_db = nullptr;
};
