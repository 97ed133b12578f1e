#pragma once
// A level asset opened for editing by the tool: keys keep their order, and the file is written
// back in the layout the levels are authored in (two-space indent is not used: one space, lists
// of numbers on one line), so a recorded hint changes only the lines it must.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

class LevelFile {
public:
    static std::optional<LevelFile> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<LevelFile> FromText(const std::string& text, std::string& error);
    LevelFile(LevelFile&&) noexcept;
    LevelFile& operator=(LevelFile&&) noexcept;
    ~LevelFile();

    bool Save(const std::filesystem::path& file, std::string& error) const;
    std::string Text() const;

    // The world points of the line drawn by the level's Hint (its object's LineRenderer).
    bool SetHintLine(const std::vector<engine::Vec2>& points, std::string& error);
    // The route of the Tutorial's hand (the line its lineRenderer names) and its startPoint.
    bool SetTutorialPath(const std::vector<engine::Vec2>& points, std::string& error);
    bool HasTutorial() const;

private:
    struct Doc;
    explicit LevelFile(std::unique_ptr<Doc> doc);
    std::unique_ptr<Doc> doc;
};
