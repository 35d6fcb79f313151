/*
 * Sends real requests to small local servers and checks the replies, the errors and the giving up.
 * A reply is delivered only while frames run, so ask sends, runs frames until nothing is awaited
 * and returns the one reply. Other tests leave requests open on purpose and count them with
 * pendingRequests. Errors are checked for their reason and for not repeating the address.
 */
#include "engine/net/Web.h"

#include "engine/storage/Files.h"
#include "support/TestServer.h"
#include "support/WorldTest.h"

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

namespace rivet {
namespace {

using testing::HasSubstr;

class WebTest : public WorldTest {
protected:
  WebReply ask(const WebRequest& request) {
    std::vector<WebReply> replies;
    sendRequest(*this, request, [&replies](const WebReply& reply) { replies.push_back(reply); });
    // Nothing may be called back from within sendRequest itself, not even a failure known at once.
    EXPECT_TRUE(replies.empty());
    awaitReplies([this] { runFrames(); });
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
  }

  // Names the server's own authority, without which its certificate is refused, as a case further
  // down shows.
  WebRequest to(const std::string& path) const {
    return {.url = server.address() + path, .authority = server.authority()};
  }

  TestServer server;
};

TEST_F(WebTest, GetsAndPostsFormsInOrder) {
  server.answer("/a", "hello");
  EXPECT_EQ(ask(to("/a")).body, "hello");

  WebRequest post = to("/a");
  // The fields are sent in the order given, z before a, and not sorted.
  post.form = {{"z", "1 + 1"}, {"a", "x&y=é"}};
  EXPECT_TRUE(ask(post).ok());
  EXPECT_EQ(server.requests().back(), (TestServer::Request{"POST", "/a", "z=1+%2B+1&a=x%26y%3D%C3%A9"}));
}

TEST_F(WebTest, AFailureHasAReasonAndNeitherBodyNorAddress) {
  server.answer("/secret/refused", "try later", 503);
  server.talkForever("/secret/endless");
  server.staySilent("/secret/silent");
  WebRequest impatient = to("/secret/silent");
  impatient.timeLimit = 0.2;
  // The file really exists, so only the refusal of the protocol keeps its text out of the reply.
  ASSERT_TRUE(writeFileWhole(dataDir.path() / "secret", "mine"));

  const std::pair<WebRequest, const char*> cases[] = {
      {to("/secret/refused"), "503"},
      {to("/secret/endless"), "too long"},
      {impatient, "Timeout"},
      {{.url = server.address() + "/secret/untrusted"}, "certificate"},
      {{.url = "file://" + (dataDir.path() / "secret").string()}, "protocol"},
      {{}, "No address"},
  };
  for (const auto& [request, reason] : cases) {
    const WebReply reply = ask(request);
    // The addresses have this word in their path, so finding it in an error means that the address
    // was repeated there.
    EXPECT_THAT(reply.error, testing::AllOf(HasSubstr(reason), testing::Not(HasSubstr("secret"))));
    EXPECT_EQ(reply.body, "") << reason;
  }
}

TEST_F(WebTest, ARequestEndsWithItsOwnerOrItsRoutine) {
  struct Caller : Component {
    // Takes the request by value, since a coroutine keeps its parameters across waits but not what
    // a reference points to.
    Routine load(WebRequest request) {
      WebReply reply;
      co_await fetch(request, reply);
      ADD_FAILURE() << "resumed";
    }
  };
  server.staySilent("/slow");
  auto& destroyed = addObject("destroyed").add<Caller>();
  auto& stopped = addObject("stopped").add<Caller>();
  sendRequest(destroyed, to("/slow"), [](const WebReply&) { ADD_FAILURE() << "called"; });
  stopped.start(stopped.load(to("/slow")));
  runFrames(3);
  EXPECT_EQ(pendingRequests(), 2u);

  // One request ends with the object that owns it, the other with the routine that waits for it.
  // Neither callback nor routine may go on afterwards.
  destroyed.object().destroy();
  stopped.stopRoutines();
  runFrames(2);
  EXPECT_EQ(pendingRequests(), 0u);
}

/// A setting may name anything as the file of authorities: a pipe that nobody writes, a folder, something huge.
/// Each fails its request at once, without holding up the frame.
TEST_F(WebTest, AnAuthorityThatIsNoPlainFileFailsAtOnce) {
  server.answer("/a", "hello");
  const auto pipe = dataDir.path() / "pipe";
  // Opening a pipe to read it normally blocks until somebody opens it to write, which would stop
  // the frame.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const auto huge = dataDir.path() / "huge.pem";
  // Five mebibytes, more than is accepted for a file of authorities.
  ASSERT_TRUE(writeFileWhole(huge, std::string(5 << 20, 'x')));
  // Should the pipe be waited on after all, this lets the test end, and fail on its time, rather than hang.
  std::jthread unblock([pipe](const std::stop_token& stop) {
    for (int i = 0; !stop.stop_requested(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      // Does nothing for 50 rounds of 100 ms, about five seconds. After that a non-blocking open
      // succeeds only if a reader has the pipe open, and closing it again gives that reader its
      // end of file.
      if (const int writer = i < 50 ? -1 : ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
        ::close(writer);
    }
  });

  const std::pair<std::filesystem::path, const char*> cases[] = {{pipe, "not a plain file"},
                                                                 {dataDir.path(), "not a plain file"},
                                                                 {huge, "too large"},
                                                                 {dataDir.path() / "absent.pem", "cannot be opened"}};
  for (const auto& [authority, reason] : cases) {
    const auto began = std::chrono::steady_clock::now();
    const WebReply reply = ask({.url = server.address() + "/a", .authority = authority});
    // One second is well below the five after which the pipe is released, so a blocked request
    // cannot pass.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1)) << reason;
    EXPECT_THAT(reply.error, HasSubstr(reason));
  }
  // The failures leave nothing behind that would spoil a request with the right authority.
  EXPECT_EQ(ask(to("/a")).body, "hello");
  unblock.request_stop();
}

TEST_F(WebTest, ReadsAFileAndItsTimeOverFtp) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "a.xml";
  ASSERT_TRUE(writeFileWhole(file, "<a/>"));
  const utimbuf times{1'700'000'000, 1'700'000'000};
  // Sets a known time on the file, to be compared with the one that the server reports.
  utime(file.c_str(), &times);
  const TestFtpServer ftp(folder.path(), "kim", "p@ss:word");

  // User and password travel in fields of their own, so signs that have a meaning in an address
  // need no escaping.
  WebRequest request{.url = ftp.address() + "a.xml", .user = "kim", .password = "p@ss:word"};
  EXPECT_EQ(ask(request).body, "<a/>");
  request.timeOnly = true;
  EXPECT_EQ(ask(request).modified, std::chrono::sys_seconds(std::chrono::seconds(1'700'000'000)));
  request.url = ftp.address() + "absent.xml";
  EXPECT_FALSE(ask(request).ok());
  EXPECT_FALSE(ask({.url = ftp.address() + "a.xml", .user = "kim", .password = "wrong"}).ok());
}

} // namespace
} // namespace rivet
