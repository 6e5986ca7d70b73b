#!/usr/bin/env python3
"""hts_voice.py SOURCE.htsvoice OUT.htsvoice ALPHA SEMITONES

Writes a copy of an HTS voice that speaks with other formants and another pitch, for
tools/render_audio.sh to give each speaker of the game a voice of its own.

The change is made in the voice's own parameters rather than on the rendered sound: a lifted
waveform (sox's pitch) moves the formants and smears the consonants with it, and the words go;
changing the model leaves the synthesis as clean as the original.

- ALPHA is the all-pass constant the synthesis filter warps the frequency axis with. The voice
  was trained at its header's value; a smaller one moves the formants up (a smaller speaker), a
  larger one down.
- SEMITONES is added to the mean of every log-F0 state, so the whole melody moves by that much
  while its shape stays.
"""
import math
import re
import struct
import sys


def main(source, out, alpha, semitones):
    data = bytearray(open(source, "rb").read())
    marker = b"[DATA]\n"
    start = data.index(marker) + len(marker)
    header = data[:start].decode("ascii")

    # The header's byte offsets into [DATA] stay valid only if its length stays the same.
    old = re.search(r"OPTION\[MCP\]:ALPHA=([0-9.]+)", header)
    if not old:
        sys.exit(f"hts_voice: {source} has no ALPHA option")
    new_alpha = f"{alpha:.{max(len(old.group(1)) - 2, 1)}f}"
    if len(new_alpha) != len(old.group(1)):
        sys.exit(f"hts_voice: alpha {alpha} does not fit the header's {old.group(1)}")
    header = header[: old.start(1)] + new_alpha + header[old.end(1):]

    states = int(re.search(r"NUM_STATES:(\d+)", header).group(1))
    first, last = map(int, re.search(r"STREAM_PDF\[LF0\]:(\d+)-(\d+)", header).groups())
    windows = int(re.search(r"NUM_WINDOWS\[LF0\]:(\d+)", header).group(1))
    length = int(re.search(r"VECTOR_LENGTH\[LF0\]:(\d+)", header).group(1))
    # Per state a count of densities, then each density: means and variances for every window,
    # then the voiced weight. The static mean comes first.
    offset = start + first
    counts = struct.unpack_from(f"<{states}i", data, offset)
    offset += 4 * states
    floats = 2 * length * windows + 1
    lift = semitones * math.log(2) / 12
    for _ in range(sum(counts)):
        (mean,) = struct.unpack_from("<f", data, offset)
        struct.pack_into("<f", data, offset, mean + lift)
        offset += 4 * floats
    if offset != start + last + 1:
        sys.exit(f"hts_voice: {source}: the log-F0 densities do not fill their section")

    data[:start] = header.encode("ascii")
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4]))
