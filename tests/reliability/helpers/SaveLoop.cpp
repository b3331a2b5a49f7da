// orvalo-save-loop FOLDER [COUNT]: the console saving its last snapshot and its settings into FOLDER, as the
// close of every run does, alternating between two complete desks A and B, COUNT times or until killed.
// The crash-safety drill kills it at many points and then finds every file whole.
//
// Prints "ready" once the console stands, and after a counted run the mean time of one save of both files
// as "cycle_us=N".

#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "platform/AppFolder.h"
#include "support/core/FakeCard.h"
#include "support/gui/FakePlatform.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Two desks that differ in every stored level, pan and name, so a file mixing them is torn.
void ApplyDesk(TfrmMain& w, bool deskA) {
    int level = deskA ? 31 : 4;
    for (widgets::Fader* fader :
         {w.view(desk::Line).Controls().fader, w.view(desk::Cd).Controls().fader,
          w.view(desk::Aux).Controls().fader, w.view(desk::Video).Controls().fader,
          w.view(desk::Mic).Controls().fader, w.view(desk::Pcm).Controls().fader,
          w.view(desk::Input).Controls().fader, w.view(desk::Master).Controls().fader}) {
        fader->setValue(level);
        level = deskA ? level - 1 : level + 1;
    }
    int frame = deskA ? 0 : 30;
    for (const desk::Strip strip :
         {desk::Line, desk::Cd, desk::Aux, desk::Video, desk::Pcm, desk::Input, desk::Master}) {
        w.view(strip).Controls().knob->setInactiveGlyph(frame);
        w.view(strip).UpdatePan();
        frame = deskA ? frame + 2 : frame - 2;
    }
    const QString prefix = deskA ? QStringLiteral("Desk A ") : QStringLiteral("Desk B, longer ");
    for (const desk::StripRow& row : desk::Strips) {
        w.session().Desk().SetLabel(row.strip, prefix + QString::number(row.strip + 1));
    }
    w.session().Snapshots().SetWorkingDir(deskA ? QStringLiteral("/srv/desk-a/")
                                                : QStringLiteral("/home/someone/desk-b/snapshots/"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: orvalo-save-loop FOLDER [COUNT]\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::SetAppFolderForTesting(std::string(argv[1]) + "/");
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : -1;

    FakeCard card;
    FakeCard::Install install(card);
    FakePlatform desktop;
    TfrmMain window(desktop.Platform());
    install.Wire(window.session().Codec());
    window.session().Codec().Open();
    std::puts("ready");
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    long saves = 0;
    for (; count < 0 || saves < count; ++saves) {
        ApplyDesk(window, saves % 2 == 0);
        window.session().Snapshots().ExitSave();
        window.session().Snapshots().WriteSettings();
        card.clearRecords();
    }
    if (saves > 0) {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        std::printf("cycle_us=%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() / saves));
    }
    return desktop.messageBox.Boxes().empty() ? 0 : 1;
}
