/*
 * Plays the sound card's driver in memory, so a codec can be run without hardware and its traffic
 * examined afterwards. An Install opens FakeChannels on one FakeCard, and these pass each request
 * to Control. Control decodes the request, lets Answer act on the card's few ports unless a
 * failure was asked for, and records it either way. The lists of writes, reads and polls are
 * picked out of that record. Time is simulated too: the codec's clock and sleep move a counter on
 * the card.
 */
#include "tests/support/core/FakeCard.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Holds no state of its own beyond the reference, so the registers and records outlive a channel
// and carry over to the next one opened. The card has to outlive its channels.
class FakeChannel : public driver::DeviceChannel {
public:
    explicit FakeChannel(FakeCard& card) : card_(card) {}

    bool Control(std::uint32_t code, const void* input, std::uint32_t inputLength, void* output,
                 std::uint32_t outputLength) override {
        return card_.Control(code, input, inputLength, output, outputLength);
    }

    // Counted before the result is decided, so a close made to fail is counted as well.
    bool Close() override {
        ++card_.closes;
        return !card_.closeFails;
    }

    int ChangeDescriptor() override { return card_.changeDescriptor(); }
    driver::ChangedRegisters TakeChanges() override { return card_.takeChanges(); }

private:
    FakeCard& card_;
};

} // namespace

FakeCard::~FakeCard() {
    if (changeFd_ >= 0) {
        close(changeFd_);
    }
}

void FakeCard::EnableChangeNotice() {
    // Does nothing on a second call, so the descriptor already handed out stays valid. It is
    // non-blocking because takeChanges reads it even when nothing was announced.
    if (changeFd_ < 0) {
        changeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    }
}

void FakeCard::Announce() {
    if (changeFd_ >= 0) {
        // Adds one to the event's counter, so several announcements before a read merge into one
        // wake-up.
        eventfd_write(changeFd_, 1);
    }
}

driver::ChangedRegisters FakeCard::takeChanges() {
    eventfd_t count = 0;
    if (changeFd_ < 0) {
        // Without a descriptor there is no record of what changed, so the caller is told to look
        // at everything.
        return driver::ChangedRegisters::Every();
    }
    // Reading sets the counter back to zero, so the descriptor stops being readable. The set of
    // changes is then handed over and left empty, so each change is reported once.
    eventfd_read(changeFd_, &count);
    return std::exchange(changed_, {});
}

bool FakeCard::Control(std::uint32_t code, const void* input, std::uint32_t inputLength, void* output,
                       std::uint32_t outputLength) {
    Request request;
    request.code = code;
    request.inputLength = inputLength;
    request.outputLength = outputLength;
    request.hasOutput = output != nullptr;
    request.tick = ticks;
    // The register selected before this request takes effect. For a data access it is the one
    // used, but for an address write it is still the previous one.
    request.reg = latched_;
    if (input != nullptr) {
        std::memcpy(request.bytes.data(), input,
                    std::min<std::uint32_t>(inputLength, driver::kDriverRequestSize));
    }
    const auto decoded = driver::DriverRequest::Decode(request.bytes.data(), driver::kDriverRequestSize);
    request.write = decoded->IsWrite();
    request.read = decoded->IsRead();
    request.port = decoded->port;
    request.width = decoded->width;
    request.value = decoded->value;

    // Counted before the failure is decided, so polls that are made to fail also bring the ready
    // bit nearer.
    if (request.read && request.port == driver::PORT_CODEC_ADDRESS) {
        ++polls_;
    }
    // A failing request never reaches Answer, so it changes no register, but it is still recorded
    // below as not succeeded.
    const bool fails = failAll || (failWhen && failWhen(request));
    std::optional<std::uint32_t> answer;
    if (!fails) {
        answer = Answer(request);
    }
    request.succeeded = answer.has_value();
    if (request.succeeded && request.read) {
        request.answer = *answer;
        // Lowest byte first, at most four and never more than the caller's buffer takes: the
        // answer 0x1234 is stored as 34 12 00 00.
        for (std::uint32_t i = 0; i < std::min<std::uint32_t>(outputLength, 4) && output != nullptr; ++i) {
            static_cast<std::uint8_t*>(output)[i] = static_cast<std::uint8_t>(*answer >> (8 * i));
        }
    }
    requests.push_back(request);
    return request.succeeded;
}

