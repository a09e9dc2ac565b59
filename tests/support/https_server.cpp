/*
 * Serves HTTPS on a free loopback port from a background thread and its workers, giving every GET
 * the answer last set and noting what was asked. The test's thread and the workers share the
 * answer, the list of requests and the end flag under one mutex. The constructor returns only once
 * the server is running, so an address can be used at once. The destructor first releases the
 * requests held back, then stops the server and joins its thread.
 */
#include "support/https_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "engine/net/web_request.h"
#include "engine/storage/folders.h"

namespace lumbreck {
namespace {

constexpr long kValidSeconds = 3600;
constexpr int kWorkerThreads = 2;

using PrivateKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate selfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject are the same and the key signs its own certificate, so a client has to be
  // given this very certificate to verify it.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key);
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

}  // namespace

struct HttpsServer::State {
  // The order of these members matters: the certificate is made from the key, and the server from
  // both.
  PrivateKey key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Certificate certificate = selfSigned(key.get());
  TemporaryFolder folder;
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable ending;
  bool ended = false;
  Answer answer;
  std::vector<Request> requests;

  void serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.target, request.get_header_value("Accept-Language")});
    // Waiting gives up the mutex, so `answerWith` and `requests` still work meanwhile. The answer
    // is read afterwards, so a held client gets what is set by then.
    if (answer.never) ending.wait(lock, [this] { return ended; });
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
  }
};

HttpsServer::HttpsServer() : state_(std::make_unique<State>()) {
  std::signal(SIGPIPE, SIG_IGN);  // clients hang up on purpose
  State& state = *state_;
  state.server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  state.server.set_keep_alive_max_count(1);  // or stopping waits for idle connections
  state.server.Get(".*", [&state](const auto& request, auto& response) { state.serve(request, response); });
  state.port = state.server.bind_to_any_port("127.0.0.1");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
  {
    const std::lock_guard lock(state_->mutex);
    // Set under the mutex, or a worker could find the flag false, miss the notice and then wait
    // for good.
    state_->ended = true;
  }
  state_->ending.notify_all();
  state_->server.stop();
  state_->thread.join();
}

void HttpsServer::trust() const {
  const std::string path = state_->folder.pathOf("server.pem");
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), state_->certificate.get());
  WebRequest::trustOnly(path);
}

std::string HttpsServer::address(const std::string& path) const {
  return "https://localhost:" + std::to_string(state_->port) + path;
}

void HttpsServer::answerWith(Answer answer) {
  const std::lock_guard lock(state_->mutex);
  state_->answer = std::move(answer);
}

std::vector<HttpsServer::Request> HttpsServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace lumbreck
