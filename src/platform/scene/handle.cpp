/*
 * Keeps one process-wide table of live objects and turns slot and generation pairs into pointers.
 * add() fills a slot, reusing a free one first, remove() empties it and raises its generation, and
 * resolve() gives the pointer only while the two generations match.
 */
#include "platform/scene/handle.h"

#include <vector>

#include "platform/scene/object.h"

namespace td {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t gen = 1;
};
struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a default ObjRef is null
    std::vector<uint32_t> freeList;
    size_t live = 0;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

ObjRef::ObjRef(const Object* object) {
    if (object) *this = object->ref();
}

Object* ObjRef::get() const { return ObjectTable::resolve(slot_, gen_); }

ObjRef ObjectTable::add(Object* object) {
    Table& t = table();
    uint32_t slot;
    if (!t.freeList.empty()) {
        slot = t.freeList.back();
        t.freeList.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[slot].object = object;
    ++t.live;
    ObjRef r;
    r.slot_ = slot;
    r.gen_ = t.slots[slot].gen;
    return r;
}

void ObjectTable::remove(ObjRef ref) {
    Table& t = table();
    if (ref.slot_ == 0 || ref.slot_ >= t.slots.size()) return;
    Slot& s = t.slots[ref.slot_];
    // A second remove with the same handle stops here, as the first one raised the generation.
    // Otherwise the slot would be freed twice and later handed to two objects.
    if (s.gen != ref.gen_) return;
    s.object = nullptr;
    ++s.gen;
    // Zero marks a handle that was never set, so a count that wraps round skips it.
    if (s.gen == 0) s.gen = 1;
    t.freeList.push_back(ref.slot_);
    --t.live;
}

Object* ObjectTable::resolve(uint32_t slot, uint32_t gen) {
    Table& t = table();
    if (gen == 0 || slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.gen == gen ? s.object : nullptr;
}

size_t ObjectTable::liveCount() { return table().live; }

}  // namespace td
