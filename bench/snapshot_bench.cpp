#include "BenchDesk.h"
#include "app/DesktopPlatform.h"
#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "platform/gui/Platform.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>

// A full snapshot load and save on the emulated card, as the File menu and the start and close of the
// program run them: every key of the file, every control and every codec request they cause.
namespace {

TfrmMain* mixer = nullptr;
QString snapshotPath;

void SetUpDesk(TfrmMain& window) {
    window.view(desk::Line).Controls().fader->setValue(20);
    window.view(desk::Cd).Controls().knob->setInactiveGlyph(7);
    window.view(desk::Cd).UpdatePan();
    window.session().Desk().SetLabel(desk::Cd, QStringLiteral("Drums"));
    window.session().Desk().Set3DMode(2);
}

void LoadSnapshot(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(mixer->session().Snapshots().LoadSnapshot(snapshotPath));
    }
}
BENCHMARK(LoadSnapshot)->Unit(benchmark::kMicrosecond);

// Each save reads the file back (to keep the lines it does not know) and replaces it atomically.
void SaveSnapshot(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(mixer->session().Snapshots().SaveSnapshot(snapshotPath));
    }
}
BENCHMARK(SaveSnapshot)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    const bench::DeskFolders folders("snapshot_bench");
    if (!folders.Ready()) {
        return 1;
    }

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TfrmMain window(app::DesktopPlatform());
    if (!window.session().Codec().Open()) {
        std::cerr << "snapshot_bench: the emulated card cannot be opened\n";
        return 1;
    }
    window.session().Codec().Initialize();
    SetUpDesk(window);
    mixer = &window;
    snapshotPath = folders.ProgramFile(QStringLiteral("bench.ovs"));
    if (!window.session().Snapshots().SaveSnapshot(snapshotPath)) {
        std::cerr << "snapshot_bench: cannot write " << snapshotPath.toStdString() << '\n';
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.session().Codec().Close();
    platform::SetAppFolderForTesting(std::string());
    return 0;
}
