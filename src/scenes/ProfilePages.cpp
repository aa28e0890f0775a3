/*
 * Builds the four profile pages as panels under the menus' root. Each builder gets its menu
 * component from AddMenuPanel, lays out boxes by fixed rectangles whose y grows upwards, and
 * stores the controls in the menu's pointer fields; reacting to them is left to the menus. A form
 * row is made in two steps, Row placing the line and Field or Choices filling it. The selection
 * list gets a function that builds a tile instead of finished tiles. Building the picker also
 * loads the avatar records and may hand them to a DataManager, which therefore has to exist by
 * then.
 */
#include "src/scenes/ProfilePages.h"
#include "src/scenekit/LayoutNames.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "src/content/DataManager.h"
#include "src/menus/AvatarMenu.h"
#include "src/menus/ProfileDeletionMenu.h"
#include "src/menus/ProfileMenu.h"
#include "src/menus/ProfileSelectionMenu.h"
#include "src/menus/UIProfile.h"
#include "src/menustack/OpenMenuButton.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

// The lower edge of the title, from which headers, back buttons, the top of the scroll area and
// the avatar tiles are measured downwards. The cards and the bottom buttons are placed from the
// canvas floor instead, so they stay put when this changes.
constexpr float kTitleY = kMenuCanvas.y - 190;
// Every control is at least this tall: a grown-up's fingertip, with room to spare.
constexpr float kControlHeight = 120;
// Leaves 24 between rows, 144 less the 120 of a control; a step below kControlHeight would make
// neighbouring rows overlap.
constexpr float kRowStep = 144;
constexpr float kLabelWidth = 300;
constexpr float kControlX = kLabelWidth + 20;
// Measured inside a row, which is kPageWidth - 40 wide: 320 + (kPageWidth - 360) is kPageWidth -
// 40, so the controls end exactly at the row's right edge.
constexpr float kControlWidth = kPageWidth - kControlX - 40;
constexpr float kRadius = 36;
constexpr engine::Colour kPlaceholder{0.2f, 0.25f, 0.36f, 0.45f};

// Each name completes an asset path in LoadAvatars, "Fox" giving "Tovik/Avatar/AvatarFox", so it
// has to match the asset. The order here is also the picker's order, left to right and then down.
constexpr const char* kAvatars[] = {"Fox",   "Panda", "Tiger",  "Frog",
                                    "Koala", "Lion",  "Rabbit", "Bear"};

engine::ui::Text& BodyText(GameObject& object, const SceneKit& kit, engine::Colour colour) {
    return ui::AddText(object, kit.ui.Body(), colour);
}

// Centred over the page, or over its left side when a button sits at the top right.
void Title(GameObject& panel, const SceneKit& kit, std::string key, float width = kPageWidth) {
    ui::LocalizedLabel(panel, {kPageMargin, kTitleY, width, 130}, std::move(key), kit.ui.Title(),
                       palette::kAccent, HorizontalAlignment::Centre);
}

// Returns the box around the text, because the menus keep the GameObject and not the label. Its
// band, from kTitleY - 100 to kTitleY - 10, overlaps the one BackButton uses, so a page takes one
// or the other.
GameObject& Header(GameObject& panel, const SceneKit& kit, std::string key) {
    GameObject& header =
        ui::Box(panel, "Header", {kPageMargin, kTitleY - 100, kPageWidth, 90}).GetGameObject();
    ui::LocalizedLabel(header, {0, 0, kPageWidth, 90}, std::move(key), kit.ui.Body(), palette::kInk,
                       HorizontalAlignment::Centre);
    return header;
}

GameObject& Card(GameObject& panel, Rect rect) {
    GameObject& card = ui::Box(panel, "Card", rect).GetGameObject();
    ui::Fill(card, palette::kCard, ImageShape::RoundedRectangle, kRadius);
    return card;
}

engine::ui::Button& BackButton(GameObject& panel, const SceneKit& kit) {
    return MenuButton(panel, "BackButton", {kPageMargin, kTitleY - 170, 260, kControlHeight},
                      "MENU_BACK", palette::kBackButton, kit);
}

