/*
 * Builds the rhyme game's scene: a panel for choosing an age group, a list of rhymes and a reading
 * view, stacked on one landscape canvas. Helpers create each panel and return pointers to the
 * parts that the game manager needs. BuildRhymesScene wires these into the manager once the panels
 * exist, together with two builders that make list entries on demand, one for each side the
 * picture can be on. Texts that depend on the chosen rhyme start out empty here.
 */
#include "src/games/rhymes/RhymesScene.h"
#include "src/scenekit/LayoutNames.h"

#include <array>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/games/rhymes/DropRhymesToggle.h"
#include "src/games/rhymes/GameManagerRhymes.h"
#include "src/games/rhymes/RhymeListItem.h"
#include "src/games/rhymes/RhymePicture.h"
#include "src/scenekit/GameMenus.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;
using engine::Vec2;

constexpr float kMargin = 40;
// Clear of the game bar's avatar and pause button in the top corners.
constexpr float kHeaderLeft = 230;
// Positions count from the bottom of the canvas, so a header row 130 high leaves 40 free above it.
constexpr float kHeaderY = kLandscapeCanvas.y - 170;
constexpr Vec2 kEntry{1500, 240};
// The picture's part of an entry's width: 450 of 1500.
constexpr float kEntryPictureShare = 0.3f;
// Sets the ball's size and, halved, the extra line spacing of the rhyme's text, so the two change
// together.
constexpr float kBall = 44;

// `name` becomes the name of the tile's object, while `label` is the text the child sees.
struct AgeGroupChoice {
    const char* name;
    const char* picture;
    const char* label;
    engine::Colour colour;
};

// In the order of the age groups' values.
constexpr std::array<AgeGroupChoice, 7> kAgeGroups = {{
    {"Ages01", "👶", "0-1", ui::Hex(0xFF8A3D)},
    {"Ages12", "🧸", "1-2", ui::Hex(0xEC407A)},
    {"Ages23", "🐣", "2-3", ui::Hex(0x8E44D9)},
    {"Ages34", "🐻", "3-4", ui::Hex(0x1E88E5)},
    {"Ages45", "🦁", "4-5", ui::Hex(0x2EBD59)},
    {"Sing23", "🎵", "2-3", ui::Hex(0xF2453D)},
    {"Sing45", "🎸", "4-5", ui::Hex(0x00A39A)},
}};

// The panels fill the same root and overlap, so each has a backdrop that catches the pointer and
// keeps taps from reaching a panel beneath. The opacity group sits on the panel itself and so
// covers the backdrop and whatever is added later.
engine::ui::OpacityGroup& Panel(GameObject& root, std::string name) {
    GameObject& panel = ui::Stretch(root, std::move(name)).GetGameObject();
    ui::Fill(ui::Stretch(panel, "Backdrop").GetGameObject(), palette::kSky, ImageShape::Rectangle)
        .SetCatchesPointer(true);
    return panel.AddComponent<engine::ui::OpacityGroup>();
}

engine::ui::Image& Picture(GameObject& parent, std::string name, Rect rect, const SceneKit& kit,
                           const char* emoji) {
    auto& image =
        ui::Box(parent, std::move(name), rect).GetGameObject().AddComponent<engine::ui::Image>();
    // White leaves the emoji in its own colours.
    image.SetColour({1, 1, 1, 1});
    image.SetTexture(kit.ui.Pictures().Picture(emoji));
    return image;
}

engine::ui::Button& RoundButton(GameObject& parent, std::string name, Rect rect,
                                const SceneKit& kit, const char* emoji, engine::Colour colour) {
    GameObject& face = ui::Box(parent, std::move(name), rect).GetGameObject();
    ui::Fill(face, colour, ImageShape::Circle);
    // The emoji takes 60 percent of the width and is centred: a button of 130 gets a picture of 78
    // with 26 free on each side.
    const float inner = rect.width * 0.6f;
    Picture(face, "Picture", {(rect.width - inner) / 2, (rect.height - inner) / 2, inner, inner},
            kit, emoji);
    return face.AddComponent<engine::ui::Button>();
}

