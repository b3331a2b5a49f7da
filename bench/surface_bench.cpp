#include "BenchDesk.h"
#include "app/DesktopPlatform.h"
#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "midi/Port.h"
#include "midi/SurfacePorts.h"
#include "platform/gui/Platform.h"
#include "widgets/Fader.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sys/eventfd.h>
#include <unistd.h>

// A control surface's fader on the emulated card: from a control change's arrival at the desk's port to
// the codec's register write, through the port's descriptor, the event loop, the surface rules, the
// fader and the level write. And a flood: a fader swept back and forth, many values per turn of the event
// loop, of which the desk applies only the latest.
namespace {

// A port that wakes the desk through a descriptor of its own, as the sequencer's does.
class BenchPort final : public midi::Port {
public:
    BenchPort() : descriptor_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~BenchPort() override { ::close(descriptor_); }
    BenchPort(const BenchPort&) = delete;
    BenchPort& operator=(const BenchPort&) = delete;

    std::vector<pollfd> PollDescriptors() const override { return {pollfd{descriptor_, POLLIN, 0}}; }
    void ConnectTo(const std::string&) override {}
    void Read(const std::function<void(const midi::Message&)>& received,
              const std::function<void()>&) override {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t drained = ::read(descriptor_, &count, sizeof count);
        for (const midi::Message& message : waiting_) {
            received(message);
        }
        waiting_.clear();
    }
    void Send(const midi::Message&) override {}

    void Arrive(int value) {
        waiting_.push_back({midi::MessageKind::Cc, 0, 0, static_cast<std::uint8_t>(value)});
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(descriptor_, &one, sizeof one);
    }

private:
    int descriptor_;
    std::vector<midi::Message> waiting_;
};

class BenchPorts final : public midi::SurfacePorts {
public:
    std::unique_ptr<midi::Port> Open() override {
        auto opened = std::make_unique<BenchPort>();
        port = opened.get();
        return opened;
    }
    BenchPort* port = nullptr;
};

TfrmMain* deskWindow = nullptr;
BenchPort* port = nullptr;

// The level a CC value puts the Line fader at, the card's register holding it.
bool Arrived(int level) {
    while (deskWindow->view(desk::Line).Controls().fader->value() != level) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    int left = -1;
    int right = -1;
    bool muted = false;
    return deskWindow->session().Codec().ReadDestination(Ac97::DEST_LINE, &left, &right, &muted) &&
           left == level && right == level;
}

void CcToRegisterWrite(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        value = value == 0 ? 127 : 0;
        port->Arrive(value);
        while (deskWindow->view(desk::Line).Controls().fader->value() != (value == 0 ? 0 : 31)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    if (!Arrived(value == 0 ? 0 : 31)) {
        state.SkipWithError("the card does not hold the last level");
    }
}
BENCHMARK(CcToRegisterWrite)->Unit(benchmark::kMicrosecond);

// 100 values per turn: 10 ms of a sweep at 10,000 values a second.
void FloodTurn(benchmark::State& state) {
    constexpr int kPerTurn = 100;
    int position = 0;
    int last = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPerTurn; ++i, ++position) {
            last = position % 254 < 127 ? position % 254 : 253 - position % 254;
            port->Arrive(last);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    const int level = (2 * last * 31 + 127) / 254;
    if (!Arrived(level)) {
        state.SkipWithError("the card does not end at the last value sent");
    }
    state.SetItemsProcessed(state.iterations() * kPerTurn);
}
BENCHMARK(FloodTurn)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    const bench::DeskFolders folders("surface_bench");
    if (!folders.Ready()) {
        return 1;
    }
    const QByteArray lines = "[Midi]\nPickup=0\n[MidiMap]\nVolume.Line=CC 1 0\n";
    const QString settings = folders.WriteSettings(lines);
    if (settings.isEmpty()) {
        return 1;
    }

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    platform::Platform& desktop = app::DesktopPlatform();
    BenchPorts ports;
    platform::Platform platform{desktop.messageBox, desktop.pointer, desktop.fileDialogs, desktop.textMeasure,
                                ports};
    TfrmMain window(platform);
    if (!window.session().Codec().Open()) {
        std::cerr << "surface_bench: the emulated card cannot be opened\n";
        return 1;
    }
    window.session().Codec().Initialize();
    window.session().SetIniFileName(settings);
    window.session().Clients().OpenSurface();
    // At the bottom, so that the first value of the benchmark, the top, moves the fader as every later one
    // does.
    window.view(desk::Line).Controls().fader->setValue(0);
    deskWindow = &window;
    port = ports.port;
    if (port == nullptr) {
        std::cerr << "surface_bench: the desk opened no port\n";
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.session().Clients().CloseSurface();
    window.session().Codec().Close();
    platform::SetAppFolderForTesting(std::string());
    return 0;
}
