// clip_levels: loudness and peak of game clips (see loudness.h for how they are measured).
//
//   clip_levels FILE.ogg...              one line per clip: LUFS, peak dBFS, seconds, file
//   clip_levels --raw RATE CHANNELS      the same for raw 32-bit float samples on standard input
//   clip_levels --limit RATE CHANNELS GAIN CEILING
//                                        raw float samples from standard input to standard
//                                        output, GAIN dB louder and no peak above CEILING dBFS
//   clip_levels --check AUDIO_DIR LEVELS every clip of AUDIO_DIR against the target of its kind
//
// The check reads each clip's kind from AUDIO_DIR/kinds.tsv (written by tools/render_audio.sh)
// and the kinds' targets from LEVELS (assets/audio-src/levels.tsv), and fails when a clip has no
// kind, misses its target, nearly clips, or when any clip of another kind is as loud as the
// quietest voice line: the voice stays on top.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audio/loudness.h"

namespace fs = std::filesystem;
using td::audio::Levels;

namespace {

bool decode(const std::string& file, Levels& out, std::string& error) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    std::vector<float> samples;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&vf);
            error = "broken Vorbis stream";
            return false;
        }
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    out = td::audio::measure(samples, channels, rate);
    return true;
}

std::vector<float> readRaw() {
    std::vector<float> samples;
    float buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, sizeof(float), 4096, stdin)) > 0) samples.insert(samples.end(), buffer, buffer + n);
    return samples;
}

void printLevels(const Levels& l, const std::string& name) {
    std::printf("%7.2f %7.2f %7.3f %s\n", l.loudness, l.peak, l.seconds, name.c_str());
}

// Rows of a tab-separated table, without blank lines and # comments.
std::vector<std::vector<std::string>> readTable(const fs::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

struct Target {
    double lufs = 0, tolerance = 0;
};

int check(const fs::path& audio, const fs::path& levelsFile) {
    int bad = 0;
    auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "clip_levels: %s\n", what.c_str());
        ++bad;
    };
    std::map<std::string, Target> targets;
    for (auto& row : readTable(levelsFile)) {
        if (row.size() < 3) {
            fail(levelsFile.string() + ": want kind TAB target LUFS TAB tolerance LU");
            continue;
        }
        targets[row[0]] = {std::stod(row[1]), std::stod(row[2])};
    }
    if (targets.empty()) fail("no targets in " + levelsFile.string());
    std::map<std::string, std::string> kinds;
    for (auto& row : readTable(audio / "kinds.tsv"))
        if (row.size() >= 2) kinds[row[0]] = row[1];
    if (kinds.empty()) fail("no clip kinds in " + (audio / "kinds.tsv").string());

    std::vector<std::string> clips;
    for (auto& e : fs::recursive_directory_iterator(audio))
        if (e.is_regular_file() && e.path().extension() == ".ogg") clips.push_back(fs::relative(e.path(), audio).string());
    std::sort(clips.begin(), clips.end());
    for (auto& [clip, kind] : kinds)
        if (!fs::exists(audio / clip)) fail(clip + " is listed in kinds.tsv but missing");

    struct Range {
        double low = 1e9, high = -1e9;
        std::string quietest, loudest;
        int n = 0;
    };
    std::map<std::string, Range> ranges;
    std::printf("%-44s %-7s %8s %8s %8s\n", "clip", "kind", "LUFS", "target", "peak dB");
    for (const std::string& clip : clips) {
        auto k = kinds.find(clip);
        if (k == kinds.end()) {
            fail(clip + " has no kind in kinds.tsv: render it with tools/render_audio.sh");
            continue;
        }
        auto t = targets.find(k->second);
        if (t == targets.end()) {
            fail(clip + ": no target for kind '" + k->second + "'");
            continue;
        }
        Levels l;
        std::string error;
        if (!decode((audio / clip).string(), l, error)) {
            fail(clip + ": " + error);
            continue;
        }
        std::printf("%-44s %-7s %8.2f %8.1f %8.2f\n", clip.c_str(), k->second.c_str(), l.loudness, t->second.lufs, l.peak);
        if (std::abs(l.loudness - t->second.lufs) > t->second.tolerance)
            fail(clip + ": " + std::to_string(l.loudness) + " LUFS, the " + k->second + " target is " +
                 std::to_string(t->second.lufs) + " +- " + std::to_string(t->second.tolerance));
        if (l.peak > -0.5) fail(clip + ": peaks at " + std::to_string(l.peak) + " dBFS, too close to clipping");
        Range& r = ranges[k->second];
        ++r.n;
        if (l.loudness < r.low) r.low = l.loudness, r.quietest = clip;
        if (l.loudness > r.high) r.high = l.loudness, r.loudest = clip;
    }

    std::printf("\n%-7s %5s %8s %8s\n", "kind", "clips", "lowest", "highest");
    for (auto& [kind, r] : ranges) std::printf("%-7s %5d %8.2f %8.2f\n", kind.c_str(), r.n, r.low, r.high);
    if (auto v = ranges.find("voice"); v != ranges.end())
        for (auto& [kind, r] : ranges)
            if (kind != "voice" && r.high >= v->second.low)
                fail(r.loudest + " (" + kind + ") is as loud as the quietest voice line, " + v->second.quietest);
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--check") return check(args[1], args[2]);
    if ((args.size() == 3 && args[0] == "--raw") || (args.size() == 5 && args[0] == "--limit")) {
        const int rate = std::stoi(args[1]), channels = std::stoi(args[2]);
        std::vector<float> samples = readRaw();
        if (args[0] == "--raw") {
            printLevels(td::audio::measure(samples, channels, rate), "-");
            return 0;
        }
        td::audio::limit(samples, channels, rate, std::stod(args[3]), std::stod(args[4]));
        return std::fwrite(samples.data(), sizeof(float), samples.size(), stdout) == samples.size() ? 0 : 1;
    }
    if (args.empty() || args[0].starts_with("--")) {
        std::cerr << "usage: clip_levels FILE.ogg... | --raw RATE CHANNELS | --limit RATE CHANNELS GAIN CEILING"
                     " | --check AUDIO_DIR LEVELS\n";
        return 2;
    }
    int status = 0;
    for (const std::string& file : args) {
        Levels l;
        std::string error;
        if (!decode(file, l, error)) {
            std::cerr << "clip_levels: " << file << ": " << error << "\n";
            status = 1;
            continue;
        }
        printLevels(l, file);
    }
    return status;
}
