// Local pages (a page the user saved, opened again as a file) against the
// real engine: their scripts read no other local file, and an address the
// engine refused them is not kept for the page list.

#include "viewtestbed.h"

#include "tests/support/qtprinters.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class LocalPageTest : public ViewTestBed
{
protected:
    // Writes a file into the test's folder; gives its address.
    QUrl writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return QUrl::fromLocalFile(file.fileName());
    }

    QTemporaryDir folder;
};

TEST_F(LocalPageTest, ALocalPageReadsNoOtherLocalFile)
{
    ASSERT_TRUE(folder.isValid());
    writeFile(QStringLiteral("secret.txt"), "the secret");
    // Each script puts what it read, or "refused", into the title.
    struct Case
    {
        const char *name;
        QByteArray script;
    };
    const Case cases[] = {
        {"request", "var r = new XMLHttpRequest();"
                    "try { r.open('GET', 'secret.txt', false); r.send(); done(r.responseText); }"
                    "catch (e) { done('refused'); }"},
        {"fetch", "fetch('secret.txt').then(function(r) { return r.text(); })"
                  ".then(done, function() { done('refused'); });"},
        {"frame", "var f = document.createElement('iframe'); f.src = 'secret.txt';"
                  "f.onload = function() { try { done(f.contentDocument.body.innerText); }"
                  "catch (e) { done('refused'); } };"
                  "document.body.appendChild(f);"},
    };
    for (const Case &c : cases) {
        const QByteArray page = "<html><head><title>waiting</title></head><body><script>"
                                "function done(text) { document.title = text || 'refused'; }" +
                                c.script + "</script></body></html>";
        BrowserView *view = createView();
        ASSERT_TRUE(load(view, writeFile(QStringLiteral("%1.html").arg(c.name), page)));
        EXPECT_TRUE(waitFor([&] { return view->LocationName() != QLatin1String("waiting"); }))
            << c.name;
        EXPECT_EQ(view->LocationName(), QStringLiteral("refused")) << c.name;
    }
}

TEST_F(LocalPageTest, AnAddressTheEngineRefusedIsNotKept)
{
    ASSERT_TRUE(folder.isValid());
    server.addHtml(QStringLiteral("/leak"), "<title>sent</title>");
    const QUrl leak = server.url(QStringLiteral("/leak"));
    // A local page may not open a web address by script: the engine refuses it.
    const QUrl local = writeFile(QStringLiteral("sends.html"),
                                 "<title>sends</title><script>onload = function() {"
                                 "setTimeout(function() { location = '" +
                                     leak.toEncoded() + "?data'; }, 0); };</script>");
    BrowserView *view = createView();
    view->Navigate(local.toString());
    ASSERT_TRUE(waitFor([&] { return view->LocationURL().contains(QLatin1String("/leak")); }));
    ASSERT_TRUE(waitFor([&] { return !view->Busy(); }));
    EXPECT_EQ(view->addressToKeep(), local.toString());
}

} // namespace
