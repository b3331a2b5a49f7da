#include "platform/gui/StandardErrorMessageBox.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using platform::MessageBox;

TEST(StandardErrorMessageBoxTest, everyBoxIsOneLineAndAnsweredAtOnce) {
    std::ostringstream out;
    platform::StandardErrorMessageBox boxes(out);
    EXPECT_FALSE(boxes.AnyWritten());

    EXPECT_EQ(boxes.Show(nullptr, QStringLiteral("ERROR: Could not activate AC97 mixer?"),
                         QStringLiteral("Orvalo"), MessageBox::Buttons::Ok),
              MessageBox::Answer::Ok);
    EXPECT_TRUE(boxes.AnyWritten());
    boxes.Write("FATAL: AC97 Codec not ready?", "AC97 VXD Handler");
    // The question takes its default, the answer that changes nothing.
    EXPECT_EQ(boxes.Show(nullptr, QStringLiteral("WARNING: This could cause a feedback loop, continue?"),
                         QStringLiteral("Orvalo"), MessageBox::Buttons::YesNoDefaultNo),
              MessageBox::Answer::No);
    // The exception display passes on any message, such as one naming a file.
    boxes.Show(nullptr, QStringLiteral("Cannot read /home/zoë/Last.ovs."), QStringLiteral("Orvalo"),
               MessageBox::Buttons::Ok);

    EXPECT_EQ(out.str(), "Orvalo: ERROR: Could not activate AC97 mixer?\n"
                         "AC97 VXD Handler: FATAL: AC97 Codec not ready?\n"
                         "Orvalo: WARNING: This could cause a feedback loop, continue?\n"
                         "Orvalo: Cannot read /home/zoë/Last.ovs.\n");
}

} // namespace
