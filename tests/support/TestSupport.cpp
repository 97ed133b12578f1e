/*
 * Gives tests throwaway folders, whole-file reads and writes, and the source and build paths set
 * at compile time. A scope object also drops the thread's power to bypass file permissions and
 * takes it back when it ends.
 */
#include "tests/support/TestSupport.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test binaries running at once, the counter separates folders within
    // one.
    path = std::filesystem::temp_directory_path() /
           ("stickfling-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

namespace {

// Capabilities are per thread; only the effective set changes, so the permitted set can restore it.
void SetFileOverride(bool isOn) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};  // version 3 takes two 32-bit words
    if (syscall(SYS_capget, &header, data) != 0) return;
    const unsigned overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // Word 0 holds capabilities 0 to 31, both overrides among them. Turning on is limited to
    // permitted bits, so an ordinary user gains nothing.
    data[0].effective =
        isOn ? data[0].effective | (data[0].permitted & overrides) : data[0].effective & ~overrides;
    syscall(SYS_capset, &header, data);
}

}  // namespace

HonourFilePermissions::HonourFilePermissions() {
    SetFileOverride(false);
}
HonourFilePermissions::~HonourFilePermissions() {
    SetFileOverride(true);
}

std::filesystem::path SourceDir() {
    return SF_SOURCE_DIR;
}
std::filesystem::path BinaryDir() {
    return SF_BINARY_DIR;
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace testsupport
