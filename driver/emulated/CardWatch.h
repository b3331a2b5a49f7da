#pragma once

#include <filesystem>

// Tells a program on the emulated card that the card's registers may have changed. Every access that
// changes a register touches the state file (CardFile), so this watch on the card's folder wakes for a
// change by any program on the card, this one included, and for a state file that was replaced. It costs
// nothing while the card is left alone: the descriptor only becomes readable on a change.
namespace driver {

class CardWatch {
public:
    // Watches the folder of the state file at `cardPath`. Descriptor() is -1 when the system refuses a
    // watch (too many of them): the card then simply cannot tell.
    explicit CardWatch(const std::filesystem::path& cardPath);
    ~CardWatch();
    CardWatch(const CardWatch&) = delete;
    CardWatch& operator=(const CardWatch&) = delete;

    int Descriptor() const { return fd_; }
    // Reads every pending notice without blocking.
    void Drain();

private:
    int fd_ = -1;
};

} // namespace driver
