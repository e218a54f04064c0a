/*
 * Parses the tab-separated search engine table, loads the copy built into the resources once, and
 * groups a language's rows into categories for the engine tree.
 */
#include "tavlo/enginetable.h"

#include <QFile>
#include <QUrl>

QString SearchEngine::address(const QString &query) const
{
    // For example, the query "a&b" is encoded as "a%26b" between path and suffix; endpoint, path
    // and suffix are added unchanged.
    return endpoint + path + QString::fromLatin1(QUrl::toPercentEncoding(query)) + suffix;
}

EngineTable EngineTable::fromText(const QString &text)
{
    EngineTable table;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Removes the carriage return of Windows line endings before the empty and comment checks.
        const QString row = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
            continue;
        const QStringList columns = row.split(QLatin1Char('\t'));
        bool numeric = false;
        const int language = columns.value(0).toInt(&numeric);
        // The sixth column, the suffix, is optional: columns.value(5) gives an empty string when a
        // row has only five.
        if (columns.size() < 5 || !numeric || language < 1 || language > 3)
            continue;
        table.m_rows.append({language, columns[1],
                             SearchEngine{columns[2], columns[3], columns[4], columns.value(5)}});
    }
    return table;
}

const EngineTable &EngineTable::builtIn()
{
    // Built on the first call only; later calls return the same table. If the resource cannot be
    // opened, the result is an empty table and no error is raised.
    static const EngineTable table = [] {
        // The data lives in a static library, whose resources register only
        // when asked.
        Q_INIT_RESOURCE(tavlo);
        QFile file(QStringLiteral(":/tavlo/engines.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return EngineTable();
        return fromText(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

QList<EngineCategory> EngineTable::categories(int language) const
{
    QList<EngineCategory> categories;
    for (const Row &row : m_rows) {
        if (row.language != language)
            continue;
        // Only consecutive rows merge: the categories A, A, B, A give three entries, A, B and A
        // again.
        if (categories.isEmpty() || categories.last().name != row.category)
            categories.append({row.category, {}});
        categories.last().engines.append(row.engine);
    }
    return categories;
}
