#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "driver/choice/DriverTable.h"
#include "driver/emulated/EmulatedCard.h"
#include "reliability/HelperProcess.h"
#include "shell/NotificationArea.h"
#include "support/core/TempRuntimeFolder.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/MenuAction.h"
#include "support/gui/TempProgramFolder.h"
#include "widgets/Fader.h"
#include "widgets/FaderArt.h"
#include "widgets/Switch.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The Edit menu on the emulated card: after a fader drag, a solo, a snapshot load and another program's
// change, the menu names the step, and the keys take it back and forth with the card following. The card's
// notices of the undo's own writes are followed in between and never become a step.
namespace {

constexpr std::uint8_t LineRegister = 0x10;
constexpr std::uint8_t CdRegister = 0x12;
constexpr std::uint16_t MuteBit = 0x8000;

// Both sides of a strip's register at a fader level, centred and unmuted.
std::uint16_t Level(int level) {
    const int attenuation = 31 - level;
    return static_cast<std::uint16_t>(attenuation << 8 | attenuation);
}

class UndoTest : public ::testing::Test {
protected:
    UndoTest() {
        programFolder.Write("Last.ovs", "[VOLUMES]\nLine=10\nCd=12\nAux=12\nVideo=10\nMic=12\nPCM=12\n"
                                        "Input=4\nMaster=25\n[MISC]\nRecord Source=4\n");
        shell::SetNotificationAreaForTesting(false);
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->session().activated(); }, kPatience));
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QObject::connect(&window->session().Desk(), &desk::Desk::operationEnded,
                         [this](desk::Origin origin) { follows += origin == desk::Origin::Card ? 1 : 0; });
        // The activation's own writes come back as notices; they pass before a test begins.
        Mark(20);
    }
    ~UndoTest() override {
        window.reset();
        shell::SetNotificationAreaForTesting(std::nullopt);
    }

    void Tool(const QStringList& args) {
        QProcess tool;
        tool.start(BesideThisProgram("orvalo-card"), OnTheEmulatedCard(args));
        ASSERT_TRUE(QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, kPatience));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    // Another program's change of the Video level, waited for on the desk.
    void Mark(int level) {
        Tool({QStringLiteral("set"), QStringLiteral("0x14"),
              QStringLiteral("0x%1").arg(Level(level), 4, 16, QLatin1Char('0'))});
        ASSERT_TRUE(QTest::qWaitFor([&] { return Fader(desk::Video)->value() == level; }, kPatience));
    }

    widgets::Fader* Fader(desk::Strip strip) const { return window->view(strip).Controls().fader; }
    std::uint16_t Reg(std::uint8_t reg) const { return runtime.Card().registers[reg / 2]; }
    QAction* Action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    // What the item says, as the menu shows it.
    std::string Item(const char* name) const {
        return Action(name)->text().remove(QLatin1Char('&')).toStdString();
    }

    // A key of the Edit menu, and the card's notices of the writes it made, followed by the desk.
    void Press(QKeyCombination key) {
        const int before = follows;
        QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&] { return follows > before; }, kPatience));
    }

    // The menu names the step; Ctrl+Z takes it back and Ctrl+Shift+Z or Ctrl+Y forward, desk and card alike.
    void UndoAndRedo(const std::string& what, const std::function<void()>& before,
                     const std::function<void()>& after) {
        EXPECT_EQ(Item("Undo1"), "Undo " + what);
        EXPECT_TRUE(Action("Undo1")->isEnabled());
        EXPECT_EQ(Item("Redo1"), "Redo");
        EXPECT_FALSE(Action("Redo1")->isEnabled());
        after();

        Press(Qt::CTRL | Qt::Key_Z);
        before();
        EXPECT_EQ(Item("Redo1"), "Redo " + what);
        EXPECT_TRUE(Action("Redo1")->isEnabled());
        Press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        after();
        Press(Qt::CTRL | Qt::Key_Z);
        before();
        Press(Qt::CTRL | Qt::Key_Y);
        after();
        EXPECT_EQ(Item("Undo1"), "Undo " + what);
        EXPECT_FALSE(Action("Redo1")->isEnabled());

        // No notice of the desk's own writes became a step: under the next outside change lies this one.
        Mark(21);
        EXPECT_EQ(Item("Undo1"), "Undo Outside change");
        Action("Undo1")->trigger();
        EXPECT_EQ(Item("Undo1"), "Undo " + what);
    }

    static constexpr int kPatience = 20000;

    TempRuntimeFolder runtime;
    TempProgramFolder programFolder;
    FakePlatform desktop;
    driver::ScopedDriver emulated{std::string(driver::kCardDeviceName),
                                  [] { return driver::OpenEmulatedCard(); }};
    std::unique_ptr<TfrmMain> window = std::make_unique<TfrmMain>(desktop.Platform());
    int follows = 0;
};

