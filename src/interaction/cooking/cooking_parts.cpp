/*
 * Ties the settings of each cooking part to the names a scene file uses for them. Each bind()
 * hands the part's members to a Fields table: a field not marked optional has to be given, oneOf
 * lists the accepted words, and state marks what changes during play, such as lit, used and said.
 */
#include "interaction/cooking/cooking_parts.h"

namespace td {

void BurnerSwitch::bind(Fields& f) {
    f.field("flames", flames).optional();
    f.field("sound", sound).optional();
    f.field("hint", hint).optional();
    f.field("gates", gates).optional();
    f.field("runFor", runFor).optional();
    f.field("loop", loop).optional();
    f.field("shake", shake).optional();
    f.field("shakeStrength", shakeStrength).optional();
    f.field("vibrato", vibrato).optional();
    f.field("randomness", randomness).optional();
    f.field("shakeFades", shakeFades).optional();
    f.field("lit", lit).state();
}

void Holder::bind(Fields& f) {
    f.field("axis", axis).optional().oneOf({"x", "y"});
    // The scene file knows these by the strings "in" and "out"; the members can be renamed freely,
    // the strings only together with the scene files.
    f.field("in", inAt);
    f.field("out", outAt).optional();
    f.field("time", time).optional();
}

// Reads the axis once: a change of `axis` after awake() has no effect, because the slides look at
// `vertical` only.
void Holder::awake() { vertical = axis == "y"; }

void Pour::bind(Fields& f) {
    f.field("tilt", tilt).optional();
    f.field("point", point);
    f.field("exitX", exitX).optional();
    f.field("particle", particle).optional();
    f.field("sound", sound).optional();
    f.field("loop", loop).optional();
    f.field("loopFrom", loopFrom).optional().oneOf({"landing", "upright"});
    // CookingStage compares these words exactly, so both places must list the same ones. A
    // loopUntil that matched none of its checks would leave the loop playing after the pour.
    f.field("loopUntil", loopUntil).optional().oneOf({"tiltBack", "upright", "stage"});
    f.field("cheer", cheer).optional().oneOf({"drop", "end", "none"});
    f.field("lower", lower).optional().oneOf({"drop", "end"});
    f.field("frames", frames).optional();
    f.field("shake", shake).optional();
    f.field("shakeStrength", shakeStrength).optional();
    f.field("vibrato", vibrato).optional();
    f.field("randomness", randomness).optional();
    f.field("pourTime", pourTime).optional();
}

void LayerEffect::bind(Fields& f) {
    f.field("by", by);
    f.field("scale", scale).optional();
    f.field("moveLocal", moveLocal).optional();
    f.field("alpha", alpha).optional();
    f.field("children", children).optional();
    f.field("time", time).optional();
}

void CrackEgg::bind(Fields& f) {
    f.field("landLocal", landLocal).optional();
    f.field("wait", wait).optional();
    f.field("soundAt", soundAt).optional().oneOf({"drop", "landing"});
}

void Gate::bind(Fields& f) {
    f.field("after", after).optional();
    f.field("until", until).optional();
}

void Cutter::bind(Fields& f) {
    f.field("point", point);
    f.field("away", away);
    f.field("time", time).optional();
    f.field("again", again).optional();
    f.field("used", used).state();
}

void Knife::bind(Fields& f) {
    f.field("landing", landing).optional();
    f.field("loop", loop).optional();
    f.field("time", time).optional();
}

void StepLine::bind(Fields& f) {
    f.field("line", line);
    f.field("delay", delay).optional();
    f.field("said", said).state();
}

}  // namespace td
