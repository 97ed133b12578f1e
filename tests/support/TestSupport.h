#pragma once
// Helpers shared by the test binaries.

#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder under the system temp dir, removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

// While it lives, the calling thread is held to files' permission bits even when it runs as root
// (which otherwise writes through them), so a file made read-only really is read-only to it.
class HonourFilePermissions {
public:
    HonourFilePermissions();
    ~HonourFilePermissions();
    HonourFilePermissions(const HonourFilePermissions&) = delete;
    HonourFilePermissions& operator=(const HonourFilePermissions&) = delete;
};

std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();
void WriteFile(const std::filesystem::path& path, const std::string& content);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace testsupport