// A card of the rhyme's colour with a big emoji in the middle and a few small ones around it.
RhymePicture& PictureCard(GameObject& box, const SceneKit& kit) {
    auto& card = ui::Fill(ui::Stretch(box, "Card").GetGameObject(), palette::kCard,
                          ImageShape::RoundedRectangle, 36);
    std::vector<engine::ui::Image*> emoji;
    // Fractions of the card: the centre and the size of each emoji.
    constexpr std::array<std::array<float, 3>, 4> kPlaces = {{
        {0.5f, 0.5f, 0.62f},
        {0.2f, 0.78f, 0.28f},
        {0.82f, 0.22f, 0.28f},
        {0.8f, 0.8f, 0.22f},
    }};
    // The order matters: RhymePicture gives the first name of a rhyme's picture to the first
    // image, which is the big central one here.
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        auto& place =
            box.CreateChild("Emoji" + std::to_string(i)).AddComponent<engine::ui::RectTransform>();
        const Vec2 centre{kPlaces[i][0], kPlaces[i][1]};
        // Both anchors share one point, so the image has no size of its own from the card;
        // RhymePicture::Update supplies it from the shares.
        place.SetAnchors(centre, centre);
        auto& image = place.GetGameObject().AddComponent<engine::ui::Image>();
        image.SetColour({1, 1, 1, 1});
        emoji.push_back(&image);
    }
    auto& picture = box.AddComponent<RhymePicture>();
    picture.Wire({.card = &card, .emoji = emoji, .pictures = &kit.ui.Pictures()});
    // Same order as the images, since Update pairs the two lists by index.
    picture._emojiShares = {kPlaces[0][2], kPlaces[1][2], kPlaces[2][2], kPlaces[3][2]};
    return picture;
}

// Builds one list entry on an empty object. The two variants mirror each other: the picture takes
// the outer 30 percent on its side, the title takes the rest, and the note sits on the line
// between them.
void BuildEntry(GameObject& root, const SceneKit& kit, bool imageOnLeft) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(kEntry);
    ui::Fill(ui::Stretch(root, "Face").GetGameObject(), palette::kCard,
             ImageShape::RoundedRectangle, 48);
    // A size delta of zero makes the child fill exactly the stretch between its anchors; the
    // offsets set afterwards pull its edges inwards.
    const auto area = [&root](std::string name, Vec2 from, Vec2 to) -> engine::ui::RectTransform& {
        auto& rect = root.CreateChild(std::move(name)).AddComponent<engine::ui::RectTransform>();
        rect.SetAnchors(from, to);
        rect.SetSizeDelta({0, 0});
        return rect;
    };
    // Measured from the left edge: 0.3 with the picture on the left, 0.7 with it on the right,
    // which is 450 or 1050 of the 1500 width.
    const float split = imageOnLeft ? kEntryPictureShare : 1 - kEntryPictureShare;
    auto& imageBox =
        imageOnLeft ? area("Picture", {0, 0}, {split, 1}) : area("Picture", {split, 0}, {1, 1});
    // The inset at the outer edge, top and bottom stays; the one facing the split is replaced by
    // RhymeListItem::Update, which leaves room for the note there.
    imageBox.SetOffsetMin({15, 15});
    imageBox.SetOffsetMax({-15, -15});
    auto& titleBox =
        imageOnLeft ? area("Title", {split, 0}, {1, 1}) : area("Title", {0, 0}, {split, 1});
    // Room for a title of two lines.
    titleBox.SetOffsetMin({imageOnLeft ? 0.0f : 40.0f, 10});
    // The 40 goes to the outer edge. The zero faces the split, where Update sets the real
    // distance.
    titleBox.SetOffsetMax({imageOnLeft ? -40.0f : 0.0f, -14});
    // Both anchors lie on the split at half height, so the note has no extent until Update sizes
    // it.
    auto& noteBox = area("Note", {split, 0.5f}, {split, 0.5f});
    auto& note = noteBox.GetGameObject().AddComponent<engine::ui::Image>();
    note.SetTexture(kit.ui.Pictures().Picture("🎵"));
    auto& title = ui::AddText(titleBox.GetGameObject(), kit.ui.Title(), palette::kInk);
    // The title is aligned towards the picture, so the two stay together even when the title is
    // short.
    title.SetAlignment(imageOnLeft ? HorizontalAlignment::Left : HorizontalAlignment::Right);

    auto& item = root.AddComponent<RhymeListItem>();
    // Must match the anchors chosen above; with the other value, Update would move the wrong edges
    // of both boxes.
    item._imageOnLeft = imageOnLeft;
    item.Wire({.rhymeTitleText = &title,
               .rhymeImage = &PictureCard(imageBox.GetGameObject(), kit),
               .button = &root.AddComponent<engine::ui::Button>(),
               .musicNoteImage = &note,
               .titleBox = &titleBox,
               .imageBox = &imageBox,
               .noteBox = &noteBox,
               .titleFontSize = static_cast<float>(ui::UiKit::kTitlePixels)});
}