// A row of the form: its label on the left, its controls in a box to the right.
GameObject& Row(GameObject& card, const SceneKit& kit, std::string name, int index,
                std::string labelKey, float cardHeight) {
    // Rows count from the top while y counts from the bottom. In the form's card of 1192, row 0
    // gets 1192 - 40 - 120 = 1032 and row 7 gets 1032 - 7 * 144 = 24, still inside the card.
    const float y = cardHeight - 40 - kControlHeight - static_cast<float>(index) * kRowStep;
    GameObject& row =
        ui::Box(card, std::move(name), {20, y, kPageWidth - 40, kControlHeight}).GetGameObject();
    ui::LocalizedLabel(row, {20, 0, kLabelWidth - 20, kControlHeight}, std::move(labelKey),
                       kit.ui.Body(), palette::kInk);
    return row;
}

// The hint and the typed text share one rectangle, inset by 24 on either side, so the hint stands
// where the typing appears. The InputField only gets pointers to the two Text components, which
// live on children of its own box.
engine::ui::InputField& Field(GameObject& row, const SceneKit& kit, std::string name, Rect rect,
                              std::string placeholderKey, engine::ui::ContentType type,
                              std::size_t limit) {
    GameObject& box = ui::Box(row, std::move(name), rect).GetGameObject();
    ui::Fill(box, palette::kSky, ImageShape::RoundedRectangle, 24);
    auto& field = box.AddComponent<engine::ui::InputField>();
    const Rect inside{24, 0, rect.width - 48, rect.height};
    GameObject& placeholder = ui::Box(box, "Placeholder", inside).GetGameObject();
    BodyText(placeholder, kit, kPlaceholder);
    placeholder.AddComponent<ui::LocalizedText>().SetKey(std::move(placeholderKey));
    GameObject& typed = ui::Box(box, "Text", inside).GetGameObject();
    field.SetTextComponent(&BodyText(typed, kit, palette::kInk));
    // Finds the Text that BodyText put on the placeholder above, so that call has to come first.
    field.SetPlaceholder(placeholder.GetComponent<engine::ui::Text>());
    field.SetContentType(type);
    field.SetCharacterLimit(limit);
    return field;
}

// A choice of the form: a rounded box that lights up while on.
engine::ui::Toggle& Choice(GameObject& row, const SceneKit& kit, std::string name, Rect rect,
                           std::string labelKey, engine::ui::ToggleGroup& group) {
    GameObject& box = ui::Box(row, std::move(name), rect).GetGameObject();
    ui::Fill(box, palette::kSky, ImageShape::RoundedRectangle, 24);
    // Created before the label, so that the label comes later among the children and lies over the
    // lit mark.
    GameObject& mark = ui::Stretch(box, "Mark").GetGameObject();
    ui::Fill(mark, palette::kAccent, ImageShape::RoundedRectangle, 24);
    ui::LocalizedLabel(box, {0, 0, rect.width, rect.height}, std::move(labelKey), kit.ui.Body(),
                       palette::kInk, HorizontalAlignment::Centre);
    auto& toggle = box.AddComponent<engine::ui::Toggle>();
    toggle.SetMark(&mark);
    toggle.SetGroup(&group);
    return toggle;
}

// Bare pointers are enough here: the callers pass string literals, and Choice takes both as
// std::string copies.
struct ChoiceLabel {
    const char* name;
    const char* labelKey;
};

// Side by side across the row's control area, one of them on at most.
std::vector<engine::ui::Toggle*> Choices(GameObject& row, const SceneKit& kit,
                                         std::initializer_list<ChoiceLabel> choices,
                                         bool allowNone) {
    // The group sits on the row, so a choice excludes only the others of its own row.
    auto& group = row.AddComponent<engine::ui::ToggleGroup>();
    group.SetAllowSwitchOff(allowNone);
    constexpr float kGap = 16;
    const float count = static_cast<float>(choices.size());
    // The gaps come off first: two choices get (kControlWidth - 16) / 2 each, three get
    // (kControlWidth - 32) / 3. The list must not be empty, since its size is the divisor.
    const float width = (kControlWidth - (count - 1) * kGap) / count;
    std::vector<engine::ui::Toggle*> toggles;
    float x = kControlX;
    for (const ChoiceLabel& choice : choices) {
        toggles.push_back(
            &Choice(row, kit, choice.name, {x, 0, width, kControlHeight}, choice.labelKey, group));
        x += width + kGap;
    }
    // In the order of `choices`; FormFields picks the toggles by index, so reordering a list there
    // means changing the indices below it too.
    return toggles;
}

