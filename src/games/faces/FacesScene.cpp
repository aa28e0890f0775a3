/*
 * Builds the scene of the book game in code: the room with its leaves, the open book, the question
 * about a feeling, the menus with the book shelf, and the subtitles. Helpers create objects under
 * a parent, attach components and return the few references that others need; BuildFacesScene
 * passes these on to GameManagerFaces. The scene owns the objects, so the returned pointers are
 * mere links. Canvas orders 0, 1 and 2 put the room behind the book and the book behind the
 * question. The templates keep the SceneKit by reference, so it must outlive them.
 */
#include "src/games/faces/FacesScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "src/audio/SoundManager.h"
#include "src/content/BookRecords.h"
#include "src/content/DataManager.h"
#include "src/content/GameData.h"
#include "src/games/faces/BookSelectMenu.h"
#include "src/games/faces/DragObject.h"
#include "src/games/faces/GameManagerFaces.h"
#include "src/games/faces/Leaf.h"
#include "src/games/faces/LeafSpawner.h"
#include "src/games/faces/PagePicture.h"
#include "src/games/faces/ScrollRectFocus.h"
#include "src/games/faces/UIBookSelect.h"
#include "src/games/faces/UIEmotionQuestion.h"
#include "src/menustack/AnimatedOpacityGroup.h"
#include "src/menustack/MenuManager.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/LayoutNames.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/scenekit/SubtitleBand.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;
using engine::Vec2;

// Names under which the kit's controllers are looked up, for the book and for the question panel.
constexpr const char* kBookController = "faces_book";
constexpr const char* kQuestionController = "faces_question";

// The books on the shelf, in the order the carousel shows them.
constexpr std::array<const char*, 3> kBooks = {
    "Tovik/Book/BookPolarBrrr", "Tovik/Book/BookEarlyBird", "Tovik/Book/BookMonkeySee"};
// Where the faces and feeling words of every feeling, gender and number are.
constexpr std::string_view kEmotionFolder = "Tovik/Emotion/";
constexpr std::array<const char*, 4> kLeafLooks = {"🍂", "🍁", "🍃", "🍂"};

// The book stands above the subtitles' band, clear of the bar's corners.
constexpr Vec2 kBook{1300, 780};
// Left of the canvas's middle and above it. NextButton uses the same height, so moving the book up
// or down takes the arrow along.
constexpr Vec2 kBookCentre{-80, 120};
// Leaves a rim of the binding around the page: 35 at each side and 40 above and below.
constexpr Vec2 kPage{1230, 700};
// The size of a cover in the carousel. The cover template, the carousel's height and the menu's
// item size all derive from it, so they change together.
constexpr Vec2 kCover{560, 640};
constexpr float kCoverSpacing = 90;
constexpr engine::Colour kWall = ui::Hex(0xFFF1DC);
constexpr engine::Colour kRug = ui::Hex(0xF6C98E);
constexpr engine::Colour kBinding = ui::Hex(0xB5653A);
constexpr engine::Colour kPaper = ui::Hex(0xFFFBF2);

// A child of `parent` of `size`, its centre `offset` from the parent's centre, so that it
// stays in the middle whatever the screen's shape and scales about its own middle.
engine::ui::RectTransform& Centred(GameObject& parent, std::string name, Vec2 size,
                                   Vec2 offset = {}) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<engine::ui::RectTransform>();
    // Both anchors lie on one point, so the size delta below is the full size and not a difference
    // from the parent's.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect;
}

// The image starts without a texture; callers set one or keep the reference for later.
engine::ui::Image& Picture(GameObject& parent, std::string name, Rect rect) {
    return ui::Box(parent, std::move(name), rect).GetGameObject().AddComponent<engine::ui::Image>();
}

