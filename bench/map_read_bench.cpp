#include "midi/MidiMap.h"
#include "platform/Profile.h"
#include "platform/SettingsFile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// Reading the control surface's map from Orvalo.INI as the desk does at its start: the settings file, the
// [MidiMap] section's entries and the map over the desk's controls. The map is as large as the settings
// file may be (1 MiB), or a part of that, of entries that name no control of the desk (written by a newer
// version, or by hand), each key once. The time grows in step with the map's size.
namespace {

std::vector<midi::DeskControl> DeskOfSixtyControls() {
    std::vector<midi::DeskControl> desk;
    for (const char* strip : {"Line", "Cd", "Aux", "Video", "Mic", "Pcm", "Input", "Master"}) {
        for (const char* function : {"Volume", "Pan", "Mute", "Solo", "Record", "Boost", "Select"}) {
            desk.push_back({std::string(function) + "." + strip, {midi::ControlKind::Switch, 1}});
        }
    }
    desk.push_back({"3D", {midi::ControlKind::Steps, 3}});
    return desk;
}

void MapRead(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    char folder[] = "/tmp/orvalo-map-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(folder) + "/Orvalo.INI";
    std::string contents = std::string("[") + platform::settings::kMidiMap + "]\n";
    for (int entry = 0; contents.size() < bytes - 32; ++entry) {
        contents += "Volume.Strip" + std::to_string(entry) + "=CC 1 7\n";
    }
    std::ofstream(path) << contents;
    const std::vector<midi::DeskControl> desk = DeskOfSixtyControls();

    std::size_t entries = 0;
    for (auto _ : state) {
        const auto settings = platform::ProfileDocument::Load(path);
        const auto read = settings.Entries(platform::settings::kMidiMap);
        const midi::MidiMap map(read, desk);
        entries = read.size();
        benchmark::DoNotOptimize(map.Entries().size());
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.SetComplexityN(state.range(0));
    std::remove(path.c_str());
    ::rmdir(folder);
}
BENCHMARK(MapRead)
    ->Arg(128 * 1024)
    ->Arg(256 * 1024)
    ->Arg(512 * 1024)
    ->Arg(platform::ProfileDocument::kMaxFileSize - 1)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
