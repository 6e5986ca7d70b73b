// The colouring page on the game's own scene: filling shapes, the palette, undo, clearing, and the
// gallery of saved pictures kept across runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "interaction/paint/gallery.h"
#include "platform/backend/pixel_image.h"
#include "platform/render/camera.h"
#include "platform/render/ui.h"
#include "scenes/school/mini_game_5.h"
#include "support/game.h"

namespace td {
namespace {

namespace fs = std::filesystem;

constexpr Color kRed{1.0f, 0.302f, 0.302f, 1};  // the first dab, #FF4D4D

class Colouring : public testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        open();
    }
    void open() {
        start("7.1.MiniGame_5", "");
        app->tick();
        game = script<MiniGame_5>("Colouring");
        ASSERT_NE(game, nullptr);
    }
    // A point of a shape of the open page where no other shape lies over it: its collider's middle,
    // or for the shapes others lie on, a free spot (fractions of its bounds from the top left).
    Vec2 inside(const std::string& shape) {
        Object* o = find(page() + "/" + shape);
        Rect r;
        if (!o || !o->colliderBounds(r)) return {};
        const Vec2 f = shape == "Sky" ? Vec2{0.1f, 0.1f} : shape == "Wall" ? Vec2{0.15f, 0.5f} : Vec2{0.5f, 0.5f};
        return {r.min.x + r.size().x * f.x, r.max.y - r.size().y * f.y};
    }
    std::string page() { return "Page" + std::to_string(game->currentPage); }
    Color colour(const std::string& shape) { return find(page() + "/" + shape)->sprite->color; }
    void paint(const std::string& shape, int dab) {
        drive.press("Canvas/Palette/Swatch" + std::to_string(dab));
        drive.tap(inside(shape));
        drive.wait(0.5f);
    }
    static void expectColour(const Color& got, const Color& want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 0.01f) << what;
        EXPECT_NEAR(got.g, want.g, 0.01f) << what;
        EXPECT_NEAR(got.b, want.b, 0.01f) << what;
    }
    fs::path galleryDir() { return dataDir() / "gallery"; }
    MiniGame_5* game = nullptr;
};

TEST_F(Colouring, ATapFillsTheShapeOnTopWithTheChosenColourAndTheLastColourStays) {
    drive.tap(inside("Door"));  // the very first frame of play: the first dab's colour
    drive.wait(0.2f);
    EXPECT_LT(colour("Door").g, 0.99f) << "on its way";
    drive.wait(0.25f);
    expectColour(colour("Door"), kRed, "the door, after 0.4 s");
    expectColour(colour("Wall"), Color::white(), "the wall the door lies on");
    paint("Door", 6);
    expectColour(colour("Door"), game->arrayOfColors[6], "the door, painted again");
    // Off the drawing (on the table) nothing changes.
    drive.tap(-0.35f, -4.4f);
    drive.wait(0.5f);
    EXPECT_EQ(game->history().size(), 2u);
}

TEST_F(Colouring, ATouchOnThePaletteOrTheToolsNeverPaintsTheShapeBehindIt) {
    // The palette laid over the drawing: a tap on a dab chooses a colour and paints nothing.
    Object* palette = find("Canvas/Palette");
    palette->ui->anchor = {0.5f, 0.5f};
    palette->localPosition = {0, 0, 0};
    app->tick();
    Object* dab = find("Canvas/Palette/Swatch4");
    Rect r;
    ASSERT_TRUE(widgetScreenRect(engine(), *dab, r));
    const Vec2 under = screenToWorld(engine(), r.center());
    ASSERT_NE(paint::regionAt(*find(page()), under), nullptr) << "the dab must lie over a shape for this test";
    drive.press("Canvas/Palette/Swatch4");
    drive.wait(0.5f);
    EXPECT_EQ(game->SelectedColor, game->arrayOfColors[4]);
    for (Object* shape : paint::regionsOf(*find(page()))) expectColour(shape->sprite->color, Color::white(), shape->name.c_str());
    EXPECT_TRUE(game->history().empty());
}

