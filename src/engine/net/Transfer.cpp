/*
 * Runs web transfers through one curl multi handle without blocking. A Transfer puts its options
 * on an easy handle and joins the pool; advance() lets curl do what it can at once, then passes
 * completed results to their Transfer. While a transfer runs, receive() gathers the body under the
 * size limit, and finish() turns curl's result into the reply. The reply is complete only once
 * finished() is true.
 */
#include "engine/net/Transfer.h"

#include "engine/net/Encoding.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rivet {
namespace {

constexpr long kMostRedirects = 3;
/// Far more than a bundle of every public authority.
constexpr off_t kLargestAuthority = 4 << 20;

/// The whole of a regular file, or why not. The opening does not wait for a writer, so that a pipe or a device
/// named by a setting cannot hold up a frame, as the TLS library's own reading of the file would.
std::string readAuthority(const std::filesystem::path& file, std::string& error) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    error = "The file of authorities to trust cannot be opened";
    return {};
  }
  std::string bytes;
  struct stat status {};
  // The open descriptor is asked, not the path, so the answer concerns the very file that is read
  // below.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    error = "The file of authorities to trust is not a plain file";
  else if (status.st_size > kLargestAuthority)
    error = "The file of authorities to trust is too large";
  else {
    bytes.resize(std::size_t(status.st_size));
    std::size_t done = 0;
    // A read may return less than was asked for, so this repeats until the whole size is in. If
    // the file ends early, the resize below cuts off the unfilled tail.
    while (done < bytes.size()) {
      const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
      if (got <= 0)
        break;
      done += std::size_t(got);
    }
    bytes.resize(done);
  }
  ::close(descriptor);
  return bytes;
}

// The fields a = "1 2" and b = "x&y" give "a=1+2&b=x%26y". Escaping names and values keeps their
// own '&' and '=' apart from the separators.
std::string encodeForm(const std::vector<FormField>& form) {
  std::string body;
  for (const FormField& field : form)
    body += (body.empty() ? "" : "&") + escapeUrl(field.name) + '=' + escapeUrl(field.value);
  return body;
}

} // namespace

TransferPool::TransferPool() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

TransferPool::~TransferPool() {
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void TransferPool::advance() {
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    void* transfer = nullptr;
    // The constructor stored this pointer with CURLOPT_PRIVATE. finish() only records the outcome
    // and destroys nothing, so the loop can go on reading messages.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->finish(message->data.result);
  }
}

// Curl keeps `this` for its callbacks, so the object must stay at one address until it is
// destroyed. A refusal by setTrust() is recorded before the handle joins the pool, so no
// connection is opened and the owner finds a finished, failed transfer.
Transfer::Transfer(TransferPool& pool, WebRequest request)
    : pool_(pool), easy_(curl_easy_init()), request_(std::move(request)) {
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
  set(CURLOPT_WRITEDATA, this);
  setLimits();
  setContent();
  if (const std::string refused = setTrust(); !refused.empty()) {
    finished_ = true;
    reply_.error = refused;
  } else if (curl_multi_add_handle(pool_.multi_, easy_) != CURLM_OK)
    finish(CURLE_FAILED_INIT);
}

// The handle leaves the pool before it is freed, as curl requires.
Transfer::~Transfer() {
  curl_multi_remove_handle(pool_.multi_, easy_);
  curl_easy_cleanup(easy_);
}

// Curl reads a timeout of 0 as no limit, so the least is one millisecond: 0.0004 seconds would
// otherwise be cut to 0. A redirect may lead from HTTP to HTTP or HTTPS, but from HTTPS to HTTPS
// only.
void Transfer::setLimits() {
  set(CURLOPT_TIMEOUT_MS, std::max(1L, long(request_.timeLimit * 1000)));
  set(CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up on a name look-up waits for it.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_PROTOCOLS_STR, "https,http,ftp");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("http:") ? "https,http" : "https");
}

std::string Transfer::setTrust() {
  if (!request_.authority.empty()) {
    std::string error;
    std::string pem = readAuthority(request_.authority, error);
    // Curl must take its own copy, because pem dies when this function returns.
    curl_blob blob{.data = pem.data(), .len = pem.size(), .flags = CURL_BLOB_COPY};
    if (error.empty())
      set(CURLOPT_CAINFO_BLOB, &blob);
    return error;
  }
  if (curl_version_info(CURLVERSION_NOW)->capath)
    // The system's folder of authorities is read on demand; parsing its bundle would take several frames.
    set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  return {};
}

void Transfer::setContent() {
  // COPYPOSTFIELDS makes curl copy the body, which is a temporary here, and turns the request into
  // a POST.
  if (!request_.form.empty())
    set(CURLOPT_COPYPOSTFIELDS, encodeForm(request_.form).c_str());
  if (!request_.user.empty()) {
    set(CURLOPT_USERNAME, request_.user.c_str());
    set(CURLOPT_PASSWORD, request_.password.c_str());
  }
  if (request_.timeOnly) {
    set(CURLOPT_NOBODY, 1L);
    set(CURLOPT_FILETIME, 1L);
  }
}

// Returning less than the length it was given makes curl stop with CURLE_WRITE_ERROR, which
// finish() reports as a reply that is too long. With timeOnly the bytes are accepted but not kept.
std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  const std::size_t length = size * count;
  if (self.reply_.body.size() + length > self.request_.sizeLimit)
    return 0;
  if (!self.request_.timeOnly)
    self.reply_.body.append(bytes, length);
  return length;
}

// An error replaces the whole reply, so a body received in part is dropped with it.
void Transfer::finish(CURLcode result) {
  finished_ = true;
  if (result == CURLE_HTTP_RETURNED_ERROR) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply_ = {.error = fmt::format("The server answered {}", status)};
  } else if (result != CURLE_OK) {
    reply_ = {.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
  } else if (request_.timeOnly) {
    curl_off_t seconds = -1;
    curl_easy_getinfo(easy_, CURLINFO_FILETIME_T, &seconds);
    // Curl gives -1 when the server did not tell the time.
    if (seconds >= 0)
      reply_.modified = std::chrono::sys_seconds(std::chrono::seconds(seconds));
    else
      reply_.error = "The server gave no time";
  }
}

} // namespace rivet