// Fills the eight rows and stores each control in its field of the menu. The index given to Row
// decides the place, so it must be unique and below the 8 that AddForm counts into the card's
// height: index 8 would land at 24 - 144 = -120, below the card.
void FormFields(ProfileMenu& form, GameObject& card, const SceneKit& kit, float cardHeight) {
    using engine::ui::ContentType;
    const Rect wide{kControlX, 0, kControlWidth, kControlHeight};
    form._nameInputField =
        &Field(Row(card, kit, "Name", 0, "PROFILE_NAME", cardHeight), kit, "NameField", wide,
               "PROFILE_NAME_HINT", ContentType::Standard, 30);
    // Month and year share a row: 240 for the month, a gap of 20, and the rest for the year, which
    // ends where the wide fields end.
    GameObject& birth = Row(card, kit, "BirthDate", 1, "PROFILE_BIRTHDATE", cardHeight);
    form._monthInputField = &Field(birth, kit, "MonthField", {kControlX, 0, 240, kControlHeight},
                                   "PROFILE_MONTH", ContentType::IntegerNumber, 2);
    form._yearInputField =
        &Field(birth, kit, "YearField", {kControlX + 260, 0, kControlWidth - 260, kControlHeight},
               "PROFILE_YEAR", ContentType::IntegerNumber, 4);
    // With allowNone true the question can stay unanswered, as can the prompts; language and music
    // pass false.
    const auto gender = Choices(Row(card, kit, "Gender", 2, "PROFILE_GENDER", cardHeight), kit,
                                {{"Boy", "PROFILE_BOY"}, {"Girl", "PROFILE_GIRL"}}, true);
    form._genderBoyToggle = gender[0];
    form._genderGirlToggle = gender[1];
    // Standard and not IntegerNumber: ten characters hold a code such as 12345-6789, hyphen
    // included.
    form._zipInputField = &Field(Row(card, kit, "Zip", 3, "PROFILE_ZIP", cardHeight), kit,
                                 "ZipField", wide, "PROFILE_ZIP_HINT", ContentType::Standard, 10);
    form._emailInputField =
        &Field(Row(card, kit, "Email", 4, "PROFILE_EMAIL", cardHeight), kit, "EmailField", wide,
               "PROFILE_EMAIL_HINT", ContentType::Email, 80);
    const auto language =
        Choices(Row(card, kit, "Language", 5, "PROFILE_LANGUAGE", cardHeight), kit,
                {{"English", "PROFILE_ENGLISH"}, {"Spanish", "PROFILE_SPANISH"}}, false);
    form._languageEnToggle = language[0];
    form._languageEsToggle = language[1];
    const auto music = Choices(Row(card, kit, "Music", 6, "PROFILE_MUSIC", cardHeight), kit,
                               {{"On", "PROFILE_ON"}, {"Off", "PROFILE_OFF"}}, false);
    form._musicOnToggle = music[0];
    form._musicOffToggle = music[1];
    const auto prompts = Choices(Row(card, kit, "Prompts", 7, "PROFILE_PROMPTS", cardHeight), kit,
                                 {{"Audio", "PROFILE_PROMPT_AUDIO"},
                                  {"Text", "PROFILE_PROMPT_TEXT"},
                                  {"Both", "PROFILE_PROMPT_BOTH"}},
                                 true);
    form._promptAudioToggle = prompts[0];
    form._promptTextToggle = prompts[1];
    form._promptBothToggle = prompts[2];
}

