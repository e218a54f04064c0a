#pragma once
// The options' "Style" page ZStyle: the tab strip's place and look with the
// small preview strip TabStrip2 (one tab "Tab", following the look, the rows
// and the width options; below the pages only the tab look exists), the tab
// title length with its spinner VScroll1 (3 to 25), the scroll bar style with
// a small view showing it, and the splash and desktop icon boxes.

#include "brivane/window/tabs/tabstyle.h"

#include <QWidget>

class BrowserView;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class TabStrip;
class TabStripModel;

class StylePage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinTitle = 3;
    static constexpr int kMaxTitle = 25;

    explicit StylePage(QWidget *parent = nullptr);

    // The scroll bar preview WebBrowser1; the page places it in its frame
    // and shows the sentence in it. Null leaves the frame without a preview.
    void setPreviewView(BrowserView *view);
    BrowserView *previewView() const { return m_view; }
    // Shows a title length read from the store: the field shows it as it is,
    // the spinner starts there.
    void showTitleLength(const QString &text, bool isNumber, int length);

    QButtonGroup *position = nullptr;   // TabTopOption 1, TabBottomOption 0
    QButtonGroup *tabStyle = nullptr;   // CkGeneralTab 1, CkButton 2, CkFaltButton 3
    QButtonGroup *scrollBars = nullptr; // Option3D 1, OptionNo 0
    QCheckBox *autoNewLine = nullptr;
    QCheckBox *autoWidth = nullptr;   // Check2
    QCheckBox *border = nullptr;      // CheckBorder
    QCheckBox *splash = nullptr;      // FlashCheck
    QCheckBox *transparent = nullptr; // Check1
    QLineEdit *titleLength = nullptr; // TextChar
    QScrollBar *spinner = nullptr;    // VScroll1
    TabStrip *preview = nullptr;      // TabStrip2

    // The page's document for the scroll bar preview.
    static QString previewAddress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRadioButton *option(QButtonGroup *group, const char *name, const QString &caption, int code,
                         QWidget *parent);
    void styleChosen(int code);
    void positionChosen(int code);
    void fitWidths();
    void flatScrollBars();
    void normalScrollBars();
    void borderClicked();
    void applyBorder();
    void showPreviewPage();

    TabStripModel *m_model;
    QGroupBox *m_viewFrame = nullptr;
    BrowserView *m_view = nullptr;
};
