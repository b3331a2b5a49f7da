// The cost of the codec layer's road to the emulated card: one driver request, one read-modify-write of a
// register, and a level change as the console makes it (two SetDestinationVolume calls, left then right).
// The goal for a level change is under 10 us; the AC-link of a real card needs at least 83 us for the same
// four register accesses. The card lives in a runtime folder of the benchmark's own.
#include "codec/Ac97.h"
#include "codec/DriverRequest.h"
#include "driver/DeviceDriver.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class PrivateCard {
public:
    PrivateCard() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvalo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        }
    }
    ~PrivateCard() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    bool Ready() const { return !folder_.empty(); }

private:
    std::filesystem::path folder_;
};

void OneDriverRequest(benchmark::State& state) {
    PrivateCard card;
    const auto channel = driver::DriverTable::Open(driver::kCardDeviceName);
    if (!card.Ready() || !channel) {
        state.SkipWithError("the emulated card cannot be opened");
        return;
    }
    const auto request = Ac97::DriverRequest::Read(Ac97::PORT_CODEC_ADDRESS, Ac97::WIDTH_8).Encode();
    std::uint8_t status = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            channel->Control(driver::kPortRequestCode, request.data(), Ac97::kDriverRequestSize, &status, 1));
    }
    channel->Close();
}
BENCHMARK(OneDriverRequest);

void ModifyRegister(benchmark::State& state) {
    PrivateCard card;
    if (!card.Ready() || !Ac97::Open()) {
        state.SkipWithError("the emulated card cannot be opened");
        return;
    }
    std::uint16_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ac97::ModifyRegister(0x10, value++, 0x1F00));
    }
    Ac97::Close();
}
BENCHMARK(ModifyRegister);

void LevelChange(benchmark::State& state) {
    PrivateCard card;
    if (!card.Ready() || !Ac97::Open()) {
        state.SkipWithError("the emulated card cannot be opened");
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
BENCHMARK(LevelChange);

} // namespace

BENCHMARK_MAIN();
