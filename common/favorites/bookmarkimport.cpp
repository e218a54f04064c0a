/*
 * Imports bookmark HTML without freezing the window. A worker thread parses the text, stores the
 * entry total and writes the tree, copying each written count into an atomic. Meanwhile this
 * thread runs a local event loop behind a window-modal progress dialog that a 100 ms timer
 * updates. Cancel sets an atomic flag that the write callback returns as its answer.
 */
#include "common/favorites/bookmarkimport.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

QString translated(const BookmarkImport::Translate &translate, const char *text)
{
    const QString english = QString::fromUtf8(text);
    return translate ? translate(english) : english;
}

} // namespace

namespace BookmarkImport {

BookmarkHtml::ImportResult run(QWidget *owner, const QByteArray &html, const QString &folder,
                               const Translate &translate)
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> stop{false};
    BookmarkHtml::ImportResult result;
    // The lambda captures these locals by reference, and the wait() before returning keeps them
    // alive until the thread is done. Parsing is given no callback, so a Cancel only takes effect
    // once writing reports.
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        const BookmarkNode root = BookmarkHtml::parse(html);
        total = BookmarkHtml::countEntries(root);
        result = BookmarkHtml::writeToFolder(root, folder, [&](qint64 written, qint64) {
            done = written;
            return !stop;
        });
    }));

    QProgressDialog progress(translated(translate, "Importing favorites..."),
                             translated(translate, "Cancel"), 0, 0, owner);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    progress.setWindowTitle(translated(translate, "Import Favorites"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // A short import ends before the dialog would show.
    progress.setMinimumDuration(500);
    QObject::connect(&progress, &QProgressDialog::canceled, [&stop] { stop = true; });

    QEventLoop loop;
    // The worker's finished signal is queued to this thread, so it still quits the loop when the
    // worker ends before exec() starts.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    tick.setInterval(100);
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        if (progress.wasCanceled())
            return;
        // Until the worker stores a total, the range stays 0 to 0, which is the dialog's busy
        // indicator. Counts are clamped because the dialog takes int, so 3,000,000,000 entries
        // show a maximum of 2,147,483,647.
        const qint64 all = total;
        if (all > 0 && progress.maximum() != all)
            progress.setMaximum(static_cast<int>(std::min<qint64>(all, INT_MAX)));
        progress.setValue(static_cast<int>(std::min<qint64>(done, INT_MAX)));
    });
    worker->start();
    progress.setValue(0);
    tick.start();
    loop.exec();
    worker->wait();
    return result;
}

QString failureText(const BookmarkHtml::ImportResult &result, const QString &folder,
                    const Translate &translate)
{
    if (result.failed == 0)
        return QString();
    QString text = translated(translate, "%1 favorites could not be imported into %2:")
                       .arg(result.failed)
                       .arg(folder);
    // With 12 names stored and kNamesShown at 10, the first 10 are listed, then "... and 2 more".
    // `failed` may count more entries than are named.
    for (qsizetype i = 0; i < result.failedNames.size() && i < kNamesShown; ++i)
        text += QLatin1Char('\n') + result.failedNames.at(i);
    if (result.failedNames.size() > kNamesShown)
        text +=
            QLatin1Char('\n') +
            translated(translate, "... and %1 more").arg(result.failedNames.size() - kNamesShown);
    return text;
}

} // namespace BookmarkImport
