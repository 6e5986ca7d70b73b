#include "services/pulse.h"

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace td {

void Pulse::bind(Fields& f) { f.field("growTo", growTo).optional().field("period", period).optional(); }

void Pulse::start() {
    Object* o = object();
    Vec3 s = o->localScale;
    // It pops in first, so a button that appears is noticed, then breathes.
    o->localScale = s * 0.6f;
    tween::scale(*o, s, 0.35f).ease(Ease::OutBack).onComplete(*this, [ref = ObjRef(o), s, this] {
        if (Object* b = ref.get())
            tween::scale(*b, s * growTo, period).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
    });
}

}  // namespace td