// The sky, the ground and the figures of a book's picture, on a card of `size`.
PagePicture& PictureCard(GameObject& card, Vec2 size, const SceneKit& kit) {
    // The layers are created from back to front: sky, ground, then figures.
    auto& sky = ui::Fill(ui::Stretch(card, "Sky").GetGameObject(), kPaper,
                         ImageShape::RoundedRectangle, 36);
    auto& groundRect = ui::Stretch(card, "Ground");
    auto& ground = ui::Fill(groundRect.GetGameObject(), kPaper, ImageShape::RoundedRectangle, 36);
    std::vector<engine::ui::Image*> figures;
    // Makes as many images as a picture can need at most, all in the middle and a quarter of the
    // card's height: 175 on the 700 high page, 145 on a cover's 580 high card.
    for (int i = 0; i < PagePicture::kMostFigures; ++i) {
        auto& figure = Centred(card, "Figure" + std::to_string(i), {size.y / 4, size.y / 4});
        figures.push_back(&figure.GetGameObject().AddComponent<engine::ui::Image>());
    }
    auto& picture = card.AddComponent<PagePicture>();
    picture.Wire({.sky = &sky,
                  .ground = &ground,
                  .figures = std::move(figures),
                  .pictures = &kit.ui.Pictures()});
    return picture;
}

void Room(engine::Scene& scene, const SceneKit& kit) {
    GameObject& room = scene.CreateObject("Room");
    engine::ui::Canvas& canvas = ui::ScreenCanvas(room, kLandscapeCanvas, 0);
    ui::Fill(ui::Stretch(room, "Wall").GetGameObject(), kWall, ImageShape::Rectangle);
    auto& rug = ui::Stretch(room, "Rug");
    // Covers the lowest 22 percent of the screen at full width, whatever its shape.
    rug.SetAnchors({0, 0}, {1, 0.22f});
    ui::Fill(rug.GetGameObject(), kRug, ImageShape::Rectangle);

    // A parent of their own, created after the wall and the rug, keeps the leaves in front of
    // both.
    GameObject& leaves = ui::Stretch(room, "Leaves").GetGameObject();
    auto& spawner = room.AddComponent<LeafSpawner>();
    spawner._leafParent = &leaves;
    // The lambda holds the kit and the canvas by reference, so both must live as long as leaves
    // may be built from it.
    spawner._leafTemplate.emplace("Leaf", [&kit, &canvas](GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        auto& image =
            ui::Stretch(root, "Picture").GetGameObject().AddComponent<engine::ui::Image>();
        auto& leaf = root.AddComponent<Leaf>();
        leaf._leafImage = &image;
        leaf._leafVariations.assign(kLeafLooks.begin(), kLeafLooks.end());
        leaf._pictures = &kit.ui.Pictures();
        leaf._canvas = &canvas;
        // A leaf starts switched off, so it stays unseen until the code that takes it turns it on.
        root.SetActive(false);
    });
}

// What the game needs from the open book, gathered for its Wire call.
struct Book {
    engine::anim::Animator* animator;
    PagePicture* page;
    engine::ui::Button* next;
};

// A big round arrow by the screen's right edge, beside the book whatever the screen's shape.
engine::ui::Button& NextButton(GameObject& book, const SceneKit& kit) {
    // The button becomes the cover's sibling, not its child. That ties it to the screen's edge and
    // keeps it out of the book's own animation and fading.
    GameObject& root = *book.Parent();
    auto& rect = root.CreateChild("NextButton").AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // Measured from the right edge to the button's centre: at 210 wide it covers the stretch from
    // 45 to 255 inside the edge.
    rect.SetAnchoredPosition({-150, kBookCentre.y});
    rect.SetSizeDelta({210, 210});
    ui::Fill(rect.GetGameObject(), palette::kButton, ImageShape::Circle);
    // 45 on either side of 120 fills the 210 of the button, so the picture sits in the middle.
    Picture(rect.GetGameObject(), "Picture", {45, 45, 120, 120})
        .SetTexture(kit.ui.Pictures().Picture("➡️"));
    return rect.GetGameObject().AddComponent<engine::ui::Button>();
}

Book OpenBook(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("Book");
    ui::ScreenCanvas(root, kLandscapeCanvas, 1);
    GameObject& book = Centred(root, "Cover", kBook, kBookCentre).GetGameObject();
    // The book is there to be looked at, so its opacity group must not hold back touches.
    book.AddComponent<AnimatedOpacityGroup>().SetBlocksInput(false);
    ui::Fill(book, kBinding, ImageShape::RoundedRectangle, 48);
    GameObject& page = Centred(book, "Page", kPage).GetGameObject();
    // Takes the same size as the page object, because the figures are scaled from the size passed
    // here and not from the object.
    PagePicture& picture = PictureCard(page, kPage, kit);
    engine::ui::Button& next = NextButton(book, kit);
    // The animator on the scene's object plays the book open, closed and its page turning.
    auto& animator =
        book.AddComponent<engine::anim::Animator>(kit.controllers.Get(kBookController));
    return {&animator, &picture, &next};
}

