#pragma once

#include "codec/Ac97.h"
#include "desk/Desk.h"
#include "support/core/CodecRegisters.h"
#include "support/core/FakeCard.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// A desk over a recording card with the codec channel open and nothing recorded yet. Every change the desk
// reports is kept as "Key.Function" (a strip) or "Key" (a feature), in the order it was reported.
class DeskFixture : public ::testing::Test {
protected:
    DeskFixture() {
        install.codec.Open();
        card.clearRecords();
        QObject::connect(
            &desk, &desk::Desk::stripChanged, [this](desk::Strip strip, desk::Function function) {
                changes.push_back(std::string(desk::RowOf(strip).key) + "." + FunctionName(function));
            });
        QObject::connect(&desk, &desk::Desk::featureChanged,
                         [this](desk::Feature feature) { changes.push_back(desk::RowOf(feature).key); });
    }

    static const char* FunctionName(desk::Function function) {
        switch (function) {
        case desk::Function::Volume:
            return "Volume";
        case desk::Function::Pan:
            return "Pan";
        case desk::Function::Mute:
            return "Mute";
        case desk::Function::Solo:
            return "Solo";
        case desk::Function::Record:
            return "Record";
        case desk::Function::Label:
            return "Label";
        }
        return "?";
    }

    std::vector<std::string> TakeChanges() { return std::exchange(changes, {}); }

    const desk::StripState& Shown(desk::Strip strip) const { return desk.State().strips[strip]; }

    // Values written to one codec register, in order.
    std::vector<std::uint16_t> WritesTo(std::uint8_t r) const {
        std::vector<std::uint16_t> values;
        for (const auto& [written, value] : card.registerWrites()) {
            if (written == r) {
                values.push_back(value);
            }
        }
        return values;
    }

    // The registers written, in order, and whether each write left the mute bit set.
    using MuteWrites = std::vector<std::pair<std::uint8_t, bool>>;
    MuteWrites WrittenMutes() const {
        MuteWrites writes;
        for (const auto& [written, value] : card.registerWrites()) {
            writes.emplace_back(written, MuteBit(value));
        }
        return writes;
    }

    FakeCard card;
    FakeCard::Install install{card};
    desk::Desk desk{install.codec};
    std::vector<std::string> changes;
};
