// The game's own work for a frame. Times are those of the game's thread: a software renderer rasterises on
// others, and with GALLIUM_NOOP=1 Mesa leaves out the vertices too, as a graphics card would.

#include <algorithm>
#include <cmath>
#include <ctime>

#include <benchmark/benchmark.h>

#include "board/rings.hpp"
#include "support/host/game_rig.hpp"
#include "support/host/stage_rig.hpp"
#include "view/thumbnails.hpp"

namespace quorvel {
namespace {

double thread_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void drag_frame(benchmark::State& bench) {
    PuzzleState board{.depth = 2, .num_rows = 9, .num_cols = 7};
    new_board(board);
    for_each_tile(board, [&](Tile tile) {
        for (int ring = 0; ring < 2; ++ring)
            insert_ring(board, tile.row, tile.col, solid_ring((tile.row / 3 + tile.col + ring) % 5 + 1));
    });
    GameRig rig;
    rig.start();
    init_game(rig.app().stage, std::make_shared<PuzzleState>(board), {}, true);
    rig.driver().press({0, 0});
    const int frames_before = rig.host.frames_presented;
    float phase = 0;
    for (auto _ : bench) rig.driver().move_to({35 + 25 * std::sin(phase += 0.1F), 0});
    bench.counters["share_drawn"] =
        (rig.host.frames_presented - frames_before) / static_cast<double>(bench.iterations());
}
BENCHMARK(drag_frame)->Unit(benchmark::kMillisecond);

/// The slowest call of each kind over packs 2 to 60.
void gen_pack_inc(benchmark::State& bench) {
    StageRig rig;
    const auto kind_of_call = [](int call) {
        if (call <= 6) return "puzzle_ms";
        if (call <= 13) return "thumbnail_ms";
        return call == 15 ? "png_ms" : "other_ms";
    };
    int pack_num = 0;
    for (auto _ : bench) {
        PackRecord pack{.pack_num = ++pack_num};
        PackGenerator generator(rig.stage, pack);
        for (int call = 1; !pack.atlas; ++call) {
            const double start = thread_milliseconds();
            generator.gen_pack_inc();
            // The first pack pays for the driver's compiling of the shaders, once in a run.
            double& worst = bench.counters[pack_num == 1 ? "first_pack_ms" : kind_of_call(call)].value;
            worst = std::max(worst, thread_milliseconds() - start);
        }
    }
}
BENCHMARK(gen_pack_inc)->Iterations(60)->Unit(benchmark::kMillisecond);

/// The bands are made as they come into view, so the first frame, which shows the screen, is timed as well.
void home_screen_of_250_packs(benchmark::State& bench) {
    // The newest pack 251 lists packs 51 to 300.
    constexpr int newest = 251;
    GameRig rig;
    rig.start_in_pack(newest);
    double building = 0;
    double first_frames = 0;
    for (auto _ : bench) {
        const double start = thread_milliseconds();
        rig.app().home.show_packselect(true);
        const double built = thread_milliseconds();
        rig.driver().frame();
        building += built - start;
        first_frames += thread_milliseconds() - built;
    }
    const auto iterations = static_cast<double>(bench.iterations());
    bench.counters["build_ms"] = building / iterations;
    bench.counters["first_frame_ms"] = first_frames / iterations;
    const PackRange listed = listed_packs(newest, newest);
    bench.counters["packs_listed"] = listed.end_pack - listed.start_pack + 1;
}
BENCHMARK(home_screen_of_250_packs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
