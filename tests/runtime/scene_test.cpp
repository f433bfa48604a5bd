/*
 * Tests the routines that animate the scene and the tree of nodes that runs them. Routines are
 * built from parts such as delays and tweens and advance by the time given to step, while nodes
 * own routines and run them through step_actions on the root. Letters added to a log show which
 * actions ran and in what order, including when an action replaces itself or its own screen.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "runtime/scene/actions.hpp"
#include "runtime/scene/transforms.hpp"

namespace quorvel {
namespace {

Routine note(std::string& log, char mark) {
    return every_frame([&log, mark] { log += mark; });
}

// Sets a flag of the test on destruction, so the flag must outlive the node.
struct Watched : Node {
    explicit Watched(bool& flag) : destroyed(flag) {}
    ~Watched() override { destroyed = true; }
    bool& destroyed;
};

TEST(Actions, SeriesAndParallelLoseNoFrameBetweenTheirParts) {
    float a = 0, b = 10;
    bool called = false;
    Routine routine = series(delay(1), parallel(tween(a, 4, 2, ease::linear), tween(b, 0, 1, ease::linear)),
                             call([&] { called = true; }));
    routine.step(0.5);  // The frame in which it starts.
    a = 2;              // A tween takes the value it finds when its turn comes.
    // The first step counts no time, so these three bring 1.5 s: 1 for the delay and 0.5 for the
    // tweens. That takes a a quarter of the way from 2 to 4, and b half of the way from 10 to 0.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(routine.step(0.5));
    EXPECT_FLOAT_EQ(a, 2.5F);
    EXPECT_FLOAT_EQ(b, 5);
    // Now b has arrived, but a needs another 0.5 s, and the call waits for both.
    EXPECT_FALSE(routine.step(1));
    EXPECT_FALSE(called);
    EXPECT_TRUE(routine.step(100));
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(called);
}

Routine fail_later() {
    co_await delay(1);
    co_await call([] { throw std::runtime_error("deep inside"); });
}

TEST(Actions, AnErrorReachesWhoeverStepsTheOutermostRoutine) {
    Routine routine = series(fail_later());
    // This step only starts the delay; the next one ends it and runs into the error.
    routine.step(1);
    EXPECT_THROW(routine.step(1), std::runtime_error);
}

TEST(Scene, LateActionsFollowAllOthersAndPausedOnesWait) {
    std::string log;
    Node root;
    const NodePtr first = root.append(group());
    const NodePtr inner = first->append(group());
    first->run_late(note(log, 'L'));
    inner->run(note(log, 'i'));
    root.append(group())->run(note(log, 's'));
    // Hiding does not stop actions: i is still logged. Pausing first, below, silences its late
    // action and its child alike.
    inner->hidden = true;
    root.step_actions(0);
    EXPECT_EQ(log, "isL");

    first->paused = true;
    root.step_actions(0);
    EXPECT_EQ(log, "isLs");
}

TEST(Scene, ANamedActionReplacesItsNamesakeEvenFromInside) {
    std::string log;
    Node root;
    root.run("ani", note(log, 'x'));
    root.run("ani", every_frame([&] {
                 root.run("ani", note(log, 'b'));
                 // The action goes on after it has been replaced, so its routine must stay alive
                 // until it returns. The new one starts in the next frame, hence ab.
                 log += 'a';
             }));
    root.step_actions(0);
    root.step_actions(0);
    root.cancel("ani");
    root.step_actions(0);
    EXPECT_EQ(log, "ab");
}

TEST(Scene, AScreenReplacedByItsOwnActionStopsAtOnceButLivesToTheFramesEnd) {
    std::string log;
    bool destroyed = false;
    Node root;
    Node& screen = *root.append(std::make_shared<Watched>(destroyed));
    screen.append(group())->run(every_frame([&] {
        const NodePtr next = group();
        next->run(note(log, 'n'));
        root.replace_children(next);
        log += destroyed ? "dead" : "alive";
    }));
    // Never logged, as the screen leaves the tree before the late actions run. After the first
    // step_actions the reference screen dangles.
    screen.run_late(note(log, 'L'));

    root.step_actions(0);
    EXPECT_EQ(log, "alive");
    EXPECT_TRUE(destroyed);
    root.step_actions(0);
    EXPECT_EQ(log, "aliven");
}

TEST(Scene, FindsByKindAndTagDepthFirst) {
    const auto deep = tagged("b", scale(2, group()));
    const auto shallow = tagged("b", translate({0, 0}));
    const NodePtr root = group(tagged("a", scale(1, deep)), shallow);
    // The search finishes the first branch before it looks at the second, so the deeper node wins
    // over the shallow one.
    EXPECT_EQ(root->find("b"), deep.get());
    EXPECT_EQ(root->find<Translate>("b"), shallow.get());
    EXPECT_EQ(root->find<Scale>()->tag, "a");
    EXPECT_EQ(root->find("c"), nullptr);
}

}  // namespace
}  // namespace quorvel
