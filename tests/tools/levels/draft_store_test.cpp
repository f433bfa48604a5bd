/*
 * Tests how drafts are named, found and refused, using drafts in memory and the level files beside
 * the program. The tests mostly call open again instead of keeping a store, so what they see has
 * passed through storage. The save_index record there carries the next name from one store to
 * another.
 */
#include "tools/levels/draft_store.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/level_file.hpp"
#include "support/data_error.hpp"

namespace quorvel {
namespace {

class DraftStoreTest : public testing::Test {
protected:
    DraftStore open() { return {storage, files}; }

    DraftStore open_at(const std::string& next_name) {
        // Replaces the whole index record, so a last opened name kept in it is lost as well.
        storage.save("save_index", "return {next_name = \"" + next_name + "\"}");
        return open();
    }

    MemoryStorage storage;
    const DataFiles files = DataFiles::beside_program();
};

TEST_F(DraftStoreTest, NamesCountUpAndNeverHideALevel) {
    EXPECT_EQ(open().next_name(), "AAAA");

    DraftStore store = open_at("BAZZ");
    store.save(blank_draft(store.next_name()));
    EXPECT_EQ(open().last_open(), "BAZZ");
    // Z carries to the left like a 9 in decimal: BAZZ is followed by BBAA.
    EXPECT_EQ(open().next_name(), "BBAA");

    EXPECT_EQ(open_at("BAZZ").next_name(), "BBAA") << "BAZZ has a draft";
    EXPECT_EQ(open_at("AAAW").next_name(), "AAAZ") << "the three before it are premade";
    // The count stops with an error and does not wrap round to AAAA.
    EXPECT_EQ(data_error_of([&] { open_at("ZZZZ").next_name(); }), "reached name limit");
}

TEST_F(DraftStoreTest, ADraftComesBeforeTheLevelFileOfItsName) {
    Draft draft = open().load_puzzle("AAFN");
    EXPECT_EQ(draft.state, load_level(files, "AAFN"));
    // Only saving makes a level the last open one; loading it does not.
    EXPECT_EQ(open().last_open(), std::nullopt);

    draft.place_ring({1, 1}, 16);
    open().save(draft);
    EXPECT_EQ(open().load_puzzle("AAFN").state, draft.state);
}

TEST_F(DraftStoreTest, SaysWhatIsWrong) {
    open().save(blank_draft("BBBB"));
    // A sound record under the wrong key, so its inner name no longer agrees with it.
    storage.save("COPY", *storage.load("BBBB"));
    // There is also a level file named AABA. The broken draft must be reported, not passed over in
    // favour of that file.
    storage.save("AABA", "return {");
    const std::pair<const char*, const char*> cases[] = {{"NONE", "there is no level NONE"},
                                                         {"../x", "is not four capital letters"},
                                                         {"COPY", "COPY: the level in it is not named COPY"},
                                                         {"AABA", "AABA: "}};
    for (const auto& [name, complaint] : cases)
        EXPECT_THAT(data_error_of([&, wanted = name] { open().load_puzzle(wanted); }),
                    testing::HasSubstr(complaint));
    // The index is read when the store is made, so open_at itself fails before a name is asked
    // for.
    EXPECT_THAT(data_error_of([&] { open_at("abc"); }), testing::StartsWith("save_index: next_name: "));
}

}  // namespace
}  // namespace quorvel
