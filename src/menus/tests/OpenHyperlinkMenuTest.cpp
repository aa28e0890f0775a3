/*
 * Checks how links inside a marked-up text react to the pointer and to taps. The base fixture
 * moves the pointer and reads the corner colours of the laid-out characters, which is where the
 * hover colour is put and taken away again. The derived fixture adds menus and a DataManager with
 * one link record, then taps points directly and reads which menu opened and what data it
 * received.
 */
#include "src/menus/OpenHyperlinkMenu.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/text/tests/FixedFont.h"
#include "engine/ui/Text.h"
#include "src/content/DataManager.h"
#include "src/menus/tests/LinkRecords.h"
#include "src/menustack/tests/MenuTest.h"

namespace tovik {
namespace {

using engine::text::CornerColours;

constexpr engine::Colour kInk{0, 0, 0, 1};

// One line of fixed-width text at (100, 1000) on a canvas drawn at its own size, so screen
// points are canvas points: "Read " is 45 wide, the "Site" link "our page" spans characters
// 5..12 (x 45..120), " or " follows, then the "Other" link "this", characters 17..20
// (x 150..190). The line reaches from y 1040 to 1050.
class OpenHyperlinkMenuTest : public testing::MenuTest {
protected:
    // Points are on the canvas, and the text starts at x 100: 150 is x 50 in the line, inside "our
    // page" (45..120), and 260 is x 160, inside "this" (150..190). 110 falls in "Read ", and y 900
    // lies below the line.
    static constexpr engine::Vec2 kOnSite{150, 1045};
    static constexpr engine::Vec2 kOnOther{260, 1045};
    static constexpr engine::Vec2 kBesideLinks{110, 1045};
    static constexpr engine::Vec2 kOffText{150, 900};
    // Indexes count the visible characters without the tags, and both ends are included: "Read "
    // is 0..4, "our page" 5..12, " or " 13..16 and "this" 17..20.
    static constexpr std::size_t kSiteFirst = 5, kSiteLast = 12, kOtherFirst = 17, kOtherLast = 20;

    void SetUp() override {
        MenuTest::SetUp();
        engine::GameObject& object = canvasObject_.CreateChild("Text");
        Place(object, {0, 0}, {0, 0}, {300, 50}).SetAnchoredPosition({100, 1000});
        text_ = &object.AddComponent<engine::ui::Text>();
        text_->SetFont(&font_);
        text_->SetColour(kInk);
        text_->SetMarkup(R"(Read <link="Site">our page</link> or <link="Other">this</link>)");
        links_ = &object.AddComponent<OpenHyperlinkMenu>();
    }

    // A frame runs after the move so that the component can react before the checks read the
    // colours.
    void PointAt(engine::Vec2 point) {
        input_.PointerMoved(point);
        Frames(1);
    }

    // The characters from `first` to `last` all have `colour` at every corner.
    bool Coloured(std::size_t first, std::size_t last, engine::Colour colour) {
        const auto characters = text_->Layout().Characters();
        for (std::size_t i = first; i <= last; ++i) {
            // Spaces are skipped, so their corner colours have no say in the result.
            if (characters[i].codePoint != U' ' &&
                characters[i].vertexColours != CornerColours::Uniform(colour)) {
                return false;
            }
        }
        return true;
    }

    // Needs at least one laid-out character, since the unsigned subtraction would wrap on an empty
    // text.
    bool AllInk() { return Coloured(0, text_->Layout().Characters().size() - 1, kInk); }

