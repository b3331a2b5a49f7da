/*
 * Runs the whole desk window in one thread with the benchmarks, which send it UDP datagrams and
 * turn the event loop themselves until the desk shows the level sent. The main function prepares
 * folders, settings, window, codec and OSC server, in that order, then fills the file-level window
 * pointer, socket and server address that the benchmarks share, so it must finish this before they
 * run. The desk's state ends each timed wait, and the codec is read back once after the loop.
 */
#include "BenchDesk.h"
#include "app/DesktopPlatform.h"
#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "osc/OscPacket.h"
#include "osc/OscServer.h"
#include "platform/gui/Platform.h"

#include <QApplication>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <netinet/in.h>
#include <unistd.h>

// An OSC fader on the emulated card: from a datagram's sending on loopback to the codec's register write,
// through the kernel's socket, the event loop, the reader, the address space and the desk's level write.
// And a flood: 100 datagrams a turn of the event loop, as 10,000 a second arrive within 10 ms.
namespace {

TfrmMain* deskWindow = nullptr;
int sender = -1;
sockaddr_in server{};

void Send(int level) {
    const std::vector<std::uint8_t> packet =
        osc::WriteMessage({.address = "/orvalo/Volume.Line", .arguments = {osc::Argument::Int(level)}});
    ::sendto(sender, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&server),
             sizeof server);
}

// The levels count only if the read succeeds, and both sides must match; the mute state is fetched
// but not compared.
bool CardHolds(int level) {
    int left = -1;
    int right = -1;
    bool muted = false;
    return deskWindow->session().Codec().ReadDestination(Ac97::DEST_LINE, &left, &right, &muted) &&
           left == level && right == level;
}

// Returns without turning the event loop when the desk already shows the level, so a caller that
// wants to time a message must send a different one.
void WaitForLevel(int level) {
    while (deskWindow->session().Desk().State().strips[desk::Line].level != level) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void OscMessageToRegisterWrite(benchmark::State& state) {
    int level = 0;
    for (auto _ : state) {
        // Swinging between 0 and 31 makes each message of a run a real change from the one before.
        level = level == 0 ? 31 : 0;
        Send(level);
        WaitForLevel(level);
    }
    if (!CardHolds(level)) {
        state.SkipWithError("the card does not hold the last level");
    }
}
BENCHMARK(OscMessageToRegisterWrite)->Unit(benchmark::kMicrosecond);

void FloodTurn(benchmark::State& state) {
    constexpr int kPerTurn = 100;
    int position = 0;
    int last = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPerTurn; ++i, ++position) {
            // The last level moves on by 4 each turn, since 100 % 32 is 4: position 99 gives 3,
            // position 199 gives 7.
            last = position % 32;
            Send(last);
        }
        WaitForLevel(last);
    }
    if (!CardHolds(last)) {
        state.SkipWithError("the card does not end at the last value sent");
    }
    state.SetItemsProcessed(state.iterations() * kPerTurn);
}
BENCHMARK(FloodTurn)->Unit(benchmark::kMicrosecond);

// Binding to port 0 lets the kernel pick a free port, getsockname tells which, and closing the
// probe releases it for the server.
int FreePort() {
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof local;
    ::bind(probe, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&local), &length);
    ::close(probe);
    return ntohs(local.sin_port);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which reads the QT_QPA_PLATFORM default set here.
    const bench::DeskFolders folders("osc_bench");
    if (!folders.Ready()) {
        return 1;
    }
    // A port that is free now, so that the benchmark runs beside a desk.
    const QByteArray lines = "[Remote]\nOsc=1\nOscPort=" + QByteArray::number(FreePort()) + "\n";
    const QString settings = folders.WriteSettings(lines);
    if (settings.isEmpty()) {
        return 1;
    }

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TfrmMain window(app::DesktopPlatform());
    if (!window.session().Codec().Open()) {
        std::cerr << "osc_bench: the emulated card cannot be opened\n";
        return 1;
    }
    window.session().Codec().Initialize();
    window.session().SetIniFileName(settings);
    window.session().Clients().OpenOsc();
    if (window.session().Clients().oscServer() == nullptr) {
        std::cerr << "osc_bench: OSC does not listen\n";
        return 1;
    }
    server.sin_family = AF_INET;
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    server.sin_port = htons(window.session().Clients().oscServer()->Port());
    sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    deskWindow = &window;
    // Level 0 is where OscMessageToRegisterWrite starts counting, so its first message, 31, is a
    // change.
    Send(0);
    WaitForLevel(0);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ::close(sender);
    window.session().Clients().CloseOsc();
    window.session().Codec().Close();
    platform::SetAppFolderForTesting(std::string());
    return 0;
}
