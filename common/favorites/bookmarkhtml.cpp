#include "common/favorites/bookmarkhtml.h"

#include "common/favorites/internetshortcut.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString decodeEntities(const QString &text)
{
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString result;
    qsizetype last = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(last, match.capturedStart() - last);
        const QString name = match.captured(1);
        QString replacement = match.captured(0);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                  ? name.mid(2).toUInt(&ok, 16)
                                  : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = code;
                replacement = QString::fromUcs4(&c, 1);
            }
        } else {
            static const QHash<QString, QString> named{
                {QStringLiteral("amp"), QStringLiteral("&")},
                {QStringLiteral("lt"), QStringLiteral("<")},
                {QStringLiteral("gt"), QStringLiteral(">")},
                {QStringLiteral("quot"), QStringLiteral("\"")},
                {QStringLiteral("apos"), QStringLiteral("'")},
                {QStringLiteral("nbsp"), QString(QChar(0xA0))}};
            replacement = named.value(name.toLower(), replacement);
        }
        result += replacement;
        last = match.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}

QString escape(const QString &text)
{
    QString result = text.toHtmlEscaped();
    result.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return result;
}

// A visible text: inner tags dropped, entities decoded, white space collapsed.
QString visibleText(const QString &html)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.remove(tags);
    return decodeEntities(text).simplified();
}

