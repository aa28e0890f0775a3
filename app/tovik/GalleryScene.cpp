/*
 * Lays out one screen of cards from fixed rectangles, with a small world scene of balloons in
 * front. Building opens the fonts, picks the rectangles for the orientation, sets up the canvas
 * and its stage, then has a builder fill one card after another. Fonts, glyphs and pictures live
 * in the gallery object, while the widgets live in the engine's scene; the gallery keeps plain
 * pointers to the few it is asked about later. Drawing goes through the scene manager, and clicks
 * on the play button come back to a counter in the gallery.
 */
#include "app/tovik/GalleryScene.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/tovik/GalleryWidgets.h"
#include "app/tovik/StarShape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/FontFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WorldRenderer.h"

namespace tovik::gallery {
namespace {

using engine::GameObject;
using engine::render::Rect;
using engine::text::HorizontalAlignment;
using engine::ui::ImageShape;

constexpr int kTitlePixels = 80;
constexpr int kBodyPixels = 44;

constexpr engine::Colour kWhite = Hex(0xFFFFFF);
constexpr engine::Colour kInk = Hex(0x33415C);
constexpr engine::Colour kGreen = Hex(0x2EBD59);
constexpr engine::Colour kBlue = Hex(0x1E88E5);
constexpr engine::Colour kPink = Hex(0xEC407A);
constexpr engine::Colour kPurple = Hex(0x8E44D9);
constexpr engine::Colour kTeal = Hex(0x00A99D);
constexpr engine::Colour kYellow = Hex(0xFFC83D);
constexpr engine::Colour kRed = Hex(0xF2453D);
constexpr engine::Colour kChoiceFace = Hex(0xEEF2F7);
constexpr engine::Colour kFieldRim = Hex(0xC9DCEC);
constexpr engine::Colour kHint = Hex(0x9AA7B8);
// A first name fits the field's width at the body size.
constexpr std::size_t kNameLimit = 8;

// Where each card goes on the reference canvas.
struct Sections {
    engine::Vec2 reference;
    Rect title, controls, words, pictures, shapes, list;
};

// Rectangles are x, y, width and height with y measured upwards from the bottom. In portrait the
// title spans 1740 to 1880, which leaves 40 below the top edge at 1920, and the controls end at
// 1710, 30 below the title. Landscape puts two columns under the title, from 40 to 940 and from
// 980 to 1880. A changed height has to be made up in the neighbouring cards to keep the gaps of
// 30.
Sections SectionsFor(Orientation orientation) {
    if (orientation == Orientation::Portrait) {
        return {{1080, 1920},          {40, 1740, 1000, 140}, {40, 1520, 1000, 190},
                {40, 1270, 1000, 220}, {40, 820, 1000, 420},  {40, 570, 1000, 220},
                {40, 40, 1000, 500}};
    }
    return {{1920, 1080},         {40, 920, 1840, 120}, {40, 690, 900, 200}, {40, 440, 900, 220},
            {980, 460, 900, 430}, {40, 40, 900, 370},   {980, 40, 900, 390}};
}

// Below a card's heading, inside its padding.
Rect ContentArea(Rect card) {
    // The result is relative to the card's own lower left corner, not to the stage. A card of 1000
    // by 190 gives x 28, y 28, width 944 and height 190 - 80 - 28 = 82.
    return {kCardPadding, kCardPadding, card.width - 2 * kCardPadding,
            card.height - kHeadingHeight - kCardPadding};
}

// Makes the cards, each method adding one to the stage at the rectangle it is given. The picture
// library is held by reference, so a builder must not outlive the gallery it fills.
struct Builder {
    TextStyle title;
    TextStyle body;
    engine::ui::PictureLibrary& pictures;

    engine::ui::Image& Picture(GameObject& parent, std::string_view emoji, Rect rect) const {
        auto& image =
            Box(parent, std::string(emoji), rect).GetGameObject().AddComponent<engine::ui::Image>();
        image.SetTexture(pictures.Picture(emoji));
        return image;
    }

