// Datagrams as any sender on the network may send them, through the OSC reader and the desk's address
// space: nothing reads out of bounds, every message read writes back and reads again as itself, and every
// value that reaches the desk is one of its control's values.
//
// Input: one datagram.

#include "osc/OscAddressSpace.h"
#include "osc/OscPacket.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "osc packet fuzzer: %s\n", what);
    std::abort();
}

bool Writable(const osc::Message& message) {
    return std::all_of(message.arguments.begin(), message.arguments.end(), [](const osc::Argument& a) {
        return (a.type == 'i' || a.type == 's') && a.text.find('\0') == std::string::npos;
    });
}

void Check(const osc::Message& message) {
    if (Writable(message)) {
        const auto again = osc::ReadPacket(osc::WriteMessage(message));
        if (!again || again->size() != 1 || again->front() != message) {
            Fail("a message does not read back as itself");
        }
    }
    const std::optional<osc::Request> request = osc::ReadRequest(message);
    if (!request) {
        return;
    }
    if (request->kind == osc::Request::Kind::SetControl) {
        const desk::Control& control = *request->control;
        if (request->value < control.low || request->value > control.high ||
            (request->value - control.low) % control.step != 0) {
            Fail("a value that is none of its control's");
        }
        const osc::Message reply = osc::ControlMessage(control, request->value, *request->form);
        if (!osc::ReadPacket(osc::WriteMessage(reply))) {
            Fail("a reply that does not read");
        }
    }
    if (request->kind == osc::Request::Kind::SetLabel && request->label.size() > osc::kMaxLabelLength) {
        Fail("a label too long");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::vector<osc::Message>> messages = osc::ReadPacket(std::span(data, size));
    if (!messages) {
        return 0;
    }
    if (messages->size() > osc::kMaxMessagesPerPacket || size > osc::kMaxPacketSize) {
        Fail("a packet beyond the limits was read");
    }
    for (const osc::Message& message : *messages) {
        Check(message);
    }
    return 0;
}
