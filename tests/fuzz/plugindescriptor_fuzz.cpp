// libFuzzer target for plug-in descriptors. Input: the descriptor's bytes.

#include "brivane/plugins/plugindescriptor.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = fuzzFile(data, size);
    for (const char *key : {"Name", "MenuName", "RegistreName", "Copy", "ExInfo"})
        (void)PlugInDescriptor::value(path, QString::fromLatin1(key));
    (void)PlugInDescriptor::infoText(path);
    return 0;
}
