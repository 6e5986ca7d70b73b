/*
 * Makes the bus scripts known by type and gives the reached-school flag the Day scope, so a new
 * day starts with the bus at home again.
 */
#include "scenes/bus/register.h"

#include "scenes/bus/bus_controller.h"
#include "scenes/bus/bus_puzzle.h"
#include "scenes/bus/bus_scene.h"
#include "scenes/bus/bus_to_des_scene.h"
#include "scenes/bus/enemy_car_controller.h"

namespace td {

void registerBus() {
    registerScript<BusScene>();
    registerScript<BusToDesScene>();
    registerScript<BusController>();
    registerScript<EnemyCarController>();
    registerScript<Bus_Puzzle>();

    Statics::add(BusToDesScene::isBusReachedToSchool, Statics::Scope::Day);
}

}  // namespace td
