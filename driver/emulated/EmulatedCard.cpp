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
        : file_(std::move(file)), watch_(std::make_unique<CardWatch>(file_->Path())) {
        file_->Access([this](const CardState& state) { reported_ = state.registers; });
    }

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

    // The state file tells only that something changed: which registers did, the registers as last
    // reported tell.
    ChangedRegisters TakeChanges() override {
        ChangedRegisters changed;
        if (!watch_) {
            return changed;
        }
        watch_->Drain();
        const bool read = file_->Access([&](const CardState& state) {
            for (std::size_t i = 0; i < kCodecRegisterCount; ++i) {
                if (state.registers[i] != reported_[i]) {
                    changed.Add(static_cast<std::uint8_t>(2 * i));
                }
            }
            reported_ = state.registers;
        });
        return read ? changed : ChangedRegisters::Every();
    }

private:
    std::unique_ptr<CardFile> file_;
    std::unique_ptr<CardWatch> watch_;
    CodecRegisters reported_{};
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
