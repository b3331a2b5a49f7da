/*
 * Puts settings text into a temporary Orvalo.INI and reads it back through RemoteSettings and
 * ReadDevices, which share one platform::Settings for that path. Writes are checked both ways:
 * through those readers, and in the raw file for the sections that must survive.
 */
#include "remote/RemoteSettings.h"

#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The remote's part of Orvalo.INI: off on this computer by default, written key by key, devices with the
// hashes of their tokens only.
namespace {

class RemoteSettingsTest : public ::testing::Test {
protected:
    // Opening for writing empties the file, so each text replaces the last. The file is closed on
    // return, before the settings are read. A failed ASSERT leaves only this helper, not the test.
    void Write(const char* text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray Read() {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order counts: path is made from the folder, and stored from path.
    QTemporaryDir folder;
    QString path = QDir(folder.path()).filePath(QStringLiteral("Orvalo.INI"));
    platform::Settings stored{path.toStdString()};
};

TEST_F(RemoteSettingsTest, offOnThisComputerAtTheDefaultPortUnlessTheFileSaysOtherwise) {
    struct Case {
        const char* file;
        bool enabled;
        const char* address;
        int port;
    };
    // A value that cannot be used falls back to its default by itself: "yes" does not enable, an
    // empty address becomes loopback, and ports 0 and 70000, outside 1 to 65535, become the
    // default port.
    const Case cases[] = {
        {"", false, "127.0.0.1", remote::kDefaultPort},
        {"[Remote]\nEnabled=1\nAddress=192.168.1.20\nPort=9000\n", true, "192.168.1.20", 9000},
        {"[Remote]\nEnabled=yes\nAddress=\nPort=70000\n", false, "127.0.0.1", remote::kDefaultPort},
        {"[Remote]\nPort=0\n", false, "127.0.0.1", remote::kDefaultPort},
    };
    for (const Case& c : cases) {
        Write(c.file);
        // stored was constructed before the file was written, so reading has to give the contents
        // of the moment.
        const remote::RemoteSettings settings = remote::RemoteSettings::Read(stored);
        EXPECT_EQ(settings.enabled, c.enabled) << c.file;
        EXPECT_EQ(settings.address, QLatin1String(c.address)) << c.file;
        EXPECT_EQ(settings.port, c.port) << c.file;
    }
}

TEST_F(RemoteSettingsTest, writesKeepTheRestOfTheFileAndDevicesComeBackAsStored) {
    Write("[Misc]\nWorkingDir=/music/\n");
    ASSERT_TRUE(remote::RemoteSettings::WriteEnabled(stored, true));
    // The hashes have 64 characters, the length of a SHA-256 in hex. The devices must come back in
    // this order with their times unchanged.
    const QList<remote::Device> devices{
        {"a", "Firefox on Android", QByteArray(64, 'a'), QDateTime(QDate(2027, 1, 4), QTime(20, 0), Qt::UTC)},
        {"b", "Chromium", QByteArray(64, 'b'), QDateTime(QDate(2027, 1, 5), QTime(8, 30), Qt::UTC)}};
    ASSERT_TRUE(remote::WriteDevices(stored, devices));
    EXPECT_TRUE(Read().contains("WorkingDir=/music/"));
    EXPECT_TRUE(remote::RemoteSettings::Read(stored).enabled);
    const QList<remote::Device> read = remote::ReadDevices(stored);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].name, QStringLiteral("Firefox on Android"));
    EXPECT_EQ(read[0].tokenHash, QByteArray(64, 'a'));
    EXPECT_EQ(read[1].lastSeen, devices[1].lastSeen);

    // An empty list has to remove the two devices stored before, and still leave the other
    // sections alone.
    ASSERT_TRUE(remote::WriteDevices(stored, {}));
    EXPECT_TRUE(remote::ReadDevices(stored).isEmpty());
    EXPECT_TRUE(Read().contains("WorkingDir=/music/"));
}

} // namespace
