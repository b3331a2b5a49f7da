#include "driver/emulated/EmulatedCard.h"

#include "driver/emulated/CardFile.h"
#include "driver/emulated/CardPorts.h"
#include "driver/emulated/CardWatch.h"

#include <iostream>

namespace driver {
namespace {

class EmulatedCardChannel : public DeviceChannel {
public:
    explicit EmulatedCardChannel(std::unique_ptr<CardFile> file)
        : file_(std::move(file)), watch_(std::make_unique<CardWatch>(file_->Path())) {}

    bool Control(std::uint32_t code, const void* input, std::uint32_t inputLength, void* output,
                 std::uint32_t outputLength) override {
        bool served = false;
        const bool stored = file_->Access([&](CardState& state) {
            served = ServeRequest(state, code, input, inputLength, output, outputLength);
        });
        return stored && served;
    }

    bool Close() override {
        watch_.reset();
        file_.reset();
        return true;
    }

    int ChangeDescriptor() override { return watch_ ? watch_->Descriptor() : -1; }

    void TakeChanges() override {
        if (watch_) {
            watch_->Drain();
        }
    }

private:
    std::unique_ptr<CardFile> file_;
    std::unique_ptr<CardWatch> watch_;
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
