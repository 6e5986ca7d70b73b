/*
 * Runs a cooking stage from the parts its scene declares. start() collects the switches, layers
 * and step lines; from then on offers() decides what answers by switches, sliding holders, gates
 * and last the stage's own rule. Actions such as pour(), crack(), stamp() and chop() build a tween
 * sequence with callbacks at its turning points and keep the input lock until it is over. Loops
 * share one channel, so the one the stage keeps is remembered in ambient_ and restarted after a
 * snap-back. stageDone() shuts all this down and sets the statics.
 */
#include "interaction/cooking/cooking_stage.h"

#include "platform/anim/particles.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/statics.h"
#include "services/sound.h"

namespace td {

namespace {

// Visits an object's own parts before its children's, depth first, so the lists built in start()
// follow the order of the scene tree. That order decides which burner gets the hint and which step
// line speaks first.
template <class Part, class F> void eachPartDeep(Object& o, F&& f) {
    for (auto& s : o.scripts())
        if (auto* p = dynamic_cast<Part*>(s.get())) f(*p);
    for (auto& c : o.children()) eachPartDeep<Part>(*c, f);
}

// Tells what the player can grab or tap from what merely takes part, such as a drop target. The
// burner and holder rules in offers() apply to the former only.
bool touchable(const Object& o) { return o.script<Draggable>() || o.script<TapTarget>(); }

std::string where(const Object& o) {
    const Scene* s = o.scene();
    return (s ? s->file + ": " : std::string()) + "\"" + o.path() + "\"";
}

// Used when a container has no part of its own: the file is wrong, the stage still goes on.
const Pour& fallbackPour() {
    // Static because pour() keeps a reference to it in steps that run long after pour() has
    // returned. The other two fallbacks are static for the same reason.
    static const Pour p;
    return p;
}
const CrackEgg& fallbackCrack() {
    static const CrackEgg c;
    return c;
}
const Knife& fallbackKnife() {
    static const Knife k;
    return k;
}

}  // namespace

void CookingStage::bindStage(Fields& f) {
    bindKit(f);
    f.field("completes", completes).optional();
    f.field("burnerButton", burnerButton).state();
}

void CookingStage::start() {
    DragDropScene::start();
    Scene* s = scene();
    if (!s) return;
    // Emptied first so that another start() does not list a part twice. The lists hold plain
    // pointers gathered once: a part added to the scene later is not in them.
    burners_.clear();
    layers_.clear();
    lines_.clear();
    eachPartDeep<BurnerSwitch>(s->root(), [this](BurnerSwitch& b) { burners_.push_back(&b); });
    eachPartDeep<LayerEffect>(s->root(), [this](LayerEffect& l) { layers_.push_back(&l); });
    eachPartDeep<StepLine>(s->root(), [this](StepLine& l) { lines_.push_back(&l); });
    eachPartDeep<Gate>(s->root(), [this](Gate& g) {
        auto check = [&](const std::string& name) {
            // Only a bool or an object field can be read as a flag, see flagDone(); a wrong name
            // is reported at scene start rather than when the step fails to open.
            const FieldDesc* d = fieldTable().findField(name);
            if (!d || (d->kind != FieldKind::Bool && d->kind != FieldKind::Object))
                log::error(where(*g.object()) + ": the gate names \"" + name + "\", which is no flag of " + className() +
                           "; it stays shut");
        };
        for (auto& name : g.after) check(name);
        if (!g.until.empty()) check(g.until);
    });
    for (auto& c : completes) {
        const auto eq = c.find('=');
        // Checks only the part before '=', so a mistyped static shows up now and not at the end of
        // the stage. The value itself is first tried in applyCompletes().
        if (eq == std::string::npos || !Statics::has(c.substr(0, eq)))
            log::error(std::string(className()) + ": \"" + c + "\" in completes is no \"Class.field=value\" of a known static");
    }
    for (BurnerSwitch* b : burners_) {
        // The first unlit switch that gates wins, and the loop ends there: one hint at most, even
        // with several burners. A burnerButton that is already set is kept.
        if (b->lit || !b->gates) continue;
        if (!burnerButton) burnerButton = b->object();
        if (b->hasHint()) showHint(b->hint);
        break;
    }
    // A switch that holds nothing back (a blender's, behind its Gate) is the stage's burnerButton
    // all the same until it is used.
    if (!burnerButton)
        for (BurnerSwitch* b : burners_)
            if (!b->lit) {
                burnerButton = b->object();
                break;
            }
}

void CookingStage::update() { sayStepLines(); }

// --- what answers ---------------------------------------------------------------------------------
bool CookingStage::offers(Object& o) {
    // A switch or cutter works once; after that it refuses touches whatever the gates and the
    // stage say.
    if (auto* b = o.script<BurnerSwitch>(); b && b->lit) return false;
    if (auto* c = o.script<Cutter>(); c && c->used) return false;
    if (touchable(o)) {
        for (BurnerSwitch* b : burners_)
            if (b->gates && !b->lit && b->object() != &o) return false;
        // Looks at every ancestor, not just the nearest Holder: an egg in a resting cup still does
        // not answer while the tray under the cup slides.
        for (const Object* p = &o; p; p = p->parent())
            if (auto* h = p->script<Holder>(); h && h->sliding()) return false;
    }
    // Unlike the rules above, the gate also holds for objects that are not touched themselves,
    // such as a drop target. stageOffers() comes last, so a stage can narrow what the kit allows
    // but not widen it.
    if (auto* g = o.script<Gate>(); g && !gateOpen(*g)) return false;
    return stageOffers(o);
}

// Reads the field through the table each time, so a flag counts from the moment the stage script
// changes it. A bool is done when true, an object reference when cleared: burnerButton turns done
// as light() resets it. A name without a field is never done, which keeps a gate that waits for it
// in `after` shut.
bool CookingStage::flagDone(const std::string& name) const {
    const FieldDesc* d = const_cast<CookingStage*>(this)->fieldTable().findField(name);
    if (!d) return false;
    if (d->kind == FieldKind::Bool) return *static_cast<const bool*>(d->ptr);
    if (d->kind == FieldKind::Object) return !*static_cast<const ObjRef*>(d->ptr);
    return false;
}

// With `after` ["burnerButton"] and `until` "isOilDone" the gate is shut while the knob is unlit,
// open once the knob is tapped, and shut again when the stage sets isOilDone. A gate with both
// left empty is open.
bool CookingStage::gateOpen(const Gate& gate) const {
    for (auto& name : gate.after)
        if (!flagDone(name)) return false;
    return gate.until.empty() || !flagDone(gate.until);
}

// Switches with `gates` off are passed over, so a stage that has no gating burner counts as lit
// from the start.
bool CookingStage::burnerLit() const {
    for (BurnerSwitch* b : burners_)
        if (b->gates && !b->lit) return false;
    return true;
}

// --- the burner -----------------------------------------------------------------------------------
void CookingStage::onTapped(Object& target) {
    if (auto* b = target.script<BurnerSwitch>(); b && !b->lit) {
        light(*b);
        return;
    }
    onStageTapped(target);
}

// Updates `lit` and burnerButton before it calls onBurnerLit(), so gates and flags the stage asks
// there already see the burner as lit. The hint is hidden before the hook too; otherwise a hint
// the stage shows in it would vanish at once.
void CookingStage::light(BurnerSwitch& burner) {
    Object& knob = *burner.object();
    burner.lit = true;
    if (knob.sprite) knob.sprite->flipX = !knob.sprite->flipX;
    // Only the knob that burnerButton names clears it; lighting another switch must not open gates
    // that wait for this one.
    if (burnerButton.get() == &knob) burnerButton.reset();
    if (Object* s = burner.sound.get()) s->setActive(true);
    for (const ObjRef& f : burner.flames)
        if (Object* flame = f.get()) particles::play(*flame);
    hideHint();
    onBurnerLit();
    if (burner.machine()) runMachine(burner);
}

void CookingStage::runMachine(BurnerSwitch& m) {
    if (!m.loop.empty()) sound::loop(m.loop);
    Sequence s = sequence();
    // The shake doubles as the timer. With runFor 3 the machine stops after three seconds whether
    // or not it has a jar to rattle.
    if (Object* jar = m.shake.get())
        s.then(tween::shakeRotation(*jar, m.runFor, Vec3{0, 0, m.shakeStrength}, m.vibrato, m.randomness, m.shakeFades));
    else s.wait(m.runFor);
    // The run is the stage's last action: nothing answers from the tap until the next button.
    s.call(*this, [this] {
        sound::stopLoop();
        onMachineStopped();
        stageDone();
    });
    // stageDone() is the last step of the locked sequence, so no touch slips in between the end of
    // the run and the end of the stage.
    lockDuring(s);
}

// --- holders --------------------------------------------------------------------------------------
Holder* CookingStage::holderOf(const Object& item) {
    for (const Object* p = &item; p; p = p->parent())
        if (auto* h = p->script<Holder>()) return h;
    return nullptr;
}

namespace {
TweenRef slideTo(Object& o, float to) {
    Holder* h = o.script<Holder>();
    if (!h) {
        log::error(where(o) + " has no Holder part; it slides along x in 1 s");
        return tween::moveX(o, to, 1.0f);
    }
    // The tween must be kept in `slide`, since Holder::sliding() asks it and offers() relies on
    // the answer. Without this, things on a moving tray could be grabbed.
    h->slide = h->vertical ? tween::moveY(o, to, h->time) : tween::moveX(o, to, h->time);
    return h->slide;
}
}  // namespace

TweenRef CookingStage::slideIn(Object& holder) {
    Holder* h = holder.script<Holder>();
    // Without a Holder the target is the present x, so the object stays put for a second, yet the
    // caller still gets a tween to chain on.
    return slideTo(holder, h ? h->inAt : holder.position().x);
}

TweenRef CookingStage::slideOut(Object& holder) {
    Holder* h = holder.script<Holder>();
    return slideTo(holder, h ? h->outAt : -10.0f);
}

// --- pick-up, snap-back and cheers ----------------------------------------------------------------
void CookingStage::onPickedUp(Object& item) {
    picked_ = &item;
    pickedParent_ = item.parent();
    // Kept in the parent's space, because the tray may move between pick-up and release.
    pickedLocal_ = item.localPosition;
}

void CookingStage::onReleased(Object& item) {
    const bool sameParent = pickedParent_ && item.parent() == pickedParent_.get();
    const Vec3 local = pickedLocal_;
    // Comes before the local position is put back, which then overrides where the snap-back left
    // the item. An egg at local x 1 on an unscaled tray that slid from -10 to -3 goes home to x
    // -2, not to -9. Under another parent the stored numbers would mean another place, so they are
    // not used.
    snapBack();
    // Home is where it was on its tray, even if the tray has moved on since.
    if (sameParent) item.localPosition = local;
    picked_.reset();
    // The snap-back silenced the loop channel; a sizzle the stage keeps goes on.
    if (!ambient_.empty()) sound::loop(ambient_);
}

// "end" and "none" both say no here; for "end" pour() cheers later by itself. Items without a Pour
// cheer at the drop.
bool CookingStage::cheersAtDrop(Object& item) {
    if (auto* p = item.script<Pour>()) return p->cheer == "drop";
    return true;
}

void CookingStage::cheerUp() {
    // The hand-off of the item just dropped asks its pour whether to cheer there.
    if (Object* item = picked_.get(); item && !held()) {
        // Cleared before asking, so only the first cheer-up after a drop can be held back; later
        // ones from the stage go straight through.
        picked_.reset();
        if (!cheersAtDrop(*item)) return;
    }
    DragDropScene::cheerUp();
}

// --- the pour sequence ----------------------------------------------------------------------------
Sequence CookingStage::pour(Object& c, std::function<void()> done) {
    const Pour* found = c.script<Pour>();
    if (!found) log::error(where(c) + " has no Pour part; it pours with the defaults");
    const Pour& how = found ? *found : fallbackPour();
    // Copied while the sequence is built, so the way home no longer depends on the drag state.
    const Vec3 home = drag().previousPosition;
    if (how.lower == "drop") lower(c);

    Sequence s = sequence();
    s.then(tween::jump(c, how.point, 1, 1, 1.0f));
    if (how.tilt != 0) s.with(tween::rotate(c, how.tilt, 1.0f));
    s.call(c, [this, &c, &how] { landed(c, how); });
    if (how.shake) s.then(tween::shakePosition(c, how.pourTime, Vec3{how.shakeStrength, how.shakeStrength, 0}, how.vibrato, how.randomness, true));
    else s.wait(how.pourTime);
    s.call(c, [this, &c, &how] {
        if (how.loopUntil == "tiltBack") sound::stopLoop();
        if (!how.particle.empty())
            if (Object* ps = c.child(how.particle)) particles::stop(*ps);
        // The resting picture returns as the container starts to turn upright. A list of one
        // picture is used only here, since landed() needs a second one for pouring.
        if (!how.frames.empty()) cooking::showFrame(c, how.frames[0]);
    });
    s.then(tween::rotate(c, 0.0f, 1.0f));
    s.call(c, [this, &how] {
        // The stop has to precede the start below: a loop that begins at upright would otherwise
        // be cut off at once.
        if (how.loopUntil == "upright") sound::stopLoop();
        if (how.loopFrom == "upright" && !how.loop.empty()) {
            if (how.loopUntil == "stage") startAmbient(how.loop);
            else sound::loop(how.loop);
        }
        // Calls the base version, because the override would ask cheersAtDrop() if an item were
        // still noted, and that says no for "end".
        if (how.cheer == "end") DragDropScene::cheerUp();
    });
    s.then(tween::jump(c, home, 1, 1, 1.0f));
    s.then(tween::moveX(c, how.exitX, 1.0f));
    s.call(c, [this, &c, &how, done = std::move(done)] {
        if (how.lower == "end") lower(c);
        if (done) done();
    });
    return lockDuring(s);
}

// Starts everything that belongs to the pouring and calls onPourLanded() last, so the stage finds
// particle, loop and layers under way. A missing particle child is logged and the pour goes on.
void CookingStage::landed(Object& c, const Pour& how) {
    if (!how.particle.empty()) {
        if (Object* ps = c.child(how.particle)) particles::play(*ps);
        else log::error(where(c) + " has no child \"" + how.particle + "\" to pour with");
    }
    if (how.frames.size() > 1) cooking::showFrame(c, how.frames[1]);
    sound::effect(how.sound);
    if (how.loopFrom == "landing" && !how.loop.empty()) {
        // With "stage" the clip goes through startAmbient(), so it is restarted after a snap-back
        // and outlasts the pour; a plain loop is not remembered.
        if (how.loopUntil == "stage") startAmbient(how.loop);
        else sound::loop(how.loop);
    }
    // The layers run beside the pour and are not joined to it: a layer with a longer time does not
    // delay `done`.
    layers(c.name);
    onPourLanded(c);
}

Sequence CookingStage::layers(const std::string& by) {
    Sequence s = sequence();
    bool first = true;
    // The first tween opens the step and the rest join it, so all run together and the sequence
    // lasts as long as the longest.
    auto add = [&](TweenRef t) {
        if (first) s.then(t);
        else s.with(t);
        first = false;
    };
    for (LayerEffect* l : layers_) {
        Object* o = l->object();
        if (!o || l->by != by) continue;
        // Zero is a real target, a layer shrinking to nothing; only a negative value leaves the
        // scale alone. The same goes for alpha.
        if (l->scale >= 0) add(tween::scale(*o, l->scale, l->time));
        if (l->moveLocal.size() >= 2) add(tween::moveLocal(*o, {l->moveLocal[0], l->moveLocal[1], o->localPosition.z}, l->time));
        if (l->alpha >= 0) {
            if (!l->children) add(cooking::fadeTo(*o, l->alpha, l->time));
            else
                for (auto& child : o->children())
                    if (child->sprite) add(cooking::fadeTo(*child, l->alpha, l->time));
        }
    }
    // Nothing matched: an empty wait still gives the caller a sequence with a step in it.
    if (first) s.wait(0);
    return s;
}

// --- eggs -----------------------------------------------------------------------------------------
Sequence CookingStage::crack(Object& egg, const AudioClip& sound, std::function<void()> cracked,
                             std::function<void()> landed) {
    const CrackEgg* found = egg.script<CrackEgg>();
    if (!found) log::error(where(egg) + " has no CrackEgg part; it cracks with the defaults");
    const CrackEgg& how = found ? *found : fallbackCrack();
    if (how.soundAt == "drop") sound::effect(sound);
    // A coordinate missing from the file counts as 0, and z is always 0 in the tray's space.
    const Vec3 land{how.landLocal.size() > 0 ? how.landLocal[0] : 0, how.landLocal.size() > 1 ? how.landLocal[1] : 0, 0};
    Sequence s = sequence();
    s.then(tween::jumpLocal(egg, land, 1, 1, 1.0f)).with(tween::rotate(egg, 0.0f, 1.0f));
    // The clip is captured by value, since the caller's reference may be gone when the egg lands a
    // second later.
    s.call(egg, [&egg, &how, sound, landed = std::move(landed)] {
        if (how.soundAt == "landing") sound::effect(sound);
        cooking::playAnimator(egg);
        if (landed) landed();
    });
    s.wait(how.wait);
    s.call(egg, [&egg, cracked = std::move(cracked)] {
        // The egg goes before `cracked` runs, so what the callback shows never appears beside it.
        // With the default wait this is 1.7 s after the drop.
        egg.setActive(false);
        if (cracked) cracked();
    });
    return lockDuring(s);
}

// --- cutters and knives ----------------------------------------------------------------------------
Sequence CookingStage::stamp(Object& tool, std::function<void()> landed, std::function<void()> done) {
    Cutter* how = tool.script<Cutter>();
    if (!how) {
        log::error(where(tool) + " has no Cutter part; it stamps where it stands");
        Sequence s = sequence();
        // With no Cutter there is nowhere to jump, but both callbacks still run, in order, so the
        // stage can go on.
        s.call(tool, [landed = std::move(landed), done = std::move(done)] {
            if (landed) landed();
            if (done) done();
        });
        return lockDuring(s);
    }
    // Set at the tap and not at the end, so offers() refuses the cutter from now on, also after
    // the lock is released.
    how->used = true;
    hideHint();
    Sequence s = sequence();
    s.then(tween::jump(tool, how->point, 1, 1, how->time));
    s.call(tool, [landed = std::move(landed)] {
        if (landed) landed();
    });
    // A jump to the spot where it already stands: the second press. `landed` is not called again.
    // With the default times it runs at 1 s and `done` at 2 s.
    s.then(tween::jump(tool, how->point, 1, 1, how->again));
    s.then(tween::jump(tool, how->away, 1, 1, how->again));
    s.call(tool, [done = std::move(done)] {
        if (done) done();
    });
    return lockDuring(s);
}

Sequence CookingStage::chop(Object& knife, Object& board, std::function<void()> done) {
    const Knife* found = knife.script<Knife>();
    if (!found) log::error(where(knife) + " has no Knife part; it cuts with the defaults");
    const Knife& how = found ? *found : fallbackKnife();
    Object* at = board.child(how.landing);
    if (!at) log::error(where(board) + " has no child \"" + how.landing + "\" for the knife to land on");
    const Vec3 land = at ? at->position() : board.position();
    // Held as a reference that is looked up again on landing; if it then yields no board, the
    // animator step is skipped.
    ObjRef boardRef = &board;
    Sequence s = sequence();
    s.then(tween::jump(knife, land, 1, 1, 1.0f));
    s.call(knife, [&knife, &how, boardRef] {
        // The board's cutting draws its own knife.
        knife.setActive(false);
        if (Object* b = boardRef.get()) cooking::playAnimator(*b);
        if (!how.loop.empty()) sound::loop(how.loop);
    });
    s.wait(how.time);
    // Called on the stage rather than on the knife, which was switched off on landing. With the
    // defaults `done` runs after 6.7 s: a jump of 1 s and 5.7 s of cutting.
    s.call(*this, [done = std::move(done)] {
        sound::stopLoop();
        if (done) done();
    });
    return lockDuring(s);
}

// --- loops, lines and the end ---------------------------------------------------------------------
void CookingStage::startAmbient(const AudioClip& clip) {
    ambient_ = clip;
    sound::loop(clip);
}

void CookingStage::stopAmbient() {
    // Without an ambient loop the channel is left alone, so a loop that another step is playing
    // goes on.
    if (ambient_.empty()) return;
    ambient_ = {};
    sound::stopLoop();
}

void CookingStage::sayStepLines() {
    // Leaves the lines unsaid rather than dropping them: one whose step opened meanwhile is spoken
    // once `stop` clears.
    if (drag().stop) return;
    for (StepLine* l : lines_) {
        Object* o = l->object();
        // Reuses offers(), so a line opens by the same rules as its object. On an object with
        // neither Draggable nor TapTarget it is never spoken.
        if (l->said || !o || !o->activeInHierarchy() || !touchable(*o) || !offers(*o)) continue;
        l->said = true;
        sound::sayAfter(*this, l->delay, l->line);
        return;  // one line at a time
    }
}

void CookingStage::stageDone() {
    stopAmbient();
    for (BurnerSwitch* b : burners_) {
        // The stove goes off with the stage: the knob turns back, the flames and the hiss stop.
        if (Object* knob = b->object(); b->lit && knob->sprite) knob->sprite->flipX = !knob->sprite->flipX;
        // Done for each switch, lit or not, while the knob above turns back only if it was lit.
        // `lit` stays true, so a used switch does not answer again.
        for (const ObjRef& f : b->flames)
            if (Object* flame = f.get()) particles::stop(*flame);
        if (Object* s = b->sound.get()) {
            if (s->audio) engine().audio.stop(*s->audio);
            s->setActive(false);
        }
    }
    hideHint();
    revealNextButton();
    finish();
    // The only call that writes the statics: a stage left before this point keeps them as they
    // were.
    applyCompletes();
}

void CookingStage::applyCompletes() const {
    for (auto& c : completes) {
        // Splits at the first '=', so the value may contain more of them: "A.b=c=d" sets A.b to
        // "c=d". A bad entry is logged and the rest are still set.
        const auto eq = c.find('=');
        if (eq == std::string::npos || !Statics::set(c.substr(0, eq), c.substr(eq + 1)))
            log::error(std::string(className()) + ": cannot set \"" + c + "\"");
    }
}

// --- looks ----------------------------------------------------------------------------------------
namespace cooking {

TweenRef throb(Object& item) {
    // The target is worked out once from the present x scale, 0.8 going to 0.75, and applies to
    // the whole object. Calling it again in mid-throb would start from the smaller size. It never
    // ends by itself, so the caller has to keep the tween to stop it.
    return tween::scale(item, item.localScale.x - 0.05f, 0.5f).loops(-1, LoopType::Restart);
}

// Sets the colour as well as the opacity, so a tinted sprite loses its tint.
TweenRef fadeTo(Object& item, float alpha, float time) { return tween::color(item, Color{1, 1, 1, alpha}, time); }

void setAlpha(Object& item, float alpha) {
    if (item.sprite) item.sprite->color = Color{1, 1, 1, alpha};
}

void setFill(Object* bar, float amount) {
    if (bar && bar->image) bar->image->setFillAmount(amount);
}

void showFrame(Object& item, const SpriteAsset& frame) {
    // An empty frame keeps the present picture.
    if (item.sprite && !frame.empty()) item.sprite->image = frame.path;
}

void playAnimator(Object& item) {
    Animator* a = item.animator.get();
    if (!a) {
        log::error(where(item) + " has no animator to play");
        return;
    }
    a->enabled = true;
    std::string state = a->state;
    // The controller's default is used only when the animator names no state of its own.
    if (state.empty() && a->controller) state = a->controller->defaultState;
    a->play(state);
}

void dragToTap(Object& item) {
    // Dragging goes off even if the TapTarget turns out to be missing, so the object needs both
    // parts in its scene file.
    if (auto* d = item.script<Draggable>()) d->enabled = false;
    if (auto* t = item.script<TapTarget>()) t->enabled = true;
    else log::error(where(item) + " has no TapTarget to be tapped with");
}

bool has(const std::vector<ObjRef>& list, const Object* item) {
    for (const ObjRef& r : list)
        if (item && r.get() == item) return true;
    return false;
}

void remove(std::vector<ObjRef>& list, const Object* item) {
    // Drops empty references along with the item, so an empty list afterwards means that nothing
    // is left to do. A null item clears out just the empty ones.
    std::erase_if(list, [item](const ObjRef& r) { return !r || r.get() == item; });
}

}  // namespace cooking

}  // namespace td
