#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/routine.hpp"

namespace quorvel {

class DrawList;
struct DrawState;
class Node;

using NodePtr = std::shared_ptr<Node>;

/// A node of the scene graph; by itself a plain group, drawn in the order of its children.
///
/// A node owns its children and its actions. Actions refer to nodes without owning them, so an action may
/// touch its own node, and whatever outlives that node. What an action takes out of the scene is destroyed no
/// earlier than the end of the frame, so an action may replace the very screen that runs it.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    std::string tag;
    bool hidden = false;  ///< Nothing from here down is drawn.
    bool paused = false;  ///< No action from here down runs.

    const std::vector<NodePtr>& children() const { return children_; }

    /// Takes the child from its former parent, if it has one.
    template <class T>
    std::shared_ptr<T> append(std::shared_ptr<T> child) {
        adopt(child);
        return child;
    }
    void remove_children();
    void remove_from_parent();
    void replace_children(NodePtr only_child);

    /// The first node of a kind from here down, depth first; given a tag, the first that also bears it.
    template <class Kind = Node>
    Kind* find(std::string_view wanted_tag = {}) {
        auto* self = dynamic_cast<Kind*>(this);
        if (self && (wanted_tag.empty() || tag == wanted_tag)) return self;
        for (const NodePtr& child : children_)
            if (Kind* found = child->find<Kind>(wanted_tag)) return found;
        return nullptr;
    }

    /// Steps the action once a frame while this node is in the scene and not paused.
    void run(Routine action);

    /// A named action replaces the running one of its name.
    void run(std::string name, Routine action);
    void cancel(std::string_view name);

    /// A late action is stepped after the ordinary actions of the whole scene.
    void run_late(Routine action);

    /// One frame of every action from here down. Nodes that join meanwhile start with the next frame, so a
    /// new screen never sees the press that opened it.
    void step_actions(double dt);

    void draw(DrawList& list, const DrawState& state) const {
        if (!hidden) draw_self(list, state);
    }

protected:
    /// Draws the children, unless overridden.
    virtual void draw_self(DrawList& list, const DrawState& state) const;

private:
    struct Action {
        Routine routine;
        std::string name;
        bool late = false;
        bool stepping = false;
        bool ended = false;
    };

    void adopt(NodePtr child);
    void collect_unpaused(std::vector<NodePtr>& nodes) const;
    bool runs_under(const Node& root) const;
    void step_own_actions(const Node& root, double dt, bool late);

    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::vector<std::unique_ptr<Action>> actions_;
};

template <class... Children>
NodePtr group(Children... children) {
    auto node = std::make_shared<Node>();
    (node->append(std::move(children)), ...);
    return node;
}

template <class T>
std::shared_ptr<T> tagged(std::string_view tag, std::shared_ptr<T> node) {
    node->tag = tag;
    return node;
}

}  // namespace quorvel
