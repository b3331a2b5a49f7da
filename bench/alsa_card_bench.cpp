// A level change as the console makes it (two SetDestinationVolume calls, left then right) through the real
// card's road: alsa-lib's control interface, on the test plugin that presents an SB Live!'s controls, beside
// the same change on the emulated card in the same run. The goal: the ALSA road at most twice the emulated
// card's figure. Each card lives in a folder of the benchmark's own.
#include "bench/BenchCard.h"
#include "driver/alsa/AlsaCard.h"
#include "driver/choice/DriverTable.h"
#include "driver/emulated/EmulatedCard.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using bench::LevelChanges;
using bench::PrivateCard;
using bench::PrivateFolder;

void EmulatedCardLevelChange(benchmark::State& state) {
    PrivateCard folder;
    driver::ScopedDriver card(std::string(driver::kCardDeviceName), driver::OpenEmulatedCard);
    LevelChanges(state);
}
BENCHMARK(EmulatedCardLevelChange);

void AlsaCardLevelChange(benchmark::State& state) {
    PrivateFolder folder;
    const std::filesystem::path configuration = folder.Path() / "asound.conf";
    std::ofstream(configuration) << "ctl_type.orvalo_test { lib \"" ORVALO_TEST_CTL_PLUGIN "\" }\n"
                                 << "ctl.sblive { type orvalo_test file \""
                                 << (folder.Path() / "controls").string() << "\" }\n";
    setenv("ALSA_CONFIG_PATH", configuration.c_str(), 1);
    driver::ScopedDriver card(std::string(driver::kCardDeviceName), [] {
        std::string error;
        driver::CardSummary summary;
        return driver::OpenAlsaCard("sblive", error, summary);
    });
    LevelChanges(state);
}
BENCHMARK(AlsaCardLevelChange);

} // namespace

BENCHMARK_MAIN();
