// Test helper: writes bytes values into the store given on the command line
// without end, cycling over a fixed set of names, and prints the number of
// each write once it has been committed. The store tests kill it mid-stream.

#include "brivane/settings/settingsstore.h"
#include "platform/storebackend.h"
#include "tests/unit/settings/writerrecord.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    StoreBackend backend(QString::fromLocal8Bit(argv[1]));
    const StoreBackend::KeyPath key = SettingsStore::SplitKeyPath(kWriterKey).path;
    if (!backend.createKey(key))
        return 1;
    for (int i = 0;; ++i) {
        const QString name = QStringLiteral("v%1").arg(i % kWriterSlots);
        const StoreBackend::Value record{StoreBackend::ValueType::Bytes,
                                         writerRecord(name, i / kWriterSlots)};
        if (!backend.writeValue(key, name, record))
            return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
