/*
 * Runs real web and FTP servers on loopback for tests of the network code. A test stores an answer
 * under a path; a server thread notes each request, looks the answer up and runs it. The mutex in
 * Inside guards the answers and requests that both sides touch, and the stopping flag releases the
 * answers that would otherwise never end. The FTP server is a child process that reports its port
 * through a pipe. awaitReplies() runs the game's frames until no request is pending.
 */
#include "support/TestServer.h"

#include "engine/net/Web.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/wait.h>

namespace rivet {
namespace {

using namespace std::chrono_literals;

// Makes a self-signed certificate, which is why the same file can serve as the authority to trust.
// The subject goes into subjectAltName, the field that clients compare with the host they called.
void makeCertificate(const std::filesystem::path& folder, const char* subject) {
  const std::string command = fmt::format(
      "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=test "
      "-addext subjectAltName={} -keyout key.pem -out certificate.pem 2>/dev/null",
      folder.string(), subject);
  // The command's error output is discarded, so the exit status is the only sign of failure.
  if (std::system(command.c_str()) != 0)
    throw std::runtime_error("openssl made no certificate");
}

// Under python3 -c the arguments start at sys.argv[1]: folder, user, password. Port 0 lets the
// system pick a free one. The port is printed as the first line and flushed, as output to a pipe
// would otherwise sit in a buffer while the parent waits. Log messages go to stderr and cannot mix
// with it.
constexpr const char* kFtpProgram = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.ERROR)
FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_user(sys.argv[2], sys.argv[3], sys.argv[1])
# Like a real server, it answers a wrong password late, which a client that waits for the reply would show as a stall.
FTPHandler.auth_failed_timeout = 0.5
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";

} // namespace

struct TestServer::Inside {
  using Answer = std::function<void(httplib::Response&)>;

  void set(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(answer);
  }

  void serve(const httplib::Request& request, httplib::Response& response) {
    Answer answer;
    {
      const std::scoped_lock lock(mutex);
      requests.push_back({request.method, request.path, request.body});
      // A path that was never set yields an empty function here, which becomes the 404 below.
      answer = answers[request.path];
    }
    // The answer runs without the lock, since a silent one lasts until the server stops and would
    // block every other request. The status is set first so that the answer can replace it.
    response.status = answer ? 200 : 404;
    if (answer)
      answer(response);
  }

  std::unique_ptr<httplib::Server> server;
  std::string address;
  std::thread listener;
  // Atomic because the server's threads read it while the destructor sets it.
  std::atomic<bool> stopping = false;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<Request> requests;
};

TestServer::TestServer(Kind kind) : inside_(std::make_unique<Inside>()) {
  // Keeps a proxy named in the environment from being asked for loopback addresses.
  setenv("no_proxy", "127.0.0.1", 1);
  auto& server = inside_->server;
  if (kind == Kind::Plain) {
    server = std::make_unique<httplib::Server>();
  } else {
    makeCertificate(folder_.path(), kind == Kind::Tls ? "IP:127.0.0.1" : "DNS:elsewhere.example");
    server = std::make_unique<httplib::SSLServer>(authority().c_str(), (folder_.path() / "key.pem").c_str());
  }
  const auto serve = std::bind_front(&Inside::serve, inside_.get());
  // One request a connection, or stopping would wait for the game's idle ones.
  server->Get(".*", serve).Post(".*", httplib::Server::Handler(serve)).set_keep_alive_max_count(1);
  // The port is bound before the listener starts, so the address is known by the time the
  // constructor returns.
  inside_->address =
      fmt::format("{}://127.0.0.1:{}", kind == Kind::Plain ? "http" : "https", server->bind_to_any_port("127.0.0.1"));
  // The lambda refers to the pointer inside Inside, which outlives this constructor, and not to a
  // local.
  inside_->listener = std::thread([&server] { server->listen_after_bind(); });
  // Returning only once the server runs means that the first request, or an early destructor,
  // meets a running server.
  while (!server->is_running())
    std::this_thread::sleep_for(1ms);
}

TestServer::~TestServer() {
  // The flag must be set first, or a silent or endless answer would keep its thread busy and the
  // join would never return. The join in turn must come before Inside is freed, as the handlers
  // use it.
  inside_->stopping = true;
  inside_->server->stop();
  inside_->listener.join();
}

std::string TestServer::address() const { return inside_->address; }

void TestServer::answer(const std::string& path, std::string body, int status) {
  // The body is kept in the function, so one answer serves any number of requests.
  inside_->set(path, [body = std::move(body), status](httplib::Response& response) {
    response.status = status;
    response.set_content(body, "text/plain");
  });
}

void TestServer::staySilent(const std::string& path) {
  inside_->set(path, [this](httplib::Response&) {
    while (!inside_->stopping)
      std::this_thread::sleep_for(5ms);
  });
}

void TestServer::talkForever(const std::string& path) {
  inside_->set(path, [this](httplib::Response& response) {
    // The library calls this again for each chunk until it returns false, either because the
    // server is stopping or because the client has gone.
    response.set_chunked_content_provider("application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
      const std::string blanks(16384, ' ');
      return !inside_->stopping && sink.write(blanks.data(), blanks.size());
    });
  });
}

std::vector<TestServer::Request> TestServer::requests() const {
  // Returns a copy made under the lock, since a server thread may add a request while the caller
  // reads.
  const std::scoped_lock lock(inside_->mutex);
  return inside_->requests;
}

TestFtpServer::TestFtpServer(const std::filesystem::path& folder, const std::string& user,
                             const std::string& password) {
  setenv("no_proxy", "127.0.0.1", 1);
  int ends[2];
  if (pipe(ends) != 0 || (process_ = fork()) < 0)
    throw std::runtime_error("the FTP server did not start");
  if (process_ == 0) {
    dup2(ends[1], STDOUT_FILENO);
    // Debian's own Python, which has the package, may not be first on the PATH.
    execl("/usr/bin/python3", "/usr/bin/python3", "-c", kFtpProgram, folder.c_str(), user.c_str(), password.c_str(),
          nullptr);
    // Reached only when execl fails. _exit leaves without running the exit handlers that the child
    // inherited from the test.
    _exit(1);
  }
  // While the parent held the writing end too, the read below would never see the end of the pipe
  // if the child died.
  close(ends[1]);
  std::string port;
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
    port += digit;
  close(ends[0]);
  // No digits arrive when the child ends before it prints its port.
  if (port.empty())
    throw std::runtime_error("the FTP server did not start");
  address_ = "ftp://127.0.0.1:" + port + '/';
}

TestFtpServer::~TestFtpServer() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

double awaitReplies(const std::function<void()>& frame) {
  using Clock = std::chrono::steady_clock;
  Clock::duration longest{};
  // One frame runs before the first check, so requests that this frame starts are awaited too.
  do {
    const auto before = Clock::now();
    frame();
    // Measured before the sleep, so a long time means that the frame itself stalled.
    longest = std::max(longest, Clock::now() - before);
    std::this_thread::sleep_for(1ms);
  } while (pendingRequests() > 0);
  return std::chrono::duration<double>(longest).count();
}

} // namespace rivet
