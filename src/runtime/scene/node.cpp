/*
 * Keeps the links of the scene graph consistent and steps the actions of a whole tree once a
 * frame. Children are held by shared pointers, while the way back up is a raw pointer that removal
 * clears. Stepping gathers the unpaused descendants first, then runs two passes over them,
 * ordinary actions before late ones.
 */
#include "runtime/scene/node.hpp"

#include <algorithm>

namespace quorvel {

Node::~Node() { remove_children(); }

void Node::adopt(NodePtr child) {
    // `child` is held by value, so it survives even if its former parent was its only owner.
    child->remove_from_parent();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Node::remove_children() {
    for (const NodePtr& child : children_) child->parent_ = nullptr;
    children_.clear();
}

void Node::remove_from_parent() {
    if (!parent_) return;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // Erasing may drop the last reference and destroy this node, so no member may be touched
    // afterwards.
    siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                [this](const NodePtr& sibling) { return sibling.get() == this; }));
}

void Node::replace_children(NodePtr only_child) {
    remove_children();
    adopt(std::move(only_child));
}

void Node::run(Routine action) {
    actions_.push_back(std::make_unique<Action>());
    actions_.back()->routine = std::move(action);
}

void Node::run(std::string name, Routine action) {
    cancel(name);
    run(std::move(action));
    actions_.back()->name = std::move(name);
}

void Node::run_late(Routine action) {
    run(std::move(action));
    actions_.back()->late = true;
}

void Node::cancel(std::string_view name) {
    for (const auto& action : actions_) {
        if (action->name != name) continue;
        action->ended = true;
        // An action that cancels itself is still on the stack; it goes when its step returns.
        if (!action->stepping) action->routine = Routine();
    }
}

void Node::step_actions(double dt) {
    std::vector<NodePtr> nodes;
    // These shared pointers keep a node alive for both passes, even if an action takes it out of
    // the scene.
    collect_unpaused(nodes);
    for (const bool late : {false, true}) {
        step_own_actions(*this, dt, late);
        for (const NodePtr& node : nodes)
            if (!node->actions_.empty()) node->step_own_actions(*this, dt, late);
    }
}

void Node::collect_unpaused(std::vector<NodePtr>& nodes) const {
    for (const NodePtr& child : children_) {
        if (child->paused) continue;
        nodes.push_back(child);
        child->collect_unpaused(nodes);
    }
}

bool Node::runs_under(const Node& root) const {
    if (paused) return false;
    return this == &root || (parent_ && parent_->runs_under(root));
}

void Node::step_own_actions(const Node& root, double dt, bool late) {
    const std::size_t count = actions_.size();
    // Asked again before each step, since the previous one may have paused or removed this node.
    // Actions added meanwhile lie beyond `count`.
    for (std::size_t n = 0; n < count && runs_under(root); ++n) {
        Action& action = *actions_[n];
        if (action.ended || action.late != late) continue;
        action.stepping = true;
        // Only ever set here: assigning the result would revive an action that cancelled itself
        // during its step.
        if (action.routine.step(dt)) action.ended = true;
        action.stepping = false;
    }
    std::erase_if(actions_, [](const auto& action) { return action->ended; });
}

void Node::draw_self(DrawList& list, const DrawState& state) const {
    for (const NodePtr& child : children_) child->draw(list, state);
}

}  // namespace quorvel
