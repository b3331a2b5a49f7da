#include "reliability/HelperProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The real program, started as a user or a boot script would start it, on a machine without a display.
class ProgramRunTest : public ::testing::Test {
protected:
    ProgramRunTest() {
        // The emulated card keeps its registers in the runtime folder, private to the user.
        QDir(folder.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QLatin1String(name));
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
    }

    static QString BuiltProgram() {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/orvalo");
    }

    // Runs the program on the emulated card and waits for its end; false when it did not end in time.
    bool Run(const QString& program, const QStringList& arguments) {
        process.start(program, OnTheEmulatedCard(arguments));
        return process.waitForFinished(60000);
    }

    QTemporaryDir folder;
    QProcess process;
};

TEST_F(ProgramRunTest, helpAndVersionPrintTheirTextWithoutAWindow) {
    ASSERT_TRUE(Run(BuiltProgram(), {QStringLiteral("--help")}));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("Usage: orvalo "));

    ASSERT_TRUE(Run(BuiltProgram(), {QStringLiteral("--version")}));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("Orvalo " ORVALO_VERSION "\n"));
}

TEST_F(ProgramRunTest, helpAndOneLineAnswersSpeakTheDesktopsLanguage) {
    QProcessEnvironment environment = process.processEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    process.setProcessEnvironment(environment);
    ASSERT_TRUE(Run(BuiltProgram(), {QStringLiteral("--help")}));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("Aufruf: orvalo "));

    // Answered before the desk's application starts: the mixer-owner choice and a script's refusals.
    struct Answer {
        QStringList arguments;
        const char* line;
    };
    const Answer answers[] = {
        {{QStringLiteral("--own-mixer=on")},
         "orvalo: die Karte ist keine Soundkarte des Kernels, also nutzt kein Soundserver ihren Mixer mit; "
         "es wurde nichts geändert\n"},
        {{QStringLiteral("--set"), QStringLiteral("Pan.Line=3")},
         "Orvalo: '3' ist kein Wert für Pan.Line (ein gerades Panorama von -30 bis 30)\n"},
        {{QStringLiteral("--recall")}, "Orvalo: --recall braucht den Namen (NAME) eines Snapshots\n"},
    };
    for (const Answer& answer : answers) {
        ASSERT_TRUE(Run(BuiltProgram(), answer.arguments));
        EXPECT_EQ(process.exitCode(), 2) << answer.line;
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QString::fromUtf8(answer.line));
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }

    // Qt's X11 platform that finds no display: the line is written while Qt is still starting, before any
    // translator could be installed.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    ASSERT_TRUE(Run(BuiltProgram(), {}));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral(
                  "Orvalo: keine Anzeige, auf der das Mischpult erscheinen kann (DISPLAY und "
                  "WAYLAND_DISPLAY nennen keine, die sich öffnen lässt); EXIT und Skripte laufen ohne\n"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);

    // A copy of the program in a folder without any snapshot: the restore's box, written to standard error,
    // in German. The copy keeps whatever it writes in a folder of its own.
    const QString program = folder.filePath(QStringLiteral("orvalo"));
    ASSERT_TRUE(QFile::copy(BuiltProgram(), program));
    ASSERT_TRUE(Run(program, {QStringLiteral("EXIT")}));
    const QString reason = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(
        reason.contains(QStringLiteral("Orvalo: FEHLER: Weder der letzte Mixer-Snapshot (Last.ovs) noch der "
                                       "Standard-Snapshot (Default.ovs) konnte geladen werden?\n")))
        << reason.toStdString();
}