// Returns the button and hands out the picture inside it through `face`, which is left without a
// texture for the question to fill.
engine::ui::Button& FaceButton(GameObject& card, std::string name, float x,
                               engine::ui::Image*& face) {
    constexpr float kFace = 380;
    GameObject& root = ui::Box(card, std::move(name), {x, 60, kFace, kFace}).GetGameObject();
    ui::Fill(root, ui::Hex(0xFFF3C4), ImageShape::Circle);
    // A margin of 40 on each side leaves 300 of the 380 for the face.
    face = &Picture(root, "Picture", {40, 40, kFace - 80, kFace - 80});
    return root.AddComponent<engine::ui::Button>();
}

UIEmotionQuestion& Question(engine::Scene& scene, const SceneKit& kit) {
    GameObject& root = scene.CreateObject("Question");
    ui::ScreenCanvas(root, kLandscapeCanvas, 2);
    GameObject& panel = ui::Stretch(root, "Panel").GetGameObject();
    // Placed on the panel, above both backdrop and card, so that they fade as one.
    auto& group = panel.AddComponent<AnimatedOpacityGroup>();
    // While asking, a tap beside the faces answers nothing and reaches nothing behind.
    ui::Fill(ui::Stretch(panel, "Backdrop").GetGameObject(), {0.2f, 0.15f, 0.1f, 0.35f},
             ImageShape::Rectangle)
        .SetCatchesPointer(true);
    constexpr Vec2 kCard{1000, 520};
    GameObject& card = Centred(panel, "Card", kCard, {0, 20}).GetGameObject();
    ui::Fill(card, palette::kCard, ImageShape::RoundedRectangle, 60);
    engine::ui::Image* face1 = nullptr;
    engine::ui::Image* face2 = nullptr;
    engine::ui::Button& button1 = FaceButton(card, "Face1", 80, face1);
    // Keeps the margins equal: the second face starts at 1000 - 80 - 380 = 540 and ends at 920, 80
    // from the card's edge, with 80 between the two. The 380 must match kFace in FaceButton.
    engine::ui::Button& button2 = FaceButton(card, "Face2", kCard.x - 80 - 380, face2);
    auto& animator =
        panel.AddComponent<engine::anim::Animator>(kit.controllers.Get(kQuestionController));
    auto& question = panel.AddComponent<UIEmotionQuestion>();
    question.Wire({.emotionButton1 = &button1,
                   .emotionButton2 = &button2,
                   .emotionImage1 = face1,
                   .emotionImage2 = face2,
                   .animator = &animator,
                   .panel = &group,
                   .pictures = &kit.ui.Pictures()});
    return question;
}

// Runs for each cover the menu instantiates. The sized root takes the place in the row, while all
// that is seen hangs on a child, which UIBookSelect receives as its root.
void BuildCover(GameObject& root, const SceneKit& kit) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(kCover);
    GameObject& shown = ui::Stretch(root, "Root").GetGameObject();
    ui::Fill(shown, kBinding, ImageShape::RoundedRectangle, 44);
    GameObject& card =
        ui::Box(shown, "Picture", {30, 30, kCover.x - 60, kCover.y - 60}).GetGameObject();
    // The size repeats that of the box above, 500 by 580, and must follow it if the margin of 30
    // changes.
    PagePicture& picture = PictureCard(card, {kCover.x - 60, kCover.y - 60}, kit);
    auto& button = shown.AddComponent<engine::ui::Button>();
    root.AddComponent<UIBookSelect>().Wire(
        {.root = &shown, .bookImage = &picture, .selectButton = &button});
}

// Expects an anchor of 0 for the left edge or 1 for the right edge.
engine::ui::Button& Arrow(GameObject& panel, std::string name, float anchorX, const char* emoji,
                          const SceneKit& kit) {
    auto& rect = panel.CreateChild(std::move(name)).AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // The offset points inwards from either edge, so a button 150 wide stands 25 clear of it. The
    // -20 is the carousel's own offset and keeps the arrows level with the covers.
    rect.SetAnchoredPosition({anchorX < 0.5f ? 100.0f : -100.0f, -20});
    rect.SetSizeDelta({150, 150});
    ui::Fill(rect.GetGameObject(), palette::kBackButton, ImageShape::Circle);
    Picture(rect.GetGameObject(), "Picture", {30, 30, 90, 90})
        .SetTexture(kit.ui.Pictures().Picture(emoji));
    return rect.GetGameObject().AddComponent<engine::ui::Button>();
}

