// Registration of the plug-in folder's libraries: which files count, which
// interface version is accepted, and creation by registry name.

#include "brivane/plugins/pluginlibraries.h"

#include "pluginfolder.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

// One library is copied in under fileName from builtLibrary, and registered says whether
// registreName should then be both registered and creatable.
struct LibraryCase
{
    const char *fileName;
    const char *builtLibrary;
    const char *registreName;
    bool registered;
};

TEST(PlugInLibraries, WhichFilesRegisterWhichClasses)
{
    // The .so extension matches whatever its case but must be the last suffix, and registry names
    // match ignoring case. The library built for the old interface version is refused, and names
    // the library does not list are not registered.
    const LibraryCase cases[] = {
        {"Recorder.so", BVTEST_RECORDER_LIBRARY, "BvTest.Recorder", true},
        {"RECORDER.SO", BVTEST_RECORDER_LIBRARY, "BvTest.Bare", true},
        {"recorder.So", BVTEST_RECORDER_LIBRARY, "bvtest.recorder", true},
        {"recorder.so.bak", BVTEST_RECORDER_LIBRARY, "BvTest.Recorder", false},
        {"recorder.sox", BVTEST_RECORDER_LIBRARY, "BvTest.Recorder", false},
        {"Old.so", BVTEST_OLD_LIBRARY, "BvOld.Recorder", false},
        {"Recorder.so", BVTEST_RECORDER_LIBRARY, "Recorder.Recorder", false},
        {"Recorder.so", BVTEST_RECORDER_LIBRARY, "BvTest.Unlisted", false},
    };
    for (const LibraryCase &c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + " " + c.registreName);
        // Each case gets a fresh folder and a fresh PlugInLibraries, so no registration carries
        // over between cases.
        PlugInFolder folder;
        folder.addLibrary(QString::fromUtf8(c.fileName), c.builtLibrary);
        PlugInLibraries libraries;
        libraries.RegisterPlugInLibraries(folder.path());
        EXPECT_EQ(libraries.isRegistered(QString::fromUtf8(c.registreName)), c.registered);
        EXPECT_EQ(libraries.create(QString::fromUtf8(c.registreName)) != nullptr, c.registered);
    }
}

TEST(PlugInLibraries, BrokenFilesAndMissingFoldersDisturbNothingElse)
{
    // A file that is not a library, an empty file and the old library must not keep the Recorder
    // library from registering.
    PlugInFolder folder;
    folder.addFile(QStringLiteral("Broken.so"), "not a library at all");
    folder.addFile(QStringLiteral("Empty.so"), "");
    folder.addLibrary(QStringLiteral("Old.so"), BVTEST_OLD_LIBRARY);
    folder.addLibrary(QStringLiteral("Recorder.so"));
    PlugInLibraries libraries;
    libraries.RegisterPlugInLibraries(folder.path());
    // Registering a folder that does not exist adds nothing and disturbs nothing.
    libraries.RegisterPlugInLibraries(folder.path() + QStringLiteral("/missing"));
    EXPECT_TRUE(libraries.create(QStringLiteral("BvTest.Recorder")));
    // An empty registry name creates nothing.
    EXPECT_FALSE(libraries.create(QString()));
    EXPECT_FALSE(libraries.create(QStringLiteral("BvOld.Recorder")));
    // Listed in the metadata, refused by the factory.
    EXPECT_TRUE(libraries.isRegistered(QStringLiteral("BvTest.Refused")));
    EXPECT_FALSE(libraries.create(QStringLiteral("BvTest.Refused")));
    // A factory that throws is a plug-in that fails, and the next one is made.
    EXPECT_TRUE(libraries.isRegistered(QStringLiteral("BvTest.Throwing")));
    EXPECT_FALSE(libraries.create(QStringLiteral("BvTest.Throwing")));
    EXPECT_TRUE(libraries.create(QStringLiteral("BvTest.Bare")));
}

// Each create call gives a distinct object, and its meta-object reports the class Recorder.
TEST(PlugInLibraries, EachCreationIsANewObject)
{
    PlugInFolder folder;
    folder.addLibrary(QStringLiteral("Recorder.so"));
    PlugInLibraries libraries;
    libraries.RegisterPlugInLibraries(folder.path());
    const std::unique_ptr<QObject> first = libraries.create(QStringLiteral("BvTest.Recorder"));
    const std::unique_ptr<QObject> second = libraries.create(QStringLiteral("BvTest.Recorder"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_STREQ(first->metaObject()->className(), "Recorder");
}

} // namespace
