/*
 * Covers the points where the game reaches outside itself: store purchases, web and mail links,
 * the support mail and the analytics file. A listener collects the links that the device opens, so
 * a test can tell an opened link from a refused one, which shows a notice instead. Service
 * settings are written to a file before they are used. Purchases and analytics are also checked by
 * what is left after the session has been killed or has quit.
 */
#include "app/ProgressManager.h"
#include "engine/core/Content.h"
#include "engine/core/Scenes.h"
#include "engine/net/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Kit.h"
#include "garage/InAppManager.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"
#include "services/AnalyticsManager.h"
#include "services/Links.h"
#include "services/SendMail.h"
#include "services/ServiceTest.h"

#include <sstream>

namespace rivet {
namespace {

using testing::HasSubstr;
using Kind = InAppManager::Kind;

class GatewaysTest : public ServiceTest {
protected:
  GatewaysTest() {
    platform::device().linkOpened.add(this, [this](const std::string& link) { links.push_back(link); });
  }

  std::string analytics() const { return readFile(session.dataDir() / "analytics.jsonl").value_or(""); }

  std::vector<std::string> links;
};

TEST_F(GatewaysTest, PricesAreTheDefaultsUntilTheStoreIsReady) {
  InAppManager& shop = InAppManager::instance();
  EXPECT_EQ(shop.GetPriceLocalizedPrice(Kind::Megapack), "$8.00");
  EXPECT_EQ(shop.GetPrice(Kind::DiscountCoin), shop.GetPrice(Kind::Moneytier4));
  EXPECT_EQ(shop.GetIsoCurrencyCode(Kind::CarDragon), "USD");
  EXPECT_EQ(shop.GetPrice(Kind(21)), "");
  // A price stored under the product's name replaces the default. It is removed again so that it
  // cannot affect the comparisons in the loop below.
  preferences().setText("com.rivetmaw.studio.qrx.world5", "3 kr");
  EXPECT_EQ(shop.GetPrice(InAppSettings::locationKind(5)), "3 kr");
  preferences().remove("com.rivetmaw.studio.qrx.world5");

  shop.InitPurchases();
  for (int number = 0; number <= int(Kind::WorldNecropolice); ++number) {
    const Kind kind{number};
    EXPECT_EQ('$' + shop.GetPriceLocalizedPrice(kind), shop.GetPrice(kind)) << "not sold: " << shop.GetSKU(kind);
    // Both sides are booleans: the store's price must equal the default for each kind but
    // DiscountCoin, where it must differ.
    EXPECT_EQ(shop.GetPrice(kind) == shop.GetDefaultPrice(kind), kind != Kind::DiscountCoin) << shop.GetSKU(kind);
  }
}

TEST_F(GatewaysTest, EveryProductCanBeBoughtOnceAndIsOnTheDiskAtOnce) {
  play("given coins 0\nstart Services");
  const auto grant = [] { ++progress().game().currency; };
  for (int number = 0; number <= int(Kind::WorldNecropolice); ++number) {
    InAppManager::instance().Purchase(Kind(number), grant);
    // A second request while the sheet is open must neither grant twice nor bring up another
    // sheet.
    InAppManager::instance().Purchase(Kind(number), grant);
    play("press store_sheet/btnConfirm\nwait 0.1\nexpect hidden store_sheet");
  }
  // Killing gives no chance to save on the way out, so the 21 coins, one for each kind from 0 to
  // 20, must be on the disk already.
  play("kill");
  EXPECT_EQ(progress().game().currency, 21);
}

TEST_F(GatewaysTest, OnlyWebAndMailLinksAreOpenedAndTheRestShowANotice) {
  writeSettings(
      "links.studio = 'https://studio.example/'\nlinks.consent = 'file:///etc/passwd'\nlinks.photoPage = '--help'");
  play("start Services");
  // Two addresses are of the wrong form and the third is not set. Waiting for the notice to go
  // makes sure that the next pass sees its own.
  for (const Link link : {Link::Consent, Link::PhotoPage, Link::StorePage}) {
    openLink(link);
    play("until visible notice 1\nuntil hidden notice 5");
  }
  const std::string ownPage = platform::device().pageLink("privacy-policy.html");
  // Being near an allowed page is not enough: these climb out of it, stop at its folder, or write
  // the climb in escapes, where %2E%2E%2F is ../.
  for (const std::string& forged : {ownPage + "/../../../../etc/passwd", ownPage.substr(0, ownPage.rfind('/') + 1),
                                    ownPage.substr(0, ownPage.rfind('/') + 1) + "%2E%2E%2Fx"}) {
    openLink(forged);
    play("until visible notice 1\nuntil hidden notice 5");
  }
  openLink(Link::Privacy);
  play("wait 0.5\nexpect hidden notice");
  EXPECT_THAT(links, testing::ElementsAre("https://studio.example/privacy-policy/"));
}

TEST_F(GatewaysTest, ANoticeCoversNoButtonEvenOneThatShowsAfterIt) {
  play("start Services");
  using namespace ui;
  Object& page = canvas(scenes().main(), "page");
  button(page, "low", bottom({0, 40}, {300, 80}), Tone::Green, verbatim("Low"));
  Object& later = button(page, "later", bottom({0, 150}, {900, 80}), Tone::Green, verbatim("Later")).object();
  later.setActive(false);
  // Positions are read afresh on each call, as the notice may have moved. Controls 1000 pixels
  // wide or more are not counted.
  const auto coveredButtons = [] {
    const auto widgets = visibleWidgets();
    const auto plate =
        std::ranges::find(widgets, std::string("plate"), [](const VisibleWidget& shown) { return shown.object->name; });
    EXPECT_NE(plate, widgets.end());
    return std::ranges::count_if(widgets, [plate](const VisibleWidget& shown) {
      return shown.isControl && shown.pixels.size().x < 1000 && shown.pixels.overlaps(plate->pixels);
    });
  };
  openLink(Link::StorePage);
  play("until visible notice 1\nwait 0.5");
  EXPECT_EQ(coveredButtons(), 0);
  later.setActive(true);
  play("wait 0.1");
  EXPECT_EQ(coveredButtons(), 0);
}

TEST_F(GatewaysTest, WithoutAnAddressTheTermsAndThePrivacyPolicyAreTheGamesOwnPages) {
  play("start Services");
  for (const Link link : {Link::Terms, Link::Privacy, Link::Consent})
    openLink(link);
  play("wait 0.5\nexpect hidden notice");
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[2], links[1]);
  for (const std::string& link : links) {
    ASSERT_TRUE(link.starts_with("file:///")) << link;
    EXPECT_THAT(readFile(link.substr(7)).value_or(""), HasSubstr("<h1>")) << link;
  }
}

TEST_F(GatewaysTest, TheSupportMailIsEscapedAndDescribesTheDevice) {
  writeSettings("links.supportMail = 'a@studio.example, b@studio.example'");
  // The & in the subject must come out as %26, or cc=x would become a field of its own in the mail
  // link.
  SendMail::EmailUs("1 + 1&cc=x", "Hi");
  const auto device = platform::device().describe();
  EXPECT_THAT(links,
              testing::ElementsAre(
                  "mailto:a@studio.example, b@studio.example?subject=1%20%2B%201%26cc%3Dx&body=Hi%0A%0A%0A%0A%0A" +
                  std::string(39, '-') + "%0A" +
                  SendMail::MyEscapeURL(device.model + '\n' + device.graphics + '\n' + device.system + '\n')));
}

TEST_F(GatewaysTest, DamagedSettingsAreIgnoredWhole) {
  // The first line is valid, but the second has text where a boolean belongs, and the address is
  // dropped along with it.
  writeSettings("links.studio = 'https://studio.example'\nadverts.videos = 'no'");
  EXPECT_EQ(linkAddress(Link::Terms), platform::device().pageLink("terms-of-service.html"));
  EXPECT_TRUE(platform::serviceSettings().adverts.videos);
  EXPECT_THAT(log, HasSubstr("services.toml:2"));
}

TEST_F(GatewaysTest, AnalyticsAreJsonLinesInABoundedFile) {
  play("start Services");
  AnalyticsManager::LogEvent("results_level", "ads_watched", "restart_\"daily\"", -1);
  // Underscores become spaces in the names of events and parameters but stay in the values.
  EXPECT_THAT(analytics(), HasSubstr(R"("event":"results level","parameters":{"ads watched":"restart_\"daily\""})"));
  EXPECT_THAT(analytics(), HasSubstr(R"({" classic retention":"day_1"})"));
  EXPECT_EQ(AnalyticsManager::CurrentLevelName(), "Services");

  // The long names alone come to 1000 x 500 = 500,000 characters, almost twice the limit of
  // 262,144. Early lines must go, and they must go whole, since what is left is parsed line by
  // line.
  for (int number = 0; number < 1000; ++number)
    AnalyticsManager::LogEvent("filler", std::string(500, 'x'), std::to_string(number));
  session.quit();
  EXPECT_LE(analytics().size(), 256u * 1024);
  EXPECT_THAT(analytics(), testing::AllOf(HasSubstr("\"999\""), testing::EndsWith("\"session\":\"end\"}\n")));
  std::istringstream lines(analytics());
  for (std::string line; std::getline(lines, line);)
    ASSERT_TRUE(Json::parse(line)) << line;
}

} // namespace
} // namespace rivet
