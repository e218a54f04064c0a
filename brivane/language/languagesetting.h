#pragma once
// Reading and writing the saved language index (the number setting
// "Language" under the settings root). The owner wires it to the settings
// store; a read that fails gives nothing.

#include <QtGlobal>

#include <functional>
#include <optional>

struct LanguageSetting
{
    std::function<std::optional<qint32>()> read;
    std::function<void(qint32)> write;
};
