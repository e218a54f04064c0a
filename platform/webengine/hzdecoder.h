#pragma once
// HZ (the 7-bit form of GB2312 used in mail and news) turned into GB2312
// bytes. The engine has no HZ decoder: the web's encoding standard maps the
// label to a decoder that shows nothing but one replacement character, so a
// page the user wants to read as HZ is rewritten as GB2312 first.
//
// "~{" starts GB2312 text and "~}" ends it; in between each pair of bytes
// from 0x21 to 0x7E is one character (the GB2312 bytes less 0x80). "~~" is
// a tilde and "~" before a line end joins the lines. Anything else passes
// as it is.

#include <QByteArray>
#include <QString>

namespace HzDecoder {

bool isHz(const QString &charset);
QByteArray toGb2312(const QByteArray &hz);

} // namespace HzDecoder
