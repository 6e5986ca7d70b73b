// One monkey run: a committed play-through script, with a random stream let loose on every scene
// as it arrives. After the stream the script goes on as the scene's own play-through; its checks
// become notes, and only a scene it can no longer finish (the next scene the script waits for never
// comes) counts as stuck.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "monkey/random_stream.h"

namespace td::monkey {

struct RunResult {
    Counts counts;
    int scenes = 0;       // arrivals the stream was let loose on
    int leftEarly = 0;    // streams that took the game out of their scene (put back as it arrived)
    int notes = 0;        // checks of the script that no longer held after a stream
    int strayed = 0;      // play-throughs that a stream sent to another scene than the script's
    int recovered = 0;    // play-throughs that finished once a button the stream left showing was pressed
    // Scenes the play-through could not finish after a stream, though it finishes them on a fresh
    // copy of the same arrival: "scene X: waited for Y, still on X (first note: ...)".
    std::vector<std::string> stuck;
    std::vector<std::string> reached;  // every scene a stream was let loose on
    bool scriptError = false;  // the play-through fails with no stream to blame
    std::string error;
};

struct RunOptions {
    std::string script;
    std::vector<std::pair<std::string, std::string>> names;  // preset $names (another dish for breakfast)
    std::string assets;  // "" = the game's own
    std::string dataDir;
    uint64_t seed = 1;
    int actions = 40;    // per scene at most (each stream's length is drawn from 1 to this)
    bool verbose = false;
    std::string dumpStuck;  // where to write the state dump of a scene that did not move on
};

RunResult playThrough(const RunOptions& options);

}  // namespace td::monkey
