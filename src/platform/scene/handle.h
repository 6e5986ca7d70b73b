// Generational handles to objects. Anything that outlives a call (tweens, routines, script fields,
// statics) holds one of these instead of a raw pointer: a handle to a destroyed object resolves to
// null, even if its slot has been reused since.
#pragma once
#include <cstddef>
#include <cstdint>

namespace td {

class Object;

class ObjRef {
public:
    ObjRef() = default;
    ObjRef(const Object* object);  // NOLINT(google-explicit-constructor): handles stand in for pointers
    Object* get() const;
    Object* operator->() const { return get(); }
    Object& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjRef& o) const { return slot_ == o.slot_ && gen_ == o.gen_; }
    bool empty() const { return gen_ == 0; }
    void reset() { slot_ = 0; gen_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;  // 0 = never set
    friend class ObjectTable;
};

// The slot table behind ObjRef. Objects register on construction and retire on destruction.
class ObjectTable {
public:
    static ObjRef add(Object* object);
    static void remove(ObjRef ref);
    static Object* resolve(uint32_t slot, uint32_t gen);
    static size_t liveCount();
};

}  // namespace td
