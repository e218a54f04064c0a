/*
 * Reads and writes bookmark files in the Netscape HTML format, and copies bookmark trees to and
 * from a folder of shortcut files. Reader scans the HTML once, tag by tag. It keeps a stack of
 * open folders and the title text being collected. writeChildren emits the same format back.
 * readFolder builds a tree from subfolders and shortcut files sorted by name. writeToFolder
 * creates folders and shortcuts through FolderWriter, which picks free names with FolderNames and
 * reports progress per entry, stopping when the callback returns false. Parsing and folder reading
 * cap nesting at kMaxDepth.
 */
#include "common/favorites/bookmarkhtml.h"

#include "common/favorites/internetshortcut.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <utility>

namespace {

QString decodeEntities(const QString &text)
{
    // Matches hexadecimal, decimal and named references; a match that does not decode is kept
    // exactly as written.
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString result;
    qsizetype last = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Text between references is copied unchanged.
        result += QStringView(text).mid(last, match.capturedStart() - last);
        const QString name = match.captured(1);
        QString replacement = match.captured(0);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                  ? name.mid(2).toUInt(&ok, 16)
                                  : name.mid(1).toUInt(&ok, 10);
            // Only code points from 1 to 0x10FFFF outside the surrogate range become a character,
            // so "&#0;" stays as written. Example: "&#65;" gives "A".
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
            // Names are looked up without regard to case ("&AMP;" gives "&"); an unknown name
            // stays as written.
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
    // toHtmlEscaped leaves single quotes alone, so they are escaped too, which keeps the text safe
    // inside an attribute of either quote style.
    result.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return result;
}

QString href(const QString &tag)
{
    // The value may be double-quoted, single-quoted or bare up to whitespace or '>'. The required
    // whitespace before href keeps "data-href" from matching.
    static const QRegularExpression pattern(
        QStringLiteral("\\shref\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(tag);
    if (!match.hasMatch())
        return QString();
    // Groups 2, 3 and 4 hold the value by quote style. An empty quoted value starts a group and
    // yields an empty address.
    for (int group : {2, 3, 4})
        if (match.capturedStart(group) >= 0)
            return decodeEntities(match.captured(group)).trimmed();
    return QString();
}

// Tags after which a title whose closing tag is missing has surely ended.
bool startsAnotherEntry(const QString &name)
{
    static const QStringList names{
        QStringLiteral("a"),  QStringLiteral("h3"),  QStringLiteral("dt"), QStringLiteral("dd"),
        QStringLiteral("dl"), QStringLiteral("/dl"), QStringLiteral("hr"), QStringLiteral("/h3")};
    return names.contains(name);
}

// One walk through the text, from start to end: every character is looked
// at a bounded number of times, however the tags are closed or not.
class Reader
{
public:
    Reader(QString html, const BookmarkHtml::Progress &progress)
        : m_html(std::move(html)), m_progress(progress)
    {}

    // Progress is reported about every kReportEvery characters, and once more at the end with
    // position equal to size. Its return value is ignored, so parsing cannot be stopped.
    BookmarkNode read()
    {
        m_root.folder = true;
        // The root is never popped, because </DL> leaves the last entry, so m_open.back() always
        // names a folder.
        m_open = {&m_root};
        while (nextTag()) {
            handleTag();
            if (m_progress && m_position - m_reported >= kReportEvery) {
                m_reported = m_position;
                (void)m_progress(m_position, m_html.size());
            }
        }
        // A title still open at the end of the text is finished with whatever text it has.
        finishTitle();
        if (m_progress)
            (void)m_progress(m_html.size(), m_html.size());
        return std::move(m_root);
    }

private:
    enum class Title { None, Link, Folder };
    static constexpr qsizetype kReportEvery = 64 * 1024;

    void handleTag()
    {
        const QString &name = m_tagName;
        // While a title is open, only its own closing tag or a tag that starts another entry ends
        // it; the latter is then handled as usual below.
        if (m_title != Title::None) {
            if ((m_title == Title::Link && name == QLatin1String("/a")) ||
                (m_title == Title::Folder && name == QLatin1String("/h3"))) {
                finishTitle();
                return;
            }
            // Other tags inside a title (<B>, <SPAN>) are not part of its text.
            if (!startsAnotherEntry(name))
                return;
            finishTitle();
        }
        if (name == QLatin1String("h3")) {
            BookmarkNode folder;
            folder.folder = true;
            // The folder is added at once, still untitled. It stays pending until a <DL> opens it
            // or an <A>, <DL> or </DL> clears it.
            m_open.back()->children.push_back(std::move(folder));
            m_pendingFolder = &m_open.back()->children.back();
            startTitle(Title::Folder);
        } else if (name == QLatin1String("a")) {
            // The address is taken from the tag now; the link itself is added only when its title
            // ends.
            m_url = href(m_tag);
            m_pendingFolder = nullptr;
            startTitle(Title::Link);
        } else if (name == QLatin1String("dl")) {
            // The first list is the root's; a list after a folder's
            // heading holds that folder's entries.
            if (m_pendingFolder && m_open.size() < static_cast<size_t>(BookmarkHtml::kMaxDepth))
                m_open.push_back(m_pendingFolder);
            else if (m_rootListSeen)
                m_open.push_back(m_open.back());
            m_rootListSeen = true;
            m_pendingFolder = nullptr;
        } else if (name == QLatin1String("/dl")) {
            // A surplus </DL> is ignored once only the root is open.
            if (m_open.size() > 1)
                m_open.pop_back();
            m_pendingFolder = nullptr;
        }
    }

    void startTitle(Title kind)
    {
        m_title = kind;
        m_titleText.clear();
    }

    // The entry whose title was being read gets it: a heading its folder, a
    // link its bookmark (one without an address is passed over).
    void finishTitle()
    {
        // std::exchange clears the kind first, so a second call does nothing.
        const Title kind = std::exchange(m_title, Title::None);
        if (kind == Title::None)
            return;
        // Line breaks and runs of spaces from the source collapse to single spaces after entities
        // are decoded.
        const QString title = decodeEntities(m_titleText).simplified();
        m_titleText.clear();
        if (kind == Title::Folder) {
            // Nothing was added since the heading: its folder is still the last child.
            m_open.back()->children.back().title = title;
        } else if (!m_url.isEmpty()) {
            BookmarkNode link;
            link.url = m_url;
            link.title = title;
            m_open.back()->children.push_back(std::move(link));
        }
    }

    void keepText(qsizetype from, qsizetype to)
    {
        // Text outside a title is dropped; only text between tags ever reaches here.
        if (m_title != Title::None && to > from)
            m_titleText += QStringView(m_html).mid(from, to - from);
    }

    // Moves to the next tag, keeping the text before it for a title being
    // read; m_tag is the tag's whole text, m_tagName its lower-case name. A
    // "<" not followed by a letter, "/" or "!" is text.
    bool nextTag()
    {
        qsizetype textStart = m_position;
        while (true) {
            const qsizetype start = m_html.indexOf(QLatin1Char('<'), m_position);
            // No '<', or one that is the last character, ends the scan; the remaining text goes to
            // an open title.
            if (start < 0 || start + 1 >= m_html.size()) {
                keepText(textStart, m_html.size());
                m_position = m_html.size();
                return false;
            }
            const QChar next = m_html.at(start + 1);
            if (!next.isLetter() && next != QLatin1Char('/') && next != QLatin1Char('!')) {
                // textStart stays put, so a '<' in "a < b" remains part of the title text.
                m_position = start + 1;
                continue;
            }
            keepText(textStart, start);
            // A comment is skipped whole, even if it holds '>'; one never closed runs to the end
            // of the text.
            if (QStringView(m_html).mid(start, 4) == QLatin1String("<!--")) {
                const qsizetype end = m_html.indexOf(QLatin1String("-->"), start + 4);
                m_position = end < 0 ? m_html.size() : end + 3;
                // The comment itself never becomes title text.
                textStart = m_position;
                continue;
            }
            const qsizetype end = m_html.indexOf(QLatin1Char('>'), start);
            // A tag never closed by '>' ends the scan; the text before it was already kept.
            if (end < 0) {
                m_position = m_html.size();
                return false;
            }
            m_tag = m_html.mid(start, end - start + 1);
            m_position = end + 1;
            qsizetype nameEnd = 1;
            while (nameEnd < m_tag.size() && !m_tag.at(nameEnd).isSpace() &&
                   m_tag.at(nameEnd) != QLatin1Char('>'))
                ++nameEnd;
            // Example: "<A HREF=x>" gives "a" and "</DL>" gives "/dl".
            m_tagName = m_tag.mid(1, nameEnd - 1).toLower();
            return true;
        }
    }

    const QString m_html;
    // Held by reference, so the callback must outlive the Reader.
    const BookmarkHtml::Progress &m_progress;
    qsizetype m_position = 0;
    qsizetype m_reported = 0;
    QString m_tag;
    QString m_tagName;

    BookmarkNode m_root;
    // Children are only ever added to m_open.back(), so the pointers to the folders above it stay
    // valid while it is open.
    std::vector<BookmarkNode *> m_open;
    BookmarkNode *m_pendingFolder = nullptr;
    bool m_rootListSeen = false;
    Title m_title = Title::None;
    QString m_titleText;
    QString m_url;
};

void writeChildren(const BookmarkNode &folder, int depth, QByteArray &out)
{
    // Each level indents four more spaces: depth 1 writes "    <DL><p>".
    const QByteArray indent(4 * depth, ' ');
    out += indent + "<DL><p>\n";
    for (const BookmarkNode &child : folder.children) {
        if (child.folder) {
            // Titles and addresses are HTML-escaped and UTF-8 encoded, in the same form parse
            // reads back.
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
    // At kMaxDepth, subfolders are no longer read, but the folder's own shortcut files still are.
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
        // The title is the file name without the shortcut extension, passed through shownName.
        link.title = InternetShortcut::shownName(name.chopped(InternetShortcut::kExtension.size()));
        link.url = InternetShortcut::url(path + QLatin1Char('/') + name);
        node.children.push_back(std::move(link));
    }
}

// The names a folder holds, read once, and the names given out since: a
// free name is found without asking the file system again, and the numbers
// of a name go on from the last one given, so 8,000 bookmarks of one title
// do not try " (2)" upwards 8,000 times.
class FolderNames
{
public:
    explicit FolderNames(const QString &folder)
    {
        // Hidden and system entries count too, so a name given out never matches any existing
        // entry.
        const QStringList names = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        m_taken = QSet<QString>(names.begin(), names.end());
    }

    bool taken(const QString &name) const { return m_taken.contains(name); }

    // A name not in the folder: safeName + extension, else with " (2)" ...
    QString take(const QString &safeName, const QString &extension)
    {
        // One counter per name and extension, starting at 0: the first call tries number 1, and
        // later calls continue past the last number given.
        int &next = m_next[safeName + QLatin1Char('/') + extension];
        QString name;
        do
            name = InternetShortcut::numberedName(safeName, ++next, extension);
        while (m_taken.contains(name));
        m_taken.insert(name);
        return name;
    }

private:
    QSet<QString> m_taken;
    QHash<QString, int> m_next;
};

class FolderWriter
{
public:
    FolderWriter(const BookmarkHtml::Progress &progress, qint64 total)
        : m_progress(progress), m_total(total)
    {}

    // False once the progress asked to stop.
    bool writeInto(const BookmarkNode &node, const QString &path)
    {
        // The folder's existing names are read once for each folder written into.
        FolderNames names(path);
        for (const BookmarkNode &child : node.children) {
            if (child.folder ? !writeFolder(child, path, names) : !writeLink(child, path, names))
                return false;
        }
        return true;
    }

    BookmarkHtml::ImportResult result;

private:
    bool writeFolder(const BookmarkNode &folder, const QString &path, FolderNames &names)
    {
        const QString safe = InternetShortcut::safeFileName(folder.title);
        QString target = path + QLatin1Char('/') + safe;
        // A folder of the same name takes the entries; a file of that name
        // is left alone and the folder gets a free name.
        const QFileInfo info(target);
        // names.taken also holds names given out during this import, so a later heading of the
        // same title merges into a folder made earlier in the run.
        const bool merge = names.taken(safe) && info.isDir() && !info.isSymLink();
        if (!merge) {
            target = path + QLatin1Char('/') + names.take(safe, QString());
            if (!QDir().mkdir(target)) {
                // A folder that cannot be made counts itself and every entry below it as failed,
                // and advances progress by the same amount, so m_done still reaches m_total.
                result.failed += 1 + static_cast<int>(BookmarkHtml::countEntries(folder));
                result.failedNames << folder.title;
                return advance(1 + BookmarkHtml::countEntries(folder));
            }
            ++result.folders;
        }
        if (!advance(1))
            return false;
        return writeInto(folder, target);
    }

    bool writeLink(const BookmarkNode &link, const QString &path, FolderNames &names)
    {
        // An untitled link is named after its address.
        const QString title = link.title.isEmpty() ? link.url : link.title;
        const QString safe = InternetShortcut::safeFileName(title);
        // Another program may make a file of the same name meanwhile: the
        // next free name is tried then, a few times.
        bool written = false;
        for (int attempt = 0; attempt < 3 && !written; ++attempt) {
            const QString target =
                path + QLatin1Char('/') + names.take(safe, InternetShortcut::kExtension);
            written = InternetShortcut::writeNew(target, link.url);
            // If nothing exists at the path, the failure was no name clash, so trying other names
            // stops.
            if (!written && !QFileInfo::exists(target))
                break;
        }
        if (written) {
            ++result.shortcuts;
        } else {
            ++result.failed;
            result.failedNames << title;
        }
        return advance(1);
    }

    bool advance(qint64 entries)
    {
        m_done += entries;
        // The callback sees entries done out of the total; returning false marks the result
        // stopped and unwinds every writeInto above.
        if (m_progress && !m_progress(m_done, m_total)) {
            result.stopped = true;
            return false;
        }
        return true;
    }

    const BookmarkHtml::Progress &m_progress;
    const qint64 m_total;
    qint64 m_done = 0;
};

} // namespace

namespace BookmarkHtml {

BookmarkNode parse(const QByteArray &html, const Progress &progress)
{
    // The bytes are decoded as UTF-8, whatever charset the file's META tag declares.
    return Reader(QString::fromUtf8(html), progress).read();
}

qint64 countEntries(const BookmarkNode &node)
{
    // Counts every node below, folders and links alike, but not the node itself. Example: a root
    // holding folder F with two links gives 3.
    qint64 count = 0;
    for (const BookmarkNode &child : node.children)
        count += 1 + countEntries(child);
    return count;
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

ImportResult writeToFolder(const BookmarkNode &root, const QString &folder,
                           const Progress &progress)
{
    // If the target folder cannot be made, every entry counts as failed, and the folder path is
    // the one name reported.
    if (!QDir().mkpath(folder)) {
        ImportResult result;
        result.failed = static_cast<int>(countEntries(root));
        result.failedNames << folder;
        return result;
    }
    FolderWriter writer(progress, countEntries(root));
    // The returned flag is not needed here; a stop already shows as result.stopped.
    writer.writeInto(root, folder);
    return writer.result;
}

} // namespace BookmarkHtml
