/*
 * Runs an HTTP or HTTPS server inside the test process, so that tests can send real requests and
 * look at them afterwards. `Start` binds a port and hands the server to a listener thread. Each
 * GET, POST or PUT goes through `Serve`, which records it, waits while its path is held, and looks
 * up the answer. The tests' thread and the server's threads share the answers, the requests and
 * the hold under one mutex.
 */
#include "loopback_server.h"

#include <csignal>
#include <cstdlib>

#include <httplib.h>
#include <openssl/pem.h>

namespace Testing {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Pairs a C library's object with its release function, so that it is freed on every way out.
template <class T>
std::shared_ptr<T> Own(T* object, auto release) {
    return {object, release};
}

std::unique_ptr<httplib::Server> MakeSecureServer(const std::filesystem::path& certificateFile) {
    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // The issuer is the certificate's own subject, which makes it self-signed.
    X509_set_issuer_name(x509, name);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, key.get());
    // The signature covers the fields set above, so signing has to come after them.
    X509_sign(x509, key.get(), EVP_sha256());
    // The temporary closes the file at the end of this statement, so the certificate is on disk
    // before the server starts.
    PEM_write_bio_X509(Own(BIO_new_file(certificateFile.c_str(), "w"), BIO_free).get(), x509);
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(std::filesystem::path certificateFile) : certificateFile(std::move(certificateFile)) {
    // Writing to a connection that the client has closed would otherwise kill the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    // Keeps libcurl from sending requests for this machine to a proxy named in the environment.
    setenv("no_proxy", "*", 1);
    Start();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::Url() const {
    return std::string(certificateFile.empty() ? "http://" : "https://") + kHost + ":" + std::to_string(port);
}

void LoopbackServer::Start() {
    server = certificateFile.empty() ? std::make_unique<httplib::Server>() : MakeSecureServer(certificateFile);
    // An idle connection would hold up `Stop`.
    server->set_keep_alive_max_count(1);
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        const auto reply = Serve({in.method, in.path, {in.headers.begin(), in.headers.end()}, in.body});
        out.status = reply.status;
        out.set_content(reply.body, "text/plain");
    };
    server->Get(".*", handle).Post(".*", handle).Put(".*", handle);

    // Just the first start picks a port. Later ones bind the same number again, so a `Url` handed
    // out earlier stays right.
    if (port == 0) {
        port = server->bind_to_any_port(kHost);
    } else if (!server->bind_to_port(kHost, port)) {
        port = -1;
    }
    if (port < 0) throw std::runtime_error("Cannot listen on " + std::string(kHost));
    // The loop below waits until the server runs, because a `stop` that came before that would
    // have no effect.
    listener = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

void LoopbackServer::Stop() {
    if (!listener.joinable()) return;
    // A handler still waiting in `Serve` would keep `join` from returning.
    Release();
    server->stop();
    listener.join();
}

void LoopbackServer::Answer(const std::string& path, Services::HttpReply reply) {
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(reply);
}

void LoopbackServer::Hold(const std::string& path) {
    const std::scoped_lock lock(mutex);
    heldPath = path;
}

void LoopbackServer::Release() {
    Hold("");
    released.notify_all();
}

bool LoopbackServer::IsHoldingARequest() const {
    const std::scoped_lock lock(mutex);
    return held > 0;
}

std::vector<LoopbackServer::Request> LoopbackServer::Received(const std::string& path) const {
    const std::scoped_lock lock(mutex);
    // Returns a copy made under the lock, as requests may still arrive while the caller reads it.
    auto matching = requests;
    std::erase_if(matching, [&](const Request& request) { return request.path != path; });
    return matching;
}

Services::HttpReply LoopbackServer::Serve(const Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // The lock is given up only inside the wait, so other threads see a count above zero only
    // while a request is really held. It is recorded first, so `Received` already lists it.
    ++held;
    released.wait(lock, [&] { return heldPath != request.path; });
    --held;
    // Looked up after the wait, so an answer set during the hold still counts. An existing answer
    // is kept; otherwise the default is stored.
    return answers.try_emplace(request.path, Services::HttpReply{200, "SS"}).first->second;
}

}  // namespace Testing
