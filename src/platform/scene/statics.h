// Registry of the cross-scene statics of scene classes. Each is registered by "Class.field" with
// its program-start value, so a new run or test starts clean and the state dump and QA scripts can
// read and set them.
#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

#include "platform/scene/handle.h"

namespace td {

template <class T> class Static;

class Statics {
public:
    static void add(const std::string& name, int* value);
    static void add(const std::string& name, bool* value);
    static void add(const std::string& name, float* value);
    static void add(const std::string& name, std::string* value);
    static void add(const std::string& name, ObjRef* value);  // shown as the object's path
    // What a static lives for: the whole run (the chosen child and outfit), or one school day
    // (the morning's flags, the chosen dish, the hubs' visits), so a new day starts them afresh.
    enum class Scope { Run, Day };
    template <class T> static void add(class Static<T>& flag, Scope scope = Scope::Run);
    // Puts every day-scoped static back to its program-start value: a new day in the same run.
    static void resetDay();
    static std::vector<std::string> dayNames();

    // Puts every registered static back to the value it had when it was registered.
    static void resetAll();
    static bool has(const std::string& name);
    // Value as text ("3", "true", "0.25", the string, or the object path / "null").
    static bool get(const std::string& name, std::string& out);
    // Parses the text into the static; false when unknown or unparsable.
    static bool set(const std::string& name, const std::string& value);
    static std::vector<std::string> names();
    // The JSON literal for the dump (numbers and booleans bare, strings quoted).
    static std::string jsonValue(const std::string& name);

private:
    static void markDay(const std::string& name);
    static void setInitial(const std::string& name, int v);
    static void setInitial(const std::string& name, bool v);
    static void setInitial(const std::string& name, float v);
    static void setInitial(const std::string& name, const std::string& v);
    static void setInitial(const std::string& name, const ObjRef& v);
};

// One cross-scene static: its name ("WashroomScene.isToiletDone") and value in one place, so a
// scene reads and writes the flag through this handle and nothing spells the name twice.
//
//   class WashroomScene { static inline Static<bool> isToiletDone{"WashroomScene.isToiletDone"}; };
//   Statics::add(WashroomScene::isToiletDone);   // once, in the folder's registration table
//   if (!WashroomScene::isToiletDone) ...; WashroomScene::isToiletDone = true;
template <class T> class Static {
public:
    explicit Static(const char* name, T initial = T{}) : name_(name), value_(initial), initial_(std::move(initial)) {}
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    const char* name() const { return name_; }
    const T& value() const { return value_; }
    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor): reads as the value
    Static& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }
    // A static object handle reads like the handle itself: BgMusic->audio, if (BgMusic).
    auto operator->() const {
        if constexpr (std::is_same_v<T, ObjRef>) return value_.get();
        else return &value_;
    }
    Object* get() const requires std::is_same_v<T, ObjRef> { return value_.get(); }
    void reset() requires std::is_same_v<T, ObjRef> { value_.reset(); }
    explicit operator bool() const requires std::is_same_v<T, ObjRef> { return static_cast<bool>(value_); }
    Static& operator++() requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>) {
        ++value_;
        return *this;
    }
    Static& operator--() requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>) {
        --value_;
        return *this;
    }
    Static& operator+=(T d) requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>) {
        value_ += d;
        return *this;
    }

private:
    const char* name_;
    T value_;
    T initial_;  // the program-start value a reset puts back
    friend class Statics;
};

template <class T> void Statics::add(Static<T>& flag, Scope scope) {
    add(flag.name_, &flag.value_);
    setInitial(flag.name_, flag.initial_);
    if (scope == Scope::Day) markDay(flag.name_);
}

}  // namespace td
