// Writes a picture of the tab strip in each look into the folder given on the
// command line, for checking the drawing by eye.

#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripmodel.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextStream>

namespace {

// One picture to write: its look, its placement, whether rows wrap, whether tab widths are fitted,
// and the strip width it is drawn at.
struct Shot
{
    const char *file;
    TabStyle style;
    TabPlacement placement;
    bool multiRow;
    bool autoWidth;
    int width;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first command-line argument names the output folder. Without one, the system temp folder
    // is used.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath());
    const Shot shots[] = {
        {"tabstrip-tabs.png", TabStyle::Tabs, TabPlacement::Top, true, false, 640},
        {"tabstrip-buttons.png", TabStyle::Buttons, TabPlacement::Top, true, false, 640},
        {"tabstrip-flat.png", TabStyle::FlatButtons, TabPlacement::Top, true, false, 640},
        {"tabstrip-bottom.png", TabStyle::FlatButtons, TabPlacement::Bottom, true, false, 640},
        {"tabstrip-autowidth.png", TabStyle::Tabs, TabPlacement::Top, true, true, 640},
        {"tabstrip-onerow.png", TabStyle::Tabs, TabPlacement::Top, false, false, 420},
    };
    QTextStream out(stdout);
    for (const Shot &shot : shots) {
        TabStripModel model;
        // The captions mix short titles, the padded blank caption, and one long title, so
        // truncation and row wrapping both show.
        const char *captions[] = {" blank  ",
                                  "Example Domain",
                                  "News - front page",
                                  "Mail",
                                  "A rather long page title here",
                                  "Search results",
                                  "Docs"};
        for (const char *caption : captions)
            model.appendTab(QString::fromUtf8(caption), model.count() + 1);
        // Index 3 ("Mail") carries the background-progress icon and index 1 is selected, so both
        // looks appear in every picture.
        model.setIcon(3, TabStripModel::kIconBackgroundProgress);
        model.select(1);

        TabStrip strip(model);
        strip.setTabStyle(shot.style);
        strip.setPlacement(shot.placement);
        strip.setMultiRow(shot.multiRow);
        // The height comes from heightForWidth at the chosen width, plus 60 pixels of room below
        // the tabs.
        strip.resize(shot.width, strip.heightForWidth(shot.width) + 60);
        strip.fitTabWidths(shot.autoWidth);
        strip.show();
        // The mouse over the third tab, to show the hover look.
        const QPointF over = strip.tabRect(2).center();
        // A synthetic mouse move over the third tab brings up its hover look without a real
        // pointer.
        QMouseEvent move(QEvent::MouseMove, over, strip.mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&strip, &move);
        // Pending layout and paint events are handled before grab so the picture shows the hover
        // state.
        app.processEvents();
        const QString path = folder.filePath(QString::fromLatin1(shot.file));
        strip.grab().save(path);
        // The row count is printed next to each path so the multi-row and one-row results can be
        // compared with their pictures.
        out << path << " rows " << strip.rowCount() << "\n";
    }
    return 0;
}
