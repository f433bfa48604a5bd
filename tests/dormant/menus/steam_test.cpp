/*
 * Checks what the game asks of Steam and what it makes of the answers. A test bridge logs each
 * call and keeps the callbacks, so a test can answer in any order, late or with nothing.
 * Achievements and the merging of scores are tested without a screen; the leaderboard is opened
 * through a menu flow and read back as the flat list of texts in the scene.
 */
#include <map>

#include "dormant/looking.hpp"
#include "dormant/menus/achievements.hpp"
#include "dormant/menus/leaderboard.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ranking = SteamBridge::Ranking;

/// Answers when the test says so.
struct TestSteam final : SteamBridge {
    bool available() const override { return running; }
    void submit_achievement(const std::string& id) override { calls.push_back(id); }
    void query_leaderboard(const std::string& board, Ranking ranking, int first, int last,
                           std::function<void(const Answer&)> done) override {
        calls.push_back(board + ' ' + std::to_string(first) + ' ' + std::to_string(last));
        // One callback is kept per ranking, so a new query for the same ranking replaces the older
        // one.
        answer[ranking] = std::move(done);
    }

    bool running = true;
    std::vector<std::string> calls;
    std::map<Ranking, std::function<void(const Answer&)>> answer;
};

// Both ends are included, and `first` above `last` gives an empty list. The score is a
// whole-number division, so rank 100 gets 900. A `user` outside the range, such as 0, marks
// nobody.
std::vector<LeaderboardEntry> ranks(int first, int last, int user) {
    std::vector<LeaderboardEntry> entries;
    for (int rank = first; rank <= last; ++rank)
        entries.push_back({rank, "Player " + std::to_string(rank), 90'000 / rank, rank == user});
    return entries;
}

TEST(Achievements, AreSubmittedOnlyWhileSteamRuns) {
    Services services;
    const auto unlock_all = [&] {
        for (const auto unlock : {unlock_complete_20_achievement, unlock_complete_all_achievement,
                                  unlock_complete_daily_achievement, unlock_inf_100_achievement})
            unlock(services);
    };
    // The first round has no bridge at all and the last has one that is not running; only the
    // round between them may leave calls.
    unlock_all();
    const auto steam = std::make_shared<TestSteam>();
    services.steam = steam;
    unlock_all();
    steam->running = false;
    unlock_all();
    EXPECT_THAT(steam->calls, ElementsAre("complete_20", "complete_all", "complete_daily", "inf_100"));
}

TEST(MergeScores, BringsThePlayerIntoView) {
    // A player outside the top list cuts it to ten rows, followed by a gap and up to nine
    // neighbours, starting at most four ranks above the player. For player 120 that is 116 to 124.
    // Player 51 has only one neighbour above, so the nine run from 50 to 58; for player 60 the
    // list ends at 61. Without a marked player the neighbours are left out.
    const struct {
        int user, top_count, nbh_first, nbh_last;
        const char* shown;
    } cases[] = {
        {12, 12, 2, 12, "1 2 3 4 5 6 7 8 9 10 11 12 "},
        {120, 20, 110, 130, "1 2 3 4 5 6 7 8 9 10 ... 116 117 118 119 120 121 122 123 124 "},
        {21, 21, 21, 21, "1 2 3 4 5 6 7 8 9 10 ... 21 "},
        {51, 2, 50, 70, "1 2 ... 50 51 52 53 54 55 56 57 58 "},
        {60, 2, 50, 61, "1 2 ... 56 57 58 59 60 61 "},
        {0, 3, 50, 70, "1 2 3 "},
        {0, 0, 1, 0, ""},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& row :
             merge_scores(ranks(1, c.top_count, c.user), ranks(c.nbh_first, c.nbh_last, c.user)))
            shown += (row ? std::to_string(row->rank) : "...") + ' ';
        EXPECT_EQ(shown, c.shown);
    }
}

struct Leaderboard : testing::Test, StageRig {
    std::vector<std::string> texts() const { return texts_in(shell.root_scene); }

    // `first` is an index into the flat list of texts, not a row number, and two more texts must
    // follow it.
    std::vector<std::string> row_at(int first) const {
        const std::vector<std::string> all = texts();
        return {all.begin() + first, all.begin() + first + 3};
    }

    MenuFlow flow{MenuKit(shell)};
    std::shared_ptr<TestSteam> steam = std::make_shared<TestSteam>();
};

TEST_F(Leaderboard, FillsItsColumnsAsTheAnswersCome) {
    host.offered.steam = steam;
    host.resize({900, 711});
    driver.frame();
    display_leaderboard(flow);
    EXPECT_THAT(steam->calls,
                ElementsAre("infinite_hard 1 20", "infinite_hard 1 20", "infinite_hard -10 10"));

    steam->answer[Ranking::GlobalNeighbourhood](ranks(110, 130, 120));
    steam->answer[Ranking::Friends](ranks(100, 125, 102));
    // Only the friends' column is filled: the neighbourhood came first but has to wait for the
    // global answer. The 26 friends are cut to 20 rows and numbered anew, so global rank 100 shows
    // as 1.
    ASSERT_EQ(texts().size(), 3U + 20 * 3);
    EXPECT_THAT(row_at(3), ElementsAre("1", "Player 100", "900"));

    steam->answer[Ranking::Global](ranks(1, 20, 120));
    // The global column adds 19 rows of three texts and a gap of one. It follows the 3 headings
    // and 60 friends' texts, so its ten top rows take 63 to 92 and the gap is at 93.
    ASSERT_EQ(texts().size(), 3U + 20 * 3 + 19 * 3 + 1);
    EXPECT_THAT(row_at(93), ElementsAre("...", "116", "Player 116"));

    shell.window.clear_color = opaque(colors::bg_color);
    driver.frame();
    driver.snapshot("leaderboard");
    for (const float x : {-400, 0}) {
        EXPECT_GT(share_drawn(*this, Rect{x, -230, x + 20, 165}), 0.05) << "the ranks";
        EXPECT_GT(share_drawn(*this, Rect{x + 330, -230, x + 350, 165}), 0.05) << "the scores";
        EXPECT_EQ(share_drawn(*this, Rect{x + 355, -230, x + 395, 165}), 0);
    }
}

TEST_F(Leaderboard, ShowsOnlyHeadingsWithoutAnswersAndIgnoresLateOnes) {
    const auto headings = ElementsAre("Infinite (Hard)", "Global", "Friends");
    display_leaderboard(flow);
    EXPECT_THAT(texts(), headings);

    host.offered.steam = steam;
    steam->running = false;
    display_leaderboard(flow);
    EXPECT_THAT(steam->calls, IsEmpty());

    steam->running = true;
    display_leaderboard(flow);
    steam->answer[Ranking::Global](ranks(1, 20, 3));
    // An empty answer for the neighbourhood keeps the global column blank, although the top list
    // did arrive.
    steam->answer[Ranking::GlobalNeighbourhood](std::nullopt);
    EXPECT_THAT(texts(), headings);

    driver.press_key(escape_key);
    // The leaderboard is gone by now, so its callback has to cope with that and leave the main
    // menu as it is.
    steam->answer[Ranking::Friends](ranks(1, 3, 3));
    EXPECT_THAT(texts(), ElementsAre("Options", "Sound effects", "Privacy policy", "Credits"));
}

}  // namespace
}  // namespace quorvel
