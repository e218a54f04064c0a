#pragma once
// The options' "Advanced" page ZAdvanced: tab behaviour, close undo, the six
// domain completion affixes, the title shown in the window caption, and one
// renderer process per site (read by the engine at start only).

#include <QWidget>

class QCheckBox;
class QLineEdit;

class AdvancedPage : public QWidget
{
    Q_OBJECT
public:
    explicit AdvancedPage(QWidget *parent = nullptr);

    QCheckBox *alwaysNewTab = nullptr;     // CheckAwayNewTab
    QCheckBox *activateNewTab = nullptr;   // CheckAminTab
    QCheckBox *closeAllForGroup = nullptr; // CheckCloseAll
    QCheckBox *doubleClickClose = nullptr; // DoubleClickCheck
    QCheckBox *closeUndo = nullptr;        // CheckUndo
    QCheckBox *oneRenderer = nullptr;      // CheckOneRenderer
    // Http1, Com1, Http2, Com2, Http3, Com3 in that order.
    QList<QLineEdit *> affixes;
    QLineEdit *tile = nullptr; // TextTile
};
