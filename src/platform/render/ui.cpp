#include "platform/render/ui.h"

namespace td {
// Placeholder until the UI layer lands.
void dispatchUi(Engine&) {}
bool widgetScreenRect(const Engine&, const Object&, Rect&) { return false; }
}  // namespace td
