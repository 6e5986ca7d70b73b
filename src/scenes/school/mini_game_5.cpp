/*
 * Turns taps on a drawing into fills and keeps them as steps in one undo history per page.
 * currentPage indexes both the pages and the histories, so start sizes the histories before it
 * shows the first page. The tool buttons work on the page on show, and a change of page or history
 * ends in showUndo so the undo button matches. Saving draws the page into a picture, hands it to
 * the gallery and refreshes the frames, which ShowPictureAt reads in the same newest-first order.
 */
#include "scenes/school/mini_game_5.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "interaction/intro_title.h"
#include "interaction/paint/picture.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "services/sound.h"

namespace td {

namespace {
constexpr float kDimmed = 0.4f;
constexpr float kPopSeconds = 0.3f;
constexpr float kFlashSeconds = 0.5f;

// A small tolerance instead of an exact match, so rounding left by a fade still counts as white:
// 0.995 in each channel passes, 0.98 in one does not. Alpha is not looked at.
bool isWhite(const Color& c) { return c.r > 0.99f && c.g > 0.99f && c.b > 0.99f; }

// Skips a reference that leads to no object, so optional parts of the scene need no check where
// this is called.
void setActive(const ObjRef& r, bool on) {
    if (Object* o = r.get()) o->setActive(on);
}

// Button arguments arrive as text. Text without a leading number gives 0, which means the first
// entry.
int toInt(const std::string& a) { return std::atoi(a.c_str()); }
}  // namespace

void MiniGame_5::bind(Fields& f) {
    f.field("arrayOfColors", arrayOfColors).field("introTitle", introTitle).field("arrayOfPages", arrayOfPages);
    f.field("nextButton", nextButton).optional()
        .field("pageButtons", pageButtons).optional()
        .field("paletteButtons", paletteButtons).optional()
        .field("undoButton", undoButton).optional()
        .field("saveButton", saveButton).optional()
        .field("clearButton", clearButton).optional()
        .field("clearPopUp", clearPopUp).optional()
        .field("gallerySlots", gallerySlots).optional()
        .field("pictureViewer", pictureViewer).optional()
        .field("flash", flash).optional()
        .field("introLine", introLine).optional()
        .field("savedLine", savedLine).optional()
        .field("clearLine", clearLine).optional()
        .field("pictureSize", pictureSize).optional();
    f.field("SelectedColor", SelectedColor).state().field("currentPage", currentPage).state();
    f.methodWithArg("SelectColorAt", [this](const std::string& a) { SelectColorAt(toInt(a)); });
    f.methodWithArg("ShowPageAt", [this](const std::string& a) { ShowPageAt(toInt(a)); });
    f.method("Undo", [this] { Undo(); });
    f.method("AskClear", [this] { AskClear(); });
    f.method("ClearPage", [this] { ClearPage(); });
    f.method("KeepPage", [this] { KeepPage(); });
    f.method("SavePicture", [this] { SavePicture(); });
    f.methodWithArg("ShowPictureAt", [this](const std::string& a) { ShowPictureAt(toInt(a)); });
    f.method("ClosePicture", [this] { ClosePicture(); });
}

void MiniGame_5::start() {
    if (Object* t = introTitle.get()) dropIntroTitle(*this, *t, kTitleFirstY, kTitleSecondY);
    // At least one history even without pages, because currentHistory indexes the list unchecked
    // and showUndo reads it on every call.
    histories_.assign(std::max<size_t>(arrayOfPages.size(), 1), {});
    // Each swatch wears its own colour from the palette, so the two can never disagree.
    for (size_t i = 0; i < paletteButtons.size() && i < arrayOfColors.size(); ++i)
        if (Object* b = paletteButtons[i].get())
            if (Object* paint = b->child("Paint"); paint && paint->image) paint->image->color = arrayOfColors[i];
    // The first choice goes through the same handlers as a tap, so the rings, page marks and undo
    // button start out in step with the state.
    SelectColorAt(0);
    ShowPageAt(0);
    setActive(clearPopUp, false);
    setActive(pictureViewer, false);
    // The folder comes from the engine's settings, and it has to be set before showGallery asks
    // for the pictures.
    gallery_ = paint::Gallery(paint::Gallery::folderIn(engine().settings.dir()));
    gallery_.removeLeftovers();
    showGallery();
    sound::say(introLine);
}

// Null when there is no such page. A negative currentPage turns into a huge unsigned number, so
// the one comparison covers both ends of the range.
Object* MiniGame_5::page() const {
    const auto i = static_cast<size_t>(currentPage);
    return i < arrayOfPages.size() ? arrayOfPages[i].get() : nullptr;
}

// A tap fills the shape under the finger; a tap on the palette, the tools or a card never
// reaches the drawing behind it.
void MiniGame_5::touch() {
    const Input& in = engine().input;
    // Only the moment the finger lands counts, so dragging across the drawing does not paint shape
    // after shape.
    if (!in.touchDown() || uiObjectAt(engine(), in.touchPosition())) return;
    Object* p = page();
    Object* region = p ? paint::regionAt(*p, screenToWorld(engine(), in.touchPosition())) : nullptr;
    if (!region) return;
    sound::click();
    // One tap is one undo step holding a single change.
    currentHistory().push({paint::fill(*region, SelectedColor)});
    showUndo();
}

void MiniGame_5::SelectColorAt(int selectedIndex) {
    if (arrayOfColors.empty()) return;
    // Out-of-range numbers land on the nearest colour: with 8 colours, 12 gives 7 and -3 gives 0.
    // The empty check has to come first, since clamp needs an upper bound that is not below the
    // lower one.
    const auto i = static_cast<size_t>(std::clamp(selectedIndex, 0, static_cast<int>(arrayOfColors.size()) - 1));
    SelectedColor = arrayOfColors[i];
    for (size_t k = 0; k < paletteButtons.size(); ++k) {
        Object* b = paletteButtons[k].get();
        if (!b) continue;
        if (Object* ring = b->child("Ring")) ring->setActive(k == i);
        // Ends the scaling from an earlier choice, or quick taps would leave two tweens pulling
        // the same button to different sizes.
        tween::kill(*b);
        tween::scale(*b, k == i ? 1.15f : 1.0f, 0.15f);
    }
}

void MiniGame_5::ShowPageAt(int pageIndex) {
    if (arrayOfPages.empty()) return;
    currentPage = std::clamp(pageIndex, 0, static_cast<int>(arrayOfPages.size()) - 1);
    // Pages are only switched on and off, never reset, so each keeps its colours while another is
    // on show.
    for (size_t k = 0; k < arrayOfPages.size(); ++k) setActive(arrayOfPages[k], static_cast<int>(k) == currentPage);
    for (size_t k = 0; k < pageButtons.size(); ++k)
        if (Object* b = pageButtons[k].get())
            if (Object* mark = b->child("Selected")) mark->setActive(static_cast<int>(k) == currentPage);
    showUndo();
}

// Takes back the last step of the page on show; steps made on other pages wait until their page is
// open again.
void MiniGame_5::Undo() {
    const std::vector<paint::Change> step = currentHistory().pop();
    // Newest first, so a shape filled twice in one step ends as it was before the step.
    for (auto it = step.rbegin(); it != step.rend(); ++it) paint::undo(*it);
    showUndo();
}

// More than a question: it jumps running fills to their end colour as it checks. A shape tapped a
// moment ago may still look white, and the page would wrongly pass for blank. With no page the
// answer is true, so callers treat it as nothing to clear or save.
bool MiniGame_5::pageIsBlank() {
    Object* p = page();
    if (!p) return true;
    for (Object* r : paint::regionsOf(*p)) {
        tween::kill(*r, true);  // a fill on its way counts as done
        if (!isWhite(r->sprite->color)) return false;
    }
    return true;
}

void MiniGame_5::AskClear() {
    Object* card = clearPopUp.get();
    if (!card || pageIsBlank()) {
        nudge(clearButton);
        return;
    }
    card->setActive(true);
    // Set back on every opening, because the last one left the card at full size and there would
    // be nothing to grow from.
    card->localScale = {0.6f, 0.6f, 1};
    tween::scale(*card, 1.0f, kPopSeconds).ease(Ease::OutBack);
    sound::say(clearLine);
}

void MiniGame_5::ClearPage() {
    setActive(clearPopUp, false);
    Object* p = page();
    if (!p) return;
    std::vector<paint::Change> step;
    // Shapes that are already white stay out of the step. Five coloured shapes among twelve give
    // one step of five changes, and a single Undo restores all five.
    for (Object* r : paint::regionsOf(*p))
        if (!isWhite(r->sprite->color)) step.push_back(paint::fill(*r, Color::white()));
    currentHistory().push(std::move(step));
    sound::hit();
    showUndo();
}

void MiniGame_5::KeepPage() { setActive(clearPopUp, false); }

void MiniGame_5::SavePicture() {
    Object* p = page();
    if (!p || pageIsBlank()) {
        nudge(saveButton);
        return;
    }
    Object* paper = p->child("Paper");
    Rect area;
    if (!paper || !paper->spriteBounds(area)) {
        log::error("the colouring page " + p->path() + " has no \"Paper\" sprite: nothing to save");
        return;
    }
    PixelImage picture;
    std::string error;
    // Keeps the scene's value within workable bounds: 600 stays, 0 becomes 64 and 5000 becomes
    // 2048. The picture is square, so one side is enough.
    const int side = std::clamp(pictureSize, 64, 2048);
    std::string saved;
    // saved stays empty when the drawing fails and save is then not tried, so the one check below
    // covers both failures, with the reason in error.
    if (paint::drawPicture(paint::layersOf(*p, engine().assets), area, side, side, Color::white(), picture, error))
        saved = gallery_.save(picture, error);
    if (saved.empty()) {
        log::error("the picture was not saved: " + error);
        nudge(saveButton);
        return;
    }
    if (Object* f = flash.get(); f && f->image) {
        f->setActive(true);
        f->image->color.a = 0.8f;
        // A second save within half a second would otherwise leave the old fade running, and its
        // completion would switch the new flash off early.
        tween::kill(*f);
        tween::fade(*f, 0, kFlashSeconds).onComplete(*f, [f] { f->setActive(false); });
    }
    sound::hit();
    sound::say(savedLine);
    // Comes before the pop below, so the first frame already holds the new picture when it grows.
    showGallery();
    if (!gallerySlots.empty())
        if (Object* newest = gallerySlots.front().get()) {
            newest->localScale = {0.5f, 0.5f, 1};
            tween::scale(*newest, 1.0f, kPopSeconds).ease(Ease::OutBack);
        }
}

void MiniGame_5::ShowPictureAt(int slot) {
    const std::vector<std::string> saved = gallery_.pictures();
    // Ignored rather than clamped, since an empty frame has no picture to open. It also keeps the
    // subtraction below from wrapping around.
    if (slot < 0 || static_cast<size_t>(slot) >= saved.size()) return;
    Object* viewer = pictureViewer.get();
    Object* picture = viewer ? viewer->child("Picture") : nullptr;
    if (!picture || !picture->image) return;
    // Counts from the back of the list: with 5 pictures, slot 0 opens entry 4 and slot 4 opens
    // entry 0. showGallery uses the same mapping, and the two must change together.
    picture->image->sprite = saved[saved.size() - 1 - static_cast<size_t>(slot)];
    viewer->setActive(true);
    viewer->localScale = {0.6f, 0.6f, 1};
    tween::scale(*viewer, 1.0f, kPopSeconds).ease(Ease::OutBack);
}

void MiniGame_5::ClosePicture() { setActive(pictureViewer, false); }

void MiniGame_5::showUndo() {
    Object* b = undoButton.get();
    if (!b) return;
    const bool can = !currentHistory().empty();
    if (b->button) b->button->interactable = can;
    if (b->image) b->image->color.a = can ? 1.0f : kDimmed;
}

// The frames show the newest picture first; empty frames wait for the next ones.
void MiniGame_5::showGallery() {
    const std::vector<std::string> saved = gallery_.pictures();
    for (size_t k = 0; k < gallerySlots.size(); ++k) {
        Object* slot = gallerySlots[k].get();
        Object* picture = slot ? slot->child("Picture") : nullptr;
        if (!picture || !picture->image) continue;
        // With 3 pictures and 6 frames, frames 0 to 2 show entries 2, 1 and 0, and the others are
        // hidden and cannot be pressed.
        const bool has = k < saved.size();
        picture->setActive(has);
        if (has) picture->image->sprite = saved[saved.size() - 1 - k];
        if (slot->button) slot->button->interactable = has;
    }
}

// A gentle "not now" for a button that has nothing to do.
void MiniGame_5::nudge(const ObjRef& button) {
    sound::click();
    // A button still in motion is not shaken again, so impatient taps do not pile up shakes; the
    // click sounds every time.
    if (Object* b = button.get(); b && !tween::isTweening(*b)) tween::shakeRotation(*b, 0.4f, 12.0f);
}

}  // namespace td
