#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace rivet {

struct FBUserScore;

/// The social network: log-in, friends' scores and posts. This platform has none, so nobody is ever logged in and
/// no request is answered; the score rule and the tables are what a working one would drive.
class FBManager {
public:
  using Row = std::shared_ptr<FBUserScore>;
  using DelOnFBInited = Event<>;
  using DelOnFbLoggedIn = Event<bool>;
  /// With whether it succeeded.
  using DelUserScoresRequest = Event<bool>;
  using DelOnUserImageLoaded = Event<const Row&>;

  static DelOnFBInited& OnInited() { return state().inited; }
  static DelOnFbLoggedIn& OnLogged() { return state().logged; }
  static DelUserScoresRequest& OnUserScoresLoaded() { return state().userScoresLoaded; }
  static DelUserScoresRequest& OnUserScoreSubmited() { return state().scoreSubmitted; }
  static DelUserScoresRequest& OnUserScoreDeleted() { return state().scoreDeleted; }
  static DelUserScoresRequest& OnAppScoresLoaded() { return state().appScoresLoaded; }
  static DelUserScoresRequest& OnPostComplete() { return state().posted; }
  static DelOnUserImageLoaded& OnUserImageLoaded() { return state().imageLoaded; }

  static bool isLogged() { return false; }
  static bool isInited() { return false; }
  static std::string UserId() { return {}; }

  static void Init() {}
  static void OnFBInited() {}
  static void LogIn() {}
  static void LogOut() {}
  static void LoadPlayerScores() {}
  static void LoadAppScores() {}
  static void DeletePlayerScores() {}
  static void Post(const std::string& /*text*/) {}

  static int lastSubmitedScore() { return state().lastSubmitted; }
  /// By application id.
  static const std::map<std::string, Row>& userScores() { return state().byApplication; }
  /// By user id.
  static const std::map<std::string, Row>& appScores() { return state().byUser; }
  /// The player and the friends, a row each.
  static const std::vector<Row>& users() { return state().users; }
  static void forgetUsers() { state().users.clear(); }
  /// Those whom the last better score overtook.
  static const std::vector<Row>& usersCanBeat() { return state().overtaken; }

  /// The furthest open story level of the first four locations, as 100 x location + level.
  static int GetLastAvailableScore();
  static void SubmitScore(int score);
  static void AddToUserScores(const Row& row) { add(row); }
  static void AddToAppScores(const Row& row) { add(row); }

private:
  struct State {
    DelOnFBInited inited;
    DelOnFbLoggedIn logged;
    DelUserScoresRequest userScoresLoaded, scoreSubmitted, scoreDeleted, appScoresLoaded, posted;
    DelOnUserImageLoaded imageLoaded;
    int lastSubmitted = 0;
    std::map<std::string, Row> byApplication, byUser;
    std::vector<Row> users, overtaken;
  };

  static State& state();
  static void add(const Row& row);
};

} // namespace rivet