    engine::ui::RectTransform& Title(GameObject& stage, Rect rect) const {
        auto& card = Box(stage, "Title", rect);
        // A radius of half the height makes both ends of the card full half circles.
        Fill(card.GetGameObject(), kTitleColour, ImageShape::RoundedRectangle, rect.height / 2);
        // The 30 is split into 15 below and 15 above the owl: a title 140 high gets a picture of
        // 110.
        const float icon = rect.height - 30;
        Picture(card.GetGameObject(), "🦉", {40, 15, icon, icon});
        // The label covers the whole card, so the lettering is centred on the card and not on the
        // space beside the owl.
        Label(card.GetGameObject(), {0, 0, rect.width, rect.height}, "Tovik Playroom", title,
              kWhite, HorizontalAlignment::Centre);
        return card;
    }

    // What a test or the app reaches into after the card is built.
    struct ControlParts {
        engine::ui::RectTransform* play;
        engine::ui::Button* button;
        engine::ui::InputField* field;
    };

    // Shares the content area from left to right between the button, three square choices and the
    // name field, which takes what is left. On the portrait card the area runs from 28 to 972 and
    // is 82 high: the button is 200 wide, the choices start at 252 and take 3 * 82 + 2 * 16 = 278,
    // and the field starts at 554 and is 418 wide.
    ControlParts Controls(GameObject& stage, Rect rect) const {
        GameObject& card = Card(stage, rect, "Tap and choose", body, kGreen);
        const Rect area = ContentArea(rect);
        constexpr float kPlayWidth = 200;
        constexpr float kGap = 24;
        auto& playBox = Box(card, "Play", {area.x, area.y, kPlayWidth, area.height});
        GameObject& play = playBox.GetGameObject();
        Fill(play, kGreen, ImageShape::RoundedRectangle, area.height * 0.45f);
        auto& button = play.AddComponent<engine::ui::Button>();
        Label(play, {0, 0, kPlayWidth, area.height}, "Play!", body, kWhite,
              HorizontalAlignment::Centre);

        const float side = area.height;
        constexpr float kChoiceSpacing = 16;
        const float choicesX = area.x + kPlayWidth + kGap;
        const float choicesWidth = 3 * side + 2 * kChoiceSpacing;
        auto& row = Box(card, "Choices", {choicesX, area.y, choicesWidth, area.height});
        // The layout group spaces the choices along the row, which is why each of them is made at
        // position zero below.
        auto& layout = row.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
        layout.SetSpacing(kChoiceSpacing);
        auto& group = row.GetGameObject().AddComponent<engine::ui::ToggleGroup>();
        constexpr std::array<std::pair<std::string_view, engine::Colour>, 3> kChoices = {
            {{"🐢", kYellow}, {"🐇", kPink}, {"🦋", kBlue}}};
        for (const auto& [emoji, colour] : kChoices) {
            GameObject& choice =
                Box(row.GetGameObject(), "Choice", {0, 0, side, side}).GetGameObject();
            Fill(choice, kChoiceFace, ImageShape::RoundedRectangle, 28);
            // The mark is made before the picture, so that the emoji lies on top of the colour. It
            // covers the whole face, and the toggle is given it as the sign of being on.
            GameObject& mark = Box(choice, "Mark", {0, 0, side, side}).GetGameObject();
            Fill(mark, colour, ImageShape::RoundedRectangle, 28);
            Picture(choice, emoji, {12, 12, side - 24, side - 24});
            auto& toggle = choice.AddComponent<engine::ui::Toggle>();
            toggle.SetMark(&mark);
            toggle.SetGroup(&group);
        }
        // This waits until the loop is done, because front() needs a toggle that has already
        // joined the group. It gives the row a choice from the start.
        group.Toggles().front()->SetIsOn(true);

        const float fieldX = choicesX + choicesWidth + kGap;
        return {&playBox, &button,
                &NameField(card, {fieldX, area.y, area.Right() - fieldX, area.height})};
    }