TEST_F(ProgramRunTest, optionErrorsAndAMissingDisplayAreOneLineWithoutAnyAbort) {
    const char* noDisplay =
        "Orvalo: no display to show the desk on (DISPLAY and WAYLAND_DISPLAY name none that can "
        "be opened); EXIT and scripts run without one\n";
    struct Case {
        QStringList arguments;
        bool asksForX11; // Qt's X11 platform, which finds no display to connect to
        int status;
        const char* line;
    };
    const Case cases[] = {
        {{}, false, 1, noDisplay},
        {{QStringLiteral("HIDE")}, false, 1, noDisplay},
        {{}, true, 1, noDisplay},
        {{QStringLiteral("--own-mixer")}, true, 2, "orvalo: --own-mixer takes on or off\n"},
        {{QStringLiteral("--own-mixer"), QStringLiteral("maybe")},
         false,
         2,
         "orvalo: --own-mixer takes on or off\n"},
        {{QStringLiteral("--own-mixr=on")},
         true,
         2,
         "Orvalo: unknown option '--own-mixr=on' (orvalo --help lists them)\n"},
        {{QStringLiteral("--set"), QStringLiteral("Vo\nl=1")},
         true,
         2,
         "Orvalo: unknown control 'Vo\\nl' (orvalo --help lists them)\n"},
        {{QStringLiteral("--set"), QStringLiteral("Volume.Line=\x1b[2J")},
         false,
         2,
         "Orvalo: '\\e[2J' is not a value for Volume.Line (0 to 31, +N or -N or a level in dB)\n"},
    };
    const QProcessEnvironment withoutDisplay = process.processEnvironment();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + (c.asksForX11 ? " on X11" : ""));
        QProcessEnvironment environment = withoutDisplay;
        if (c.asksForX11) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        process.setProcessEnvironment(environment);
        ASSERT_TRUE(Run(BuiltProgram(), c.arguments));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status);
        EXPECT_EQ(process.readAllStandardError().toStdString(), c.line);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
}

TEST_F(ProgramRunTest, scriptsStartedTogetherWithoutADeskAllLandOneAfterTheOther) {
    const QString program = folder.filePath(QStringLiteral("orvalo"));
    ASSERT_TRUE(QFile::copy(BuiltProgram(), program));
    QFile last(folder.filePath(QStringLiteral("Last.ovs")));
    ASSERT_TRUE(last.open(QIODevice::WriteOnly));
    last.write("[VOLUMES]\nMaster=5\n");
    last.close();

    constexpr int kScripts = 10;
    std::vector<std::unique_ptr<QProcess>> scripts;
    for (int i = 0; i < kScripts; ++i) {
        auto& script = scripts.emplace_back(std::make_unique<QProcess>());
        script->setProcessEnvironment(process.processEnvironment());
        script->setWorkingDirectory(folder.path());
        script->start(program,
                      OnTheEmulatedCard({QStringLiteral("--set"), QStringLiteral("Volume.Master=+1")}));
    }
    for (const auto& script : scripts) {
        ASSERT_TRUE(script->waitForFinished(60000));
        EXPECT_EQ(script->exitCode(), 0) << script->readAllStandardError().toStdString();
    }
    ASSERT_TRUE(Run(program, {QStringLiteral("--get"), QStringLiteral("Volume.Master")}));
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("15\n"));
}

