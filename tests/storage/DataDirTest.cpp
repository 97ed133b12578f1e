/*
 * Checks which folder is chosen for saved data as the environment changes. Each case sets
 * XDG_DATA_HOME through a scoped guard, while HOME points into a temporary folder for the whole
 * test, so the user's real data folder is not touched.
 */
#include "engine/storage/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    // The old value is copied into a string before the variable changes, since the pointer from
    // getenv may not survive setenv. An empty optional unsets the variable, which differs from
    // setting it to "".
    ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

}  // namespace

TEST(DefaultDataDir, FollowsXdgDataHomeElseHome) {
    testsupport::TempDir dir;
    ScopedEnv home("HOME", (dir / "home").string());
    struct Case {
        std::optional<std::string> xdg;
        fs::path expected;
    };
    // Only an absolute XDG path is used; unset, empty and relative values all fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {(dir / "xdg").string(), dir / "xdg" / "stickfling"},
        {std::nullopt, dir / "home" / ".local" / "share" / "stickfling"},
        {"", dir / "home" / ".local" / "share" / "stickfling"},
        {"relative/path", dir / "home" / ".local" / "share" / "stickfling"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        fs::path got = engine::DefaultDataDir();
        EXPECT_EQ(got, c.expected) << c.xdg.value_or("(unset)");
        // The test makes none of these folders itself, so the call must have created the one it
        // returns.
        EXPECT_TRUE(fs::is_directory(got)) << got;
    }
}