TEST_F(Colouring, UndoWalksTheFillsBackOneByOneAndIsDimmedWithNothingToUndo) {
    Object* undo = find("Canvas/Tools/Undo");
    EXPECT_FALSE(undo->button->interactable);
    paint("Roof", 0);
    paint("Roof", 6);
    paint("Sky", 5);
    EXPECT_TRUE(undo->button->interactable);
    expectColour(colour("Roof"), game->arrayOfColors[6], "the roof, painted twice");
    const struct { const char* shape; Color want; } back[] = {{"Sky", Color::white()}, {"Roof", kRed}, {"Roof", Color::white()}};
    for (auto& b : back) {
        drive.press("Canvas/Tools/Undo");
        drive.wait(0.5f);
        expectColour(colour(b.shape), b.want, b.shape);
    }
    EXPECT_FALSE(undo->button->interactable);
    EXPECT_LT(undo->image->color.a, 1.0f);
    game->Undo();  // nothing left: nothing happens
    expectColour(colour("Roof"), Color::white(), "still white");
}

TEST_F(Colouring, ClearingAsksFirstAndUndoBringsThePictureBack) {
    drive.press("Canvas/Tools/Clear");
    EXPECT_FALSE(find("Canvas/ClearPopUp")->activeSelf()) << "a blank page has nothing to clear";
    paint("Roof", 0);
    paint("Wall", 9);
    drive.press("Canvas/Tools/Clear");
    ASSERT_TRUE(find("Canvas/ClearPopUp")->activeSelf());
    drive.wait(0.4f);
    drive.tap(inside("Sun"));  // behind the card: the card takes it
    drive.wait(0.5f);
    expectColour(colour("Sun"), Color::white(), "the sun behind the card");
    drive.press("Canvas/ClearPopUp/No");
    EXPECT_FALSE(find("Canvas/ClearPopUp")->activeSelf());
    expectColour(colour("Roof"), kRed, "kept after no");

    drive.press("Canvas/Tools/Clear");
    drive.wait(0.4f);
    drive.press("Canvas/ClearPopUp/Yes");
    drive.wait(0.5f);
    for (Object* shape : paint::regionsOf(*find(page()))) expectColour(shape->sprite->color, Color::white(), shape->name.c_str());
    drive.press("Canvas/Tools/Undo");
    drive.wait(0.5f);
    expectColour(colour("Roof"), kRed, "the roof back");
    expectColour(colour("Wall"), game->arrayOfColors[9], "the wall back");
}

TEST_F(Colouring, EachDrawingKeepsItsOwnColoursAndItsOwnUndo) {
    paint("Roof", 0);
    drive.press("Canvas/Tools/PageButton1");
    EXPECT_EQ(game->currentPage, 1);
    EXPECT_FALSE(find("Page0")->activeSelf());
    EXPECT_TRUE(find("Canvas/Tools/PageButton1/Selected")->activeSelf());
    EXPECT_FALSE(find("Canvas/Tools/Undo")->button->interactable) << "the fish page has nothing to undo";
    paint("Body", 1);
    drive.press("Canvas/Tools/PageButton0");
    expectColour(colour("Roof"), kRed, "the house kept its roof");
    drive.press("Canvas/Tools/Undo");
    drive.wait(0.5f);
    expectColour(colour("Roof"), Color::white(), "undo on the house");
    expectColour(find("Page1/Body")->sprite->color, game->arrayOfColors[1], "the fish untouched");
}

