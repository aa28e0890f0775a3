/*
 * Checks which addresses reach the platform's launcher and what is logged when an address is not
 * opened. The launcher is a function handed to the opener, so the tests replace it with one that
 * records the address or reports failure, and no browser starts.
 */
#include "engine/services/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::services {
namespace {

struct AddressCase {
    const char* url;
    // Serves three checks: the return value, whether the launcher is called, and, reversed,
    // whether a refusal is logged.
    bool opened;
};

class UrlOpenerTest : public ::testing::TestWithParam<AddressCase> {
protected:
    std::vector<std::string> launched_;
    // This launcher always succeeds, so a false from Open means the address was turned down before
    // it got here.
    UrlOpener opener_{[this](const std::string& url) {
        launched_.push_back(url);
        return true;
    }};
};

TEST_P(UrlOpenerTest, OpensOnlyWebAddressesAndLogsTheRest) {
    const AddressCase& param = GetParam();
    const LogCapture log;
    EXPECT_EQ(opener_.Open(param.url), param.opened);
    // The address must arrive exactly as given; the upper-case HTTPS, for instance, is not
    // rewritten.
    EXPECT_EQ(launched_,
              param.opened ? std::vector<std::string>{param.url} : std::vector<std::string>{});
    EXPECT_EQ(log.Contains("refused"), !param.opened);
}

// The scheme may be in either case but must match in full, so httpsx fails. An address also needs
// something after the slashes and may not contain a space or a line break.
INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlOpenerTest,
    ::testing::Values(
        AddressCase{"https://example.org/parents", true}, AddressCase{"http://example.org", true},
        AddressCase{"HTTPS://example.org", true}, AddressCase{"javascript://alert(1)", false},
        AddressCase{"file:///etc/passwd", false}, AddressCase{"tel:+15550100", false},
        AddressCase{"example.org", false}, AddressCase{"https://", false},
        AddressCase{"httpsx://example.org", false}, AddressCase{"https://example.org/a b", false},
        AddressCase{"https://example.org/\n", false}, AddressCase{"", false}));

TEST(UrlOpenerFailureTest, SaysSoWhenThePlatformDoesNotOpenTheAddress) {
    // The address is an acceptable one, so the failure can only come from the launcher.
    const UrlOpener opener([](const std::string&) { return false; });
    const LogCapture log;
    EXPECT_FALSE(opener.Open("https://example.org"));
    EXPECT_TRUE(log.Contains("could not open"));
}

TEST(UrlOpenerCurrentTest, IsCurrentWhileItLives) {
    {
        const UrlOpener opener([](const std::string&) { return true; });
        EXPECT_EQ(UrlOpener::Current(), &opener);
    }
    EXPECT_EQ(UrlOpener::Current(), nullptr);
}

}  // namespace
}  // namespace engine::services
