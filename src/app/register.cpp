#include "app/register.h"

#include "characters/register.h"
#include "interaction/cooking/register.h"
#include "interaction/register.h"
#include "scenes/bus/register.h"
#include "scenes/kitchen/register.h"
#include "scenes/morning/register.h"
#include "scenes/playground/register.h"
#include "scenes/school/register.h"
#include "scenes/shell/register.h"
#include "services/register.h"

namespace td {

// Every script the scene files may name and every cross-scene static, one table per folder.
void registerGame() {
    static bool done = false;
    if (done) return;
    done = true;
    registerServices();
    registerInteraction();
    registerCooking();
    registerCharacters();
    registerShellScenes();
    registerMorning();
    registerKitchen();
    registerSchool();
    registerBus();
    registerPlayground();
}

}  // namespace td
