#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

// The test ALSA card: alsa-lib's real control interface on the test plugin, which presents the mixer
// controls of an SB Live!. While this object lives, ALSA_CONFIG_PATH names a configuration of its own
// (in a fresh folder) that defines the control device "sblive" over a value file in the same folder;
// the previous value comes back and the folder is removed afterwards. The value file can be read and
// changed past alsa-lib, as another program would change the card, and the card can be made to go away.
class TestAlsaCard {
public:
    static constexpr const char* kDevice = "sblive";

    // `masterMax`: the top of "Master Playback Volume", 63 for a 6-bit Master.
    explicit TestAlsaCard(long masterMax = 31);
    ~TestAlsaCard();
    TestAlsaCard(const TestAlsaCard&) = delete;
    TestAlsaCard& operator=(const TestAlsaCard&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    const std::filesystem::path& Configuration() const { return configuration_; }

    // A control's values by name (index 0); nullopt when the file has no such control.
    std::optional<std::array<long, 2>> Get(const std::string& control) const;
    // Changes a control's values in place, as another program would; false when there is no such control.
    bool Set(const std::string& control, std::array<long, 2> values);
    // The card goes away (false) or comes back (true).
    void SetPresent(bool present);

private:
    std::optional<long> Line(const std::string& control) const;

    std::filesystem::path folder_;
    std::filesystem::path configuration_;
    std::filesystem::path values_;
    std::optional<std::string> previous_;
};
