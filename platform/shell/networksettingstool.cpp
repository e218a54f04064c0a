/*
 * Finds the first known network settings tool that can be located and starts it detached with its
 * fixed arguments. find tries the candidates in their listed order and stops at the first name
 * that resolves to a path. A lookup function can be passed in place of the PATH search, and launch
 * uses the PATH.
 */
#include "platform/shell/networksettingstool.h"

#include <QProcess>
#include <QStandardPaths>

namespace NetworkSettingsTool {

QList<std::pair<QString, QStringList>> candidates()
{
    return {
        {QStringLiteral("gnome-control-center"), {QStringLiteral("network")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_proxy")}},
        {QStringLiteral("cinnamon-settings"), {QStringLiteral("network")}},
        {QStringLiteral("nm-connection-editor"), {}},
        {QStringLiteral("xfce4-settings-manager"), {}},
    };
}

std::optional<Tool> find(const std::function<QString(const QString &)> &findExecutable)
{
    for (const auto &[name, arguments] : candidates()) {
        const QString program =
            findExecutable ? findExecutable(name) : QStandardPaths::findExecutable(name);
        if (!program.isEmpty())
            return Tool{program, arguments};
    }
    return std::nullopt;
}

bool launch()
{
    const std::optional<Tool> tool = find();
    return tool && QProcess::startDetached(tool->program, tool->arguments);
}

} // namespace NetworkSettingsTool
