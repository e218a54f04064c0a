#pragma once
// The scripts the view runs in or injects into its pages, in one place.

#include <QString>
#include <QWebEngineScript>

#include <optional>

struct BodyBorder;

namespace PageScripts {

// A JavaScript string literal holding text.
QString literal(const QString &text);

// window.status raises nothing in the engine: this script, injected into
// every page, turns each assignment into a console message that
// statusFromConsole() recognises.
QWebEngineScript statusReporter();
std::optional<QString> statusFromConsole(const QString &message);

// Theater mode: flat scroll bars without borders, for every later document
// (theaterStyle) and for the current one (applyTheater).
QWebEngineScript theaterStyle();
QString applyTheater(bool on);

QString setTitle(const QString &title);
QString setBodyBorder(const BodyBorder &border);
QString markup();
QString text();
QString characterSet();
// JSON: size (bytes of the markup), type, modified (empty when unknown).
QString documentFacts();

} // namespace PageScripts
