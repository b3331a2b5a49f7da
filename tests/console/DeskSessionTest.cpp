/*
 * Runs a DeskSession against a recording view, a fake card and a temporary program folder, and
 * checks what it asked of the view, what the desk holds and what was written to disk. Tests of the
 * start-up call Activate, which loads the last desk and may open boxes; the others open the codec
 * themselves and so skip it. Snapshot files and the view's flags have to be set before the call
 * that reads them. Close is the step that saves.
 */
#include "console/DeskSession.h"

#include "console/SurfaceControls.h"
#include "snapshot/RestSave.h"
#include "support/core/FakeCard.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"
#include "widgets/Fader.h"
#include "widgets/Switch.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

// The desk's session runs without a window: whatever it shows or asks reaches a view, here one that
// records it.
namespace {

// Answers at once in place of a user and keeps what it was asked. ShowBox, RunBox and Ending share
// the ending flag, through which a test lets the program's end arrive in the middle of a box.
class RecordingView : public console::DeskView {
public:
    platform::MessageBox::Answer ShowBox(const QString& text, const QString&,
                                         platform::MessageBox::Buttons buttons) override {
        boxes.push_back(text);
        // An end that comes while the box is open.
        ending = ending || endAtBox;
        // Each box is answered with the default for its buttons, so no test waits for input.
        return platform::MessageBox::DefaultAnswer(buttons);
    }
    // A null path stands for no file chosen; LoadSnapshot and SaveSnapshot both return false for
    // one.
    QString ChooseSnapshot(Dialog, const platform::FileDialogSetup&) override { return QString(); }
    bool RunBox(const std::function<void()>& box) override {
        // Once the end has come, the box is not run at all.
        if (ending) {
            return false;
        }
        box();
        // Read again after the box, since ShowBox may have set the flag while it was open. False
        // tells the session not to carry on.
        return !ending;
    }
    bool Ending() const override { return ending; }
    void ShowSnapshotFile(const QString& path) override { shownFile = path; }
    void ShowSaved() override {}
    void ShowModified(bool) override {}
    void HideDesk() override { ++hides; }
    void CloseDesk() override { ++closes; }
    void ShowRunning(bool on) override { running = on; }
    bool ConfirmRecordSource(int source) override {
        questions.push_back(source);
        return confirm;
    }
    QWidget* ControlWidget(const desk::Control&) const override { return nullptr; }

    std::vector<QString> boxes;
    std::vector<int> questions; // the record sources asked about
    bool confirm = true;
    QString shownFile;
    // With this set, the first box shown turns ending on, and nothing in the view turns it off
    // again.
    bool endAtBox = false;
    bool ending = false;
    bool running = false;
    // Counted and not just flagged, so that a second hide or close would show.
    int hides = 0;
    int closes = 0;
};

class DeskSessionTest : public ::testing::Test {
protected:
    // Builds the session with the start flags and creates its tray around loose widgets, as there
    // is no window to supply them. Nothing is activated yet, so a test can still attach its spies.
    console::DeskSession& Session(StartFlags flags = {}) {
        session = std::make_unique<console::DeskSession>(view, desktop.Platform(), flags);
        session->Create(shell::DeskTray::Desk{&shown, &lineOut, &lineOutMute, [] {}});
        return *session;
    }

