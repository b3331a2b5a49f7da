#include "driver/MixerOwner.h"

#include "platform/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <utility>

namespace driver {
namespace {

namespace fs = std::filesystem;

constexpr char kUdevPathKey[] = "E:ID_PATH=";
constexpr char kRuleFilePrefix[] = "60-orvalo-owns-";

// A bus path goes into the rule between quotes: only the characters udev uses for one are taken.
bool PlainBusPath(const std::string& path) {
    return !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == ':' || c == '.' || c == '_' || c == '+';
    });
}

// A PCI device's address as the kernel names it, domain:bus:slot.function ("0000:00:05.0"), in lower case.
bool PciAddress(std::string_view text) {
    constexpr std::string_view kShape = "hhhh:hh:hh.f";
    if (text.size() != kShape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool fits = kShape[i] == 'h'   ? (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')
                          : kShape[i] == 'f' ? c >= '0' && c <= '7'
                                             : c == kShape[i];
        if (!fits) {
            return false;
        }
    }
    return true;
}

// "<major>.<minor>" at the start of text.
std::optional<std::pair<int, int>> MajorMinor(std::string_view text) {
    const char* const end = text.data() + text.size();
    int major = 0;
    int minor = 0;
    const auto [dot, majorError] = std::from_chars(text.data(), end, major);
    if (majorError != std::errc{} || dot == end || *dot != '.') {
        return std::nullopt;
    }
    if (std::from_chars(dot + 1, end, minor).ec != std::errc{}) {
        return std::nullopt;
    }
    return std::pair{major, minor};
}

fs::path RuleFolder(RuleFormat format, const MixerOwnerPlaces& places) {
    const fs::path folder = fs::path(places.configHome) / "wireplumber";
    return format == RuleFormat::Lua ? folder / "main.lua.d" : folder / "wireplumber.conf.d";
}

std::string RuleExtension(RuleFormat format) {
    return format == RuleFormat::Lua ? ".lua" : ".conf";
}

// Where versions before this one put the card's rule: every character of the bus path but lower-case
// letters and digits became '-', so cards whose paths differ only there shared one name.
fs::path EarlierRuleFile(RuleFormat format, const std::string& busPath, const MixerOwnerPlaces& places) {
    std::string id = busPath;
    std::replace_if(
        id.begin(), id.end(), [](char c) { return !((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')); },
        '-');
    return RuleFolder(format, places) / (kRuleFilePrefix + id + RuleExtension(format));
}

// Such a file is this card's rule only when it is the rule written for this card, word for word; another
// card's rule under that name is that card's.
bool EarlierRuleOfCard(RuleFormat format, const std::string& busPath, const MixerOwnerPlaces& places) {
    const fs::path file = EarlierRuleFile(format, busPath, places);
    if (file.string() == RuleFile(format, busPath, places)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string expected = RuleText(format, busPath);
    std::string text(expected.size() + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return in.is_open() && text == expected;
}

RuleApplied WirePlumberRestart(const RunProgram& run, const SoundServer& server) {
    std::string output;
    if (server.kind == SoundServerKind::PipeWire &&
        run({"systemctl", "--user", "try-restart", "wireplumber.service"}, output) == 0) {
        return RuleApplied::WirePlumberRestarted;
    }
    return RuleApplied::AtNextLogin;
}

} // namespace

MixerOwnerPlaces SystemMixerOwnerPlaces() {
    MixerOwnerPlaces places;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    places.configHome = configHome != nullptr && configHome[0] == '/'
                            ? std::string(configHome)
                            : std::string(home != nullptr ? home : "") + "/.config";
    return places;
}

RunProgram SystemRunProgram() {
    return [](const std::vector<std::string>& command, std::string& output) {
        std::string line;
        for (const std::string& word : command) {
            line += "'" + word + "' ";
        }
        line += "2>/dev/null";
        FILE* pipe = ::popen(line.c_str(), "r");
        if (pipe == nullptr) {
            return -1;
        }
        char buffer[256];
        for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, got);
        }
        const int status = ::pclose(pipe);
        return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
}

std::optional<std::string> CardBusPath(int card, const MixerOwnerPlaces& places) {
    std::ifstream udev(fs::path(places.udevData) / ("+sound:card" + std::to_string(card)));
    for (std::string line; std::getline(udev, line);) {
        if (line.rfind(kUdevPathKey, 0) == 0) {
            const std::string path = line.substr(std::size(kUdevPathKey) - 1);
            return PlainBusPath(path) ? std::optional(path) : std::nullopt;
        }
    }
    // Without udev's database (a container, a system without udevd), a PCI card's path is its address,
    // as udev would give it.
    std::error_code error;
    const fs::path device =
        fs::read_symlink(fs::path(places.sysClassSound) / ("card" + std::to_string(card)) / "device", error);
    const std::string address = device.filename().string();
    if (!error && PciAddress(address)) {
        return "pci-" + address;
    }
    return std::nullopt;
}

std::optional<RuleFormat> RuleFormatOf(std::string_view versionOutput) {
    // wireplumber --version names the library it was built with and the one it runs with.
    constexpr std::string_view kLibrary = "libwireplumber ";
    for (std::size_t at = versionOutput.find(kLibrary); at != std::string_view::npos;
         at = versionOutput.find(kLibrary, at + 1)) {
        if (const auto version = MajorMinor(versionOutput.substr(at + kLibrary.size()))) {
            const auto [major, minor] = *version;
            return major == 0 && minor < 5 ? RuleFormat::Lua : RuleFormat::SpaJson;
        }
    }
    return std::nullopt;
}

// Named by the bus path as it is, whose characters are all safe in a file name (CardBusPath takes no
// other), so that no two cards share a rule file.
std::string RuleFile(RuleFormat format, const std::string& busPath, const MixerOwnerPlaces& places) {
    return (RuleFolder(format, places) / (kRuleFilePrefix + busPath + RuleExtension(format))).string();
}

std::string RuleText(RuleFormat format, const std::string& busPath) {
    const std::string about =
        "Written by Orvalo (Card > Orvalo Owns the Mixer), which removes it when the choice "
        "is turned off.\n"
        "PipeWire leaves the mixer of the card at " +
        busPath +
        " to Orvalo: the desktop's volume becomes a\n"
        "software gain in front of it.\n";
    std::string comment;
    const std::string mark = format == RuleFormat::Lua ? "-- " : "# ";
    for (std::size_t start = 0; start < about.size();) {
        const std::size_t end = about.find('\n', start);
        comment += mark + about.substr(start, end - start) + '\n';
        start = end + 1;
    }
    if (format == RuleFormat::Lua) {
        return comment +
               "table.insert(alsa_monitor.rules, {\n"
               "  matches = {\n"
               "    {\n"
               "      { \"device.bus-path\", \"equals\", \"" +
               busPath +
               "\" },\n"
               "    },\n"
               "  },\n"
               "  apply_properties = {\n"
               "    [\"api.alsa.soft-mixer\"] = true,\n"
               "  },\n"
               "})\n";
    }
    return comment +
           "monitor.alsa.rules = [\n"
           "  {\n"
           "    matches = [\n"
           "      {\n"
           "        device.bus-path = \"" +
           busPath +
           "\"\n"
           "      }\n"
           "    ]\n"
           "    actions = {\n"
           "      update-props = {\n"
           "        api.alsa.soft-mixer = true\n"
           "      }\n"
           "    }\n"
           "  }\n"
           "]\n";
}

bool OwnsMixer(const std::string& busPath, const MixerOwnerPlaces& places) {
    std::error_code error;
    for (const RuleFormat format : {RuleFormat::Lua, RuleFormat::SpaJson}) {
        if (fs::exists(RuleFile(format, busPath, places), error) ||
            EarlierRuleOfCard(format, busPath, places)) {
            return true;
        }
    }
    return false;
}

bool MixerOwnerChoice(const SoundServer& server) {
    return server.holdsCard && server.kind == SoundServerKind::PipeWire;
}

bool MixerOwnerAnswer::Done() const {
    return outcome == MixerOwnerOutcome::Owned || outcome == MixerOwnerOutcome::GivenBack ||
           outcome == MixerOwnerOutcome::AlreadyGivenBack;
}

MixerOwnerAnswer SetMixerOwner(bool on, std::optional<int> card, const SoundServer& server,
                               const MixerOwnerPlaces& places, const RunProgram& run) {
    using enum MixerOwnerOutcome;
    if (!card) {
        return {.outcome = NotAKernelCard};
    }
    if (server.kind == SoundServerKind::PulseAudio) {
        return {.outcome = PulseAudio};
    }
    const std::optional<std::string> busPath = CardBusPath(*card, places);
    if (!busPath) {
        return {.outcome = NoBusPath};
    }
    if (!on) {
        std::error_code error;
        bool removed = false;
        for (const RuleFormat format : {RuleFormat::Lua, RuleFormat::SpaJson}) {
            std::vector<std::string> files{RuleFile(format, *busPath, places)};
            if (EarlierRuleOfCard(format, *busPath, places)) {
                files.push_back(EarlierRuleFile(format, *busPath, places).string());
            }
            for (const std::string& file : files) {
                removed = fs::remove(file, error) || removed;
                if (error) {
                    return {
                        .outcome = NotRemoved, .busPath = *busPath, .file = file, .error = error.message()};
                }
            }
        }
        if (!removed) {
            return {.outcome = AlreadyGivenBack, .busPath = *busPath};
        }
        return {.outcome = GivenBack, .busPath = *busPath, .applied = WirePlumberRestart(run, server)};
    }
    std::string version;
    if (run({"wireplumber", "--version"}, version) != 0) {
        version.clear();
    }
    const std::optional<RuleFormat> format = RuleFormatOf(version);
    if (!format) {
        return {.outcome = NoWirePlumber, .busPath = *busPath};
    }
    const std::string file = RuleFile(*format, *busPath, places);
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);
    if (error || !platform::ReplaceFileAtomically(file, RuleText(*format, *busPath))) {
        return {.outcome = NotWritten, .busPath = *busPath, .file = file};
    }
    // The card's rule under its earlier name is the same rule twice; the one under the new name stays.
    if (EarlierRuleOfCard(*format, *busPath, places)) {
        fs::remove(EarlierRuleFile(*format, *busPath, places), error);
    }
    return {.outcome = Owned, .busPath = *busPath, .file = file, .applied = WirePlumberRestart(run, server)};
}

} // namespace driver