// The buttons keep the order of kAgeGroups, so a button's index is also the index of its group.
struct AgeGroupPanel {
    engine::ui::OpacityGroup* panel;
    std::vector<engine::ui::Button*> buttons;
};

AgeGroupPanel AgeGroups(GameObject& root, const SceneKit& kit) {
    AgeGroupPanel built{&Panel(root, "AgeGroups"), {}};
    GameObject& panel = built.panel->GetGameObject();
    ui::LocalizedLabel(panel, {0, kHeaderY, kLandscapeCanvas.x, 140}, "GAME_RHYMES", kit.ui.Title(),
                       palette::kAccent, HorizontalAlignment::Centre);
    ui::LocalizedLabel(panel, {0, 640, kLandscapeCanvas.x, 100}, "RHYMES_READ", kit.ui.Body(),
                       palette::kInk, HorizontalAlignment::Centre);
    ui::LocalizedLabel(panel, {0, 300, kLandscapeCanvas.x, 100}, "RHYMES_SING", kit.ui.Body(),
                       palette::kInk, HorizontalAlignment::Centre);
    constexpr Vec2 kTile{300, 260};
    constexpr float kGap = 40;
    for (std::size_t i = 0; i < kAgeGroups.size(); ++i) {
        const AgeGroupChoice& choice = kAgeGroups[i];
        // Indices 0 to 4 fill the upper row, 5 and 6 the lower one. Adding a group to the table
        // means changing these numbers as well.
        const bool sing = i >= 5;
        const std::size_t inRow = sing ? 2 : 5;
        const std::size_t column = sing ? i - 5 : i;
        // The last tile has no gap after it: five tiles take 5 * 340 - 40 = 1660 and two take 640.
        // Half of the remaining canvas width then centres the row.
        const float rowWidth = static_cast<float>(inRow) * (kTile.x + kGap) - kGap;
        const Rect rect{
            (kLandscapeCanvas.x - rowWidth) / 2 + static_cast<float>(column) * (kTile.x + kGap),
            sing ? 40.0f : 380.0f, kTile.x, kTile.y};
        GameObject& face = ui::Box(panel, choice.name, rect).GetGameObject();
        ui::Fill(face, choice.colour, ImageShape::RoundedRectangle, 50);
        Picture(face, "Picture", {(kTile.x - 150) / 2, 90, 150, 150}, kit, choice.picture);
        ui::Label(face, {0, 10, kTile.x, 80}, choice.label, kit.ui.Title(), palette::kOnButton,
                  HorizontalAlignment::Centre);
        built.buttons.push_back(&face.AddComponent<engine::ui::Button>());
    }
    return built;
}

// `list` is the scrolled content object that receives the entries, not the window around it.
struct ListPanel {
    engine::ui::OpacityGroup* panel;
    engine::ui::Text* header;
    GameObject* list;
    engine::ui::ScrollView* scroll;
    engine::ui::Button* back;
    GameObject* toggleObject;
};

// Builds the switch at the lower right. The yellow mark is as large as the face and is handed to
// the toggle as its mark, so the on state colours the whole pill. The label is created after the
// mark, to lie over it, and starts empty; DropRhymesToggle receives it together with the toggle.
GameObject& ToggleObject(GameObject& panel, const SceneKit& kit) {
    GameObject& object =
        ui::Box(panel, "DropRhymes", {kLandscapeCanvas.x - 560, 30, 520, 110}).GetGameObject();
    ui::Fill(object, palette::kCard, ImageShape::RoundedRectangle, 55);
    GameObject& mark = ui::Box(object, "On", {0, 0, 520, 110}).GetGameObject();
    ui::Fill(mark, ui::Hex(0xFFE066), ImageShape::RoundedRectangle, 55);
    auto& label = ui::Label(object, {0, 0, 520, 110}, "", kit.ui.Body(), palette::kInk,
                            HorizontalAlignment::Centre);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    toggle.SetMark(&mark);
    object.AddComponent<DropRhymesToggle>().Wire({.toggle = &toggle, .toggleLabel = &label});
    return object;
}

