#include "driver/SoundServer.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace driver {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHwPrefix = "hw:";

struct ServerProcess {
    std::string_view name; // as /proc/<pid>/comm gives it
    SoundServerKind kind;
};
constexpr std::array<ServerProcess, 4> kServerProcesses{{
    {"pipewire", SoundServerKind::PipeWire},
    {"wireplumber", SoundServerKind::PipeWire},
    {"pipewire-media-session", SoundServerKind::PipeWire},
    {"pulseaudio", SoundServerKind::PulseAudio},
}};

// The socket's age; nullopt where there is no socket.
std::optional<std::chrono::seconds> SocketAge(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) {
        return std::nullopt;
    }
    const auto made = std::chrono::system_clock::from_time_t(info.st_mtime);
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - made);
}

SoundServer RunningServer(const std::string& runtimeFolder) {
    if (runtimeFolder.empty()) {
        return {};
    }
    for (const auto& [socket, kind] :
         {std::pair{fs::path("pipewire-0"), SoundServerKind::PipeWire},
          std::pair{fs::path("pulse") / "native", SoundServerKind::PulseAudio}}) {
        if (const std::optional<std::chrono::seconds> age = SocketAge(fs::path(runtimeFolder) / socket)) {
            return {kind, false, {}, *age < kJustStarted};
        }
    }
    return {};
}

const ServerProcess* ServerProcessOf(const fs::path& process) {
    std::ifstream file(process / "comm");
    std::string name;
    std::getline(file, name);
    for (const ServerProcess& server : kServerProcesses) {
        if (name == server.name) {
            return &server;
        }
    }
    return nullptr;
}

bool HasOpen(const fs::path& process, const std::string& device) {
    std::error_code error;
    for (fs::directory_iterator fd(process / "fd", error), end; !error && fd != end; fd.increment(error)) {
        std::error_code unreadable;
        if (fs::read_symlink(fd->path(), unreadable) == device) {
            return true;
        }
    }
    return false;
}

} // namespace

SoundServerPlaces SystemPlaces() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return {runtime != nullptr ? runtime : "", "/proc"};
}

SoundServer FindSoundServer(std::optional<int> card, const SoundServerPlaces& places) {
    SoundServer server = RunningServer(places.runtimeFolder);
    if (!card) {
        return server;
    }
    const std::string device = "/dev/snd/controlC" + std::to_string(*card);
    std::error_code error;
    // Only the user's own processes can be looked into; a server of another user is not this desk's
    // neighbour anyway.
    for (fs::directory_iterator entry(places.processFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const ServerProcess* process = ServerProcessOf(entry->path());
        if (process != nullptr && HasOpen(entry->path(), device)) {
            if (server.kind == SoundServerKind::None) {
                server.kind = process->kind;
            }
            server.holdsCard = true;
            server.process = process->name;
            break;
        }
    }
    return server;
}

std::string SharedWithText(const SoundServer& server) {
    if (!server.holdsCard) {
        return {};
    }
    const std::string name = server.kind == SoundServerKind::PulseAudio ? "PulseAudio" : "PipeWire";
    return server.process.empty() || server.process == "pulseaudio" || server.process == "pipewire"
               ? name
               : name + " (" + server.process + ")";
}

std::optional<int> CardNumber(std::string_view device) {
    if (device.substr(0, kHwPrefix.size()) != kHwPrefix || device.size() == kHwPrefix.size()) {
        return std::nullopt;
    }
    const std::string card(device.substr(kHwPrefix.size()));
    if (card.size() <= 2 &&
        std::all_of(card.begin(), card.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::stoi(card);
    }
    // A card's id ("Live") is the kernel's to resolve.
    const int index = snd_card_get_index(card.c_str());
    return index >= 0 ? std::optional(index) : std::nullopt;
}

bool WaitForSoundServer(std::optional<int> card, const SoundServerWait& wait,
                        const std::function<SoundServer()>& look) {
    const auto lookNow = [&] { return look ? look() : FindSoundServer(card); };
    const auto sleep = [&](std::chrono::milliseconds time) {
        if (wait.sleep) {
            wait.sleep(time);
        } else {
            std::this_thread::sleep_for(time);
        }
    };
    if (!card) {
        return false;
    }
    SoundServer server = lookNow();
    if (server.kind == SoundServerKind::None || server.holdsCard || !server.justStarted) {
        return false;
    }
    std::chrono::milliseconds waited{0};
    while (!server.holdsCard && waited < wait.limit) {
        sleep(wait.poll);
        waited += wait.poll;
        server = lookNow();
    }
    if (server.holdsCard && waited < wait.limit) {
        sleep(std::min(wait.grace, wait.limit - waited));
    }
    return true;
}

} // namespace driver