QString attribute(const QString &tag, const QString &name)
{
    const QRegularExpression pattern(
        QStringLiteral("\\s%1\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(tag);
    if (!match.hasMatch())
        return QString();
    for (int group : {2, 3, 4})
        if (match.capturedStart(group) >= 0)
            return decodeEntities(match.captured(group)).trimmed();
    return QString();
}

class Reader
{
public:
    explicit Reader(QString html) : m_html(std::move(html)) {}

    BookmarkNode read()
    {
        BookmarkNode root;
        root.folder = true;
        std::vector<BookmarkNode *> open{&root};
        BookmarkNode *pendingFolder = nullptr;
        bool rootListSeen = false;
        while (nextTag()) {
            const QString name = m_tagName;
            if (name == QLatin1String("h3")) {
                BookmarkNode folder;
                folder.folder = true;
                folder.title = visibleText(textUntil(QStringLiteral("</h3")));
                open.back()->children.push_back(std::move(folder));
                pendingFolder = &open.back()->children.back();
            } else if (name == QLatin1String("a")) {
                BookmarkNode link;
                link.url = attribute(m_tag, QStringLiteral("href"));
                link.title = visibleText(textUntil(QStringLiteral("</a")));
                if (!link.url.isEmpty())
                    open.back()->children.push_back(std::move(link));
                pendingFolder = nullptr;
            } else if (name == QLatin1String("dl")) {
                // The first list is the root's; a list after a folder's
                // heading holds that folder's entries.
                if (pendingFolder && open.size() < static_cast<size_t>(BookmarkHtml::kMaxDepth))
                    open.push_back(pendingFolder);
                else if (rootListSeen)
                    open.push_back(open.back());
                rootListSeen = true;
                pendingFolder = nullptr;
            } else if (name == QLatin1String("/dl")) {
                if (open.size() > 1)
                    open.pop_back();
                pendingFolder = nullptr;
            }
        }
        return root;
    }

private:
    // Moves to the next tag; m_tag is its whole text, m_tagName its lower-case name.
    bool nextTag()
    {
        while (true) {
            const qsizetype start = m_html.indexOf(QLatin1Char('<'), m_position);
            if (start < 0)
                return false;
            if (m_html.mid(start, 4) == QLatin1String("<!--")) {
                const qsizetype end = m_html.indexOf(QLatin1String("-->"), start + 4);
                m_position = end < 0 ? m_html.size() : end + 3;
                continue;
            }
            const qsizetype end = m_html.indexOf(QLatin1Char('>'), start);
            if (end < 0)
                return false;
            m_tag = m_html.mid(start, end - start + 1);
            m_position = end + 1;
            qsizetype nameEnd = 1;
            while (nameEnd < m_tag.size() && !m_tag.at(nameEnd).isSpace() &&
                   m_tag.at(nameEnd) != QLatin1Char('>'))
                ++nameEnd;
            m_tagName = m_tag.mid(1, nameEnd - 1).toLower();
            return true;
        }
    }

    // The text up to the closing tag (lower-case start given), which is skipped.
    QString textUntil(const QString &closing)
    {
        const qsizetype end = m_html.indexOf(closing, m_position, Qt::CaseInsensitive);
        if (end < 0)
            return QString();
        const QString text = m_html.mid(m_position, end - m_position);
        const qsizetype close = m_html.indexOf(QLatin1Char('>'), end);
        m_position = close < 0 ? m_html.size() : close + 1;
        return text;
    }

    QString m_html;
    qsizetype m_position = 0;
    QString m_tag;
    QString m_tagName;
};

void writeChildren(const BookmarkNode &folder, int depth, QByteArray &out)
{
    const QByteArray indent(4 * depth, ' ');
    out += indent + "<DL><p>\n";
    for (const BookmarkNode &child : folder.children) {
        if (child.folder) {
            out += indent + "    <DT><H3>" + escape(child.title).toUtf8() + "</H3>\n";
            writeChildren(child, depth + 1, out);
        } else {
            out += indent + "    <DT><A HREF=\"" + escape(child.url).toUtf8() + "\">" +
                   escape(child.title).toUtf8() + "</A>\n";
        }
    }
    out += indent + "</DL><p>\n";
}

void readInto(const QString &path, BookmarkNode &node, int depth)
{
    const QDir folder(path);
    const auto sort = QDir::Name | QDir::IgnoreCase;
    if (depth < BookmarkHtml::kMaxDepth)
        for (const QString &name :
             folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, sort)) {
            BookmarkNode child;
            child.folder = true;
            child.title = InternetShortcut::shownName(name);
            readInto(path + QLatin1Char('/') + name, child, depth + 1);
            node.children.push_back(std::move(child));
        }
    for (const QString &name : folder.entryList(QDir::Files, sort)) {
        if (!InternetShortcut::isShortcut(name))
            continue;
        BookmarkNode link;
        link.title = InternetShortcut::shownName(name.chopped(InternetShortcut::kExtension.size()));
        link.url = InternetShortcut::url(path + QLatin1Char('/') + name);
        node.children.push_back(std::move(link));
    }
}

void writeInto(const BookmarkNode &node, const QString &path, BookmarkHtml::ImportResult &result)
{
    for (const BookmarkNode &child : node.children) {
        if (child.folder) {
            QString target = path + QLatin1Char('/') + InternetShortcut::safeFileName(child.title);
            const QFileInfo info(target);
            if (info.exists() && (!info.isDir() || info.isSymLink()))
                target = InternetShortcut::freePath(path, child.title, QString());
            if (!QFileInfo(target).isDir()) {
                if (!QDir().mkdir(target)) {
                    ++result.failed;
                    continue;
                }
                ++result.folders;
            }
            writeInto(child, target, result);
            continue;
        }
        const QString title = child.title.isEmpty() ? child.url : child.title;
        if (InternetShortcut::writeNew(InternetShortcut::freePath(path, title), child.url))
            ++result.shortcuts;
        else
            ++result.failed;
    }
}

} // namespace

namespace BookmarkHtml {

BookmarkNode parse(const QByteArray &html)
{
    return Reader(QString::fromUtf8(html)).read();
}

QByteArray write(const BookmarkNode &root)
{
    QByteArray out = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
                     "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
                     "<TITLE>Bookmarks</TITLE>\n"
                     "<H1>Bookmarks</H1>\n";
    writeChildren(root, 0, out);
    return out;
}

BookmarkNode readFolder(const QString &folder)
{
    BookmarkNode root;
    root.folder = true;
    readInto(folder, root, 0);
    return root;
}

ImportResult writeToFolder(const BookmarkNode &root, const QString &folder)
{
    ImportResult result;
    if (!QDir().mkpath(folder)) {
        result.failed = 1;
        return result;
    }
    writeInto(root, folder, result);
    return result;
}

} // namespace BookmarkHtml
