#include "driver/choice/CardChoice.h"

#include "driver/alsa/AlsaControls.h"
#include "driver/choice/DriverTable.h"
#include "driver/emulated/EmulatedCard.h"
#include "platform/AlsaMessages.h"
#include "platform/Profile.h"
#include "platform/SettingsFile.h"

#include <alsa/asoundlib.h>
#include <iostream>

namespace driver {
namespace {

CardSummary& Summary() {
    static CardSummary summary{std::string(kEmulatedTitle), {}, {}};
    return summary;
}

std::optional<std::string>& SettingsChoice() {
    static std::optional<std::string> choice;
    return choice;
}

} // namespace

std::optional<std::string> TakeDeviceOption(std::vector<std::string>& args) {
    std::optional<std::string> device;
    for (auto arg = args.begin(); arg != args.end();) {
        if (arg->starts_with(kDeviceOption)) {
            device = arg->substr(kDeviceOption.size());
            arg = args.erase(arg);
        } else {
            ++arg;
        }
    }
    return device;
}

std::string ConfiguredDevice(const std::string& iniPath) {
    const std::string device = platform::ProfileDocument::Load(iniPath).GetString(
        platform::settings::kCard, platform::settings::kDevice, std::string(kAutoDevice), 256);
    return device.empty() ? std::string(kAutoDevice) : device;
}

std::vector<AlsaCardInfo> ListAlsaCards() {
    platform::KeepAlsaMessages();
    std::vector<AlsaCardInfo> cards;
    int card = -1;
    while (snd_card_next(&card) >= 0 && card >= 0) {
        const std::string device = "hw:" + std::to_string(card);
        snd_ctl_t* handle = nullptr;
        if (snd_ctl_open(&handle, device.c_str(), 0) < 0) {
            continue;
        }
        AlsaCardInfo info;
        if (ReadCardInfo(handle, device, info) == 0) {
            cards.push_back(info);
        }
        snd_ctl_close(handle);
    }
    return cards;
}

bool IsAc97Card(const AlsaCardInfo& card) {
    return card.components.find("AC97a:") != std::string::npos;
}

std::optional<std::size_t> AutoChoice(const std::vector<AlsaCardInfo>& cards) {
    std::optional<std::size_t> firstAc97;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!IsAc97Card(cards[i])) {
            continue;
        }
        if (cards[i].driver == "EMU10K1") {
            return i;
        }
        if (!firstAc97) {
            firstAc97 = i;
        }
    }
    return firstAc97;
}

std::string ResolveDevice(std::string_view device) {
    if (device != kAutoDevice) {
        return std::string(device);
    }
    const std::vector<AlsaCardInfo> cards = ListAlsaCards();
    const std::optional<std::size_t> chosen = AutoChoice(cards);
    return chosen ? cards[*chosen].device : std::string(kEmulatedDevice);
}

void UseCard(std::string device, bool fromSettings) {
    SettingsChoice() = fromSettings ? std::optional(device) : std::nullopt;
    DriverTable::Register(std::string(kCardDeviceName), [device]() -> std::unique_ptr<DeviceChannel> {
        const std::string resolved = ResolveDevice(device);
        if (resolved == kEmulatedDevice) {
            Summary() = {std::string(kEmulatedTitle), {}, {}};
            return OpenEmulatedCard();
        }
        std::string error;
        CardSummary summary;
        std::unique_ptr<DeviceChannel> channel = OpenAlsaCard(resolved, error, summary);
        if (!channel) {
            std::cerr << "orvalo: card " << error << '\n';
            return nullptr;
        }
        Summary() = std::move(summary);
        return channel;
    });
}

std::optional<std::string> SettingsChoiceInUse() {
    return SettingsChoice();
}

CardSummary CardInUse() {
    return Summary();
}

} // namespace driver
