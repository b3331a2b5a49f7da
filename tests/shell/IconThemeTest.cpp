#include "shell/StatusNotifierObject.h"
#include "widgets/ProgramIcon.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QString PicturePath(const QTemporaryDir& folder, int size) {
    return folder.filePath(QStringLiteral("hicolor/%1x%1/apps/orvalo.png").arg(size));
}

ino_t Inode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

TEST(IconTheme, everySizeIsWrittenWhereAPanelLooksByTheIconsNameAndAGoodPictureIsLeftAlone) {
    QTemporaryDir folder;
    const QList<int> sizes{16, 22, 64};
    ASSERT_TRUE(
        shell::WriteIconTheme(widgets::ProgramIcon(), QStringLiteral("orvalo"), sizes, folder.path()));
    for (const int size : sizes) {
        const QImage picture(PicturePath(folder, size));
        EXPECT_EQ(picture.size(), QSize(size, size)) << size;
        EXPECT_TRUE(picture.hasAlphaChannel()) << size;
    }

    // A damaged picture is written again; the others keep their file.
    QFile damaged(PicturePath(folder, 22));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.close();
    const ino_t untouched = Inode(PicturePath(folder, 16));
    ASSERT_TRUE(
        shell::WriteIconTheme(widgets::ProgramIcon(), QStringLiteral("orvalo"), sizes, folder.path()));
    EXPECT_EQ(QImage(PicturePath(folder, 22)).size(), QSize(22, 22));
    // A picture written anew is a new file (written aside, then renamed over the old one).
    EXPECT_EQ(Inode(PicturePath(folder, 16)), untouched);
}

TEST(IconTheme, aFolderThatCannotBeWrittenIsReported) {
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("hicolor")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(
        shell::WriteIconTheme(widgets::ProgramIcon(), QStringLiteral("orvalo"), {16}, folder.path()));
}

} // namespace
