/*
 * Runs the gate as a small state machine on the stage string. ask moves it from closed to hold,
 * update from hold to numbers, and Key from there to wrong or to a pass; close ends each path.
 * setStage switches the panels to match the stage, while close also stops the speech and drops the
 * stored callback. Other scripts come in through gate::ask and gate::busy.
 */
#include "services/gate/parental_gate.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/ui.h"
#include "platform/scene/object.h"
#include "services/sound.h"

namespace td {

namespace {
// The empty entries keep each word at the index of its digit, so kTens[4] is "forty" and kOnes[7]
// is "seven".
const char* kOnes[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
const char* kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr float kAfterLine = 1.6f;   // "Now tap these numbers" is heard out first
constexpr float kTensToOnes = 0.55f;
constexpr float kBetween = 0.9f;
}  // namespace

std::string ParentalGate::words(int n) {
    // 47 becomes "forty-seven" and 30 plain "thirty". Numbers outside 21 to 99 come back as
    // digits.
    if (n < 21 || n > 99) return std::to_string(n);
    std::string w = kTens[n / 10];
    if (n % 10) w += std::string("-") + kOnes[n % 10];
    return w;
}

void ParentalGate::bind(Fields& f) {
    f.field("gate", gate)
        .field("prompt", prompt)
        .field("holdButton", holdButton)
        .field("ring", ring)
        .field("keypad", keypad)
        .field("keys", keys)
        .field("entered", entered)
        .field("closeButton", closeButton)
        .field("holdLine", holdLine)
        .field("numbersLine", numbersLine)
        .field("wrongLine", wrongLine)
        .field("tens", tens)
        .field("ones", ones)
        .field("holdSeconds", holdSeconds).optional()
        .field("numberCount", numberCount).optional()
        .field("stage", stage).state()
        .field("expected", expected).state()
        .field("typed", typed).state()
        .field("held", held).state()
        .field("passes", passes).state();
    f.method("Cancel", [this] { Cancel(); });
}

ParentalGate* ParentalGate::instance() { return engine().services.find<ParentalGate>(); }

void ParentalGate::awake() {
    engine().services.provide(*this);
    // A wrong count is logged and the setup goes on. Keys past the tenth are wired too, but Key
    // ignores digits above 9.
    if (keys.size() != 10) log::error(scene()->file + ": the gate needs ten number keys, 0 to 9");
    // Wired here, not in the file: the gate's buttons reach it wherever the prefab stands.
    for (size_t i = 0; i < keys.size(); ++i)
        if (Object* k = keys[i].get(); k && k->button) k->button->addListener(className(), "Key", [this, i] { Key(static_cast<int>(i)); });
    if (Object* c = closeButton.get(); c && c->button) c->button->addListener(className(), "Cancel", [this] { Cancel(); });
    // Starts from the closed state, whichever panels the scene file left active.
    close();
}

bool ParentalGate::showing() const { return stage != "closed"; }
// The largest uint64_t means that no Back press is being held on to. Otherwise backFrame_ is the
// frame in which Back closed the gate, and it stays set until update sees the key released.
bool ParentalGate::tookBackKey() const { return backFrame_ != ~uint64_t(0); }

void ParentalGate::ask(Script& receiver, std::function<void()> passed) {
    if (showing()) return;
    // Kept as a reference, so Key can tell whether the object still exists when the gate is
    // passed.
    receiver_ = receiver.object() ? receiver.object()->ref() : ObjRef{};
    passed_ = std::move(passed);
    std::vector<int> numbers;
    expected.clear();
    // numberCount must not exceed 72, or this loop never ends: 21 to 99 holds 79 numbers, less the
    // seven round tens.
    while (static_cast<int>(numbers.size()) < numberCount) {
        int n = engine().random.range(21, 100);
        // Round tens are drawn again, so each number has both a tens and a ones word, and so are
        // repeats. 47 and 23 give the expected string "4723".
        if (n % 10 == 0 || std::find(numbers.begin(), numbers.end(), n) != numbers.end()) continue;
        numbers.push_back(n);
        expected += std::to_string(n);
    }
    pending_ = numbers;
    setStage("hold");
    sound::say(holdLine);
}

void ParentalGate::setStage(const std::string& s) {
    stage = s;
    // In "wrong" the gate stays up with both the keypad and the circle hidden, leaving just the
    // message until the time is over.
    if (Object* g = gate.get()) g->setActive(s != "closed");
    if (Object* k = keypad.get()) k->setActive(s == "numbers");
    if (Object* h = holdButton.get()) h->setActive(s == "hold");
    if (s == "hold") {
        held = 0;
        typed.clear();
        setText(prompt, "Press and hold the orange circle for two seconds.");
        setText(entered, "");
    } else if (s == "numbers") {
        std::string list;
        for (size_t i = 0; i < pending_.size(); ++i) list += (i ? ", " : "") + words(pending_[i]);
        setText(prompt, "Now tap these numbers:\n" + list);
        startRoutine(sayNumbers());
    } else if (s == "wrong") {
        setText(prompt, "That was not it.");
        sound::say(wrongLine);
        wrongUntil_ = engine().time.realtime + kWrongSeconds;
    }
}

void ParentalGate::setText(const ObjRef& r, const std::string& text) {
    if (Object* o = r.get(); o && o->text) o->text->text = text;
}

void ParentalGate::update() {
    Input& in = engine().input;
    // Done before the showing check, because the gate is already closed by then. Until the key is
    // let go busy() stays true, so one long press does not also count for handlers that ask it.
    if (tookBackKey() && !in.backHeld()) backFrame_ = ~uint64_t(0);
    if (!showing()) return;
    if (in.backDown()) {
        backFrame_ = engine().time.frameCount;
        Cancel();
        return;
    }
    if (stage == "wrong" && engine().time.realtime >= wrongUntil_) close();
    if (stage != "hold") return;
    Object* h = holdButton.get();
    Rect r;
    bool holding = h && h->button && h->button->pressed && in.touchHeld() && widgetScreenRect(engine(), *h, r) &&
                   r.contains(in.touchPosition());
    // Letting go or sliding off the circle starts again from 0: with holdSeconds at 2, two holds
    // of 1.5 seconds do not add up.
    held = holding ? held + engine().time.unscaledDeltaTime : 0;
    if (Object* o = ring.get(); o && o->image) o->image->setFillAmount(held / holdSeconds);
    if (held >= holdSeconds) setStage("numbers");
}

void ParentalGate::Key(int digit) {
    if (stage != "numbers" || digit < 0 || digit > 9) return;
    sound::click();
    typed += static_cast<char>('0' + digit);
    std::string dots;
    for (size_t i = 0; i < typed.size(); ++i) dots += i ? " *" : "*";
    setText(entered, dots);
    // Checked key by key: with "4723" expected, 4 7 3 fails at the third key. typed cannot outgrow
    // expected, since a full match closes the gate.
    if (typed.back() != expected[typed.size() - 1]) {
        setStage("wrong");
        return;
    }
    if (typed.size() < expected.size()) return;
    // The callback and the receiver check are taken before close, which clears both. Closing
    // before the call also lets the callback ask the gate again.
    auto passed = std::move(passed_);
    bool alive = receiver_.get() != nullptr;
    close();
    ++passes;
    if (alive && passed) passed();
}

void ParentalGate::Cancel() {
    // The click sounds only for an open gate; closing a closed one changes nothing visible.
    if (showing()) sound::click();
    close();
}

void ParentalGate::close() {
    // Without this, sayNumbers would go on speaking after the gate had closed.
    stopAllRoutines();
    passed_ = nullptr;
    receiver_.reset();
    held = 0;
    typed.clear();
    if (Object* o = ring.get(); o && o->image) o->image->setFillAmount(0);
    setStage("closed");
}

Routine ParentalGate::sayNumbers() {
    sound::say(numbersLine);
    co_await waitRealtime(kAfterLine);
    for (size_t i = 0; i < pending_.size(); ++i) {
        int n = pending_[i];
        // The clips start at "twenty" and "one", hence the offsets: 47 plays tens[2] and then
        // ones[6]. If a list is too short its word is left out, but the pauses stay.
        if (tens.size() >= 8 && n / 10 >= 2) sound::say(tens[static_cast<size_t>(n / 10 - 2)]);
        co_await waitRealtime(kTensToOnes);
        if (ones.size() >= 9 && n % 10) sound::say(ones[static_cast<size_t>(n % 10 - 1)]);
        co_await waitRealtime(kBetween);
    }
}

namespace gate {
// True means that a gate was found. If it was already open, it keeps its first request and this
// one is dropped.
bool ask(Script& receiver, std::function<void()> passed) {
    ParentalGate* g = ParentalGate::instance();
    if (!g) {
        log::warn("no grown-ups' gate in this scene: the way out stays shut");
        return false;
    }
    g->ask(receiver, std::move(passed));
    return true;
}

bool busy() {
    ParentalGate* g = ParentalGate::instance();
    return g && (g->showing() || g->tookBackKey());
}
}  // namespace gate

}  // namespace td