void AddForm(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    auto& form = AddMenuPanel<ProfileMenu>(menusRoot, menus, kit, MenuType::ProfileCreation);
    GameObject& panel = form.GetGameObject();
    constexpr float kInfoWidth = 280;
    // Gives up 300 on the right to the info button, which shares the title's line.
    Title(panel, kit, "PROFILE_TITLE", kPageWidth - kInfoWidth - 20);
    form._infoButton = &MenuButton(
        panel, "InfoButton",
        {kMenuCanvas.x - kPageMargin - kInfoWidth, kTitleY + 5, kInfoWidth, kControlHeight},
        "PROFILE_INFO", palette::kBackButton, kit);
    form._headerText = &Header(panel, kit, "PROFILE_FIRST_HEADER");

    constexpr float kCardY = 420;
    // The 40 above the first row plus eight steps, 1192 in all. Every step includes 24 of spare
    // height, which under the last row serves as the lower margin. Adding a row means raising the
    // 8.
    constexpr float kCardHeight = 40 + 8 * kRowStep;
    FormFields(form, Card(panel, {kPageMargin, kCardY, kPageWidth, kCardHeight}), kit, kCardHeight);

    // Fits between the card, which starts at 420, and the avatar button, which reaches up to 95 +
    // 190 = 285.
    GameObject& error =
        ui::Box(panel, "Error", {kPageMargin, 300, kPageWidth, 100}).GetGameObject();
    BodyText(error, kit, palette::kAccent).SetAlignment(HorizontalAlignment::Centre);
    form._errorText = &error.AddComponent<ui::LocalizedText>();

    constexpr float kBottom = 120;
    constexpr float kAvatarSize = 190;
    // Placed 25 lower than the buttons beside it because it is 50 taller, so the centres line up:
    // 95 + 95 and 120 + 70 are both 190.
    GameObject& avatar =
        ui::Box(panel, "AvatarButton", {kPageMargin, kBottom - 25, kAvatarSize, kAvatarSize})
            .GetGameObject();
    ui::Fill(avatar, palette::kCard, ImageShape::Circle);
    form._avatarButton = &avatar.AddComponent<engine::ui::Button>();
    form._avatarImage = &ui::Box(avatar, "Picture", {25, 25, kAvatarSize - 50, kAvatarSize - 50})
                             .GetGameObject()
                             .AddComponent<engine::ui::Image>();
    form._pictures = &kit.ui.Pictures();
    form._removeButton = &MenuButton(panel, "RemoveButton", {kPageMargin + 220, kBottom, 300, 140},
                                     "PROFILE_REMOVE", palette::kAccent, kit);
    form._submitButton =
        &MenuButton(panel, "SubmitButton", {kPageMargin + 550, kBottom, kPageWidth - 550, 140},
                    "PROFILE_SAVE", palette::kButton, kit);
}

// The scene's data lookup service, which is still being built with the scene, so not yet the
// registered one.
DataManager* SceneDataManager(const GameObject& inScene) {
    // Looks at the root objects themselves, not at their children, and takes the first match. The
    // fallback may be null, which LoadAvatars checks.
    for (const auto& root : inScene.GetScene().RootObjects()) {
        if (auto* data = root->GetComponent<DataManager>()) {
            return data;
        }
    }
    return DataManager::Instance();
}

// Returns the avatars that could be loaded, in the order of kAvatars. Without a current
// AssetDatabase the result is empty and the DataManager is left alone; a name that fails to load
// is skipped, so the result holds no null entries.
std::vector<std::shared_ptr<const AvatarData>> LoadAvatars(const GameObject& inScene) {
    std::vector<std::shared_ptr<const AvatarData>> avatars;
    engine::assets::AssetDatabase* assets = engine::assets::AssetDatabase::Current();
    if (assets == nullptr) {
        return avatars;
    }
    for (const char* name : kAvatars) {
        if (auto avatar = assets->Load<AvatarData>(std::string("Tovik/Avatar/Avatar") + name)) {
            avatars.push_back(std::move(avatar));
        }
    }
    // Records the DataManager already has are kept. Otherwise it gets a copy of the list, whose
    // pointers share the records with the picker.
    if (DataManager* data = SceneDataManager(inScene); data != nullptr && data->_avatars.empty()) {
        data->_avatars = avatars;
    }
    return avatars;
}

void AddAvatarPicker(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    auto& picker = AddMenuPanel<AvatarMenu>(menusRoot, menus, kit, MenuType::Avatar);
    GameObject& panel = picker.GetGameObject();
    Title(panel, kit, "AVATAR_TITLE");
    picker._headerText = &Header(panel, kit, "AVATAR_FIRST_HEADER");
    constexpr int kColumns = 2;
    constexpr float kTile = 320;
    constexpr float kGap = 60;
    // Centres the two columns: 2 * 320 + 60 = 700 is taken off the canvas width and half the rest
    // goes to the left.
    const float left = (kMenuCanvas.x - kColumns * kTile - (kColumns - 1) * kGap) / 2;
    GameObject& grid = ui::Stretch(panel, "Grid").GetGameObject();
    int index = 0;
    for (const auto& avatar : LoadAvatars(menusRoot)) {
        const float x = left + static_cast<float>(index % kColumns) * (kTile + kGap);
        const float y = kTitleY - 160 - kTile - static_cast<float>(index / kColumns) * (kTile + 40);
        GameObject& face = ui::Box(grid, avatar->AssetName(), {x, y, kTile, kTile}).GetGameObject();
        ui::Fill(face, palette::kCard, ImageShape::Circle);
        auto& picture = ui::Box(face, "Picture", {50, 50, kTile - 100, kTile - 100})
                            .GetGameObject()
                            .AddComponent<engine::ui::Image>();
        picture.SetTexture(kit.ui.Pictures().Picture(avatar->SpritePath()));
        // Pairs the button with its sprite path, which is how the menu can tell the pictures
        // apart.
        picker._avatarButtons.push_back(
            {&face.AddComponent<engine::ui::Button>(), avatar->SpritePath()});
        ++index;
    }
}

