// The running services, found by type: the sound service, the screen fader, a scene's own script
// that pop-ups talk to. A service announces itself when it wakes, and the last one to wake is the
// one found, so a new scene's sound service takes over from the last scene's. A service whose
// object is gone is simply not found.
//
//   void SoundManager::awake() { engine().services.provide(*this); }
//   if (auto* sm = engine().services.find<SoundManager>()) ...
#pragma once
#include <map>
#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace td {

class Services {
public:
    template <class T> void provide(T& service) { byName_[T::kClassName] = service.object() ? service.object()->ref() : ObjRef{}; }
    template <class T> T* find() const {
        auto it = byName_.find(T::kClassName);
        Object* o = it == byName_.end() ? nullptr : it->second.get();
        return o ? o->template script<T>() : nullptr;
    }
    // Class name to the object that serves it, for the state dump (gone ones are left out).
    std::map<std::string, std::string> paths() const {
        std::map<std::string, std::string> out;
        for (auto& [name, ref] : byName_)
            if (Object* o = ref.get()) out[name] = o->path();
        return out;
    }
    void clear() { byName_.clear(); }

private:
    std::map<std::string, ObjRef> byName_;
};

}  // namespace td
