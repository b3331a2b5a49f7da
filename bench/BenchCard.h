#pragma once

// What the card benchmarks share: a folder of their own for the card's files, and a level change as the
// console makes it (two SetDestinationVolume calls, left then right) on whatever card the codec layer opens.
#include "codec/Ac97.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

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
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool Ready() const { return !folder_.empty(); }
    const std::filesystem::path& Path() const { return folder_; }

private:
    std::filesystem::path folder_;
};

// The emulated card in a runtime folder of the benchmark's own.
class PrivateCard {
public:
    PrivateCard() {
        if (folder_.Ready()) {
            setenv("XDG_RUNTIME_DIR", folder_.Path().c_str(), 1);
        }
    }
    bool Ready() const { return folder_.Ready(); }

private:
    PrivateFolder folder_;
};

inline void LevelChanges(benchmark::State& state) {
    Ac97 codec;
    if (!codec.Open()) {
        state.SkipWithError("the card cannot be opened");
        return;
    }
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(codec.SetDestinationVolume(Ac97::DEST_LINE, level, 1));
        benchmark::DoNotOptimize(codec.SetDestinationVolume(Ac97::DEST_LINE, 31 - level, 2));
        level = (level + 1) % 32;
    }
}

} // namespace bench