TEST_F(UndoTest, theEditMenuFollowsFileWithNothingToUndoAtTheStart) {
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(menus[0], MenuNamed(*window, "File1")->menuAction());
    EXPECT_EQ(menus[1]->menu()->objectName(), QStringLiteral("Edit1"));
    Action("Undo1")->trigger(); // the mark
    EXPECT_EQ(Item("Undo1"), "Undo");
    EXPECT_FALSE(Action("Undo1")->isEnabled());
}

TEST_F(UndoTest, aFaderDragIsOneStepHoweverLongItTakes) {
    std::chrono::steady_clock::time_point now{};
    window->session().History().SetClock([&] { return now; });
    widgets::Fader* fader = Fader(desk::Line);
    const QPoint grip = widgets::faderThumbRect(fader->size(), 10, 31).center();
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, grip);
    for (int dy : {-10, -25, -40, -60}) {
        now += std::chrono::seconds(2); // a slow drag, with pauses no level change would join across
        QTest::mouseMove(fader, grip + QPoint(0, dy));
    }
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, -60));
    const int dragged = fader->value();
    ASSERT_GT(dragged, 12);

    UndoAndRedo(
        "Line level",
        [&] {
            EXPECT_EQ(fader->value(), 10);
            EXPECT_EQ(Reg(LineRegister), Level(10));
        },
        [&] {
            EXPECT_EQ(fader->value(), dragged);
            EXPECT_EQ(Reg(LineRegister), Level(dragged));
        });
}

TEST_F(UndoTest, aSoloWithTheMutesItChangesIsOneStep) {
    QTest::mouseClick(window->view(desk::Line).Controls().solo, Qt::LeftButton);
    UndoAndRedo(
        "Solo Line",
        [&] {
            EXPECT_FALSE(window->view(desk::Line).Controls().solo->stateOn());
            EXPECT_FALSE(window->view(desk::Cd).Controls().mute->stateOn());
            EXPECT_EQ(Reg(CdRegister) & MuteBit, 0);
        },
        [&] {
            EXPECT_TRUE(window->view(desk::Line).Controls().solo->stateOn());
            EXPECT_TRUE(window->view(desk::Cd).Controls().mute->stateOn());
            EXPECT_EQ(Reg(CdRegister) & MuteBit, MuteBit);
        });
}

TEST_F(UndoTest, aSnapshotLoadIsOneStepAndTheCurrentSnapshotStays) {
    programFolder.Write("Studio.ovs", "[VOLUMES]\nLine=30\nCd=5\n[MUTES]\nCd=1\n");
    desktop.fileDialogs.AnswerNext(QString::fromStdString(programFolder.FilePath("Studio.ovs")));
    MenuAction(*window, "OpenSnapshot1")->trigger();
    const QString title = window->windowTitle();
    ASSERT_TRUE(title.endsWith(QStringLiteral("Studio.ovs[*]"))) << title.toStdString();

    UndoAndRedo(
        "Load Studio.ovs",
        [&] {
            EXPECT_EQ(Fader(desk::Cd)->value(), 12);
            EXPECT_EQ(Reg(CdRegister), Level(12));
            EXPECT_EQ(Reg(LineRegister), Level(10));
            EXPECT_EQ(window->windowTitle(), title);
        },
        [&] {
            EXPECT_EQ(Fader(desk::Cd)->value(), 5);
            EXPECT_EQ(Reg(CdRegister), MuteBit | Level(5));
            EXPECT_EQ(Reg(LineRegister), Level(30));
        });
}

TEST_F(UndoTest, anotherProgramsChangeIsAnOutsideChange) {
    Tool({QStringLiteral("set"), QStringLiteral("0x10"), QStringLiteral("0x0808")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fader(desk::Line)->value() == 23; }, kPatience));
    UndoAndRedo(
        "Outside change",
        [&] {
            EXPECT_EQ(Fader(desk::Line)->value(), 10);
            EXPECT_EQ(Reg(LineRegister), Level(10));
        },
        [&] {
            EXPECT_EQ(Fader(desk::Line)->value(), 23);
            EXPECT_EQ(Reg(LineRegister), 0x0808);
        });
}

} // namespace
