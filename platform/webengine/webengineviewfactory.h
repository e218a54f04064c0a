#pragma once
// Creates the Qt WebEngine views of the window's slots. It owns the one
// persistent web profile that every view shares (cookies, cache, local
// storage under the runtime folders), the profile's download handling, and
// the built-in dialogs for a page's questions unless a prompter is given.
// The factory must outlive every view it created.

#include "platform/browserview.h"
#include "platform/webengine/webengineview.h"

#include <functional>
#include <memory>

class DialogPrompter;
class DownloadAcceptor;
class EngineSettingsLayer;
class QWebEngineProfile;

class WebEngineViewFactory : public BrowserViewFactory
{
public:
    // homeAddress: the address GoHome loads (empty: a blank page).
    // prompter: who answers a page's questions; null for the user's dialogs.
    explicit WebEngineViewFactory(std::function<QString()> homeAddress,
                                  Prompter *prompter = nullptr);
    ~WebEngineViewFactory() override;
    WebEngineViewFactory(const WebEngineViewFactory &) = delete;
    WebEngineViewFactory &operator=(const WebEngineViewFactory &) = delete;

    BrowserView *createView(int slot, QWidget *parent) override;

    QWebEngineProfile *profile() const { return m_profile; }
    // Where downloads that no download manager takes are asked for and shown.
    DownloadAcceptor *downloads() const { return m_downloads; }
    // The internet settings of the profile and of every page it makes.
    EngineSettingsLayer *engineSettings() const { return m_engineSettings; }
    // The active language's translation of an English text, for the texts of
    // the downloads and of the user's dialogs.
    void setTextLookup(const std::function<QString(const QString &)> &lookup);

private:
    std::unique_ptr<DialogPrompter> m_ownPrompter;
    std::shared_ptr<std::function<QString(const QString &)>> m_text =
        std::make_shared<std::function<QString(const QString &)>>();
    QWebEngineProfile *m_profile;
    DownloadAcceptor *m_downloads = nullptr;
    EngineSettingsLayer *m_engineSettings = nullptr;
    WebEngineViewServices m_services;
};
