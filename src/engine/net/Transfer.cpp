#include "engine/net/Transfer.h"

#include "engine/net/Encoding.h"

#include <fmt/core.h>

namespace rivet {
namespace {

constexpr long kMostRedirects = 3;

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
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->finish(message->data.result);
  }
}

Transfer::Transfer(TransferPool& pool, WebRequest request)
    : pool_(pool), easy_(curl_easy_init()), request_(std::move(request)) {
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
  set(CURLOPT_WRITEDATA, this);
  setLimits();
  setTrust();
  setContent();
  if (curl_multi_add_handle(pool_.multi_, easy_) != CURLM_OK)
    finish(CURLE_FAILED_INIT);
}

Transfer::~Transfer() {
  curl_multi_remove_handle(pool_.multi_, easy_);
  curl_easy_cleanup(easy_);
}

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

void Transfer::setTrust() {
  if (!request_.authority.empty())
    set(CURLOPT_CAINFO, request_.authority.c_str());
  else if (curl_version_info(CURLVERSION_NOW)->capath)
    // The system's folder of authorities is read on demand; parsing its bundle would take several frames.
    set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
}

void Transfer::setContent() {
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

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  const std::size_t length = size * count;
  if (self.reply_.body.size() + length > self.request_.sizeLimit)
    return 0;
  if (!self.request_.timeOnly)
    self.reply_.body.append(bytes, length);
  return length;
}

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
    if (seconds >= 0)
      reply_.modified = std::chrono::sys_seconds(std::chrono::seconds(seconds));
    else
      reply_.error = "The server gave no time";
  }
}

} // namespace rivet
