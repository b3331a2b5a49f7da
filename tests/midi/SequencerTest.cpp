#include "midi/Sequencer.h"

#include "platform/AlsaMessages.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

namespace {

// alsa-lib has one error handler for the whole process, which the card's messages depend on: opening the
// surface's sequencer, whether the machine has one or not, leaves it to its owner.
TEST(SequencerTest, openingLeavesAlsaLibsErrorHandlerToItsOwner) {
    platform::KeepAlsaMessages();
    const snd_lib_error_handler_t owner = snd_lib_error;
    ASSERT_NE(owner, nullptr);
    const auto sequencer = midi::Sequencer::Open();
    EXPECT_EQ(snd_lib_error, owner);
    platform::TakeAlsaMessage();
}

} // namespace
