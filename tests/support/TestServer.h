#pragma once

#include "engine/core/TemporaryFolder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rivet {

/// A real web server on loopback, answering from threads of its own. A path without an answer gets 404.
class TestServer {
public:
  enum class Kind {
    Plain,
    Tls,
    /// Its certificate is signed by `authority()` but names another host.
    TlsForAnotherHost,
  };

  struct Request {
    std::string method, path, body;
    bool operator==(const Request&) const = default;
  };

  explicit TestServer(Kind kind = Kind::Tls);
  ~TestServer();

  /// Such as "https://127.0.0.1:40001".
  std::string address() const;
  /// The file to trust, as `WebRequest::authority` or the setting of that name.
  std::filesystem::path authority() const { return folder_.path() / "certificate.pem"; }

  void answer(const std::string& path, std::string body, int status = 200);
  /// Takes the request and says nothing.
  void staySilent(const std::string& path);
  void talkForever(const std::string& path);

  std::vector<Request> requests() const;

private:
  struct Inside;
  TemporaryFolder folder_;
  std::unique_ptr<Inside> inside_;
};

/// A real FTP server on loopback that serves a folder to one account.
class TestFtpServer {
public:
  TestFtpServer(const std::filesystem::path& folder, const std::string& user, const std::string& password);
  TestFtpServer(const TestFtpServer&) = delete;
  TestFtpServer& operator=(const TestFtpServer&) = delete;
  ~TestFtpServer();

  /// Ends in '/'.
  const std::string& address() const { return address_; }

private:
  int process_ = 0;
  std::string address_;
};

/// Calls `frame` until every request has its answer, leaving the servers real time to give it.
/// Returns the seconds that the longest call took.
double awaitReplies(const std::function<void()>& frame);

} // namespace rivet
