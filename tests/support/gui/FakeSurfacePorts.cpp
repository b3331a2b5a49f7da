#include "support/gui/FakeSurfacePorts.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

FakeSurfacePort::FakeSurfacePort(FakeSurfacePorts& owner)
    : owner_(owner), descriptor_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

FakeSurfacePort::~FakeSurfacePort() {
    ::close(descriptor_);
    owner_.port = nullptr;
}

std::vector<pollfd> FakeSurfacePort::PollDescriptors() const {
    return {pollfd{descriptor_, POLLIN, 0}};
}

void FakeSurfacePort::Read(const std::function<void(const midi::Message&)>& received,
                           const std::function<void()>& connected) {
    ++reads;
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t drained = ::read(descriptor_, &count, sizeof count);
    const auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& item : waiting) {
        if (const auto* message = std::get_if<midi::Message>(&item)) {
            received(*message);
        } else {
            connected();
        }
    }
}

void FakeSurfacePort::Arrive(const midi::Message& message) {
    waiting_.emplace_back(message);
    Wake();
}

void FakeSurfacePort::Plug() {
    waiting_.emplace_back(Connected{});
    Wake();
}

void FakeSurfacePort::Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(descriptor_, &one, sizeof one);
}

std::unique_ptr<midi::Port> FakeSurfacePorts::Open() {
    if (!available) {
        return nullptr;
    }
    auto opened = std::make_unique<FakeSurfacePort>(*this);
    port = opened.get();
    return opened;
}
