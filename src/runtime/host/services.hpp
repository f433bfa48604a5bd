#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/math.hpp"

namespace quorvel {

/// A web page over part of the window. It starts loading when it is made, and starts out hidden.
class WebView {
public:
    enum class Status { Loading, Loaded, Failed };

    virtual ~WebView() = default;
    virtual Status status() const = 0;
    virtual void set_visible(bool visible) = 0;
};

struct LeaderboardEntry {
    int rank = 0;  ///< Among all players.
    std::string name;
    int score = 0;
    bool is_user = false;  ///< The player's own entry.
};

/// Steam's achievements and leaderboards.
class SteamBridge {
public:
    /// Whose entries a query counts: from 1 at the top or, in the neighbourhood, from 0 at the player's own.
    enum class Ranking { Friends, Global, GlobalNeighbourhood };

    /// Nothing when the query failed.
    using Answer = std::optional<std::vector<LeaderboardEntry>>;

    virtual ~SteamBridge() = default;

    /// Whether Steam is running. The rest may be called only while it is.
    virtual bool available() const = 0;

    virtual void submit_achievement(const std::string& id) = 0;

    /// Calls `done` on the program's thread, however much later.
    virtual void query_leaderboard(const std::string& board, Ranking ranking, int first, int last,
                                   std::function<void(const Answer&)> done) = 0;
};

/// What only some machines can do. A service that this one lacks is empty.
struct Services {
    std::function<void(const std::string& url)> open_url;
    std::function<std::unique_ptr<WebView>(const std::string& url, PixelRect area)> create_web_view;
    std::function<void()> request_review;
    std::shared_ptr<SteamBridge> steam;
};

}  // namespace quorvel
