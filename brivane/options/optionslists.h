#pragma once
// The four lists the options dialog edits (home pages, external tools,
// start-up items, proxies) as plain data, with the rules of their storage:
// entry i is the value prefix + i of the list's subkey, at most kMaxStored of
// them; reading stops at the first missing or empty entry. Saving deletes
// each subkey, creates it again and writes the list from 0 into a batch, so
// the old lists are replaced whole or not at all.

#include "brivane/settings/settingsstore.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ToolEntry
{
    QString caption;
    QString path;

    // The pair of two "-" stands for a separator line in the Tools menu.
    bool isSeparator() const { return caption == QStringLiteral("-"); }
    bool operator==(const ToolEntry &) const = default;
};

struct StartupEntry
{
    enum class Kind { Program = 0, Group = 1 };
    QString path;
    Kind kind = Kind::Program;

    bool operator==(const StartupEntry &) const = default;
};

struct OptionsLists
{
    static constexpr int kMaxStored = 255;

    QStringList homePages;
    QList<ToolEntry> tools;
    QList<StartupEntry> startup;
    QStringList proxies;

    // The lists as stored, in the order home pages, tools, start-up, proxies.
    static OptionsLists read(SettingsStore &store);
    // Empties the four subkeys and writes the lists into them; entries past
    // the kMaxStored-th are left out.
    void addTo(SettingsStore::Batch &batch) const;

    // Where Up (step -1) or Down (step +1) moves the entry at `selected`:
    // nothing without a selection, at either end, or when the neighbour's
    // text is empty.
    static std::optional<int> moveTarget(const QStringList &texts, int selected, int step);
    // "host:port", or nothing when either part is empty.
    static std::optional<QString> proxyEntry(const QString &address, const QString &port);
};
