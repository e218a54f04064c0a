#pragma once
// The save dialog of a download. It opens in the folder of the proposed path,
// creating that folder first when it is missing (a fresh account has no
// download folder yet): given a folder that does not exist, the file dialog
// would open in the program's working folder instead.

#include <QString>

class QWidget;

namespace SaveDialog {

// The path the user chose, or empty when the dialog was cancelled. When the
// proposed folder cannot be created either, the dialog opens in the user's
// home folder.
QString ask(QWidget *parent, const QString &title, const QString &proposedPath);

} // namespace SaveDialog
