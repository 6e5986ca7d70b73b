// Generational handles: a handle to a destroyed object stays dead after its slot is taken again.
#include "platform/scene/handle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/object.h"

namespace td {
namespace {

// The slot is private to the table; the test reads it from the handle's bytes only to be sure
// that the slot really was reused, which is the case the generation has to catch.
uint32_t slotOf(const ObjRef& ref) {
    static_assert(std::is_trivially_copyable_v<ObjRef> && sizeof(ObjRef) == 2 * sizeof(uint32_t),
                  "ObjRef is no longer a slot and a generation: rewrite slotOf");
    uint32_t words[2];
    std::memcpy(words, &ref, sizeof words);
    return words[0];
}

// Makes objects (kept in `made`) until one lands in `slot`; a table that grows before it reuses
// gets a few hundred tries.
Object* objectInSlot(uint32_t slot, std::vector<std::unique_ptr<Object>>& made) {
    for (int i = 0; i < 512; ++i) {
        made.push_back(std::make_unique<Object>("next"));
        if (slotOf(made.back()->ref()) == slot) return made.back().get();
    }
    return nullptr;
}

TEST(Handle, AStaleHandleStaysDeadWhenItsSlotIsReusedAndNeverAliasesTheNewObject) {
    std::vector<std::unique_ptr<Object>> made;
    made.push_back(std::make_unique<Object>("first"));
    const uint32_t slot = slotOf(made.back()->ref());
    std::vector<ObjRef> stale;
    // Three times over, so each new generation is checked against every one before it.
    for (int round = 1; round <= 3; ++round) {
        stale.push_back(made.back()->ref());
        made.pop_back();
        EXPECT_EQ(stale.back().get(), nullptr) << "round " << round;

        Object* reuser = objectInSlot(slot, made);
        ASSERT_NE(reuser, nullptr) << "the freed slot was never reused, round " << round;
        ASSERT_EQ(made.back().get(), reuser);
        for (const ObjRef& old : stale) {
            EXPECT_EQ(old.get(), nullptr) << "round " << round;
            EXPECT_FALSE(old) << "round " << round;
            EXPECT_FALSE(old.empty()) << "a stale handle is not an unset one";
            EXPECT_FALSE(old == reuser->ref()) << "round " << round;
        }
        EXPECT_EQ(reuser->ref().get(), reuser);
        EXPECT_EQ(ObjRef(reuser).get(), reuser);
    }
}

}  // namespace
}  // namespace td