// An empty result makes the request fail, as for an unknown port. The 0 returned for writes only
// means success.
std::optional<std::uint32_t> FakeCard::Answer(const Request& request) {
    if (request.write) {
        switch (request.port) {
        case driver::PORT_CODEC_ADDRESS:
            latched_ = static_cast<std::uint8_t>(request.value);
            return 0;
        case driver::PORT_CODEC_DATA:
            // The data port carries no register number and goes to the one latched last, so the
            // address has to be written first. The notice comes after the value is stored, so
            // whoever it wakes reads the new one.
            setReg(latched_, static_cast<std::uint16_t>(request.value));
            Announce();
            return 0;
        case driver::PORT_SETUP:
            setup_ = request.value;
            return 0;
        default:
            return std::nullopt;
        }
    }
    if (request.read) {
        switch (request.port) {
        case driver::PORT_CODEC_ADDRESS: {
            // polls_ already counts this read, so its number is polls_ - 1.
            const bool ready = polls_ - 1 >= readyAfterPolls;
            // With readyAfterPolls at 3 and the count starting at zero, three polls answer not
            // ready and the fourth is ready. The low seven bits repeat the selected register.
            return (ready ? driver::CODEC_READY : 0u) | (latched_ & 0x7Fu);
        }
        case driver::PORT_CODEC_DATA:
            return reg(latched_);
        case driver::PORT_SETUP:
            return setup_;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Successful data writes in order, each with the register latched at that moment. Values that a
// test puts in with setReg are not among them, because they make no request.
FakeCard::Writes FakeCard::registerWrites() const {
    Writes writes;
    for (const Request& r : requests) {
        if (r.succeeded && r.write && r.port == driver::PORT_CODEC_DATA) {
            writes.emplace_back(r.reg, static_cast<std::uint16_t>(r.value));
        }
    }
    return writes;
}

std::vector<std::uint8_t> FakeCard::registerReads() const {
    std::vector<std::uint8_t> reads;
    for (const Request& r : requests) {
        if (r.succeeded && r.read && r.port == driver::PORT_CODEC_DATA) {
            reads.push_back(r.reg);
        }
    }
    return reads;
}

std::vector<std::uint32_t> FakeCard::setupWrites() const {
    std::vector<std::uint32_t> values;
    for (const Request& r : requests) {
        if (r.succeeded && r.write && r.port == driver::PORT_SETUP) {
            values.push_back(r.value);
        }
    }
    return values;
}

int FakeCard::statusPolls() const {
    // Failed polls count too, unlike in the lists above, which take only requests that succeeded.
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const Request& r) {
        return r.read && r.port == driver::PORT_CODEC_ADDRESS;
    }));
}

FakeCard::Install::Install(FakeCard& card)
    : card_(card),
      driver_(std::string(driver::kCardDeviceName), [&card]() -> std::unique_ptr<driver::DeviceChannel> {
          // Looked up at each open, so a test can make a later open fail. A failed one is not
          // counted in opens.
          if (card.openFails) {
              return nullptr;
          }
          ++card.opens;
          return std::make_unique<FakeChannel>(card);
      }) {
    Wire(codec);
}

// Can be given another codec too, which then shares the card's clock and message list. The
// functions hold the card and not this Install.
void FakeCard::Install::Wire(Ac97& other) const {
    FakeCard& card = card_;
    // Each look at the clock moves it on by one, so a loop that waits for a time limit ends even
    // if it never sleeps.
    other.SetTickCount([&card] { return card.ticks++; });
    // Returns at once and only adds to the clock. The total is kept apart in slept because ticks
    // also grows with each look.
    other.SetSleep([&card](std::uint32_t milliseconds) {
        card.ticks += milliseconds;
        card.slept += milliseconds;
    });
    other.SetMessageBox([&card](std::string_view text, std::string_view caption) {
        // The texts are copied because a string_view does not keep its characters alive. The
        // number of requests so far shows where among them the message came.
        card.boxes.push_back({std::string(text), std::string(caption), card.requests.size()});
    });
}
