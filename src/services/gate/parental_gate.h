// The grown-ups' gate, asked before anything leaves the game (a store page, the privacy page, a
// promoted app's hit request) and before the parents' corner. A grown-up holds the circle for two
// seconds, then taps the numbers that are spoken and written in words ("forty-seven,
// twenty-three" is 4 7 2 3). A child's taps do not pass it: short taps never finish the hold,
// and one wrong key closes the gate with nothing done. The close button and the Back key cancel.
// It runs on real time, so it works over a paused pop-up too.
//
//   gate::ask(*this, [this] { engine().device.openUrl(storePage()); });
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/script.h"

namespace td {

class ParentalGate : public Script {
public:
    TD_SCRIPT(ParentalGate)
    void bind(Fields& f) override;
    void awake() override;
    void update() override;

    // The gate of the running scene, or null when it has none.
    static ParentalGate* instance();

    // Opens the gate; `passed` runs once it is passed, unless `receiver`'s object is gone by then.
    // Asking while it is open does nothing.
    void ask(Script& receiver, std::function<void()> passed);
    bool showing() const;
    // The Back key that closed the gate went down this frame: other Back handlers let it be.
    bool tookBackKey() const;

    void Key(int digit);
    void Cancel();

    // Set with the scene.
    ObjRef gate;        // the dim layer and the card; inactive while closed
    ObjRef prompt;      // the instruction, in words
    ObjRef holdButton;  // held for holdSeconds
    ObjRef ring;        // fills as the hold goes on
    ObjRef keypad;      // the ten number keys, shown after the hold
    std::vector<ObjRef> keys;  // key i types the digit i
    ObjRef entered;     // a dot per key typed
    ObjRef closeButton;
    AudioClip holdLine, numbersLine, wrongLine;
    std::vector<AudioClip> tens;  // "twenty" to "ninety"
    std::vector<AudioClip> ones;  // "one" to "nine"
    float holdSeconds = 2;
    int numberCount = 2;

    // The state.
    std::string stage = "closed";  // closed, hold, numbers, wrong
    std::string expected;          // the digits to type
    std::string typed;
    float held = 0;
    int passes = 0;                // times it was passed in this scene

    // "forty-seven": the number as the gate writes it (21 to 99).
    static std::string words(int n);
    static constexpr float kWrongSeconds = 1.5f;  // "that was not it" shows, then the gate closes

private:
    void setStage(const std::string& s);
    void close();
    void setText(const ObjRef& r, const std::string& text);
    Routine sayNumbers();
    std::function<void()> passed_;
    std::vector<int> pending_;  // the numbers asked for
    double wrongUntil_ = 0;
    ObjRef receiver_;
    uint64_t backFrame_ = ~uint64_t(0);
};

namespace gate {
// Runs `passed` behind the running scene's gate. Without a gate nothing runs (and a line is
// logged): no way out of the game is left unguarded. False then.
bool ask(Script& receiver, std::function<void()> passed);
// Whether the gate is open or has just taken the Back key.
bool busy();
}  // namespace gate

}  // namespace td
