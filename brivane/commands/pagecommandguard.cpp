#include "brivane/commands/pagecommandguard.h"

PageCommandResult ExecPageCommand(BrowserView &view, int command, int option,
                                  const QVariant &argument, const PageCommandErrorShower &showError)
{
    const int status = view.QueryStatusWB(command);
    // A view answers a command it does not know with no status at all.
    if (!(status & PageCommand::StatusSupported))
        return {PageCommand::NotSupported, {}, {}};
    if (!(status & PageCommand::StatusEnabled))
        return {};
    PageCommandResult result = view.ExecWB(command, option, argument);
    if (result.failed() && result.code != PageCommand::NotSupported && showError)
        showError(result.description);
    return result;
}
