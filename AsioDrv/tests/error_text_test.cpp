// The error text stays inside its buffer and inside the host's, however often it grows.
#include <gtest/gtest.h>

#include <cstring>

#include "AsioDrv/error_text.h"
#include "platform/asio/asio.h"

namespace {

// The buffer under test is the front of a longer array filled with 'Z', so a write past
// kErrorTextBytes shows as a changed byte in the tail.
TEST(ErrorText, AppendsDirectlyAfterTheNameAndCutsWhatDoesNotFit) {
    char text[asiodrv::kErrorTextBytes + 8];
    std::memset(text, 'Z', sizeof(text));
    std::strcpy(text, "Driver");
    // The cast gives the helper an array type of exactly kErrorTextBytes, so its bound excludes
    // the eight guard bytes.
    auto& bounded = *reinterpret_cast<char(*)[asiodrv::kErrorTextBytes]>(text);
    asiodrv::appendErrorText(bounded, ": first");
    EXPECT_STREQ(text, "Driver: first");
    for (int i = 0; i < 50; ++i) asiodrv::appendErrorText(bounded, "Open ASIO failed: Could not open HW driver: no hardware!?");
    // A full buffer shows that overlong text is cut to fit, not dropped whole.
    EXPECT_EQ(std::strlen(text), asiodrv::kErrorTextBytes - 1);
    for (size_t i = asiodrv::kErrorTextBytes; i < sizeof(text); ++i) EXPECT_EQ(text[i], 'Z') << "byte " << i;
}

TEST(ErrorText, TheHostsStringGetsAtMostItsSizeWithTheTerminator) {
    char full[asiodrv::kErrorTextBytes];
    std::memset(full, 'x', sizeof(full) - 1);
    full[sizeof(full) - 1] = '\0';
    char host[kAsioErrorMessageBytes + 8];
    std::memset(host, 'Z', sizeof(host));
    asiodrv::copyText(host, kAsioErrorMessageBytes, full);
    // The terminator takes the last of the host's bytes, so one character fewer than the size
    // arrives.
    EXPECT_EQ(std::strlen(host), static_cast<size_t>(kAsioErrorMessageBytes - 1));
    EXPECT_EQ(host[kAsioErrorMessageBytes], 'Z');
}

}  // namespace