    FakeCard card;
    FakeCard::Install install{card};
    TempProgramFolder programFolder;
    FakePlatform desktop;
    QWidget shown; // what the tray brings back; never shown here
    widgets::Fader lineOut;
    widgets::Switch lineOutMute{widgets::Switch::Kind::Mute};
    RecordingView view;
    // Declared last and therefore destroyed first, while the view, the widgets and the card it
    // works with still exist.
    std::unique_ptr<console::DeskSession> session;
};

// A failed open must not replace the user's saved desk with values that never came from a card.
TEST_F(DeskSessionTest, aCardThatCannotBeOpenedIsReportedAndTheDeskClosesWithoutTouchingLastOvs) {
    card.openFails = true;
    programFolder.Write("Last.ovs", "[VOLUMES]\nLine=5\n");
    console::DeskSession& run = Session({.startHidden = false, .exitAfterStart = true});
    QSignalSpy done(&run, &console::DeskSession::activationDone);

    run.Activate();
    EXPECT_EQ(view.boxes, (std::vector<QString>{QStringLiteral("ERROR: Could not activate AC97 mixer?")}));
    EXPECT_EQ(view.closes, 1);
    // The start never completes, so activationDone stays silent and the timer is not started.
    EXPECT_EQ(done.count(), 0);
    EXPECT_FALSE(run.HideTimer()->isActive());

    run.Close();
    EXPECT_EQ(programFolder.Read("Last.ovs"), "[VOLUMES]\nLine=5\n");
    // The settings file is still written on this close; only the desk snapshot is left alone.
    EXPECT_NE(programFolder.Read("Orvalo.INI").find("WorkingDir="), std::string::npos);
}

TEST_F(DeskSessionTest, aRunningDeskStartsOnceAndItsCloseSavesWhatTheDeskHolds) {
    programFolder.Write("Last.ovs", "[VOLUMES]\nLine=5\n");
    console::DeskSession& run = Session({.startHidden = true, .exitAfterStart = false});
    QSignalSpy done(&run, &console::DeskSession::activationDone);

    run.Activate();
    // The second call must find the desk already started: one signal in total, and no box.
    run.Activate();
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(view.boxes.empty());
    EXPECT_TRUE(view.running);
    EXPECT_EQ(run.Desk().State().strips[desk::Line].level, 5);
    // The RestSave object is a child of the session once the desk runs. The test with the early
    // end looks for its absence.
    EXPECT_NE(run.findChild<snapshot::RestSave*>(), nullptr);
    ASSERT_TRUE(run.HideTimer()->isActive());
    // Calls the timer's handler directly instead of waiting for it to fire. With startHidden set
    // and exitAfterStart not, the desk is hidden and not closed.
    run.HideTimerTimer();
    EXPECT_EQ(view.hides, 1);
    EXPECT_EQ(view.closes, 0);

    run.Desk().SetLevel(desk::Line, 9);
    // The level has moved from the loaded 5 to 9, so finding Line=9 proves that the desk's present
    // state was saved and not the file's.
    run.Close();
    EXPECT_FALSE(view.running);
    EXPECT_NE(programFolder.Read("Last.ovs").find("Line=9"), std::string::npos);
    // A close is once: the session's end afterwards writes nothing more.
    run.Desk().SetLevel(desk::Line, 12);
    run.SessionEndSave();
    EXPECT_EQ(programFolder.Read("Last.ovs").find("Line=12"), std::string::npos);
}

TEST_F(DeskSessionTest, anEndWhileAStartUpBoxIsOpenStartsNothingOfARunningDesk) {
    // Neither Last.ovs nor Default.ovs: the start-up's warning box opens, and the end arrives meanwhile.
    view.endAtBox = true;
    console::DeskSession& run = Session({.startHidden = true, .exitAfterStart = false});
    QSignalSpy done(&run, &console::DeskSession::activationDone);

    run.Activate();
    EXPECT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(done.count(), 0);
    // The parts of a running desk must all be missing: the RestSave object, the hide timer and the
    // running mark.
    EXPECT_EQ(run.findChild<snapshot::RestSave*>(), nullptr);
    EXPECT_FALSE(run.HideTimer()->isActive());
    EXPECT_FALSE(view.running);

    // The close that follows saves the desk as the card holds it.
    run.Close();
    // Here the card did open, unlike in the failed start, so there is a desk worth saving and the
    // file is created.
    EXPECT_NE(programFolder.Read("Last.ovs").find("[VOLUMES]"), std::string::npos);
}

TEST_F(DeskSessionTest, aSnapshotOfAMixLoadsWithoutTheFeedbackQuestionAndANullPathDoesNothing) {
    console::DeskSession& run = Session();
    // Opening the codec directly avoids the start-up, whose warning box would otherwise land in
    // the view's list.
    ASSERT_TRUE(run.Codec().Open());
    programFolder.Write("mix.ovs", "[MISC]\nRecord Source=5\n[VOLUMES]\nLine=7\n");
    ASSERT_TRUE(run.Snapshots().LoadSnapshot(QString::fromStdString(programFolder.FilePath("mix.ovs"))));
    EXPECT_EQ(run.Desk().State().recordSource, desk::StereoMixSource);
    EXPECT_TRUE(view.boxes.empty());

    EXPECT_FALSE(run.Snapshots().LoadSnapshot(QString()));
    EXPECT_FALSE(run.Snapshots().SaveSnapshot(QString()));
    // The level from the mix snapshot is still there, so the refused load left the desk as it was.
    EXPECT_EQ(run.Desk().State().strips[desk::Line].level, 7);
    EXPECT_TRUE(view.boxes.empty());
}

// A client beside the window (a control surface, a remote) sets a control as a hand does: the feedback
// question goes to the view, and the change is reported by key whoever made it.
TEST_F(DeskSessionTest, aControlSetByHandAsksTheViewFirstAndEveryChangeIsReportedByKey) {
    console::DeskSession& run = Session();
    ASSERT_TRUE(run.Codec().Open());
    std::vector<std::pair<QString, int>> reported;
    // Connected before the first change, so the list holds every report in order.
    QObject::connect(
        &run.ControlChanges(), &desk::ControlChanges::controlChanged,
        [&](const desk::Control& control, int value) { reported.emplace_back(control.key, value); });
    const desk::Control& stereo = *desk::FindControl(QStringLiteral("Stereo"));
    const desk::Control& cd = *desk::FindControl(QStringLiteral("Record.Cd"));

    run.SetControlByHand(cd, 1);
    EXPECT_TRUE(view.questions.empty());
    view.confirm = false;
    run.SetControlByHand(stereo, 1);
    // The refused choice is recorded as a question, yet CD stays the record source.
    EXPECT_EQ(view.questions, std::vector<int>{desk::StereoMixSource});
    EXPECT_EQ(run.Desk().State().recordSource, desk::RowOf(desk::Cd).recordSource);
    view.confirm = true;
    run.SetControlByHand(stereo, 1);
    EXPECT_EQ(run.Desk().State().recordSource, desk::StereoMixSource);
    // Between the mixes the desk asks nothing.
    run.SetControlByHand(*desk::FindControl(QStringLiteral("Mono")), 1);
    // Still two, the refused and the accepted question for Stereo; going from Stereo to Mono added
    // none.
    EXPECT_EQ(view.questions.size(), 2u);

    // A value off the control's range or steps changes nothing.
    const desk::Control& pan = *desk::FindControl(QStringLiteral("Pan.Line"));
    const desk::Control& volume = *desk::FindControl(QStringLiteral("Volume.Input"));
    // 3 lies within the range but between the steps of two, while 32 is past the end at 30. The
    // calls return false, and none of them appears in the reports below.
    EXPECT_FALSE(run.SetControlByHand(pan, 3));
    EXPECT_FALSE(run.SetControlByHand(pan, 32));
    EXPECT_FALSE(run.SetControlByHand(volume, 16));
    EXPECT_TRUE(run.SetControlByHand(pan, -30));
    // The far left is the knob's first frame: (-30 + 30) / 2 = 0.
    EXPECT_EQ(run.Desk().State().strips[desk::Line].frame, 0);

    // Set on the desk itself and not by hand, yet reported in the same way.
    run.Desk().SetLevel(desk::Line, 4);
    // A change of source gives two reports, the old source going to 0 and then the new one to 1.
    // The first choice of CD has no such 0 before it, and the refused Stereo leaves no entry.
    const std::vector<std::pair<QString, int>> expected{
        {QStringLiteral("Record.Cd"), 1},  {QStringLiteral("Record.Cd"), 0},
        {QStringLiteral("Stereo"), 1},     {QStringLiteral("Stereo"), 0},
        {QStringLiteral("Mono"), 1},       {QStringLiteral("Pan.Line"), -30},
        {QStringLiteral("Volume.Line"), 4}};
    EXPECT_EQ(reported, expected);
}

} // namespace
