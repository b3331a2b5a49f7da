#include "support/gui/ConsoleFixture.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

// A studio folder shared with a group: another member replaces the snapshot the desk has open with a link
// to a file of the desk's user (a start-up file the next shell runs). Save must not write through it.
TEST_F(ConsoleFixture, saveRefusesAnotherUsersLinkWhereTheCurrentSnapshotWasAndNamesIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a link to another user";
    }
    ASSERT_TRUE(QDir(File("")).mkpath(QStringLiteral("studio")));
    folder.Write("studio/rock.ovs", "[VOLUMES]\nLine=21\n");
    folder.Write(".bashrc", "echo mine\n");
    fake.fileDialogs.AnswerNext(File("studio/rock.ovs"));
    ChooseMenuItem(*window, "OpenSnapshot1");
    const QString rock = window->session().Snapshots().SnapshotFileName();
    ASSERT_EQ(rock, File("studio/rock.ovs"));

    ASSERT_TRUE(QFile::remove(rock));
    ASSERT_TRUE(QFile::link(File(".bashrc"), rock));
    ASSERT_EQ(::lchown(QFile::encodeName(rock).constData(), 4321, 4321), 0);
    window->view(desk::Line).Controls().fader->setValue(29);
    ChooseMenuItem(*window, "SaveSnapshot1");

    ASSERT_EQ(fake.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(
        fake.messageBox.Last().text,
        QStringLiteral("ERROR: Could not save the snapshot: %1 is a symbolic link made by another user?")
            .arg(rock));
    EXPECT_EQ(folder.Read(".bashrc"), "echo mine\n");
    EXPECT_EQ(window->session().Snapshots().SnapshotFileName(), rock);

    // Any other failure keeps its own box.
    fake.messageBox.Clear();
    fake.fileDialogs.AnswerNext(File("missing/new.ovs"));
    ChooseMenuItem(*window, "SaveSnapShotAs1");
    ASSERT_EQ(fake.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(fake.messageBox.Last().text, QStringLiteral("ERROR: Could not save the snapshot?"));
}

} // namespace
