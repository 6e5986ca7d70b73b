// Which scene runs, the kept objects that outlive it, and scene loads. A load asked for during a
// tick replaces the whole tree at the end of that tick, so no script runs on a half-gone scene.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace td {

class SceneManager {
public:
    // Builds a scene from its file; returns null and fills `error` when it cannot.
    using Loader = std::function<std::unique_ptr<Scene>(const std::string& name, std::string& error)>;
    using Exists = std::function<bool(const std::string& name)>;

    SceneManager();
    ~SceneManager();

    void setLoader(Loader loader, Exists exists);
    bool exists(const std::string& name) const;

    // Asks for `name` to replace the running scene at the end of this tick. An unknown name is
    // logged and ignored: the game stays where it is. Returns false then.
    bool load(const std::string& name);
    // The same, for a load "in the background": our scenes load within one tick, so it is a load
    // at the end of the tick too.
    bool loadAsync(const std::string& name) { return load(name); }
    bool hasPendingLoad() const { return !pending_.empty(); }
    // How many loads failed in this run (an unknown name, a file that would not load). Whoever
    // covered the screen for a load watches it, so a scene that stays is never left under a cover.
    int failedLoads() const { return failedLoads_; }

    // Does a pending load now (the app calls it at the end of the tick). False if none or failed.
    bool applyPending();
    // Replaces the running scene with a ready-made one (tests).
    void setScene(std::unique_ptr<Scene> scene);

    Scene* current() const { return current_.get(); }
    const std::string& currentName() const;
    Scene& kept() { return *kept_; }
    // Moves the object (with its children) to the kept scene so it survives scene loads.
    void keep(Object* object);
    // The scenes loaded last, oldest first (at most kHistoryKept: a long run must not grow it).
    static constexpr size_t kHistoryKept = 256;
    const std::deque<std::string>& history() const { return history_; }
    // Called after a scene is replaced.
    std::function<void(Scene&)> onSceneChanged;
    // Whether a scene's files are at hand. The browser build fetches each scene's files when it is
    // asked for: until they are in, its load stays pending and the running scene goes on. Unset,
    // every scene is ready.
    std::function<bool(const std::string& name)> filesReady;

    void reset();

private:
    Loader loader_;
    Exists exists_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> kept_;
    std::string pending_;
    std::deque<std::string> history_;
    int failedLoads_ = 0;
};

}  // namespace td