    // A white field on a white card: the soft rim is what shows where to tap.
    engine::ui::InputField& NameField(GameObject& card, Rect rect) const {
        constexpr float kRim = 4;
        const float radius = rect.height * 0.45f;
        // The rim is a full box behind a smaller one, not an outline: 4 units of it stay visible
        // on every side.
        Fill(Box(card, "NameRim", rect).GetGameObject(), kFieldRim, ImageShape::RoundedRectangle,
             radius);
        const Rect inner{rect.x + kRim, rect.y + kRim, rect.width - 2 * kRim,
                         rect.height - 2 * kRim};
        GameObject& face = Box(card, "Name", inner).GetGameObject();
        // Taking the rim's width off the radius keeps the two curves concentric, so the rim is as
        // thick round the ends as along the sides. A field 82 high has radii of 36.9 and 32.9.
        Fill(face, kWhite, ImageShape::RoundedRectangle, radius - kRim);
        auto& field = face.AddComponent<engine::ui::InputField>();
        // Inset from the rounded ends, so the letters never touch the rim.
        const Rect line{radius * 0.6f, 0, inner.width - radius * 1.2f, inner.height};
        // The hint and the typed text share one rectangle, so the letters appear just where the
        // hint stood.
        field.SetPlaceholder(&Label(face, line, "Your name", body, kHint));
        field.SetTextComponent(&Label(face, line, "", body, kInk));
        field.SetCharacterLimit(kNameLimit);
        return field;
    }

    void Words(GameObject& stage, Rect rect) const {
        GameObject& card = Card(stage, rect, "Words with colour", body, kBlue);
        const Rect area = ContentArea(rect);
        // The extra 8 on the left matches the inset of the card's heading, so the story starts
        // directly below it.
        auto& text = ui::AddText(
            Box(card, "Story", {area.x + 8, area.y, area.width - 8, area.height}).GetGameObject(),
            body, kInk);
        text.SetMarkup(
            "A <color=#F2453D>red</color> apple and a <color=#1E88E5>blue</color> kite. The sun "
            "is <mark=#FFD54F>bright</mark>! <link=\"story\"><color=#8E44D9>Read a "
            "story</color></link>");
    }

    void Pictures(GameObject& stage, Rect rect) const {
        GameObject& card = Card(stage, rect, "Animals, food and faces", body, kPink);
        const Rect area = ContentArea(rect);
        constexpr float kAnimal = 110;
        // The animals hang from the top of the content area and the treats fill the rest, less a
        // gap of 20. In portrait the area is 312 high, which leaves 312 - 110 - 20 = 182 for the
        // grid.
        auto& animals = Box(card, "Animals", {area.x, area.Top() - kAnimal, area.width, kAnimal});
        // The leftover width is split over the five gaps between six pictures, so the row reaches
        // both edges: (944 - 660) / 5 = 56.8 in portrait.
        animals.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(
            (area.width - 6 * kAnimal) / 5);
        for (const std::string_view emoji : {"🐵", "🐶", "🐱", "🦁", "🐸", "🐼"}) {
            Picture(animals.GetGameObject(), emoji, {0, 0, kAnimal, kAnimal});
        }
        const float gridHeight = area.height - kAnimal - 20;
        auto& grid = Box(card, "Treats", {area.x, area.y, area.width, gridHeight});
        auto& layout = grid.GetGameObject().AddComponent<engine::ui::GridLayoutGroup>();
        constexpr float kCell = 84;
        layout.SetCellSize({kCell, kCell});
        layout.SetColumns(6);
        // Twelve treats in six columns make two rows, so there are five gaps across and one down.
        // In portrait they are (944 - 504) / 5 = 88 and 182 - 168 = 14. Another number of pictures
        // or columns needs these counts changed too.
        layout.SetSpacing({(area.width - 6 * kCell) / 5, gridHeight - 2 * kCell});
        for (const std::string_view emoji :
             {"🍎", "🍌", "🍓", "🍉", "🥕", "🧁", "😀", "😍", "🥳", "😴", "🤩", "😋"}) {
            Picture(grid.GetGameObject(), emoji, {0, 0, kCell, kCell});
        }
    }