// A switch for the story's voice: the speaker shows while it is on.
engine::ui::Toggle& NarrationToggle(GameObject& panel, const SceneKit& kit) {
    GameObject& root = ui::Box(panel, "NarrationToggle", {60, 50, 420, 130}).GetGameObject();
    ui::Fill(root, palette::kCard, ImageShape::RoundedRectangle, 60);
    Picture(root, "Off", {20, 15, 100, 100}).SetTexture(kit.ui.Pictures().Picture("🔇"));
    GameObject& on = ui::Box(root, "On", {20, 15, 100, 100}).GetGameObject();
    // The disc has the card's colour and hides the crossed-out speaker beneath it. The toggle
    // therefore needs to switch just this one object; the picture for "off" stays where it is.
    ui::Fill(on, palette::kCard, ImageShape::Circle);
    Picture(on, "Picture", {0, 0, 100, 100}).SetTexture(kit.ui.Pictures().Picture("🔊"));
    ui::LocalizedLabel(root, {135, 0, 270, 130}, "MENU_NARRATION", kit.ui.Body(), palette::kInk);
    auto& toggle = root.AddComponent<engine::ui::Toggle>();
    toggle.SetMark(&on);
    return toggle;
}

struct Shelf {
    BookSelectMenu* menu;
    engine::ui::Toggle* narration;
};

// Fills the panel registered for MenuType::BookSelect. The menu's own fields are set along the way
// and Wire comes near the end, when everything it checks is there.
Shelf BookShelf(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    auto& menu = AddMenuPanel<BookSelectMenu>(menusRoot, menus, kit, MenuType::BookSelect);
    GameObject& panel = menu.GetGameObject();
    // The room shows through, faintly.
    if (auto* backdrop = panel.Find("Backdrop")) {
        backdrop->GetComponent<engine::ui::Image>()->SetColour({1, 0.97f, 0.9f, 0.85f});
    }
    auto& title = ui::Stretch(panel, "Title");
    // Stretched between the upper corners, so a width delta of 0 means the full width; only the
    // height of 140 is fixed.
    title.SetAnchors({0, 1}, {1, 1});
    title.SetPivot({0.5f, 1});
    title.SetSizeDelta({0, 140});
    title.SetAnchoredPosition({0, -40});
    ui::LocalizedLabel(title.GetGameObject(), {0, 0, kLandscapeCanvas.x, 140},
                       "MENU_BOOK_SELECT_TITLE", kit.ui.Title(), palette::kAccent,
                       HorizontalAlignment::Centre);

    // Over the game's bar while it is shown, with the way home where the pause button was.
    auto& back = panel.CreateChild("BackButton").AddComponent<engine::ui::RectTransform>();
    back.SetAnchors({0, 1}, {0, 1});
    back.SetPivot({0, 1});
    back.SetAnchoredPosition({30, -30});
    back.SetSizeDelta({260, 150});
    menu._backButton = &MenuButton(back.GetGameObject(), "Button", {0, 0, 260, 150}, "MENU_BACK",
                                   palette::kBackButton, kit);

    auto& viewRect = ui::Stretch(panel, "Carousel");
    viewRect.SetAnchors({0, 0.5f}, {1, 0.5f});
    // 20 more than a cover above and below; the width follows the screen.
    viewRect.SetSizeDelta({0, kCover.y + 40});
    viewRect.SetAnchoredPosition({0, -20});
    GameObject& view = viewRect.GetGameObject();
    // First among the view's handlers, so it hears every drag and passes it on.
    auto& drag = view.AddComponent<DragObject>();
    auto& scroll = view.AddComponent<engine::ui::ScrollView>();
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    // Without inertia the row does not glide on after the finger lifts, which would work against
    // the move to a single cover.
    scroll.SetInertia(false);
    drag._passDragTo = &scroll;
    // Invisible, yet it catches the pointer, so a drag can also begin in the gaps between covers.
    ui::Fill(view, {1, 1, 1, 0}, ImageShape::Rectangle).SetCatchesPointer(true);
    auto& content = view.CreateChild("Covers").AddComponent<engine::ui::RectTransform>();
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    // The width is left at 0 because the layout group below fits it to the covers.
    content.SetSizeDelta({0, kCover.y});
    auto& row = content.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    // From one cover to the next it is 560 + 90 = 650.
    row.SetSpacing(kCoverSpacing);
    row.SetPadding({0, 0, 20, 20});
    row.SetFitsContent(true);
    scroll.SetContent(&content);

    // Joins the parts of the carousel: it hears the drag's threshold through DragObject and moves
    // the row inside the scroll view.
    auto& focus = view.AddComponent<ScrollRectFocus>();
    focus._layoutContent = &content;
    focus._layoutGroup = &row;
    focus._scrollRect = &scroll;
    focus._scrollRectDrag = &drag;
    focus._canvas = menusRoot.GetComponent<engine::ui::Canvas>();

    // The covers are built when the menu is shown, after this function has returned, so the
    // captured kit has to be alive then.
    menu._bookSelectTemplate.emplace("Book", [&kit](GameObject& root) { BuildCover(root, kit); });
    // Must be the width that BuildCover gives a cover, since the focus is set up with it.
    menu._itemSize = kCover.x;
    engine::assets::AssetDatabase* assets = engine::assets::AssetDatabase::Current();
    for (const char* path : kBooks) {
        // A book that cannot be loaded is left out and the rest keep their order. With no database
        // none are added, and the menu then counts its books as missing.
        if (auto book = assets != nullptr ? assets->Load<BookData>(path) : nullptr) {
            menu._books.push_back(std::move(book));
        }
    }
    menu.Wire({.rightArrow = &Arrow(panel, "RightArrow", 1, "▶️", kit),
               .leftArrow = &Arrow(panel, "LeftArrow", 0, "◀️", kit),
               .bookRoot = &content.GetGameObject(),
               .itemView = &view,
               .scrollRectFocus = &focus});
    return {&menu, &NarrationToggle(panel, kit)};
}

