#include "scenes/school/mini_game_3.h"

#include "interaction/intro_title.h"
#include "interaction/minigame/number_label.h"
#include "interaction/minigame/numbers.h"
#include "interaction/minigame/spoken.h"
#include "interaction/minigame/steps.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_await.h"
#include "services/sound.h"

namespace td {

namespace {
NumberLabel* labelOn(const ObjRef& r) {
    Object* o = r.get();
    return o ? numberLabelOf(*o) : nullptr;
}
}  // namespace

void MiniGame_3::bind(Fields& f) {
    bindKit(f);
    f.field("flootingMachine", flootingMachine)
        .field("arrayOfMainOperands", arrayOfMainOperands)
        .field("operatorSign", operatorSign)
        .field("arrayOfAnswerBoxes", arrayOfAnswerBoxes)
        .field("arrayOfBoxesToDrag", arrayOfBoxesToDrag)
        .field("arrayOfObjectsToCreate", arrayOfObjectsToCreate)
        .field("arrayOfBoxes", arrayOfBoxes)
        .field("arrayOfBoxesInserionPoint", arrayOfBoxesInserionPoint)
        .field("destinationBox", destinationBox)
        .field("wrongsound", wrongsound)
        .field("popSound", popSound).optional()
        .field("introTitle", introTitle)
        .field("refreshButton", refreshButton);
    f.field("endAnswer", endAnswer).state().field("answered", answered).state();
}

void MiniGame_3::start() {
    DragDropScene::start();
    if (Object* b = refreshButton.get()) b->setActive(false);
    // Up above the board it is out of view, except on a 4:3 screen, which sees higher: put away there.
    if (Object* t = introTitle.get()) dropIntroTitle(*this, *t, kTitleDownY, kTitleUpY).call(*t, [t] { t->setActive(false); });
    if (Object* m = flootingMachine.get())
        tween::moveY(*m, m->position().y + kBob, 1.0f).ease(Ease::InOutBack).loops(-1, LoopType::Restart);
    startRoutine(valueRoutine());
}

void MiniGame_3::writeLabel(const ObjRef& label, const std::string& text) {
    if (NumberLabel* l = labelOn(label)) l->setText(text);
}

// Builds the board: the first number and its objects, the sign, the second number and its objects,
// the sum said aloud, then the answer boxes. Nothing can be picked up until all of it has happened.
Routine MiniGame_3::valueRoutine() {
    auto token = busy();
    Random& random = engine().random;
    co_await wait(0.2f);
    const auto [first, second] = minigame::orderOperands(random.range(1, 10), random.range(1, 10));
    const int operands[2] = {first, second};
    bool plus = true;
    for (size_t i = 0; i < 2; ++i) {
        ObjRef label = i < arrayOfMainOperands.size() ? arrayOfMainOperands[i] : ObjRef{};
        writeLabel(label, std::to_string(operands[i]));
        if (Object* l = label.get()) tween::scale(*l, 1.0f, 0.5f);
        co_await wait(0.25f);
        Object* tray = i < arrayOfBoxes.size() ? arrayOfBoxes[i].get() : nullptr;
        Object* templ = arrayOfObjectsToCreate.empty()
                            ? nullptr
                            : arrayOfObjectsToCreate[static_cast<size_t>(random.range(0, static_cast<int>(arrayOfObjectsToCreate.size())))].get();
        Rect bounds;
        landed_.clear();
        if (tray && templ && tray->spriteBounds(bounds)) {
            const Vec3 from = i < arrayOfBoxesInserionPoint.size() ? arrayOfBoxesInserionPoint[i] : tray->position();
            const Vec2 c = bounds.center(), size = bounds.size();
            for (int k = 0; k < operands[i]; ++k) {
                Scene* s = scene();
                if (!s) co_return;
                Object* copy = s->instantiate(*templ, tray);
                copy->setActive(true);
                copy->setPosition(from);
                const Vec3 to = landingPoint(c, size, random);
                tween::scale(*copy, 0.7f, 0.5f);
                tween::move(*copy, to, 0.5f);
                arrayOfObjectsTemp.push_back(copy);
                sound::effect(popSound);
                co_await wait(0.1f);
            }
        }
        if (i == 0) {
            plus = random.range(0, 2) == 0;
            writeLabel(operatorSign, plus ? "+" : "-");
            if (Object* sign = operatorSign.get()) tween::scale(*sign, 1.0f, 0.4f);
            co_await wait(0.2f);
        }
    }
    // "Seven plus three" while the answer boxes come up.
    startRoutine(minigame::sayInTurn({minigame::numberClip(first), plus ? minigame::plusClip() : minigame::minusClip(),
                                      minigame::numberClip(second)},
                                     kSayGap));
    co_await answerRoutine();
    co_await wait(std::max(0.0f, 2 * kSayGap - 0.85f));
}

Routine MiniGame_3::answerRoutine() {
    co_await wait(0.1f);
    NumberLabel* a = arrayOfMainOperands.size() > 0 ? labelOn(arrayOfMainOperands[0]) : nullptr;
    NumberLabel* b = arrayOfMainOperands.size() > 1 ? labelOn(arrayOfMainOperands[1]) : nullptr;
    NumberLabel* sign = labelOn(operatorSign);
    const int x = a ? a->number(0) : 0, y = b ? b->number(0) : 0;
    endAnswer = sign && sign->shown() == "+" ? x + y : x - y;

    // The right box comes up first, then the others with two different wrong numbers near it.
    const int boxes = static_cast<int>(std::min(arrayOfAnswerBoxes.size(), arrayOfBoxesToDrag.size()));
    if (boxes == 0) co_return;
    const int r = engine().random.range(0, boxes);
    std::vector<int> wrong = minigame::distractors(endAnswer, boxes - 1, engine().random);
    std::vector<int> order{r};
    for (int i = 0; i < boxes; ++i)
        if (i != r) order.push_back(i);
    size_t w = 0;
    for (int i : order) {
        const int n = i == r ? endAnswer : wrong[w++];
        writeLabel(arrayOfAnswerBoxes[static_cast<size_t>(i)], std::to_string(n));
        if (Object* box = arrayOfBoxesToDrag[static_cast<size_t>(i)].get()) tween::scale(*box, kBoxScale, 0.5f);
        co_await wait(0.25f);
    }
}

// A random point of the tray's middle (x within w / 2.5 of its centre, y within h / 3). Of a few
// such draws the one farthest from the objects already there is taken, so a pile never hides one
// and the child can count them all.
Vec3 MiniGame_3::landingPoint(Vec2 centre, Vec2 size, Random& random) const {
    Vec3 best;
    float bestGap = -1;
    for (int attempt = 0; attempt < kLandingDraws; ++attempt) {
        const Vec3 p{random.range(centre.x - size.x / 2.5f, centre.x + size.x / 2.5f),
                     random.range(centre.y - size.y / 3.0f, centre.y + size.y / 3.0f), 0};
        float gap = 1e9f;
        for (auto& r : landed_) gap = std::min(gap, Vec3::distance(p, r));
        if (gap > bestGap) {
            best = p;
            bestGap = gap;
        }
    }
    landed_.push_back(best);
    return best;
}

int MiniGame_3::numberOnBox(Object& box) const {
    for (size_t i = 0; i < arrayOfBoxesToDrag.size() && i < arrayOfAnswerBoxes.size(); ++i)
        if (arrayOfBoxesToDrag[i].get() == &box)
            if (NumberLabel* l = labelOn(arrayOfAnswerBoxes[i])) return l->number();
    return -1;
}

bool MiniGame_3::accepts(Object& box, Object& target) { return &target == destinationBox.get() && numberOnBox(box) == endAnswer; }

void MiniGame_3::onPickedUp(Object& box) { minigame::sayNumber(numberOnBox(box)); }

void MiniGame_3::onDroppedOn(Object& box, Object& slot) {
    // Nothing can be picked up any more, the clearing included.
    answered = true;
    finish();
    lower(box);
    // On the slot for good: it rides along as the machine bobs.
    box.setParent(&slot);
    box.localPosition = {0, 0, 0};
    hitEffect(box);
    startRoutine(clearingRoutine());
}

// The answer said aloud, then the cheer.
void MiniGame_3::cheerUp() {
    minigame::sayNumber(endAnswer);
    after(0.8f, [] { sound::cheer(); });
}

void MiniGame_3::onReleased(Object& box) {
    if (Scene* s = scene(); s && minigame::targetUnder(*s, box) == destinationBox.get()) sound::effect(wrongsound);
    snapBack();
}

Routine MiniGame_3::clearingRoutine() {
    co_await wait(0.1f);
    for (auto& r : arrayOfBoxesToDrag) {
        if (Object* b = r.get()) tween::scale(*b, 0.0f, 0.5f);
        co_await wait(0.25f);
    }
    for (auto& r : arrayOfMainOperands) {
        if (Object* l = r.get()) tween::scale(*l, 0.0f, 0.5f);
        co_await wait(0.25f);
    }
    if (Object* sign = operatorSign.get()) tween::scale(*sign, 0.0f, 0.5f);
    co_await wait(0.25f);
    for (auto& r : arrayOfObjectsTemp) {
        if (Object* o = r.get()) o->destroy();
        co_await wait(0.1f);
    }
    arrayOfObjectsTemp.clear();
    revealNextButton();
    if (Object* b = refreshButton.get()) b->setActive(true);
}

}  // namespace td
