/*
 * Measures receiving speed as the difference between successive counter readings. start sets the
 * base reading and shows 0. Each tick replaces the base with any successful reading, emits the
 * difference as text, then counts the tick and emits the online time. The two text helpers are
 * static and depend only on their argument.
 */
#include "brivane/window/status/speedmeter.h"

#include "platform/netcounters.h"

#include <cstdlib>

SpeedMeter::SpeedMeter(Counter counter, QObject *parent)
    : QObject(parent),
      m_counter(counter ? std::move(counter) : Counter(&NetCounters::receivedBytes))
{}

void SpeedMeter::start()
{
    m_previous = m_counter();
    Q_EMIT speedTextChanged(speedText(0));
}

void SpeedMeter::tick()
{
    const std::optional<quint64> reading = m_counter();
    qint64 received = 0;
    if (reading) {
        // A speed comes only from a successful reading at or above the base. A counter that went
        // backwards gives 0, yet its reading still becomes the new base.
        if (m_previous && *reading >= *m_previous)
            received = static_cast<qint64>(*reading - *m_previous);
        m_previous = reading;
    }
    Q_EMIT speedTextChanged(speedText(received));
    ++m_ticks;
    Q_EMIT onlineTimeChanged(onlineTimeText(m_ticks));
}

QString SpeedMeter::speedText(qint64 bytes)
{
    // Hundredths of a KB are bytes * 100 / 1024 = bytes * 25 / 256: exact in
    // integers, so the half is a real half.
    const qint64 scaled = std::llabs(bytes) * 25;
    qint64 hundredths = scaled / 256;
    const qint64 rest = scaled % 256;
    // Example: 1536 bytes times 25 is 38400, which is exactly 150 * 256, so there are 150
    // hundredths and the text reads "1.5". A remainder of exactly 128 rounds up only from an odd
    // count.
    if (rest > 128 || (rest == 128 && hundredths % 2 != 0))
        ++hundredths;

    QString text = QString::number(hundredths / 100);
    const qint64 decimals = hundredths % 100;
    if (decimals != 0) {
        text += QLatin1Char('.') + QStringLiteral("%1").arg(decimals, 2, 10, QLatin1Char('0'));
        // With decimals not zero the loop stops at a non-zero digit before the dot: "1.50" becomes
        // "1.5".
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    if (bytes < 0 && hundredths != 0)
        text.prepend(QLatin1Char('-'));
    return text + QStringLiteral(" KB/s");
}

QString SpeedMeter::onlineTimeText(qint64 ticks)
{
    const qint64 hours = ticks / 3600;
    // Minutes are counted within the hour: 3660 ticks give 1 hour and 61 - 60 = 1 minute, so
    // "1:01". Seconds are dropped.
    const qint64 minutes = ticks / 60 - hours * 60;
    return QString::number(hours) + QLatin1Char(':') +
           QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0'));
}