// Runs on a bare object from the list's template, so it adds the RectTransform and its size itself
// before anything is laid out inside. Picture and name stay empty here; the UIProfile gets
// pointers to both and to the picture source.
void BuildProfileTile(GameObject& root, const SceneKit& kit) {
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({kPageWidth, 200});
    ui::Fill(root, palette::kCard, ImageShape::RoundedRectangle, kRadius);
    auto& tile = root.AddComponent<UIProfile>();
    tile._selectionButton = &root.AddComponent<engine::ui::Button>();
    GameObject& ring = ui::Box(root, "AvatarRing", {30, 20, 160, 160}).GetGameObject();
    ui::Fill(ring, palette::kSky, ImageShape::Circle);
    tile._profileImage = &ui::Box(ring, "Avatar", {20, 20, 120, 120})
                              .GetGameObject()
                              .AddComponent<engine::ui::Image>();
    tile._pictures = &kit.ui.Pictures();
    tile._profileName =
        &ui::Label(root, {230, 0, kPageWidth - 260, 200}, "", kit.ui.Title(), palette::kInk);
}

void AddSelection(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    auto& list =
        AddMenuPanel<ProfileSelectionMenu>(menusRoot, menus, kit, MenuType::ProfileSelection);
    GameObject& panel = list.GetGameObject();
    Title(panel, kit, "PROFILE_SELECTION_TITLE");
    list._backButton = &BackButton(panel, kit);

    // The top lies at kTitleY - 220, 50 under the back button, and the bottom at 320, 50 over the
    // new-profile button, which ends at 270.
    const Rect area{kPageMargin, 320, kPageWidth, kTitleY - 220 - 320};
    GameObject& window = ui::Box(panel, "Scroll", area).GetGameObject();
    auto& scroll = window.AddComponent<engine::ui::ScrollView>();
    scroll.SetHorizontal(false);
    auto& content = window.CreateChild("List").AddComponent<engine::ui::RectTransform>();
    // Anchored along the window's top edge with the pivot there too, so the list takes the
    // window's width and grows downwards as the layout group fits its height to the tiles.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& layout = content.GetGameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(30);
    layout.SetFitsContent(true);
    scroll.SetContent(&content);
    list._profileParent = &content.GetGameObject();
    // The lambda holds a reference to `kit`, so the kit must outlive every use of this template.
    list._profileTemplate.emplace("ProfileTile",
                                  [&kit](GameObject& root) { BuildProfileTile(root, kit); });

    auto& opener = panel.AddComponent<OpenMenuButton>();
    opener._button = &MenuButton(panel, "NewProfileButton", {kPageMargin, 120, kPageWidth, 150},
                                 "PROFILE_NEW", palette::kButton, kit);
    // The form is named by its MenuType and not by pointer, so the pages don't depend on the order
    // they are built in.
    opener._menu = MenuType::ProfileCreation;
}

void AddDeletion(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    auto& deletion =
        AddMenuPanel<ProfileDeletionMenu>(menusRoot, menus, kit, MenuType::ProfileDeletion);
    GameObject& panel = deletion.GetGameObject();
    Title(panel, kit, "PROFILE_DELETION_TITLE");
    deletion._backButton = &BackButton(panel, kit);
    constexpr float kCardHeight = 600;
    GameObject& card = Card(panel, {kPageMargin, 700, kPageWidth, kCardHeight});
    GameObject& text =
        ui::Box(card, "Text", {60, 60, kPageWidth - 120, kCardHeight - 120}).GetGameObject();
    BodyText(text, kit, palette::kInk);
    text.AddComponent<ui::LocalizedText>().SetKey("PROFILE_DELETION_TEXT");
    deletion._deleteButton = &MenuButton(panel, "DeleteButton", {kPageMargin, 400, kPageWidth, 160},
                                         "PROFILE_DELETE", palette::kAccent, kit);
}

}  // namespace

// A DataManager that should receive the avatars must already sit on a root object of the scene or
// be the registered one, because the lookup happens during this call.
void AddProfilePages(GameObject& menusRoot, MenuManager& menus, const SceneKit& kit) {
    AddForm(menusRoot, menus, kit);
    AddAvatarPicker(menusRoot, menus, kit);
    AddSelection(menusRoot, menus, kit);
    AddDeletion(menusRoot, menus, kit);
}

}  // namespace tovik
