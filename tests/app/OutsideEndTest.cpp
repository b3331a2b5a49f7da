#include "app/OutsideEnd.h"

#include "console/TfrmMain.h"
#include "midi/Messages.h"
#include "platform/gui/QtFileDialogs.h"
#include "platform/gui/QtMessageBox.h"
#include "support/core/FakeCard.h"
#include "support/gui/DeskControls.h"
#include "support/gui/FakePointer.h"
#include "support/gui/FakeSurfacePorts.h"
#include "support/gui/FakeTextMeasure.h"
#include "support/gui/MenuAction.h"
#include "support/gui/TempProgramFolder.h"
#include "widgets/NameEdit.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

// The desk ended from outside while a box, a dialog, a menu or the rename field is open, with Qt's real
// boxes and dialogs on the offscreen platform and the window owned as the program owns it (deleted when it
// closes). The end arrives inside the open box's own event loop, as it does for the program.
namespace {

constexpr int kWaitMs = 30000;
constexpr std::uint8_t kCdRegister = 0x12;
constexpr std::uint16_t kCdAt27 = 0x0404; // attenuation 4 on both sides: the desk's CD fader shows 27
constexpr std::uint8_t kRecordSelect = 0x1A;
constexpr std::uint16_t kLineRecords = 0x0404;

// An end signal, or the session manager's end of the session: its "die" message reaches the application as
// a Quit event, sent at once.
struct Ending {
    const char* name;
    int signalNumber; // 0 for the session manager
};
constexpr Ending kEndings[] = {
    {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}, {"session manager", 0}};

void Send(const Ending& ending) {
    if (ending.signalNumber != 0) {
        std::raise(ending.signalNumber);
        return;
    }
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

// Counts the boxes and dialogs shown: after the end, none may follow the one that was open.
class DialogCount : public QObject {
public:
    DialogCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~DialogCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched) != nullptr) {
            ++shown;
        }
        return false;
    }
};

// One run of the desk: a card that tells of outside changes, a program folder of its own, Qt's boxes and
// dialogs, and surface ports.
struct DeskRun {
    FakeCard card;
    FakeCard::Install install{card};
    TempProgramFolder folder;
    platform::QtMessageBox boxes;
    FakePointer pointer;
    platform::QtFileDialogs fileDialogs;
    FakeTextMeasure textMeasure;
    FakeSurfacePorts ports;
    platform::Platform platform{boxes, pointer, fileDialogs, textMeasure, ports};
};

struct Opening {
    const char* name;
    // The program folder as the run finds it: a last desk where Line records, and a map for the surface.
    bool lastDesk = true;
    // Opens it once the desk is up; none when the activation's own box is what is open.
    std::function<void(TfrmMain&, DeskRun&)> open = nullptr;
    // Whether it is open now; by default, whether a box or dialog is.
    std::function<bool(TfrmMain&)> isOpen = nullptr;
    int dialogs = 1;
    // A feedback question that was open: the record source is still Line.
    bool asked = false;
};

void Later(TfrmMain& desk, std::function<void()> action) {
    QTimer::singleShot(0, &desk, std::move(action));
}

const Opening kOpenings[] = {
    {.name = "aboutBox",
     .open = [](TfrmMain& d, DeskRun&) { Later(d, [&d] { MenuAction(d, "AboutOrvalo1")->trigger(); }); }},
    {.name = "saveSnapshotAsDialog",
     .open = [](TfrmMain& d, DeskRun&) { Later(d, [&d] { MenuAction(d, "SaveSnapShotAs1")->trigger(); }); }},
    {.name = "openSnapshotDialog",
     .open = [](TfrmMain& d, DeskRun&) { Later(d, [&d] { MenuAction(d, "OpenSnapshot1")->trigger(); }); }},
    {.name = "recordSourceQuestion",
     .open =
         [](TfrmMain& d, DeskRun&) {
             Later(d, [&d] { d.recordMouseDown(desk::RowOf(desk::Feature::StereoMix).recordSource); });
         },
     .asked = true},
    {.name = "surfaceQuestion",
     .open = [](TfrmMain&, DeskRun& run) { run.ports.port->Arrive(miditest::Cc(1, 9, 127)); },
     .asked = true},
    // Neither Last.ovs nor Default.ovs: the activation warns.
    {.name = "startUpWarning", .lastDesk = false},
    {.name = "menu",
     .open = [](TfrmMain& d, DeskRun&) { MenuNamed(d, "File1")->popup(d.mapToGlobal(QPoint(10, 10))); },
     .isOpen = [](TfrmMain&) { return QApplication::activePopupWidget() != nullptr; },
     .dialogs = 0},
    {.name = "renameField",
     .open =
         [](TfrmMain& d, DeskRun&) {
             d.textEditDblClick(desk::Cd);
             QTest::keyClicks(RenameField(d), QStringLiteral("Drums"));
         },
     .isOpen = [](TfrmMain& d) { return RenameField(d)->isVisible(); },
     .dialogs = 0},
};

class OutsideEndTest : public ::testing::TestWithParam<Opening> {};

TEST_P(OutsideEndTest, whateverIsOpenClosesFirstThenTheDeskClosesOnceAndSavesEverything) {
    const Opening& opening = GetParam();
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        DeskRun run;
        run.card.EnableChangeNotice();
        if (opening.lastDesk) {
            run.folder.Write("Last.ovs", "[VOLUMES]\nCd=23\n[MISC]\nRecord Source=4\n");
            run.folder.Write("Orvalo.INI", "[MidiMap]\nStereo=CC 1 9\n");
            run.ports.available = true;
        }
        DialogCount dialogs;
        auto* desk = new TfrmMain(run.platform);
        desk->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<TfrmMain> alive(desk);
        const app::OutsideEnd outsideEnd(*desk);

        // Once it is open: a change from another program, then, a moment later, the end.
        const auto isOpen = opening.isOpen ? opening.isOpen : [](TfrmMain&) {
            return QApplication::activeModalWidget() != nullptr;
        };
        int step = 0;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (step == 0 && alive && isOpen(*desk)) {
                run.card.setReg(kCdRegister, kCdAt27);
                run.card.Announce();
                step = 1;
            } else if (step == 1) {
                step = 2;
                watch.stop();
                Send(ending);
            }
        });
        watch.start();

        desk->show();
        if (opening.open) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return desk->session().activated(); }, kWaitMs));
            ASSERT_EQ(run.card.reg(kRecordSelect), kLineRecords);
            opening.open(*desk, run);
        }
        const bool closed = QTest::qWaitFor([&] { return alive.isNull(); }, kWaitMs);
        if (!closed) {
            delete alive.data();
        }
        ASSERT_TRUE(closed) << "the desk did not end";
        EXPECT_EQ(step, 2);

        EXPECT_EQ(run.card.closes, 1);
        const std::string last = run.folder.Read("Last.ovs");
        // A desk that could restore nothing shows what the card holds, the other program's change included.
        EXPECT_NE(last.find("Cd=27"), std::string::npos) << last;
        EXPECT_EQ(last.find("Drums"), std::string::npos) << last;
        EXPECT_NE(run.folder.Read("Orvalo.INI").find("WorkingDir="), std::string::npos);
        EXPECT_EQ(dialogs.shown, opening.dialogs);
        if (opening.asked) {
            EXPECT_EQ(run.card.reg(kRecordSelect), kLineRecords);
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Open, OutsideEndTest, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<Opening>& info) { return info.param.name; });

} // namespace