    void Shapes(GameObject& stage, Rect rect) const {
        GameObject& card = Card(stage, rect, "Shapes", body, kPurple);
        const Rect area = ContentArea(rect);
        // The shapes are squares as high as the area but at most 120, spread over the width with
        // four equal gaps and centred upright. Portrait has 112 to offer, giving gaps of (944 -
        // 560) / 4 = 96. Landscape has 262, so the side stops at 120, the gaps are 61 and y is 28
        // + 71 = 99.
        const float side = std::min(area.height, 120.0f);
        const float gap = (area.width - 5 * side) / 4;
        const float y = area.y + (area.height - side) / 2;
        const auto at = [&](int i) { return Rect{area.x + i * (side + gap), y, side, side}; };
        Fill(Box(card, "Circle", at(0)).GetGameObject(), kRed, ImageShape::Circle);
        Fill(Box(card, "Square", at(1)).GetGameObject(), kBlue, ImageShape::RoundedRectangle, 28);
        Box(card, "Star", at(2)).GetGameObject().AddComponent<StarShape>(kYellow);
        Fill(Box(card, "Pill", at(3)).GetGameObject(), kGreen, ImageShape::RoundedRectangle,
             side / 2);
        Fill(Box(card, "Dot", at(4)).GetGameObject(), kPink, ImageShape::Circle);
    }

