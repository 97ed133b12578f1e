#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/net/OpenURL.h"
#include "engine/net/Url.h"

namespace {

TEST(UrlTest, WebAddresses) {
    struct Case {
        const char* url;
        bool isWeb;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example", true},
        {"HTTP://Example.com", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://[::1]:8080/", true},
        {"http://user:secret@host/", true},
        {"https://", false},
        {"http:///path", false},
        {"http://:80/", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::IsWebUrl(c.url), c.isWeb) << c.url;
}

TEST(UrlTest, LoggedFormHidesQueriesAndCredentials) {
    EXPECT_EQ(engine::UrlForLog("https://cfg.example.com/v1/config?key=SECRET#frag"),
              "https://cfg.example.com/v1/config");
    EXPECT_EQ(engine::UrlForLog("https://user:pass@host.example/p"), "https://host.example/p");
    EXPECT_EQ(engine::UrlForLog("https://host/a@b"), "https://host/a@b");
    EXPECT_EQ(engine::UrlForLog("bad\nline"), "bad?line");
    EXPECT_EQ(engine::UrlForLog(std::string(500, 'a')).size(), 200u);
}

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetUrlOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
    }
    void TearDown() override { engine::SetUrlOpener({}); }
    std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, WebAddressIsHandedToTheSystem) {
    EXPECT_TRUE(engine::OpenURL("https://example.com/privacy"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
}

TEST_F(OpenUrlTest, OtherAddressesAreRefusedAndLogged) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", ""}) {
        engine::LogCapture log;
        EXPECT_FALSE(engine::OpenURL(url)) << url;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OpenURL refused")) << url;
    }
    EXPECT_TRUE(opened.empty());
}

TEST(OpenUrlHeadlessTest, WithoutAWindowNothingIsOpened) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::OpenURL("https://example.com/store?id=1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "not opened: https://example.com/store"));
}

}  // namespace
