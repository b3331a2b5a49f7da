#include "tests/support/core/TestAlsaCard.h"

#include <alsa/asoundlib.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// The value file's layout, as the plugin writes it: one 64-byte line per control, the name in 45 columns.
constexpr long kLineSize = 64;
constexpr std::size_t kNameWidth = 45;

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

TestAlsaCard::TestAlsaCard(long masterMax) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvalo-alsa-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    configuration_ = folder_ / "asound.conf";
    values_ = folder_ / "controls";
    std::ofstream(configuration_) << "ctl_type.orvalo_test {\n  lib \"" ORVALO_TEST_CTL_PLUGIN "\"\n}\n"
                                  << "ctl." << kDevice << " {\n  type orvalo_test\n  file \""
                                  << values_.string() << "\"\n  master_max " << masterMax << "\n}\n";
    if (const char* previous = std::getenv("ALSA_CONFIG_PATH")) {
        previous_ = previous;
    }
    setenv("ALSA_CONFIG_PATH", configuration_.c_str(), 1);
    // The plugin writes the value file when the device is first opened; open it once so it is there.
    snd_ctl_t* handle = nullptr;
    if (snd_ctl_open(&handle, kDevice, 0) >= 0) {
        snd_ctl_close(handle);
    }
}

TestAlsaCard::~TestAlsaCard() {
    if (previous_) {
        setenv("ALSA_CONFIG_PATH", previous_->c_str(), 1);
    } else {
        unsetenv("ALSA_CONFIG_PATH");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::optional<long> TestAlsaCard::Line(const std::string& control) const {
    std::ifstream file(values_);
    std::string line;
    for (long number = 0; std::getline(file, line); ++number) {
        if (line.size() > kNameWidth && Trimmed(line.substr(0, kNameWidth)) == control) {
            return number;
        }
    }
    return std::nullopt;
}

std::optional<std::array<long, 2>> TestAlsaCard::Get(const std::string& control) const {
    const std::optional<long> line = Line(control);
    if (!line) {
        return std::nullopt;
    }
    std::ifstream file(values_);
    file.seekg(*line * kLineSize + static_cast<long>(kNameWidth));
    std::array<long, 2> values{};
    file >> values[0] >> values[1];
    return values;
}

bool TestAlsaCard::Set(const std::string& control, std::array<long, 2> values) {
    const std::optional<long> line = Line(control);
    if (!line) {
        return false;
    }
    char text[kLineSize + 1];
    std::snprintf(text, sizeof text, "%-45s %8ld %8ld\n", control.c_str(), values[0], values[1]);
    std::FILE* file = std::fopen(values_.c_str(), "r+");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fseek(file, *line * kLineSize, SEEK_SET) == 0 &&
                         std::fwrite(text, 1, kLineSize, file) == static_cast<std::size_t>(kLineSize);
    return std::fclose(file) == 0 && written;
}

void TestAlsaCard::SetPresent(bool present) {
    Set("card present", {present ? 1 : 0, 0});
}
