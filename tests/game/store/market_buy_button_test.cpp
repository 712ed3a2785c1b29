#include "engine/assets/theme.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/store/market/market_confirm_pages.h"
#include "tests/game/store/spending_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using ZarnGUI::PageMgr;

constexpr engine::Color kAmber{1.0f, 176 / 255.0f, 46 / 255.0f, 1.0f};
constexpr engine::Color kRaised{29 / 255.0f, 49 / 255.0f, 82 / 255.0f, 1.0f};
constexpr engine::Color kInk{10 / 255.0f, 18 / 255.0f, 32 / 255.0f, 1.0f};
constexpr engine::Color kRed{250 / 255.0f, 90 / 255.0f, 50 / 255.0f, 1.0f};

// The market's confirm page over the shared buy button, expanded by the game's own theme.
class MarketBuyButtonTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        for (const auto& entry : fs::directory_iterator(fs::path(CW_SOURCE_DIR) / "content/ui/theme"))
            theme.Add(engine::XmlElement::Load(entry.path().string(), entry.path().string()));
        PageMgr::PageLoader = [this](const std::string& name) -> std::shared_ptr<engine::SceneTemplate> {
            engine::XmlElement root = engine::XmlElement::Parse(
                "<Object name=\"P\"><RectTransform/><RootModelView/><PopPage_MarketConfirmPage/>"
                "<MarketBuyButton/></Object>",
                name);
            theme.Expand(root);
            return std::make_shared<engine::SceneTemplate>(engine::SceneTemplate::FromXml(root, name));
        };
    }

    // The plate of the button and the colour of its amount once the page shows `price` in gold.
    std::pair<engine::Color, engine::Color> Shown(std::int32_t price) {
        auto* page =
            dynamic_cast<ZarnGUI::PopPage_MarketConfirmPage*>(PageMgr::ShowPopPage("PopPage_MarketConfirmPage"));
        EXPECT_NE(page, nullptr);
        if (page == nullptr)
            return {};
        page->StandardModel->SetUp("gold", price);
        Frames(3);
        engine::Transform& root = page->GetGameObject().GetTransform();
        const engine::Transform* plate = root.Find("Purchase");
        const engine::Transform* amount = root.Find("Purchase/Price/Value");
        EXPECT_TRUE(plate != nullptr && amount != nullptr);
        if (plate == nullptr || amount == nullptr)
            return {};
        return {plate->GetGameObject().GetComponent<engine::UIImage>()->GetColor(),
                amount->GetGameObject().GetComponent<engine::Text>()->GetColor()};
    }

    engine::Theme theme;
};

// Amber stands only on a purchase the player holds the gold for. Short of it, even while diamonds
// could cover the lack, the button is the plain raised one and its amount reads in red on it, not
// red on amber.
TEST_F(MarketBuyButtonTest, APriceShortOfItsOwnResourceLeavesTheButtonRaisedWithARedAmount) {
    Hold(0, 452);
    const auto [plate, amount] = Shown(1200);
    EXPECT_EQ(plate, kRaised);
    EXPECT_EQ(amount, kRed);
}

TEST_F(MarketBuyButtonTest, APriceThePlayerHoldsIsTheAmberActionWithItsAmountInInk) {
    Hold(1200, 0);
    const auto [plate, amount] = Shown(1200);
    EXPECT_EQ(plate, kAmber);
    EXPECT_EQ(amount, kInk);
}

} // namespace