// Creates the DataManager in any case; without an asset database it simply holds no emotions.
void Emotions(engine::Scene& scene) {
    auto& data = scene.CreateObject("DataManager").AddComponent<DataManager>();
    engine::assets::AssetDatabase* assets = engine::assets::AssetDatabase::Current();
    if (assets == nullptr) {
        return;
    }
    for (const std::string& path : assets->AssetPaths()) {
        // Picks the records by folder, so a new one placed there is found without a change here.
        // Whatever does not load as EmotionData is skipped.
        if (path.starts_with(kEmotionFolder)) {
            if (auto emotion = assets->Load<EmotionData>(path)) {
                data._emotions.push_back(std::move(emotion));
            }
        }
    }
}

}  // namespace

// The order matters where one part looks for another: the menus must exist before the shelf is
// added, and the book, the question and the shelf before the game is wired.
void BuildFacesScene(engine::Scene& scene, const SceneKit& kit) {
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    Emotions(scene);
    Room(scene, kit);

    auto& game = scene.CreateObject("Game").AddComponent<GameManagerFaces>();
    game._gameData = engine::assets::AssetDatabase::Current()->Load<GameData>(kFacesGame);
    game._screenOrientation = engine::services::ScreenOrientation::LandscapeLeft;
    const Book book = OpenBook(scene, kit);
    UIEmotionQuestion& question = Question(scene, kit);

    AddGameMenus(scene, kit, kLandscapeCanvas);
    // The object comes from AddGameMenus just above and is used unchecked, so the call and the
    // name "Menus" must stay in step.
    GameObject& menusRoot = *scene.Find("Menus");
    const Shelf shelf = BookShelf(menusRoot, *menusRoot.GetComponent<MenuManager>(), kit);
    // The narration switch stands on the shelf's panel, but it is the game that receives it.
    game.Wire({.bookPage = book.page,
               .emotionQuestion = &question,
               .voiceoverToggle = shelf.narration,
               .nextPageButton = book.next,
               .animator = book.animator});
    AddSubtitleBand(scene, kit, kLandscapeCanvas);
}

}  // namespace tovik
