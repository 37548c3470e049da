#include "core/PF.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// A level-sized key-record text: a header, several 9x9 grids and a long drop script.
std::string level_text() {
    std::string grid;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            grid += (c ? "," : "") + std::to_string((r * 9 + c) % 7);
        grid += "\r\n";
    }
    std::string text = PF::create_key("row_count", 9) + PF::create_key("column_count", 9);
    for (const char* name : {"symbol", "bar", "from", "new", "road", "lock", "stone", "shadow"})
        text += PF::create_key(name, "\r\n" + grid);
    std::string drops;
    for (int i = 0; i < 200; ++i)
        drops += std::to_string(i % 6) + ",";
    text += PF::create_key("drop", drops);
    return PF::create_key("level", text);
}

void BM_PFKey(benchmark::State& state) {
    const std::string text = level_text();
    for (auto _ : state) {
        std::string level = PF::key(text, "level");
        benchmark::DoNotOptimize(PF::key(level, "shadow"));
        benchmark::DoNotOptimize(PF::key(level, "drop"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PFKey);

void BM_PFParseMatrix(benchmark::State& state) {
    const std::string grid = PF::key_format(PF::key(level_text(), "level"), "symbol");
    for (auto _ : state)
        benchmark::DoNotOptimize(PF::parse_matrix(grid, ",", 9, 9, 0));
}
BENCHMARK(BM_PFParseMatrix);

// A section padded with a long run of blanks and line breaks: the normalisation is one pass.
void BM_PFFormatStringPadded(benchmark::State& state) {
    std::string padded;
    for (int i = 0; i < state.range(0); ++i)
        padded += i % 3 ? " " : "\r\n";
    padded += "1,2,3";
    for (auto _ : state) {
        std::string text = padded;
        PF::format_string(text);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * padded.size()));
}
BENCHMARK(BM_PFFormatStringPadded)->Arg(4096)->Arg(400000);

// One very long grid line (state.range(0) MB of "n,"): a row keeps only its first pieces, so
// the cost is a few copies of the text, not a string per piece. max_rss_MB is the process's
// peak resident size after the run.
void BM_PFParseMatrixLongLine(benchmark::State& state) {
    std::string line;
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    line.reserve(size + 2);
    while (line.size() < size)
        line += "7,";
    for (auto _ : state) {
        benchmark::DoNotOptimize(PF::parse_matrix(line, ",", 9, 9, 0));
        benchmark::DoNotOptimize(PF::parse_matrix_int(line, ",", 0, 0));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size() * 2));
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_PFParseMatrixLongLine)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