ListPanel RhymeList(GameObject& root, const SceneKit& kit) {
    ListPanel built{};
    built.panel = &Panel(root, "RhymeList");
    GameObject& panel = built.panel->GetGameObject();
    built.back = &RoundButton(panel, "BackButton", {kHeaderLeft, kHeaderY, 130, 130}, kit, "⬅️",
                              palette::kBackButton);
    built.header = &ui::Label(panel, {kHeaderLeft + 160, kHeaderY, 1300, 130}, "", kit.ui.Title(),
                              palette::kAccent, HorizontalAlignment::Left);
    built.header->GetGameObject().SetName("Header");
    // The window ends 30 below the header row and starts at 160, which is 20 above the top edge of
    // the switch at 30 + 110 = 140.
    const Rect area{(kLandscapeCanvas.x - kEntry.x) / 2, 160, kEntry.x, kHeaderY - 190};
    GameObject& window = ui::Box(panel, "Scroll", area).GetGameObject();
    built.scroll = &window.AddComponent<engine::ui::ScrollView>();
    built.scroll->SetHorizontal(false);
    auto& content = window.CreateChild("Entries").AddComponent<engine::ui::RectTransform>();
    // Stretched across the window's width and hung from its top edge. With the pivot at the top as
    // well, the content grows downwards as entries are added and the first one stays at the top.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& layout = content.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(24);
    // The content takes its height from its entries, which the scroll view needs to know how far
    // it can move.
    layout.SetFitsContent(true);
    built.scroll->SetContent(&content);
    built.list = &content.GetGameObject();
    built.toggleObject = &ToggleObject(panel, kit);
    return built;
}

// Carries the parts of the reading view to the final wiring. The pointers refer to objects in the
// scene and own nothing.
struct ReadingPanel {
    engine::ui::OpacityGroup* panel;
    engine::ui::Text* title;
    engine::ui::Text* body;
    engine::ui::Text* instruction;
    engine::ui::Text* author;
    RhymePicture* picture;
    engine::ui::RectTransform* ball;
    engine::ui::Image* ballImage;
    engine::ui::Button* skip;
    engine::ui::Button* backToList;
    engine::ui::Button* backToAgeGroups;
};

// Places a child by fractions of its parent. With two different anchors it fills the stretch
// between them; with the same point twice it stays empty until a size is set.
engine::ui::RectTransform& Anchored(GameObject& parent, std::string name, Vec2 from, Vec2 to) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors(from, to);
    rect.SetSizeDelta({0, 0});
    return rect;
}

