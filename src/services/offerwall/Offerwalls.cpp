/*
 * Exchanges task states with the offer-wall server. Both kinds of request are forms that carry the
 * player's id and a hash of it, and their answers come later through callbacks. `GetScore` has the
 * reply checked and taken apart by `parseStates`, replaces `offerwalls` as a whole and then raises
 * `statesRead`, so listeners find the new states in place. `PostScore` changes nothing held here:
 * a posted state shows up in `GetConditionResfromTable` only after another successful `GetScore`.
 */
#include "services/offerwall/Offerwalls.h"

#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "engine/net/Encoding.h"
#include "platform/ServiceSettings.h"

#include <charconv>

namespace rivet {
namespace {

WebRequest formRequest(std::string_view path, std::vector<FormField> form) {
  WebRequest request =
      platform::serviceRequest(platform::addressOf(platform::serviceSettings().addresses.offerWall, path));
  request.form = std::move(form);
  return request;
}

/// Every group that opens is closed, and only commas and white space stand outside them.
bool isWhole(std::string_view reply) {
  int depth = 0;
  for (const char c : reply) {
    // A closing brace is not in this list, so one without an opening brace is refused here and the
    // depth cannot fall below 0. In "{a:1}}" the last brace fails.
    if (depth == 0 && std::string_view("{, \r\n").find(c) == std::string_view::npos)
      return false;
    depth += (c == '{') - (c == '}');
  }
  return depth == 0;
}

// Each separator starts a new piece, so "{table:A,condition1:1}" becomes "", "table", "A",
// "condition1", "1" and "". A label is thus followed directly by its value.
std::vector<std::string> splitPieces(std::string_view reply) {
  std::vector<std::string> pieces(1);
  for (const char c : reply) {
    if (c == '{' || c == '}' || c == ':' || c == ',')
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

// The whole piece has to be a number that fits and is not negative. "1" gives 1, while "1x", " 1",
// "-1" and an empty piece give nothing.
std::optional<int> parseState(const std::string& piece) {
  int state = 0;
  const char* end = piece.data() + piece.size();
  const auto read = std::from_chars(piece.data(), end, state);
  return read.ec == std::errc() && read.ptr == end && state >= 0 ? std::optional(state) : std::nullopt;
}

} // namespace

Offerwalls& Offerwalls::instance() { return lastingInstance<Offerwalls>("_Offerwalls"); }

const std::string& Offerwalls::secretKey() { return platform::serviceSettings().keys.offerWall; }

std::string Offerwalls::Md5Sum(std::string_view text) { return md5Hex(text); }

void Offerwalls::PostScore(std::int64_t id, int score, const std::string& idInBase) {
  PostScore(id, score, idInBase, platform::serviceSettings().identity.bundle);
}

void Offerwalls::PostScore(std::int64_t id, int score, const std::string& idInBase,
                           const std::string& bundleGameTableToPost, std::function<void(bool)> onAnswer) {
  const WebRequest request = formRequest("/Offerwalls/post.php", {{"id", std::to_string(id)},
                                                                  {"condition", idInBase},
                                                                  {"value", std::to_string(score)},
                                                                  {"bundle", bundleGameTableToPost},
                                                                  {"hash", hashOf(id)}});
  sendRequest(*this, request, [onAnswer = std::move(onAnswer)](const WebReply& reply) {
    if (reply.ok())
      logInfo("Offer wall: posted, progress 1");
    else
      logWarning("Offer wall: {}", reply.error);
    // The callback is optional; the shorter overload passes none.
    if (onAnswer)
      onAnswer(reply.ok());
  });
}

void Offerwalls::GetScore(std::int64_t id) {
  const WebRequest request = formRequest("/Offerwalls/getAll.php", {{"id", std::to_string(id)}, {"hash", hashOf(id)}});
  sendRequest(*this, request, [this](const WebReply& reply) {
    auto tables = reply.ok() ? parseStates(reply.body) : std::nullopt;
    if (!tables) {
      logWarning("Offer wall: {}", reply.ok() ? "The states make no sense" : reply.error);
      return;
    }
    offerwalls = std::move(*tables);
    logInfo("www  GET done =====>>True {}", reply.body);
    statesRead();
  });
}

std::optional<std::vector<Offerwalls::OfferwallClass>> Offerwalls::parseStates(std::string_view reply) {
  if (!isWhole(reply))
    return {};
  const std::vector<std::string> pieces = splitPieces(reply);
  // The list starts with one unnamed table, which the first name fills. An empty reply therefore
  // still gives one entry, and `UIOfferwalls::fill`, which waits while the list is empty, can go
  // on.
  std::vector<OfferwallClass> tables(1);
  // Stopping one short of the end means that the value after a label can be read without a further
  // check.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    if (piece.find("table") != std::string::npos) {
      // Moving the index on uses up the value along with its label, so a game whose name contains
      // "table" is not taken for another label.
      const std::string& name = pieces[++i];
      if (name.empty())
        return {};
      (tables.back().Table.empty() ? tables.back() : tables.emplace_back()).Table = name;
    } else if (piece.find("condition") != std::string::npos) {
      const auto state = parseState(pieces[++i]);
      // A state that comes before any table name has no game to belong to, so the whole reply is
      // refused.
      if (!state || tables.back().Table.empty())
        return {};
      tables.back().conditions[piece] = *state;
    }
  }
  // A player with no states gets an empty reply. Words that name no table are something else, such as an error.
  if (tables.back().Table.empty() && reply.find_first_not_of("{}, \r\n") != std::string_view::npos)
    return {};
  return tables;
}

// A game or task that the server did not mention counts as not done.
int Offerwalls::GetConditionResfromTable(const std::string& table, const std::string& conditionInbase) const {
  const auto game = std::ranges::find(offerwalls, table, &OfferwallClass::Table);
  if (game == offerwalls.end())
    return kNotDone;
  const auto task = game->conditions.find(conditionInbase);
  return task == game->conditions.end() ? kNotDone : task->second;
}

} // namespace rivet