    engine::text::testing::FixedFont font_;
    engine::input::InputSystem input_{engine_};
    engine::ui::Text* text_ = nullptr;
    OpenHyperlinkMenu* links_ = nullptr;
};

TEST_F(OpenHyperlinkMenuTest, ColoursTheLinkUnderThePointerAndRestoresItWhenThePointerMoves) {
    PointAt(kOnSite);
    // Links are numbered in text order from 0, so "Site" is 0 and "Other" is 1.
    EXPECT_EQ(links_->CurrentLink(), 0u);
    EXPECT_TRUE(Coloured(kSiteFirst, kSiteLast, links_->hoverColor));
    EXPECT_TRUE(Coloured(0, kSiteFirst - 1, kInk));
    EXPECT_TRUE(Coloured(kSiteLast + 1, kOtherLast, kInk));

    // The pointer goes straight from one link to the other, so one move has to restore the first
    // and colour the second.
    PointAt(kOnOther);
    EXPECT_EQ(links_->CurrentLink(), 1u);
    EXPECT_TRUE(Coloured(kSiteFirst, kSiteLast, kInk));
    EXPECT_TRUE(Coloured(kOtherFirst, kOtherLast, links_->hoverColor));

    for (const engine::Vec2 away : {kBesideLinks, kOffText}) {
        PointAt(kOnOther);
        PointAt(away);
        EXPECT_FALSE(links_->IsLinkHighlighted());
        EXPECT_TRUE(AllInk());
    }
}

TEST_F(OpenHyperlinkMenuTest, TracksTheLinkWithoutColouringWhenHoverColouringIsOff) {
    // The switch governs the colouring alone; the link under the pointer is still tracked.
    links_->doesColorChangeOnHover = false;
    PointAt(kOnSite);
    EXPECT_TRUE(links_->IsLinkHighlighted());
    EXPECT_TRUE(AllInk());
    PointAt(kOffText);
    EXPECT_FALSE(links_->IsLinkHighlighted());
    EXPECT_TRUE(AllInk());
}

TEST_F(OpenHyperlinkMenuTest, LeavesATextLaidOutAgainAsItsLayoutMadeIt) {
    constexpr engine::Colour kRed{1, 0, 0, 1};
    PointAt(kOnOther);
    // The text changes colour while the link is hovered, which makes the colours saved at the
    // start of the hover stale.
    text_->SetColour(kRed);
    PointAt(kOffText);
    EXPECT_TRUE(Coloured(0, kOtherLast, kRed)) << "the saved ink must not come back";

    PointAt(kOnOther);
    // The hovered link covered characters 17..20, but the new text has just character 0, so
    // restoring by the old indexes would reach past its end.
    text_->SetMarkup(R"(<link="Site">x</link>)");
    PointAt(kOffText);
    EXPECT_TRUE(Coloured(0, 0, kRed)) << "saved characters beyond the new text are dropped";
}

class OpenHyperlinkMenuTapTest : public OpenHyperlinkMenuTest {
protected:
    void SetUp() override {
        OpenHyperlinkMenuTest::SetUp();
        AddMenu(MenuType::Main, "Main");
        AddMenu(MenuType::Hyperlink, "Hyperlink");
        auto& data = engine_.CreateObject("DataManager").AddComponent<DataManager>();
        // Only "Site" gets a record, which leaves "Other" as the link that leads nowhere.
        data._hyperlinks.push_back(site_);
        Frames(1);
    }

    void Tap(engine::Vec2 point) {
        links_->OnTap({point, {}});
        Settle();
    }

    testing::ContentTestTree tree_;
    std::shared_ptr<const HyperlinkData> site_ =
        testing::LinkRecord(tree_, "Site", "https://example.org");
};

TEST_F(OpenHyperlinkMenuTapTest, OpensTheLinkMenuWithTheRecordNamedByTheTappedLink) {
    Tap(kOnSite);
    EXPECT_EQ(CurrentName(), "Hyperlink");
    // Child indexes follow the set-up's order: the text is 0, Main 1 and Hyperlink 2. An object
    // created before these would shift the index.
    const auto* menu = canvasObject_.Child(2).GetComponent<testing::RecordingMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->received, (std::vector<std::shared_ptr<const engine::assets::Asset>>{site_}));
}

TEST_F(OpenHyperlinkMenuTapTest, OpensNothingBesideTheLinksOrForALinkWithoutARecord) {
    const engine::LogCapture log;
    Tap(kBesideLinks);
    Tap(kOffText);
    // The set-up shows no menu, so "none" means that the tap opened nothing.
    EXPECT_EQ(CurrentName(), "none");
    Tap(kOnOther);
    EXPECT_EQ(CurrentName(), "none");
    EXPECT_TRUE(log.Contains("Other"));
}

}  // namespace
}  // namespace tovik
