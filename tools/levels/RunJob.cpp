/*
 * Writes a job as JSON text and reads it back. Both directions must use the same keys: a field
 * missing from the text takes its default without an error, so a key renamed on one side only
 * would go unnoticed.
 */
#include "tools/levels/RunJob.h"

#include <nlohmann/json.hpp>

std::string RunJob::ToJson() const {
    nlohmann::ordered_json j;
    j["level"] = level.Name();
    j["width"] = width;
    j["height"] = height;
    j["steps"] = steps;
    j["endTimeout"] = endTimeout;
    j["isRecordingPath"] = isRecordingPath;
    j["winCameraSeconds"] = winCameraSeconds;
    nlohmann::ordered_json shots = nlohmann::ordered_json::array();
    for (const Screenshot& shot : screenshots)
        shots.push_back({{"at", shot.at}, {"file", shot.file}});
    j["screenshots"] = std::move(shots);
    return j.dump(1);
}

std::optional<RunJob> RunJob::FromJson(const std::string& text, std::string& error) {
    // With exceptions off, malformed text comes back as a discarded value.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the job is not a JSON object";
        return std::nullopt;
    }
    RunJob job;
    // A missing level reads as empty text, which Parse rejects like any other bad name.
    std::optional<LevelRef> level = LevelRef::Parse(j.value("level", std::string()));
    if (!level) {
        error = "the job names no level";
        return std::nullopt;
    }
    job.level = *level;
    // The fallback is the new job's own value, so the defaults are kept in RunJob alone.
    job.width = j.value("width", job.width);
    job.height = j.value("height", job.height);
    job.steps = j.value("steps", std::vector<std::string>{});
    job.endTimeout = j.value("endTimeout", job.endTimeout);
    job.isRecordingPath = j.value("isRecordingPath", false);
    job.winCameraSeconds = j.value("winCameraSeconds", 0.0);
    if (j.contains("screenshots") && j["screenshots"].is_array()) {
        for (const nlohmann::json& shot : j["screenshots"])
            job.screenshots.push_back({shot.value("at", 0.0), shot.value("file", std::string())});
    }
    if (job.width <= 0 || job.height <= 0) {
        error = "the job's screen size is not positive";
        return std::nullopt;
    }
    return job;
}