TEST_F(Colouring, ASavedPictureIsInTheGalleryAfterARestartAsItWasPainted) {
    drive.press("Canvas/Tools/Save");
    EXPECT_FALSE(fs::exists(galleryDir())) << "a blank page is not saved";
    paint("Sky", 5);
    paint("Roof", 0);
    drive.press("Canvas/Tools/Save");
    drive.expectPlayed("colouring_saved");
    ASSERT_EQ(game->gallery().pictures().size(), 1u);
    const std::string file = game->gallery().pictures().front();
    EXPECT_EQ(fs::path(file).parent_path(), galleryDir());

    open();  // the game again, in a new run of the program
    Object* shown = find("Canvas/GalleryBoard/Slot0/Picture");
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->image->sprite, file);
    EXPECT_FALSE(find("Canvas/GalleryBoard/Slot1/Picture")->activeSelf());
    drive.press("Canvas/GalleryBoard/Slot0");
    EXPECT_TRUE(find("Canvas/PictureViewer")->activeSelf());
    EXPECT_EQ(find("Canvas/PictureViewer/Picture")->image->sprite, file);
    drive.press("Canvas/PictureViewer/Close");
    EXPECT_FALSE(find("Canvas/PictureViewer")->activeSelf());

    // The file is the picture: the sky near the top is the sky-blue dab, the roof's middle red.
    PixelImage png;
    std::string error;
    ASSERT_TRUE(readImageFile(file, png, error)) << error;
    EXPECT_EQ(png.width, game->pictureSize);
    expectColour(png.at(png.width / 2, png.height / 12), game->arrayOfColors[5], "sky");
    Object* paper = find("Page0/Paper");
    Rect area;
    ASSERT_TRUE(paper->spriteBounds(area));
    const Vec2 roof = inside("Roof");
    const int rx = static_cast<int>((roof.x - area.min.x) / area.size().x * static_cast<float>(png.width));
    const int ry = static_cast<int>((area.max.y - roof.y) / area.size().y * static_cast<float>(png.height));
    expectColour(png.at(rx, ry), kRed, "roof");
}

TEST_F(Colouring, TheGalleryKeepsTheNewestPicturesAndNeverShowsAHalfWrittenOne) {
    paint("Sky", 5);
    for (int i = 0; i < 7; ++i) {
        paint("Roof", i);
        drive.press("Canvas/Tools/Save");
    }
    std::vector<std::string> saved = game->gallery().pictures();
    ASSERT_EQ(saved.size(), paint::Gallery::kKeep);
    EXPECT_EQ(fs::path(saved.front()).filename(), "picture-000002.png") << "the oldest made room";
    EXPECT_EQ(find("Canvas/GalleryBoard/Slot0/Picture")->image->sprite, saved.back()) << "newest first";

    // A save cut off by a crash leaves a partial file beside the pictures: never shown, and
    // cleared away the next time the page opens; the pictures already there are untouched.
    { std::ofstream(galleryDir() / "picture-000009.png.part") << "half a picture"; }
    { std::ofstream(galleryDir() / "notes.txt") << "not a picture"; }
    open();
    EXPECT_EQ(game->gallery().pictures(), saved);
    EXPECT_FALSE(fs::exists(galleryDir() / "picture-000009.png.part"));
    EXPECT_EQ(find("Canvas/GalleryBoard/Slot0/Picture")->image->sprite, saved.back());
}

TEST_F(Colouring, ASaveThatCannotBeWrittenLosesNothingAndTellsTheLog) {
    paint::Gallery nowhere("");
    PixelImage one{1, 1, {255, 0, 0, 255}};
    std::string error;
    EXPECT_EQ(nowhere.save(one, error), "");
    EXPECT_FALSE(error.empty());

    // A folder that cannot be made (a file is in its way).
    const fs::path blocked = dataDir() / "blocked";
    fs::create_directories(dataDir().path());
    { std::ofstream(blocked) << "in the way"; }
    paint::Gallery gallery((blocked / "gallery").string());
    error.clear();
    EXPECT_EQ(gallery.save(one, error), "");
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(gallery.pictures().empty());
}

}  // namespace
}  // namespace td
