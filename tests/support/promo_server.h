// A small web server on 127.0.0.1 for the cross-promotion tests. It serves the publisher's list
// and icons in every shape a good, broken or hostile server may send, and keeps a log of every
// request it was sent (path and headers), so tests can count requests the way a server sees them.
//
//   /list/<name>          tests/fixtures/promo/lists/<name>.json with {base} filled in
//   /list/bom             the good list after a UTF-8 byte-order mark
//   /list/huge            10 MB of list, with no length given
//   /list/portal          a captive portal's sign-in page, status 200
//   /list/500, /list/404  that status, every time
//   /list/redirect        302 to another host
//   /list/hang            reads the request and never answers
//   /list/reset           reads the request and resets the connection
//   /list/images-<kind>   the good list with its icons taken from /icon/<kind>/
//   /icon/good/<file>     tests/fixtures/promo/icons/<file>
//   /icon/missing/...     404;  /icon/truncated/<file>: the first half;  /icon/html/...: a web page
//   /icon/bomb/...        a 16384x16384 picture in 32 KB
//   /hit/<id>             an empty 200
#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace td::testing {

class PromoServer {
public:
    PromoServer();  // listens on a free port at once
    ~PromoServer();
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    int port() const { return port_; }
    std::string base() const;  // "http://127.0.0.1:PORT"
    std::string url(const std::string& path) const { return base() + path; }

    struct Request {
        std::string path;
        std::map<std::string, std::string> headers;  // names in lower case
    };
    std::vector<Request> requests() const;
    // Requests whose path starts with `prefix`.
    int count(const std::string& prefix) const;

private:
    void acceptLoop();
    void serve(int fd);
    std::string body(const std::string& path, int& status, std::string& type) const;

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<Request> log_;
    std::vector<std::thread> connections_;
    std::vector<int> openFds_;
};

}  // namespace td::testing
