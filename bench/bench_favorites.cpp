// What the favorites add to the start: the Favorites menu's entries, the
// folder submenu and the links bar, built as the main window builds them,
// over 10,000 shortcuts in 500 folders. "Tree" keeps the shortcuts in the
// folders (20 a folder, Links among them); "Top" puts all 10,000 at the top
// of the favorites folder, where the menu lists each one. "ReadAll" also
// makes the menu entries and reads every folder menu, which the start leaves
// until a menu is first opened.

#include "brivane/collections/favoritesrules.h"
#include "brivane/commands/menuitemarray.h"
#include "brivane/window/favorites/favoritesfoldermenu.h"
#include "brivane/window/favorites/linksbar.h"
#include "brivane/window/favorites/tallmenu.h"
#include "common/favorites/internetshortcut.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

void writeShortcuts(const QString &folder, int count, int &made)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i, ++made)
        (void)InternetShortcut::writeNew(folder + QStringLiteral("/Favorite site %1.url").arg(made),
                                         QStringLiteral("https://example.org/%1").arg(made));
}

// 25 folders with 19 subfolders each: 500 folders of 20 shortcuts.
QString treeFolder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        int shortcuts = 0;
        for (int top = 0; top < 25; ++top) {
            const QString folder = dir.path() + (top == 0 ? QStringLiteral("/Links")
                                                          : QStringLiteral("/Folder %1").arg(top));
            writeShortcuts(folder, 20, shortcuts);
            for (int sub = 0; sub < 19; ++sub)
                writeShortcuts(folder + QStringLiteral("/Sub %1").arg(sub), 20, shortcuts);
        }
    }
    return dir.path();
}

QString topFolder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        int shortcuts = 0;
        writeShortcuts(dir.path(), 10000, shortcuts);
        QDir().mkpath(dir.path() + QStringLiteral("/Links"));
    }
    return dir.path();
}

// The three start-up steps of the main window.
void buildAtStart(const QString &favorites, bool readAll)
{
    QMenu mylove;
    QMenu *folderMenu = mylove.addMenu(QStringLiteral("Folder"));
    MenuItemArray entries(&mylove, QStringLiteral("Mylove"), QString());
    QStringList captions;
    for (const QString &name : FavoritesRules::files(favorites))
        captions.append(FavoritesRules::menuCaption(name));
    // The entries themselves are made when the menu first opens.
    if (readAll) {
        entries.rebuild(captions);
        TallMenu::fitToScreen(&mylove);
    }

    FavoritesFolderMenu folders(favorites, folderMenu);
    LinksBar links;
    links.BuildLinksBar(favorites + QStringLiteral("/Links"));

    if (readAll) {
        const std::function<void(QMenu *)> fillAll = [&](QMenu *menu) {
            folders.fill(menu);
            for (QAction *action : menu->actions())
                if (action->menu())
                    fillAll(action->menu());
        };
        fillAll(folderMenu);
    }
    benchmark::DoNotOptimize(folders.itemCount());
}

void BM_Tree(benchmark::State &state)
{
    const QString folder = treeFolder();
    for (auto _ : state)
        buildAtStart(folder, false);
}
BENCHMARK(BM_Tree)->Name("StartUp/Tree")->Unit(benchmark::kMillisecond);

void BM_Top(benchmark::State &state)
{
    const QString folder = topFolder();
    for (auto _ : state)
        buildAtStart(folder, false);
}
BENCHMARK(BM_Top)->Name("StartUp/Top")->Unit(benchmark::kMillisecond);

void BM_ReadAll(benchmark::State &state)
{
    const QString folder = treeFolder();
    for (auto _ : state)
        buildAtStart(folder, true);
}
BENCHMARK(BM_ReadAll)->Name("ReadAll/Tree")->Unit(benchmark::kMillisecond);

void BM_ReadAllTop(benchmark::State &state)
{
    const QString folder = topFolder();
    for (auto _ : state)
        buildAtStart(folder, true);
}
BENCHMARK(BM_ReadAllTop)->Name("ReadAll/Top")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
