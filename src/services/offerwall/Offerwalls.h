#pragma once

#include "engine/core/Component.h"

#include <map>
#include <optional>

namespace rivet {

/// Reads and posts the states of a player's tasks on the offer-wall server.
class Offerwalls final : public Component {
public:
  /// Any state above `kDone` counts as taken.
  enum TaskState { kNotDone, kDone, kTaken };

  /// One game's states, by task key.
  struct OfferwallClass {
    std::string Table;
    std::map<std::string, int> conditions;
  };

  static Offerwalls& instance();
  static Offerwalls& GetInstance() { return instance(); }

  /// As last read. It is never empty after a read that succeeded.
  std::vector<OfferwallClass> offerwalls;
  Event<> statesRead;

  /// Of one of this game's own tasks.
  void PostScore(std::int64_t id, int score, const std::string& idInBase);
  /// `onAnswer` is told whether the server accepted it.
  void PostScore(std::int64_t id, int score, const std::string& idInBase, const std::string& bundleGameTableToPost,
                 std::function<void(bool)> onAnswer = {});
  /// A request that fails, or a reply that makes no sense, changes nothing.
  void GetScore(std::int64_t id);
  int GetConditionResfromTable(const std::string& table, const std::string& conditionInbase) const;

  /// From a reply such as "{table:A,condition1:1}{table:B,condition1:0}".
  static std::optional<std::vector<OfferwallClass>> parseStates(std::string_view reply);
  static std::string Md5Sum(std::string_view text);
  void test() { PostScore(5, kTaken, "condition1"); }

private:
  static const std::string& secretKey();
  static std::string hashOf(std::int64_t id) { return Md5Sum(std::to_string(id) + secretKey()); }
};

} // namespace rivet
