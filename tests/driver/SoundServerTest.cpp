#include "driver/SoundServer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using driver::SoundServer;
using driver::SoundServerKind;

// A user's runtime folder and a process table of their own: sockets where a server listens, processes by
// name with the devices they hold open.
class Neighbourhood {
public:
    Neighbourhood() {
        std::string pattern = (fs::temp_directory_path() / "orvalo-server-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        fs::create_directories(root_ / "run");
        fs::create_directories(root_ / "proc");
    }
    ~Neighbourhood() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    void Listen(const std::string& name) {
        const fs::path path = root_ / "run" / name;
        fs::create_directories(path.parent_path());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
        ::close(fd);
    }
    void PlainFile(const std::string& name) { std::ofstream(root_ / "run" / name) << ""; }
    void Age(const std::string& name, std::chrono::seconds age) {
        fs::last_write_time(root_ / "run" / name, fs::file_time_type::clock::now() - age);
    }
    void Process(int pid, const std::string& name, const std::vector<std::string>& open) {
        const fs::path process = root_ / "proc" / std::to_string(pid);
        fs::create_directories(process / "fd");
        std::ofstream(process / "comm") << name << '\n';
        int fd = 3;
        for (const std::string& device : open) {
            fs::create_symlink(device, process / "fd" / std::to_string(fd++));
        }
    }
    driver::SoundServerPlaces Places() const { return {(root_ / "run").string(), (root_ / "proc").string()}; }

private:
    fs::path root_;
};

TEST(SoundServer, isFoundByItsSocketAndHoldsTheCardWhoseControlDeviceItHasOpen) {
    struct Case {
        const char* name;
        std::function<void(Neighbourhood&)> prepare;
        std::optional<int> card;
        SoundServerKind kind;
        bool holds;
        const char* text;
        bool justStarted = true;
    };
    const auto desktop = [](Neighbourhood& n) {
        n.Listen("pipewire-0");
        n.Listen("pulse/native");
        n.Process(10, "pipewire", {"/dev/snd/pcmC1D0p", "/dev/null"});
        n.Process(11, "wireplumber", {"/dev/null", "/dev/snd/controlC1"});
        n.Process(12, "amixer", {"/dev/snd/controlC0"});
    };
    const Case cases[] = {
        {"nothing runs", [](Neighbourhood&) {}, 0, SoundServerKind::None, false, "", false},
        {"WirePlumber holds card 1", desktop, 1, SoundServerKind::PipeWire, true, "PipeWire (wireplumber)"},
        {"another program's hold is not a server's", desktop, 0, SoundServerKind::PipeWire, false, ""},
        {"a PCM alone is not the card's mixer", desktop, 2, SoundServerKind::PipeWire, false, ""},
        {"the emulated card is nobody's", desktop, std::nullopt, SoundServerKind::PipeWire, false, ""},
        {"PulseAudio",
         [](Neighbourhood& n) {
             n.Listen("pulse/native");
             n.Process(20, "pulseaudio", {"/dev/snd/controlC0"});
         },
         0, SoundServerKind::PulseAudio, true, "PulseAudio"},
        {"a server not started from this runtime folder still holds the card",
         [](Neighbourhood& n) { n.Process(30, "pipewire", {"/dev/snd/controlC0"}); }, 0,
         SoundServerKind::PipeWire, true, "PipeWire", false},
        {"a file that is no socket is no server", [](Neighbourhood& n) { n.PlainFile("pipewire-0"); }, 0,
         SoundServerKind::None, false, "", false},
        {"a server that has run for a while",
         [](Neighbourhood& n) {
             n.Listen("pipewire-0");
             n.Age("pipewire-0", std::chrono::seconds(31));
         },
         0, SoundServerKind::PipeWire, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Neighbourhood neighbourhood;
        c.prepare(neighbourhood);
        const SoundServer server = driver::FindSoundServer(c.card, neighbourhood.Places());
        EXPECT_EQ(server.kind, c.kind);
        EXPECT_EQ(server.holdsCard, c.holds);
        EXPECT_EQ(driver::SharedWithText(server), c.text);
        EXPECT_EQ(server.justStarted, c.justStarted);
    }
}

TEST(SoundServer, cardNumbersComeFromHardwareNamesOnly) {
    EXPECT_EQ(driver::CardNumber("hw:0"), 0);
    EXPECT_EQ(driver::CardNumber("hw:12"), 12);
    for (const char* other : {"emulated", "sblive", "hw:", "plughw:0", "default"}) {
        EXPECT_EQ(driver::CardNumber(other), std::nullopt) << other;
    }
}

TEST(SoundServer, aRestoreWaitsBoundedForAServerStillSettingTheCardUp) {
    using namespace std::chrono_literals;
    const SoundServer none{};
    const SoundServer running{SoundServerKind::PipeWire, false, {}, true};
    const SoundServer holding{SoundServerKind::PipeWire, true, "wireplumber", true};
    const SoundServer longRunning{SoundServerKind::PipeWire, false, {}, false};
    // The server takes the card at the 97th look, 9.6 s into the wait.
    std::vector<SoundServer> late(96, running);
    late.push_back(holding);
    struct Case {
        const char* name;
        std::optional<int> card;
        std::vector<SoundServer> looks; // the last one repeats
        bool waits;
        std::chrono::milliseconds slept;
    };
    const Case cases[] = {
        {"no sound server", 0, {none}, false, 0ms},
        {"the server set the card up long ago", 0, {holding}, false, 0ms},
        {"the emulated card", std::nullopt, {running}, false, 0ms},
        {"a server that has long run without taking the card", 0, {longRunning}, false, 0ms},
        {"the server takes the card after three looks, then a grace",
         0,
         {running, running, running, holding},
         true,
         300ms + 1000ms},
        {"a server that never takes the card is waited for up to the limit", 0, {running}, true, 10000ms},
        {"a server that takes it late gets what is left of the limit", 0, late, true, 10000ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t look = 0;
        std::chrono::milliseconds slept{0};
        const std::vector<SoundServer>& looks = c.looks;
        driver::SoundServerWait wait;
        wait.sleep = [&](std::chrono::milliseconds time) { slept += time; };
        const bool waited = driver::WaitForSoundServer(
            c.card, wait, [&] { return looks[std::min(look++, looks.size() - 1)]; });
        EXPECT_EQ(waited, c.waits);
        EXPECT_EQ(slept, c.slept);
    }
}

} // namespace
