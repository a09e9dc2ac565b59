/*
 * Runs web requests with libcurl, each on its own thread, which shares an Exchange with the
 * request's owner. WebRequest::get checks the address, fills the exchange and starts `perform`,
 * which configures a handle, drives it until it ends or is cancelled, and sets `done` last. Only
 * then may the owner read the response. Destroying a request merely signals its thread; Threads
 * joins it when a later request starts or the run ends.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/per_run.h"
#include "engine/platform/device.h"

namespace lumbreck {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestPollMs = 1000;
constexpr long kMsPerSecond = 1000;

PerRun<std::string> trustedCertificates;

/// What the transfer's thread and the request's owner share. The thread alone writes `response`, until `done`.
struct Exchange {
  // The address, certificate file and options are set before the thread starts and only read
  // afterwards, so they need no lock.
  std::string address;
  std::string certificateFile;
  WebOptions options;
  WebResponse response;
  std::atomic<bool> cancelled = false;
  std::atomic<bool> done = false;
  // Kept here rather than in `perform` so that the owner can wake it from another thread. Null
  // when the address was refused.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{nullptr, curl_multi_cleanup};

  // The flag is set before the wakeup, so the woken loop sees it. A wakeup that arrives between
  // the loop's check and its poll is not lost: curl makes the next poll return at once.
  void cancel() {
    cancelled = true;
    if (driver) curl_multi_wakeup(driver.get());
  }
};

std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
  Exchange& exchange = *static_cast<Exchange*>(context);
  // With a limit of 10 bytes and 8 held, 2 more fit but 3 do not. Returning less than `count`
  // makes curl abort the transfer, and `perform` keeps the error set here.
  if (exchange.response.body.size() + count > exchange.options.largestBodyBytes) {
    exchange.response.error = "the answer is too large";
    return 0;
  }
  exchange.response.body.append(bytes, count);
  return count;
}

// Null when there are no headers. curl copies each string, so the temporaries may go; the caller
// frees the list.
curl_slist* headerListOf(const WebOptions& options) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : options.headers) {
    list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
  }
  return list;
}

void configure(CURL* request, Exchange& exchange) {
  curl_easy_setopt(request, CURLOPT_URL, exchange.address.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  // The first address may be plain http, but a redirect is followed only to https.
  curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
  // Makes an HTTP status of 400 or above a failure instead of a body to read.
  curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
  // Keeps curl from using signals for timeouts, which is not possible safely with several threads.
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_easy_setopt(request, CURLOPT_ACCEPT_ENCODING, "");
  // 1.5 seconds become 1500 ms, and 0 stays 0, curl's value for no limit.
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(exchange.options.timeoutSeconds * kMsPerSecond));
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &receive);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &exchange);
  if (!exchange.certificateFile.empty()) {
    curl_easy_setopt(request, CURLOPT_CAINFO, exchange.certificateFile.c_str());
    // The file alone would leave a default certificate directory in use beside it.
    curl_easy_setopt(request, CURLOPT_CAPATH, nullptr);
  }
}

/// Through the multi interface, whose wait a cancelling owner can cut short.
CURLcode drive(CURL* request, Exchange& exchange) {
  CURLM* driver = exchange.driver.get();
  curl_multi_add_handle(driver, request);
  int running = 1;
  // The flag is tested before any work, so a request cancelled early never connects.
  while (!exchange.cancelled && curl_multi_perform(driver, &running) == CURLM_OK && running > 0) {
    curl_multi_poll(driver, nullptr, 0, kLongestPollMs, nullptr);
  }
  int unread = 0;
  const CURLMsg* ending = curl_multi_info_read(driver, &unread);
  // A cancelled transfer usually leaves no message, so this code stands in for its result. It is
  // copied before the handle is removed, which invalidates the message.
  const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(driver, request);
  return result;
}

void perform(const std::shared_ptr<Exchange>& exchange) {
  // The error buffer and the headers are declared before the handle, which points to both, so that
  // they outlive it.
  char detail[CURL_ERROR_SIZE] = "";
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(headerListOf(exchange->options),
                                                                            curl_slist_free_all);
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
  configure(request.get(), *exchange);
  curl_easy_setopt(request.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(request.get(), CURLOPT_ERRORBUFFER, detail);
  const CURLcode result = drive(request.get(), *exchange);
  request.reset();

  WebResponse& response = exchange->response;
  // A failed transfer may have received part of a body, which must not pass for an answer.
  if (result != CURLE_OK) response.body.clear();
  // The most specific reason wins: the one from `receive`, then curl's detail, then its general
  // text.
  if (result != CURLE_OK && response.error.empty()) response.error = detail[0] ? detail : curl_easy_strerror(result);
  // Must stay last: this store hands the response to the owner's thread, and nothing may write to
  // it afterwards.
  exchange->done = true;
}

/// Cancelled transfers wind down here and are waited for when the run ends: a name lookup cannot be interrupted, and
/// must not hold up the frame that cancels it.
class Threads {
 public:
  // Destroying a thread that is still joinable would end the program, so each is joined here.
  ~Threads() {
    for (Running& running : running_) {
      running.exchange->cancel();
      running.thread.join();
    }
  }

  void start(const std::shared_ptr<Exchange>& exchange) {
    for (Running& running : running_) {
      // Joining hardly waits, because setting `done` is the last thing that `perform` does with
      // the exchange.
      if (running.exchange->done) running.thread.join();
    }
    std::erase_if(running_, [](const Running& running) { return !running.thread.joinable(); });
    running_.push_back({exchange, std::thread(perform, exchange)});
  }

 private:
  struct Running {
    std::shared_ptr<Exchange> exchange;
    std::thread thread;
  };

  std::vector<Running> running_;
};

PerRun<Threads> threads;

/// Why no connection is even tried; empty when one is.
std::string refusalOf(const std::string& address) {
  if (address.empty()) return "no address is set";
  return isWebAddress(address) ? "" : "not a web address: " + address;
}

}  // namespace

struct WebRequest::Transfer {
  std::shared_ptr<Exchange> exchange = std::make_shared<Exchange>();

  ~Transfer() { exchange->cancel(); }
};

WebRequest::WebRequest() : transfer_(std::make_unique<Transfer>()) {}
// Moving passes the transfer on without cancelling it. The source is left with none, so it can no
// longer be asked whether it is done.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::get(const std::string& address, WebOptions options) {
  WebRequest request;
  Exchange& exchange = *request.transfer_->exchange;
  exchange.response.error = refusalOf(address);
  // No error yet means only that the address was accepted. A refused request is marked done at
  // once, so that waiting for it ends.
  if (!exchange.response.succeeded()) {
    exchange.done = true;
    return request;
  }
  // curl must be set up before its first handle; a static local does this once, even with several
  // threads.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  exchange.address = address;
  // Copied for each request, so a later trustOnly does not affect one already under way.
  exchange.certificateFile = *trustedCertificates;
  exchange.options = std::move(options);
  exchange.driver.reset(curl_multi_init());
  threads->start(request.transfer_->exchange);
  return request;
}

void WebRequest::trustOnly(std::string certificateFile) { trustedCertificates = std::move(certificateFile); }

bool WebRequest::isDone() const { return transfer_->exchange->done; }

const WebResponse& WebRequest::response() const {
  if (!isDone()) throw std::logic_error("the web request is still under way");
  return transfer_->exchange->response;
}

// The wait refers to the request, which must stay alive until it is over and so cannot be a
// temporary.
Wait finished(const WebRequest& request) {
  return until([&request] { return request.isDone(); });
}

}  // namespace lumbreck
