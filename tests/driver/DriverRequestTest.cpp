/*
 * Fixes the layout of the 22-byte requests to the driver. Write and Read build a request, Encode
 * turns it into bytes and Decode turns bytes back into a request. Whole messages are compared, so
 * a change in field order, width or byte order shows.
 */
#include "driver/DriverRequest.h"

#include "driver/PortCodes.h"

#include <gtest/gtest.h>

namespace {

using driver::DriverRequest;
using driver::DriverRequestBytes;

TEST(DriverRequest, setupWriteMatchesTheDriversBytes) {
    const DriverRequestBytes expected = {0xA4, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA1,
                                         0x11, 0x00, 0x00, 0x02, 0x00, 0x14, 0x00, 0x10, 0x40, 0x00, 0x00};
    EXPECT_EQ(DriverRequest::Write(driver::PORT_SETUP, driver::WIDTH_32, 0x00004010).Encode(), expected);
}

TEST(DriverRequest, addressReadMatchesTheDriversBytes) {
    const DriverRequestBytes expected = {0xA4, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA1,
                                         0x11, 0x00, 0x00, 0x00, 0x00, 0x1E, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(DriverRequest::Read(driver::PORT_CODEC_ADDRESS, driver::WIDTH_8).Encode(), expected);
}

TEST(DriverRequest, decodeReadsBackEveryFieldAndRefusesOtherLengths) {
    // The fields all differ, so swapped or shortened ones cannot compare equal.
    const DriverRequest request{0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0FED, 0xCBA98765};
    const DriverRequestBytes bytes = request.Encode();
    EXPECT_EQ(DriverRequest::Decode(bytes.data(), 22), request);
    EXPECT_FALSE(DriverRequest::Decode(bytes.data(), 21));
    EXPECT_FALSE(DriverRequest::Decode(bytes.data(), 23));
    // A null pointer is refused even with the right length.
    EXPECT_FALSE(DriverRequest::Decode(nullptr, 22));
}

TEST(DriverRequest, widthCodesTransferOneTwoOrFourBytes) {
    EXPECT_EQ(driver::WidthBytes(driver::WIDTH_8), 1u);
    EXPECT_EQ(driver::WidthBytes(driver::WIDTH_16), 2u);
    EXPECT_EQ(driver::WidthBytes(driver::WIDTH_32), 4u);
    // An unknown width code yields 0 bytes.
    EXPECT_EQ(driver::WidthBytes(3), 0u);
}

} // namespace
