/*
 * Plays one round of counting, from dealing random numbers to choosing the scene the next button
 * leads to. The answer is kept nowhere but in the name of FillingBox: FillTheBoxes writes it, and
 * the drop test, the number of animals and the counting aloud all read it back. A number box
 * carries its count in its name in the same way, so a match is a plain comparison of names. An
 * accepted drop ends the picking up, shows the next button and starts the count as a routine;
 * NextCount then sets the button's target.
 */
#include "scenes/school/mini_game_2.h"

#include "interaction/minigame/number_label.h"
#include "interaction/minigame/numbers.h"
#include "interaction/minigame/spoken.h"
#include "interaction/minigame/steps.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/next_scene_buttons.h"
#include "services/sound.h"

namespace td {

void MiniGame_2::bind(Fields& f) {
    bindKit(f);
    f.field("arrayOfAnimals", arrayOfAnimals)
        .field("PopUp", PopUp)
        .field("arrayOfEquations", arrayOfEquations)
        .field("arrayOfTextBoxes", arrayOfTextBoxes)
        .field("arrayOfBoxesToDrag", arrayOfBoxesToDrag)
        .field("FillingBox", FillingBox)
        .field("wrongSound", wrongSound).optional();
    f.field("randomEquationNumber", randomEquationNumber).state().field("nextPressed", nextPressed).state();
    f.method("FillTheBoxes", [this] { FillTheBoxes(); });
    f.method("NextCount", [this] { NextCount(); });
}

void MiniGame_2::start() {
    DragDropScene::start();
    for (auto& r : arrayOfBoxesToDrag)
        if (Object* b = r.get()) minigame::pulse(*b, kPulseSeconds);
    FillTheBoxes();
}

// Reads the count back from the answer box's name; a missing box or a name that is no number gives
// 0, and then no animal is shown.
int MiniGame_2::answer() const {
    Object* box = FillingBox.get();
    return box ? minigame::wholeNumber(box->name).value_or(0) : 0;
}

void MiniGame_2::FillTheBoxes() {
    Random& random = engine().random;
    // Drawing erases from copies, so the scene's own lists stay whole. randomEquationNumber
    // indexes the shrinking copy: from "1", "2", "3", drawing 0 twice takes "1" and then "2".
    std::vector<std::string> counts = arrayOfEquations;
    std::vector<ObjRef> labels = arrayOfTextBoxes;
    // Three draws without putting back: three different counts on three different boxes; the
    // last one drawn is the answer.
    for (int k = 0; k < 3 && !counts.empty() && !labels.empty(); ++k) {
        randomEquationNumber = random.range(0, static_cast<int>(counts.size()));
        const std::string c = counts[static_cast<size_t>(randomEquationNumber)];
        counts.erase(counts.begin() + randomEquationNumber);
        const int l = random.range(0, static_cast<int>(labels.size()));
        if (Object* label = labels[static_cast<size_t>(l)].get()) {
            if (auto* text = label->script<NumberLabel>()) text->setText(c);
            // The box must be renamed along with its label, since accepts and onPickedUp read the
            // name and not the text.
            if (Object* face = label->parent(); face && face->parent()) face->parent()->name = c;
        }
        labels.erase(labels.begin() + l);
        if (Object* box = FillingBox.get()) box->name = c;
    }
    if (arrayOfAnimals.empty()) return;
    Object* animal = arrayOfAnimals[static_cast<size_t>(random.range(0, static_cast<int>(arrayOfAnimals.size())))].get();
    Object* places = PopUp.get();
    Scene* s = scene();
    if (!animal || !places || !s) return;
    // One place per copy, so child(k) stays in range: an answer of 3 with 9 places fills children
    // 0, 1 and 2.
    const int n = std::min(answer(), places->childCount());
    for (int k = 0; k < n; ++k) {
        Object* copy = s->instantiate(*animal, places->child(k));
        copy->setActive(true);
        copy->localPosition = {0, 0, 0};
        tween::scale(*copy, 1.0f, kGrowSeconds);
        animals.push_back(copy);
    }
    // "How many chicks?" as they pop up; the boxes wait until they have.
    minigame::sayName(*animal);
    lockDuring(sequence().wait(kGrowSeconds));
}

void MiniGame_2::onPickedUp(Object& box) {
    if (auto n = minigame::wholeNumber(box.name)) minigame::sayNumber(*n);
}

bool MiniGame_2::accepts(Object& box, Object& target) {
    Object* answerBox = FillingBox.get();
    // A target's address never equals null, so the name is read only when there is an answer box.
    return &target == answerBox && box.name == answerBox->name;
}

void MiniGame_2::onDroppedOn(Object& box, Object& target) {
    // No other box can be taken from now on: only the next button answers.
    finish();
    lower(box);
    box.setPosition(target.position());
    // Taken out before the loop below, which then rescales only the boxes left over.
    std::erase_if(arrayOfBoxesToDrag, [&](const ObjRef& r) { return r.get() == &box; });
    hitEffect(box);
    revealNextButton();
    for (auto& r : arrayOfBoxesToDrag)
        if (Object* other = r.get()) tween::scale(*other, 1.0f, 1.0f);
    startRoutine(countAloud(answer()));
}

// One, two, three... each animal hops as it is counted, then the cheer.
Routine MiniGame_2::countAloud(int n) {
    // For 3 animals the numbers come at 0, 0.7 and 1.4 seconds and the cheer at 2.1.
    for (int k = 0; k < n && k < static_cast<int>(animals.size()); ++k) {
        if (k > 0) co_await wait(kCountGap);
        if (Object* a = animals[static_cast<size_t>(k)].get()) tween::jumpLocal(*a, {0, 0, 0}, 0.35f, 1, 0.4f);
        minigame::sayNumber(k + 1);
    }
    co_await wait(kCountGap);
    sound::cheer();
}

void MiniGame_2::onReleased(Object& box) {
    if (Scene* s = scene(); s && minigame::targetUnder(*s, box) == FillingBox.get()) sound::effect(wrongSound);
    snapBack();
}

void MiniGame_2::NextCount() {
    if (nextPressed) return;
    nextPressed = true;
    // The count is static, so it is not tied to one scene object as nextPressed is. Starting from
    // 0, presses one and two stay below kPlays and choose this game again; the third makes 3 and
    // chooses the classroom.
    ++count_press;
    Object* button = nextButton.get();
    if (!button) return;
    if (button->button) button->button->interactable = false;
    if (auto* go = button->script<GoToNextSceneDirect>())
        go->sceneName = count_press < kPlays ? "6.2.MiniGame_2" : "6.0.ClassroomScene";
}

}  // namespace td
