#pragma once
// The side bar's search engines, kept as data: one row per engine (language
// index, category, name, endpoint, query path, suffix) in the order the
// engine tree shows them; a category stands where its first engine does.
// An engine's address is endpoint + query path + the query + suffix, with the
// query percent-encoded as UTF-8, so a typed "&" or "#" stays part of the
// query instead of ending it.

#include <QList>
#include <QString>

struct SearchEngine
{
    QString name;
    QString endpoint;
    QString path;
    QString suffix;

    QString address(const QString &query) const;
};

struct EngineCategory
{
    QString name;
    QList<SearchEngine> engines;
};

class EngineTable
{
public:
    // Tab-separated rows; empty lines and lines starting with "#" are skipped,
    // as are rows with too few columns or a language outside 1 to 3.
    static EngineTable fromText(const QString &text);
    // The table built into the library.
    static const EngineTable &builtIn();

    // Categories of a language index in table order; none for 0 or others.
    QList<EngineCategory> categories(int language) const;

private:
    struct Row
    {
        int language;
        QString category;
        SearchEngine engine;
    };
    QList<Row> m_rows;
};