TEST_F(ProgramRunTest, exitStartUpWithoutADisplayPutsTheLastDeskIntoTheCardAndEnds) {
    // A program folder of its own: the copied program keeps its files beside itself.
    const QString program = folder.filePath(QStringLiteral("orvalo"));
    ASSERT_TRUE(QFile::copy(BuiltProgram(), program));
    QFile last(folder.filePath(QStringLiteral("Last.ovs")));
    ASSERT_TRUE(last.open(QIODevice::WriteOnly));
    last.write("[VOLUMES]\nLine=9\n");
    last.close();

    ASSERT_TRUE(Run(program, {QStringLiteral("exit")})) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    // The restored desk went through the codec and was saved again at the close.
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    const QByteArray saved = last.readAll();
    EXPECT_TRUE(saved.contains("Line=9")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("[MUTES]")) << saved.toStdString();
    QFile settings(folder.filePath(QStringLiteral("Orvalo.INI")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("WorkingDir"));
}

// A login's restore started while a script (or another EXIT) runs on a desk of its own waits for it, and
// restores: it does not take that run for a desk that stays.
TEST_F(ProgramRunTest, anExitStartedWhileAnotherRunEndsWaitsAndRestores) {
    const QString program = folder.filePath(QStringLiteral("orvalo"));
    ASSERT_TRUE(QFile::copy(BuiltProgram(), program));
    QFile last(folder.filePath(QStringLiteral("Last.ovs")));
    ASSERT_TRUE(last.open(QIODevice::WriteOnly));
    last.write("[VOLUMES]\nLine=9\n");
    last.close();
    const QByteArray lockPath = QFile::encodeName(folder.filePath(QStringLiteral("runtime/orvalo.lock")));
    QProcess first;
    first.setProcessEnvironment(process.processEnvironment());
    first.setWorkingDirectory(folder.path());
    first.start(program, OnTheEmulatedCard({QStringLiteral("EXIT")}));
    // The first run holds the lock for its second before it ends.
    bool held = false;
    for (QDeadlineTimer limit(30000);
         !held && !limit.hasExpired() && first.state() != QProcess::NotRunning;) {
        const int probe = ::open(lockPath.constData(), O_RDWR | O_CLOEXEC);
        held = probe >= 0 && ::flock(probe, LOCK_EX | LOCK_NB) != 0;
        if (probe >= 0) {
            ::close(probe);
        }
    }
    ASSERT_TRUE(held) << "the first run never held the lock";

    ASSERT_TRUE(Run(program, {QStringLiteral("EXIT")}));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()), QString());
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
}

// A lock held with nobody answering for it (a desk that hangs): a start says so instead of ending silently.
TEST_F(ProgramRunTest, aStartThatFindsTheLockHeldButNoAnswerSaysSo) {
    const QByteArray lockPath = QFile::encodeName(folder.filePath(QStringLiteral("runtime/orvalo.lock")));
    const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    QProcessEnvironment environment = process.processEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    process.setProcessEnvironment(environment);

    ASSERT_TRUE(Run(BuiltProgram(), {}));
    ::close(lock);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()),
              QStringLiteral("Orvalo: a desk is already running, but it did not answer; nothing shown\n"));
}

// Without XDG_RUNTIME_DIR the programs make a runtime folder in the shared temporary folder, where any user
// may take a name first: the user's start must still be the user's desk.
TEST_F(ProgramRunTest, withoutARuntimeFolderNamesAnotherUserTookInTheTemporaryFolderStopNoStart) {
    // Planted by root, for the nobody user whose start this is.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "planting another user's folder needs root";
    }
    constexpr uid_t kUser = 65534;
    const QString user = QString::number(kUser);
    const QString temp = folder.filePath(QStringLiteral("tmp"));
    const QString programFolder = folder.filePath(QStringLiteral("program"));
    const QString program = programFolder + QStringLiteral("/orvalo");
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("tmp/runtime-nobody")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("tmp/orvalo-") + user));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("program")));
    ASSERT_TRUE(QFile::copy(BuiltProgram(), program));
    QFile last(programFolder + QStringLiteral("/Last.ovs"));
    ASSERT_TRUE(last.open(QIODevice::WriteOnly));
    last.write("[VOLUMES]\nLine=9\n");
    last.close();
    for (const QString& path : {programFolder, program, last.fileName()}) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kUser, kUser), 0);
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    ::chmod(QFile::encodeName(temp).constData(), 01777);
    QProcessEnvironment environment = process.processEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), temp);
    environment.insert(QStringLiteral("HOME"), programFolder);
    process.setProcessEnvironment(environment);

    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + user,
                              QStringLiteral("--clear-groups"), program} +
                      OnTheEmulatedCard({QStringLiteral("EXIT")}));
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QString());
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    EXPECT_TRUE(last.readAll().contains("[MUTES]")) << "the close saved the restored desk";
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("/orvalo-") + user + QStringLiteral(".1/orvalo/card")));
}

} // namespace