    void List(GameObject& stage, Rect rect) const {
        GameObject& card = Card(stage, rect, "Animal friends", body, kTeal);
        const Rect area = ContentArea(rect);
        auto& window = Box(card, "Scroll", area);
        auto& scroll = window.GetGameObject().AddComponent<engine::ui::ScrollView>();
        auto& content =
            window.GetGameObject().CreateChild("Rows").AddComponent<engine::ui::RectTransform>();
        // The rows are tied to the window's top edge over its full width, with the pivot at the
        // top, so the content grows downwards as it gets taller. The zero size delta adds nothing
        // to that width, and the height is left to the layout, which fits itself to its rows.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        auto& layout = content.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
        layout.SetSpacing(12);
        layout.SetStretchesAcross(true);
        layout.SetFitsContent(true);
        scroll.SetContent(&content);
        // Twenty rows of 88 with gaps of 12 need 20 * 88 + 19 * 12 = 1988 units, while the
        // portrait window is 392 high, so there is plenty to scroll.
        constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kFriends = {{
            {"🐵", "Monkey"},  {"🐶", "Dog"},    {"🐱", "Cat"},    {"🦁", "Lion"}, {"🐯", "Tiger"},
            {"🐴", "Horse"},   {"🐮", "Cow"},    {"🐷", "Pig"},    {"🐸", "Frog"},    {"🐰", "Bunny"},
            {"🐻", "Bear"},    {"🐼", "Panda"},  {"🐨", "Koala"},  {"🐔", "Hen"},     {"🐧", "Penguin"},
            {"🦆", "Duck"}, {"🦉", "Owl"}, {"🐢", "Turtle"}, {"🐙", "Octopus"}, {"🐳", "Whale"},
        }};
        constexpr std::array<engine::Colour, 4> kRowColours = {Hex(0xE0F7F4), Hex(0xFFF1D6),
                                                               Hex(0xFDE4EC), Hex(0xE8F1FD)};
        constexpr float kRow = 88;
        for (std::size_t i = 0; i < kFriends.size(); ++i) {
            GameObject& row =
                Box(content.GetGameObject(), "Row", {0, 0, area.width, kRow}).GetGameObject();
            // The four colours repeat, so the fifth row looks like the first.
            Fill(row, kRowColours[i % kRowColours.size()], ImageShape::RoundedRectangle,
                 kRow * 0.45f);
            Picture(row, kFriends[i].first, {20, 8, kRow - 16, kRow - 16});
            // The text starts 30 to the right of a square as wide as the row is high and ends 20
            // before the row does: from 118 to 924 in a row of 944.
            Label(row, {kRow + 30, 0, area.width - kRow - 50, kRow},
                  std::to_string(i + 1) + ". " + std::string(kFriends[i].second), body, kInk);
        }
    }
};

// A bunch of balloons floating over the title card's right end, where the lettering leaves room.
// The camera shows the world one canvas unit to a world unit, so the world lines up with the
// stage however the canvas scales.
void Balloons(engine::Scene& scene, const engine::ui::Canvas& canvas, engine::Vec2 output,
              engine::Vec2 reference, Rect title) {
    // Converting the output size gives the canvas's full extent in its own units.
    const engine::Vec2 canvasSize = canvas.ScreenToCanvas(output);
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::ui::OrthographicCamera>();
    camera.SetOutputSize(output);
    // The camera takes half the visible height and stands at the middle of the canvas, which puts
    // the world's origin at the canvas's lower left corner.
    camera.SetOrthographicSize(canvasSize.y / 2);
    camera.GetGameObject().GetTransform().SetPosition({canvasSize.x / 2, canvasSize.y / 2, 0});
    // Above the canvas's order, so the balloons float in front of the cards.
    camera.SetWorldOrder(1);

    // The stage is centred, so its origin lies half the spare canvas in from the corner. It is
    // zero when the window has the reference's proportions.
    const engine::Vec2 stageOrigin = (canvasSize - reference) * 0.5f;
    const float h = title.height;
    GameObject& bunch = scene.CreateObject("Balloons");
    // This is the point where the strings meet. With the portrait title, 140 high and ending at
    // 1040, it is 119 in from the right and 21 up from the card's lower edge. Every other measure
    // is a share of that height, so the bunch shrinks with the card.
    bunch.GetTransform().SetPosition(
        {stageOrigin.x + title.Right() - 0.85f * h, stageOrigin.y + title.y + 0.15f * h, 0});
    const float diameter = 0.38f * h;
    constexpr std::array<std::pair<engine::Vec2, engine::Colour>, 3> kBalloons = {
        {{{-0.36f, 0.52f}, kRed}, {{0, 0.6f}, kYellow}, {{0.36f, 0.5f}, kBlue}}};
    for (const auto& [offset, colour] : kBalloons) {
        const engine::Vec2 centre = offset * h;
        GameObject& string = bunch.CreateChild("String");
        auto& line = string.AddComponent<engine::ui::Polyline>();
        // The string bends once on its way and ends a little inside the balloon, so no gap shows.
        // At a height of 140 the first balloon's centre is 72.8 up and the string stops at 46.2,
        // while the balloon, 1.15 times taller than wide, reaches down to about 42.2.
        line.SetPoints(
            {{0, 0}, {centre.x * 0.6f, centre.y * 0.5f}, {centre.x, centre.y - diameter / 2}});
        line.SetWidth(2.5f);
        line.SetColours(kInk, kInk);

        GameObject& balloon = bunch.CreateChild("Balloon");
        balloon.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
        auto& sprite = balloon.AddComponent<engine::ui::SpriteRenderer>();
        sprite.SetSize({diameter, diameter * 1.15f});
        sprite.SetColour(colour);
        sprite.SetShape(ImageShape::Circle);
        // Over the strings that meet below them.
        sprite.SetSortingOrder(1);
    }
}

}  // namespace

// Members are initialised in the order the class declares them, so the fonts must stay declared
// before the glyph atlases. The atlases are given the members, as the parameters have been moved
// from by then.
Gallery::Gallery(engine::text::TtfFont titleFont, engine::text::TtfFont bodyFont,
                 engine::render::Renderer& renderer, const engine::SceneManager& scenes)
    : titleFont_(std::move(titleFont)),
      bodyFont_(std::move(bodyFont)),
      titleGlyphs_(titleFont_, renderer),
      bodyGlyphs_(bodyFont_, renderer),
      pictures_(renderer),
      scenes_(scenes) {}

void Gallery::Draw(engine::render::Renderer& renderer) const {
    // The whole scene manager is handed over, so drawing isn't limited to the scene built here.
    engine::ui::DrawScenes(renderer, scenes_);
}

std::unique_ptr<Gallery> Gallery::Build(engine::Engine& engine, engine::render::Renderer& renderer,
                                        Orientation orientation) {
    const std::string andika(engine::text::kAndikaRegularFile);
    std::optional<engine::text::TtfFont> titleFont =
        engine::text::TtfFont::Open(andika, kTitlePixels);
    std::optional<engine::text::TtfFont> bodyFont =
        engine::text::TtfFont::Open(andika, kBodyPixels);
    // Both sizes are opened before anything is added to the engine, so a missing font leaves no
    // half-built scene behind.
    if (!titleFont || !bodyFont) {
        engine::Log("the gallery needs Andika (fonts-sil-andika)");
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<Gallery> gallery(
        new Gallery(std::move(*titleFont), std::move(*bodyFont), renderer, engine.Scenes()));
    const Sections sections = SectionsFor(orientation);

    engine::Scene& scene = engine.Scenes().CreateScene("gallery");
    GameObject& root = scene.CreateObject("Canvas");
    // This pointer and the ones set further down lead to components in the scene, so the accessors
    // may be used only while that scene exists.
    gallery->canvas_ = &root.AddComponent<engine::ui::Canvas>();
    gallery->canvas_->SetReferenceResolution(sections.reference);
    gallery->canvas_->SetMatchWidthOrHeight(0.5f);
    gallery->canvas_->SetOutputSize(renderer.OutputSize());
    root.AddComponent<engine::ui::EventRouter>();

    auto& backdrop = root.CreateChild("Backdrop").AddComponent<engine::ui::RectTransform>();
    // Anchored to the canvas's corners and not to the stage, the backdrop also covers the margins
    // around the stage.
    backdrop.SetAnchors({0, 0}, {1, 1});
    backdrop.SetSizeDelta({0, 0});
    Fill(backdrop.GetGameObject(), kBackground, ImageShape::Rectangle);

    // The reference canvas, centred, so a window of another shape only widens the margins.
    auto& stage = root.CreateChild("Stage").AddComponent<engine::ui::RectTransform>();
    stage.SetSizeDelta(sections.reference);
    GameObject& onStage = stage.GetGameObject();

    const Builder builder{{gallery->titleFont_, gallery->titleGlyphs_},
                          {gallery->bodyFont_, gallery->bodyGlyphs_},
                          gallery->pictures_};
    gallery->titleCard_ = &builder.Title(onStage, sections.title);
    const auto controls = builder.Controls(onStage, sections.controls);
    gallery->playButton_ = controls.play;
    gallery->nameField_ = controls.field;
    // The handler needs the object's own address, which stays the same when the unique_ptr is
    // returned. The gallery must therefore still exist whenever the button is clicked.
    Gallery* const counted = gallery.get();
    controls.button->OnClick.Subscribe([counted] { ++counted->playClicks_; });
    builder.Words(onStage, sections.words);
    builder.Pictures(onStage, sections.pictures);
    builder.Shapes(onStage, sections.shapes);
    builder.List(onStage, sections.list);
    Balloons(scene, *gallery->canvas_, renderer.OutputSize(), sections.reference, sections.title);
    return gallery;
}

namespace {

// Two opposite corners are enough because the box is taken to be upright; a rotated one would need
// all four.
engine::render::Rect ScreenRect(const engine::ui::RectTransform& box) {
    const engine::render::Quad corners = box.ScreenCorners();
    return {corners.bottomLeft.x, corners.bottomLeft.y, corners.topRight.x - corners.bottomLeft.x,
            corners.topRight.y - corners.bottomLeft.y};
}

}  // namespace

engine::render::Rect Gallery::TitleCard() const {
    return ScreenRect(*titleCard_);
}

engine::render::Rect Gallery::PlayButton() const {
    return ScreenRect(*playButton_);
}

// Both sizes are two thirds of the matching reference canvas, 720 of 1080 and 1280 of 1920, so the
// stage fills the window with no margins.
engine::Vec2 WindowSize(Orientation orientation) {
    return orientation == Orientation::Portrait ? engine::Vec2{720, 1280} : engine::Vec2{1280, 720};
}

}  // namespace tovik::gallery
