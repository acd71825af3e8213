// Build step: sounds and music, synthesised from the short text scores in content/sounds/.
//
//     content/sounds/<name>.score  ->  "Assets/Game/sound/<name>.wav"
//
// Each sound is a bundle of its own, so that playing a click never loads a piece of music. Rendering the
// music takes a moment, so a rendering is kept in the step's work folder under the md5 of its score and
// reused while the score is unchanged; the bytes are the same either way.

#include <algorithm>
#include <fstream>

#include "build_step.h"
#include "md5.h"
#include "platform/assets/content_folder.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/score.h"
#include "platform/audio/synthesizer.h"
#include "yaml_source.h"

namespace content {
namespace {

namespace fs = std::filesystem;

/// "line 3: text" from the score parser, as the builder shows problems: file and line.
void reportProblem(StepContext& step, const std::string& file, const std::string& problem) {
    int line = 0;
    std::string text = problem;
    if (problem.rfind("line ", 0) == 0) {
        const auto colon = problem.find(':');
        line = std::atoi(problem.substr(5, colon - 5).c_str());
        text = problem.substr(colon + 2);
    }
    step.report.error(file, line, text);
}

std::string synthesise(StepContext& step, const std::string& text, const std::string& file) {
    std::vector<std::string> problems;
    const auto score = platform::audio::parseScore(text, problems);
    for (auto& p : problems) reportProblem(step, file, p);
    if (!problems.empty()) return {};

    const fs::path cached = step.work / (md5Hex(text) + ".wav");
    std::string bytes, error;
    if (fs::exists(cached) && platform::assets::readFile(cached, bytes, error)) return bytes;
    bytes = platform::audio::encodeWav(platform::audio::render(score).samples);
    fs::create_directories(step.work);
    std::ofstream(cached, std::ios::binary) << bytes;
    return bytes;
}

void buildSounds(StepContext& step) {
    const fs::path folder = step.input / "sounds";
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> scores;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".score") scores.push_back(entry.path());
    std::sort(scores.begin(), scores.end());
    for (const auto& path : scores) {
        const std::string file = step.shown(path);
        std::string text, error;
        if (!platform::assets::readFile(path, text, error)) {
            step.report.error(file, 0, error);
            continue;
        }
        std::string wav = synthesise(step, text, file);
        if (wav.empty()) continue;
        step.assets.emit(
            {platform::audio::kSoundFolder + path.stem().string() + ".wav", "wav", std::move(wav), {file, 0}, {}, true},
            step.report);
    }
}

/// Every sound the sound table names must have been built.
void checkSoundTable(StepContext& step) {
    const Asset* tables = step.assets.find("Assets/Game/cfg/allCfgDb.json");
    if (!tables) return;
    const auto all = nlohmann::ordered_json::parse(tables->bytes, nullptr, false);
    if (!all.is_object() || !all.contains("sound_db")) return;
    const SourceMark where{"tables/sound_db.csv", 0};
    for (const auto& row : all["sound_db"]) {
        const auto name = row.is_object() ? row.value("fileName", std::string()) : std::string();
        if (!name.empty()) step.assets.require(platform::audio::kSoundFolder + name, "wav", where);
    }
}

CONTENT_BUILD_STEP(sounds, kOrderMedia, buildSounds)
CONTENT_BUILD_STEP(sound_table, kOrderLate, checkSoundTable)

}  // namespace
}  // namespace content
