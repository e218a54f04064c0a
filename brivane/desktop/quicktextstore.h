#pragma once
// What the drop box keeps in the settings store: its texts under "\QuickTF"
// as "QkText0", "QkText1" ..., and its place as "QkLeft" and "QkTop" (twips,
// stored as text).
//
// The list is read up to the first missing value, at most 256 entries; a
// stored text "Error" or an empty text is an entry like any other, so no
// dropped text ends the list and is lost at the next save. Saving deletes the
// subkey with all its values and writes the list anew.

#include <QPoint>
#include <QStringList>

#include <optional>

class Configuration;

class QuickTextStore
{
public:
    static constexpr int kMaxEntries = 256;

    explicit QuickTextStore(Configuration &configuration) : m_configuration(configuration) {}

    QStringList load() const;
    void save(const QStringList &entries);

    // The stored left and top edges, when both read as numbers.
    std::optional<QPoint> place() const;
    void savePlace(QPoint twips);

private:
    Configuration &m_configuration;
};
