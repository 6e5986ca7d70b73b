// The colouring page, a free-play game of the library. The child picks a colour from a big
// palette and taps the shapes of a drawing to fill them. Three drawings to choose from; the last
// fills can be undone, the page cleared (after a yes), and a finished picture saved into a small
// gallery on the page that is still there the next time the game is played.
#pragma once
#include <vector>

#include "interaction/paint/gallery.h"
#include "interaction/paint/paint_page.h"
#include "platform/scene/script.h"

namespace td {

class MiniGame_5 : public Script {
public:
    TD_SCRIPT(MiniGame_5)
    void bind(Fields& f) override;
    void start() override;
    void touch() override;

    // Bound to palette button `selectedIndex`.
    void SelectColorAt(int selectedIndex);
    // Bound to the drawings' buttons: the page shown (each keeps its colours while the game is open).
    void ShowPageAt(int page);
    // Bound to the tool buttons.
    void Undo();
    void AskClear();   // the "start again?" card, if there is anything to clear
    void ClearPage();  // its yes: every shape white again, in one step that undo brings back
    void KeepPage();   // its no
    void SavePicture();
    // Bound to the gallery's frames (0 is the newest) and the big picture's close button.
    void ShowPictureAt(int slot);
    void ClosePicture();

    // --- set with the scene ------------------------------------------------------------------
    std::vector<Color> arrayOfColors;  // the palette; entry i belongs to palette button i
    ObjRef introTitle;
    ObjRef nextButton;                 // shown from the start; the script leaves it alone
    // Each page holds its shapes (a sprite and a collider each), the outlines, and "Paper", the
    // sheet whose bounds are the saved picture's.
    std::vector<ObjRef> arrayOfPages;
    std::vector<ObjRef> pageButtons;     // one per page; the child "Selected" marks the open one
    std::vector<ObjRef> paletteButtons;  // the child "Paint" shows the colour, "Ring" the choice
    ObjRef undoButton;                   // dimmed while there is nothing to undo
    ObjRef saveButton;
    ObjRef clearButton;
    ObjRef clearPopUp;                   // the "start again?" card, inactive at start
    std::vector<ObjRef> gallerySlots;    // frames, newest first; the child "Picture" shows one
    ObjRef pictureViewer;                // a saved picture big; the child "Picture" shows it
    ObjRef flash;                        // the camera's white flash on saving
    AudioClip introLine, savedLine, clearLine;
    int pictureSize = 600;               // pixels of a saved picture's side

    // --- state ---------------------------------------------------------------------------------
    Color SelectedColor;
    int currentPage = 0;

    static constexpr float kTitleFirstY = 0.24f;
    static constexpr float kTitleSecondY = 3.77f;

    Object* page() const;
    const paint::FillHistory& history() const { return histories_[static_cast<size_t>(currentPage)]; }
    const paint::Gallery& gallery() const { return gallery_; }

private:
    paint::FillHistory& currentHistory() { return histories_[static_cast<size_t>(currentPage)]; }
    bool pageIsBlank();
    void showUndo();
    void showGallery();
    void nudge(const ObjRef& button);

    std::vector<paint::FillHistory> histories_ = std::vector<paint::FillHistory>(1);
    paint::Gallery gallery_{""};
};

}  // namespace td
