// A level change as the console makes it (two SetDestinationVolume calls, left then right) through the real
// card's road: alsa-lib's control interface, on the test plugin that presents an SB Live!'s controls, beside
// the same change on the emulated card in the same run. The goal: the ALSA road at most twice the emulated
// card's figure. Each card lives in a folder of the benchmark's own.
#include "codec/Ac97.h"
#include "driver/AlsaCard.h"
#include "driver/DeviceDriver.h"
#include "driver/EmulatedCard.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class PrivateFolder {
public:
    PrivateFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvalo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& Path() const { return folder_; }

private:
    std::filesystem::path folder_;
};

void LevelChanges(benchmark::State& state) {
    if (!Ac97::Open()) {
        state.SkipWithError("the card cannot be opened");
        return;
    }
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ac97::SetDestinationVolume(Ac97::DEST_LINE, level, 1));
        benchmark::DoNotOptimize(Ac97::SetDestinationVolume(Ac97::DEST_LINE, 31 - level, 2));
        level = (level + 1) % 32;
    }
    Ac97::Close();
}

void EmulatedCardLevelChange(benchmark::State& state) {
    PrivateFolder folder;
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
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