ReadingPanel Reading(GameObject& root, const SceneKit& kit) {
    ReadingPanel built{};
    built.panel = &Panel(root, "Reading");
    GameObject& panel = built.panel->GetGameObject();
    built.backToList = &RoundButton(panel, "BackButton", {kHeaderLeft, kHeaderY, 130, 130}, kit,
                                    "⬅️", palette::kBackButton);
    // Starts 150 after the back button, which is 130 wide, so 20 stays free between them; the
    // title follows 30 after this button.
    built.backToAgeGroups = &RoundButton(
        panel, "HomeButton", {kHeaderLeft + 150, kHeaderY, 130, 130}, kit, "🏠", palette::kAccent);
    built.title = &ui::Label(panel, {kHeaderLeft + 310, kHeaderY, 1200, 130}, "", kit.ui.Title(),
                             palette::kAccent, HorizontalAlignment::Left);
    built.title->GetGameObject().SetName("Title");

    // Both boxes are placed again every frame for the way the device is held.
    auto& pictureBox = Anchored(panel, "Picture", {0, 0}, {0.5f, 1});
    // Keeps the picture 150 above the bottom, where the author line goes, and 250 below the top,
    // clear of the header row that takes up the upper 170.
    pictureBox.SetOffsetMin({15, 150});
    pictureBox.SetOffsetMax({-15, -250});
    built.picture = &PictureCard(pictureBox.GetGameObject(), kit);

    auto& bodyBox = Anchored(panel, "Body", {0.5f, 0}, {1, 1});
    bodyBox.SetOffsetMin({15, 150});
    bodyBox.SetOffsetMax({0, -250});
    built.body = &ui::AddText(bodyBox.GetGameObject(), kit.ui.Title(), palette::kInk);
    // Room above each line for the ball to land on its words.
    built.body->SetLineSpacing(kBall / 2);

    auto& instructionBox = Anchored(panel, "Instruction", {0.5f, 1}, {1, 1});
    // Both offsets count from the top edge, so this is a strip 60 high, from 260 to 200 below it.
    instructionBox.SetOffsetMin({15, -260});
    instructionBox.SetOffsetMax({-15, -200});
    built.instruction = &ui::AddText(instructionBox.GetGameObject(), kit.ui.Body(), palette::kInk);

    auto& authorBox = Anchored(panel, "Author", {0, 0}, {0.5f, 0});
    authorBox.SetPivot({0.5f, 0});
    // The width is relative to the anchors and the height is not: 30 narrower than the left half,
    // and 110 high from the bottom edge.
    authorBox.SetSizeDelta({-30, 110});
    built.author = &ui::AddText(authorBox.GetGameObject(), kit.ui.Body(), palette::kInk);
    built.author->SetAlignment(HorizontalAlignment::Centre);

    // Anchored to the panel's lower left corner, so its position counts from there. It is created
    // after the text, to be drawn over it.
    auto& ball = Anchored(panel, "Ball", {0, 0}, {0, 0});
    // The pivot is the middle of the ball's underside, so its position is the point where it
    // touches a word and needs no correction for its size.
    ball.SetPivot({0.5f, 0});
    ball.SetSizeDelta({kBall, kBall});
    built.ball = &ball;
    built.ballImage = &ui::Fill(ball.GetGameObject(), ui::Hex(0xFF5A5F), ImageShape::Circle);

    built.skip = &RoundButton(panel, "SkipButton", {kLandscapeCanvas.x - 200, 20, 160, 160}, kit,
                              "▶️", palette::kButton);
    return built;
}

}  // namespace

// Needs a current asset database, because the game data is loaded from it right away. The panels
// come before the manager's wiring, which takes pointers into them.
void BuildRhymesScene(engine::Scene& scene, const SceneKit& kit) {
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    GameObject& root = scene.CreateObject("Rhymes");
    ui::ScreenCanvas(root, kLandscapeCanvas);

    auto& game = scene.CreateObject("Game").AddComponent<GameManagerRhymes>();
    game._gameData = engine::assets::AssetDatabase::Current()->Load<GameData>(kRhymesGame);
    game._gameMusic = SoundName::NO_SOUND;
    game._screenOrientation = engine::services::ScreenOrientation::LandscapeLeft;
    const AgeGroupPanel ageGroups = AgeGroups(root, kit);
    const ListPanel list = RhymeList(root, kit);
    const ReadingPanel reading = Reading(root, kit);
    // The builders run when the list needs an entry, after this function may have returned. They
    // hold `kit` by reference, so it has to live as long as entries can be made.
    game._rhymeListItemImageLeft.emplace(
        "Rhyme", [&kit](GameObject& entry) { BuildEntry(entry, kit, true); });
    game._rhymeListItemImageRight.emplace(
        "Rhyme", [&kit](GameObject& entry) { BuildEntry(entry, kit, false); });
    // Two buttons lead back to the age groups, one on the list and one in the reading view, and
    // are passed as one group; the reading view's other back button goes to the list.
    game.Wire({.ageGroupSelectUI = ageGroups.panel,
               .rhymeSelectUI = list.panel,
               .rhymeUI = reading.panel,
               .ageGroupText = list.header,
               .rhymeSelectListTransform = list.list,
               .rhymeListScrollRect = list.scroll,
               .skipTextButton = reading.skip,
               .rhymeTitleText = reading.title,
               .rhymeBodyText = reading.body,
               .instructionText = reading.instruction,
               .authorText = reading.author,
               .rhymeImage = reading.picture,
               .ballRect = reading.ball,
               .ballImage = reading.ballImage,
               .dropRhymesToggleObject = list.toggleObject,
               .ageGroupButtons = ageGroups.buttons,
               .backToAgeGroupButtons = {list.back, reading.backToAgeGroups},
               .backToRhymeSelectButton = reading.backToList});

    AddGameMenus(scene, kit, kLandscapeCanvas);
}

}  // namespace tovik
