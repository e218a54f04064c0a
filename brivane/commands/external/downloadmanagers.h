#pragma once
// The external download managers that can take over downloads of archives
// and programs. Each is an object created by class name through the
// component loader ("JetCar.Netscape", "NetAnts.API"); where none is
// installed its object is missing, its menu entry stays disabled and the
// hand-off answers false, so the view downloads the file itself.
// An object takes a download through `AddUrl(address, comment, referrer)`.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DownloadManagers
{
public:
    // The values of the "DownloadUser" setting.
    enum Choice { ViewDownloads = 1, FlashGet = 2, NetAnts = 3 };
    using Factory = std::function<std::unique_ptr<QObject>(const QString &className)>;

    static inline const QString kFlashGetClass = QStringLiteral("JetCar.Netscape");
    static inline const QString kNetAntsClass = QStringLiteral("NetAnts.API");

    // Creates both objects (again); a class the factory cannot make stays missing.
    void create(const Factory &factory);
    bool available(int choice) const { return object(choice) != nullptr; }

    // Only addresses of archives and programs are handed off: ".zip" or
    // ".exe" at the very end, letter case aside.
    static bool isHandOffAddress(const QString &address);

    // Hands `address` to the manager `choice` names (the "DownloadUser"
    // value; anything but 2 and 3 keeps the download in the view). True only
    // when that manager took it; a missing manager or a failed call is false,
    // so the caller lets the view download instead of dropping the download.
    bool TryHandOffDownload(const QString &address, int choice) const;

private:
    QObject *object(int choice) const;

    std::unique_ptr<QObject> m_flashGet;
    std::unique_ptr<QObject> m_netAnts;
};
