#include "platform/webengine/pagescripts.h"

#include "platform/browserview.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kStatusMark = QStringLiteral("\u0001brivane-status\u0001");
const QString kTheaterId = QStringLiteral("brivane-theater");
const QString kTheaterCss =
    QStringLiteral("::-webkit-scrollbar{width:14px;height:14px;background:#f0f0f0}"
                   "::-webkit-scrollbar-thumb{background:#c8c8c8;border:0}"
                   "::-webkit-scrollbar-thumb:hover{background:#a8a8a8}"
                   "::-webkit-scrollbar-button{display:none}"
                   "::-webkit-scrollbar-corner{background:#f0f0f0}");

QString addTheaterStyle()
{
    return QStringLiteral("(function(){var id=%1;"
                          "if(!document.documentElement||document.getElementById(id))return;"
                          "var s=document.createElement('style');s.id=id;s.textContent=%2;"
                          "(document.head||document.documentElement).appendChild(s);})();")
        .arg(PageScripts::literal(kTheaterId), PageScripts::literal(kTheaterCss));
}

} // namespace

namespace PageScripts {

QString literal(const QString &text)
{
    // A one-element JSON array is a valid JavaScript array literal; its
    // element is the escaped string.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QWebEngineScript statusReporter()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("brivane-status"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The page's own world: the page's assignments must reach the setter.
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(
        QStringLiteral("(function(){var mark=%1,text='',log=console.debug.bind(console);"
                       "try{Object.defineProperty(window,'status',{configurable:true,"
                       "get:function(){return text;},"
                       "set:function(v){text=String(v);log(mark+text);}});}catch(e){}})();")
            .arg(literal(kStatusMark)));
    return script;
}

std::optional<QString> statusFromConsole(const QString &message)
{
    if (!message.startsWith(kStatusMark))
        return std::nullopt;
    return message.mid(kStatusMark.size());
}

QWebEngineScript theaterStyle()
{
    QWebEngineScript script;
    script.setName(kTheaterId);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(addTheaterStyle());
    return script;
}

QString applyTheater(bool on)
{
    if (on)
        return addTheaterStyle();
    return QStringLiteral("(function(){var s=document.getElementById(%1);if(s)s.remove();})();")
        .arg(literal(kTheaterId));
}

QString setTitle(const QString &title)
{
    return QStringLiteral("document.title=%1;").arg(literal(title));
}

QString setBodyBorder(const BodyBorder &border)
{
    return QStringLiteral("(function(){var b=document.body;if(!b)return;var s=b.style;"
                          "s.borderTopColor=s.borderLeftColor=%1;"
                          "s.borderRightColor=s.borderBottomColor=%2;"
                          "s.borderTopStyle=s.borderLeftStyle=s.borderRightStyle="
                          "s.borderBottomStyle=%3;"
                          "s.borderTopWidth=s.borderLeftWidth=s.borderRightWidth="
                          "s.borderBottomWidth=%4;})();")
        .arg(literal(border.topLeft.name()), literal(border.bottomRight.name()),
             literal(border.style), literal(QStringLiteral("%1px").arg(border.width)));
}

QString markup()
{
    // The page's own markup: the program's scrollbar style is left out.
    return QStringLiteral("(function(){var e=document.documentElement;if(!e)return '';"
                          "var c=e.cloneNode(true),s=c.querySelector('#'+%1);"
                          "if(s)s.remove();return c.innerHTML;})()")
        .arg(literal(kTheaterId));
}

QString text()
{
    return QStringLiteral("document.documentElement?document.documentElement.innerText:''");
}

QString characterSet()
{
    return QStringLiteral("document.characterSet");
}

QString documentFacts()
{
    // The server's date of a page it did not date is the time of loading:
    // shown only when it differs from that by more than a minute.
    // The size is what the server sent (the body, unpacked); for a page
    // without that record (a file, a page written by a script), its markup.
    return QStringLiteral("JSON.stringify({size:(function(){"
                          "var n=performance.getEntriesByType('navigation')[0];"
                          "if(n&&n.decodedBodySize>0)return String(n.decodedBodySize);"
                          "return document.documentElement?"
                          "String(new Blob([document.documentElement.outerHTML]).size):'';})(),"
                          "type:document.contentType||'',"
                          "modified:(Math.abs(Date.parse(document.lastModified)-Date.now())>60000)?"
                          "document.lastModified:''})");
}

} // namespace PageScripts
