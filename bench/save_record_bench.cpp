// The cost of the save: a whole 64 KB record replaced on disk, a frame on which nothing changed, and reading
// back a save of many keys.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "framework/data/file_record.h"
#include "platform/core/engine.h"

namespace {

struct SaveBench {
    SaveBench() {
        folder = std::filesystem::temp_directory_path() / ("eatery-save-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        platform::HostServices s;
        s.clock = std::make_shared<platform::VirtualClock>(1767603600000LL);
        s.dataFolder = folder;
        engine = std::make_unique<platform::Engine>(s);
        engine->log().setEnabled(false);
        FileRecord::init({});
        // About the size of a late game's record: many modules' JSON texts.
        for (int i = 0; i < 64; ++i)
            FileRecord::setData("module_" + std::to_string(i), std::string(1000, 'a' + i % 26));
        FileRecord::flush();
    }
    ~SaveBench() {
        engine.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<platform::Engine> engine;
};

void BM_FlushOf64KbRecord(benchmark::State& state) {
    SaveBench bench;
    int n = 0;
    for (auto _ : state) {
        FileRecord::setData("items_data", std::to_string(++n));
        if (!FileRecord::flush()) state.SkipWithError("the write failed");
    }
    state.counters["bytes"] = static_cast<double>(FileRecord::_encodeData(FileRecord::record()).size());
}
BENCHMARK(BM_FlushOf64KbRecord)->Unit(benchmark::kMillisecond);

void BM_FrameWithNoChange(benchmark::State& state) {
    SaveBench bench;
    auto before = FileRecord::writesDone();
    for (auto _ : state) bench.engine->step(1.0 / 60);
    auto writes = FileRecord::writesDone() - before;
    state.counters["writes"] = static_cast<double>(writes);
    if (writes != 0) state.SkipWithError("a frame without a change wrote the save");
}
BENCHMARK(BM_FrameWithNoChange)->Unit(benchmark::kMicrosecond);

// A save of 50,000 keys read back at start: linear in the keys (it was quadratic while the reader searched
// an ordered object for every key).
void BM_ReadSaveOf50000Keys(benchmark::State& state) {
    FileRecord::Record many;
    many.set("__version__", "1");
    for (int i = 0; i < 50000; ++i) many.set("key" + std::to_string(i), std::to_string(i));
    std::string text = FileRecord::_encodeData(many);
    for (auto _ : state) {
        auto decoded = FileRecord::_decodeData(text);
        if (!decoded || decoded->size() != many.size()) state.SkipWithError("the save did not read back whole");
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_ReadSaveOf50000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
