#pragma once
// The speed meter and the online time of the status bar. The window's
// one-second timer calls tick(); each tick reads the machine's received-bytes
// counter, shows the difference to the previous reading as the receiving
// speed and the ticks counted so far as the time online.
//
// A reading that fails keeps the previous reading in place, so that tick
// shows a speed of 0. Without any earlier reading (the start-up one failed)
// a tick only takes its reading as the new base and shows 0 as well; a
// counter that went backwards (an interface went away) also shows 0.
//
// Usage by the window:
//   meter.start();                                   // baseline, shows "0 KB/s"
//   connect(&timer2, &QTimer::timeout, &meter, &SpeedMeter::tick);

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class SpeedMeter : public QObject
{
    Q_OBJECT
public:
    // Reads the received-bytes counter; std::nullopt for a failed reading.
    using Counter = std::function<std::optional<quint64>()>;

    static constexpr int kInterval = 1000; // ms between ticks

    // Without a counter the machine's own (NetCounters) is read.
    explicit SpeedMeter(Counter counter = {}, QObject *parent = nullptr);

    // Takes the baseline reading and shows a speed of 0.
    void start();
    // One timer tick: speed, then the online time.
    void tick();

    qint64 ticks() const { return m_ticks; }

    // bytes received in one second as KB/s: rounded to two decimals, a half
    // to the even neighbour, without trailing zeros, followed by " KB/s":
    // 0 -> "0 KB/s", 512 -> "0.5 KB/s", 1536 -> "1.5 KB/s".
    static QString speedText(qint64 bytes);
    // Hours, ":", and two digits of minutes: 59 ticks -> "0:00", 60 -> "0:01",
    // 3600 -> "1:00".
    static QString onlineTimeText(qint64 ticks);

Q_SIGNALS:
    // The text of the speed panel (the status bar's panel 4).
    void speedTextChanged(const QString &text);
    // The text of the online-time panel (panel 3).
    void onlineTimeChanged(const QString &text);

private:
    Counter m_counter;
    std::optional<quint64> m_previous;
    qint64 m_ticks = 0;
};
