#include "driver/alsa/AlsaCard.h"

namespace driver {
namespace {

class AlsaCardChannel : public DeviceChannel {
public:
    explicit AlsaCardChannel(std::unique_ptr<AlsaRegisters> card) : card_(std::move(card)) {}

    bool Control(std::uint32_t code, const void* input, std::uint32_t inputLength, void* output,
                 std::uint32_t outputLength) override {
        return card_ != nullptr && ServePortRequest(*card_, code, input, inputLength, output, outputLength);
    }

    bool Close() override {
        card_.reset();
        return true;
    }

    int ChangeDescriptor() override { return card_ != nullptr ? card_->Controls().ChangeDescriptor() : -1; }

    ChangedRegisters TakeChanges() override {
        return card_ != nullptr ? card_->TakeChanges() : ChangedRegisters();
    }

    bool ReadAttenuation(std::uint8_t reg, std::array<int, 2>& attenuation) override {
        const std::optional<std::array<int, 2>> sides =
            card_ != nullptr ? card_->Attenuation(reg) : std::nullopt;
        if (sides) {
            attenuation = *sides;
        }
        return sides.has_value();
    }

    bool WriteAttenuation(std::uint8_t reg, const std::array<int, 2>& attenuation) override {
        return card_ != nullptr && card_->SetAttenuation(reg, attenuation);
    }

private:
    std::unique_ptr<AlsaRegisters> card_;
};

} // namespace

std::string CardTitle(const AlsaCardInfo& info) {
    std::string title = info.name.empty() ? info.device : info.name;
    if (!info.mixerName.empty()) {
        title += ", " + info.mixerName;
    }
    return title + " (" + info.device + ")";
}

std::unique_ptr<AlsaRegisters> OpenAlsaRegisters(const std::string& device, std::string& error) {
    std::unique_ptr<AlsaControls> controls = AlsaControls::Open(device, error);
    if (!controls) {
        return nullptr;
    }
    return std::make_unique<AlsaRegisters>(std::move(controls));
}

std::unique_ptr<DeviceChannel> OpenAlsaCard(const std::string& device, std::string& error,
                                            CardSummary& summary) {
    std::unique_ptr<AlsaRegisters> card = OpenAlsaRegisters(device, error);
    if (!card) {
        return nullptr;
    }
    summary = {CardTitle(card->Controls().Info()), card->Lacking(), device};
    return std::make_unique<AlsaCardChannel>(std::move(card));
}

} // namespace driver
