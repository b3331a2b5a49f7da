#include "driver/EmulatedCard.h"

#include "driver/CardFile.h"
#include "driver/CardPorts.h"

#include <iostream>

namespace driver {
namespace {

class EmulatedCardChannel : public DeviceChannel {
public:
    explicit EmulatedCardChannel(std::unique_ptr<CardFile> file) : file_(std::move(file)) {}

    bool Control(std::uint32_t code, const void* input, std::uint32_t inputLength, void* output,
                 std::uint32_t outputLength) override {
        bool served = false;
        file_->Access([&](CardState& state) {
            served = ServeRequest(state, code, input, inputLength, output, outputLength);
        });
        return served;
    }

    bool Close() override {
        file_.reset();
        return true;
    }

private:
    std::unique_ptr<CardFile> file_;
};

} // namespace

std::unique_ptr<DeviceChannel> OpenEmulatedCard() {
    std::string error;
    std::unique_ptr<CardFile> file = CardFile::Open(error);
    if (!file) {
        std::cerr << "orvalo: emulated card: " << error << '\n';
        return nullptr;
    }
    bool present = false;
    file->Access([&](const CardState& state) { present = state.fault != CardFault::NoDevice; });
    if (!present) {
        return nullptr;
    }
    return std::make_unique<EmulatedCardChannel>(std::move(file));
}

} // namespace driver
