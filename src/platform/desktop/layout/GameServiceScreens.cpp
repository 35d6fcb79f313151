/*
 * Lays out the achievements as a scrolled grid of two columns under a summary, and the
 * leaderboards as a single row of cards. Both go through SystemScreen::open and ignore its result,
 * so a request made while another screen is up shows nothing. The values are read as the cards are
 * built, and an open screen does not follow later changes.
 */
#include "engine/ui/Rays.h"
#include "platform/desktop/layout/ScreenKit.h"

#include <fmt/core.h>

#include <cmath>

namespace rivet::platform {
namespace {

using namespace ui;

// Two cards and the gap between them take 1026 units, which must fit inside the achievements
// window of 1120 with its insets.
constexpr Vec2 kCardSize{508, 124};
constexpr float kCardGap = 10;

bool isWon(const Award& achievement) { return achievement.value >= kAchieved; }

// Won or not decides the card, the tint, the colours and the icon. Progress in between is not
// shown, so 60 per cent looks the same as 0.
void addAchievement(Object& parent, const Award& achievement) {
  const bool won = isWon(achievement);
  Object& card = image(parent, achievement.title, sized(kCardSize), won ? "ui_card_done" : "ui_card").object();
  image(card, "medal", left({14, 0}, {92, 94}), achievement.picture, won ? kWhite : Color::hex(0x6a7288));
  label(card, "title", stretch(118, 12, 66, 74), achievement.title,
        kHeading.sized(28).coloured(won ? kGold : kWhite).left());
  label(card, "description", stretch(118, 50, 66, 16), achievement.description,
        kNote.coloured(won ? kWhite : kPale).left());
  image(card, won ? "won" : "locked", right({18, 0}, {44, 44}), won ? "icon_check" : "icon_lock");
}

void addLeaderboard(Object& parent, const Award& board) {
  Object& card = panel(parent, board.title, sized({410, 440}), "ui_card");
  label(card, "title", topBand(16, 50).inset(16, 0), board.title, kHeading.sized(36));
  addRays(card, top({0, 40}, {270, 270}), Color::hex(0xffd23c, 0.35f));
  image(card, "picture", top({0, 70}, {300, 206}), board.picture);
  Object& plate = image(card, "plate", bottom({0, 80}, {330, 72}), "ui_counter").object();
  image(plate, "crown", left({-14, 0}, {72, 72}), "icon_crown");
  label(plate, "score", stretch(60, 6, 24, 6), verbatim(std::to_string(board.value)),
        kNumber.sized(44).coloured(kGold));
  label(card, "description", bottomBand(14, 60).inset(20, 0), board.description, kNote);
}

} // namespace

void showAchievementsScreen(std::span<const Award> achievements) {
  // The span only borrows the caller's list, so the builder holds a copy of its own.
  SystemScreen::open(
      "achievements_screen", [all = std::vector(achievements.begin(), achievements.end())](SystemScreen& screen) {
        const Window frame = systemWindow(screen, {1120, 640}, "achievements_title");
        const auto won = std::ranges::count_if(all, isWon);
        Object& summary = box(frame.body, "summary", top({0, 0}, {640, 48}));
        counter(summary, "total", left({0, 0}, {190, 48}), "icon_achievements")
            .setText(fmt::format("{}/{}", won, all.size()));
        // Divided as floats, since whole numbers would give 0 until everything is won: 3 of 12
        // fills 0.25 of the bar.
        progressBar(summary, "progress", right({0, 0}, {430, 28}), kGold).fillAmount = float(won) / float(all.size());

        Object& well = panel(frame.body, "well", stretch(0, 58, 0, 0), "ui_panel_inset");
        // Rounded up so that an odd last card gets a row: 7 cards make 4 rows, and the list is 4 *
        // (124 + 10) = 536 high.
        const float rows = std::ceil(float(all.size()) / 2);
        ScrollView& list = scrollArea(well, "list", stretch(6), Axis::Vertical, rows * (kCardSize.y + kCardGap));
        Object& cards = grid(*list.content, "cards", stretch(), 2, Vec2(kCardGap));
        for (const Award& achievement : all)
          addAchievement(cards, achievement);
      });
}

void showLeaderboardsScreen(std::span<const Award> leaderboards) {
  SystemScreen::open("leaderboards_screen",
                     [all = std::vector(leaderboards.begin(), leaderboards.end())](SystemScreen& screen) {
                       const Window frame = systemWindow(screen, {920, 550}, "leaderboards_title");
                       // This row does not scroll. Two cards of 410 with the gap of 20 take 840 of
                       // the window's 920, and a third would not fit.
                       Object& cards = row(frame.body, "cards", stretch(), 20);
                       for (const Award& board : all)
                         addLeaderboard(cards, board);
                     });
}

} // namespace rivet::platform
