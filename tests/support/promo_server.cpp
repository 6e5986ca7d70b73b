/*
 * Answers HTTP requests on the loopback interface, one request per connection. The acceptor thread
 * gives each connection a thread of its own, which reads the request, logs it, answers by path and
 * closes. mutex_ guards the log and the list of open sockets, which the test's thread and the
 * connection threads share; stopping_ tells the loops to end. The destructor joins every thread,
 * so none outlives the object.
 */
#include "support/promo_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "support/files.h"

namespace td::testing {

namespace {
std::string readFile(const std::string& path, bool& found) {
    std::ifstream in(path, std::ios::binary);
    // Tells a missing file from an empty one, as both give an empty string.
    found = static_cast<bool>(in);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not expanded
    // again. `from` must not be empty, or the search would not end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error; without it SIGPIPE could end the whole test process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went: fine, it may have stopped reading on purpose
        sent += static_cast<size_t>(n);
    }
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        default: return "Internal Server Error";
    }
}
}  // namespace

PromoServer::PromoServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // any free port
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0) {
        ADD_FAILURE() << "the test server cannot listen on 127.0.0.1";
        // No thread has been started here, which is why the destructor asks whether acceptor_ is
        // joinable.
        return;
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    // The system picked the port at bind, so it is read back, in network byte order.
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

PromoServer::~PromoServer() {
    stopping_ = true;
    {
        // The lock ends with this block, before the joins: serve() takes the same mutex on its way
        // out, and joining while holding it would deadlock.
        std::lock_guard lock(mutex_);
        for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);  // wakes the hung ones
    }
    // The acceptor goes first because it is what adds to connections_; after this join the vector
    // no longer changes and can be walked without the lock.
    if (acceptor_.joinable()) acceptor_.join();
    for (auto& t : connections_) t.join();
    if (listenFd_ >= 0) ::close(listenFd_);
}

std::string PromoServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<PromoServer::Request> PromoServer::requests() const {
    std::lock_guard lock(mutex_);
    return log_;
}

int PromoServer::count(const std::string& prefix) const {
    std::lock_guard lock(mutex_);
    // A plain prefix match: "/icon/" counts every icon request, and "" counts them all.
    return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const Request& r) { return r.path.rfind(prefix, 0) == 0; }));
}

void PromoServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // Waits at most 50 ms at a time, so stopping_ is noticed soon even when nobody connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        // Listed before its thread starts, so serve() cannot try to remove the socket before it is
        // there.
        openFds_.push_back(fd);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void PromoServer::serve(int fd) {
    std::string in;
    char buf[4096];
    // Headers may arrive in pieces, so the whole text so far is searched for the blank line that
    // ends them. The size is checked before each read, so the text can pass 16384 by up to one
    // buffer less a byte.
    while (in.find("\r\n\r\n") == std::string::npos && in.size() < 16384) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        in.append(buf, static_cast<size_t>(n));
    }
    Request r;
    std::istringstream lines(in);
    std::string line, method;
    std::getline(lines, line);
    // "GET /list/good HTTP/1.1" gives the path "/list/good"; the method is read only to get past
    // it.
    std::istringstream(line) >> method >> r.path;
    // getline cuts at the newline and leaves the carriage return, so the blank line reads as "\r".
    while (std::getline(lines, line) && line != "\r" && !line.empty()) {
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        // Header names are case-insensitive in HTTP; "User-Agent" is stored as "user-agent". A
        // repeated header keeps its last value.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        if (!value.empty() && value.back() == '\r') value.pop_back();
        r.headers[name] = value;
    }
    {
        std::lock_guard lock(mutex_);
        // Logged before any answer goes out, so a client that has its reply also finds its request
        // in requests().
        log_.push_back(r);
    }

    if (r.path == "/list/hang") {
        // Holds the connection without a word until the client gives up or the server stops.
        while (!stopping_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0 && ::recv(fd, buf, sizeof buf, 0) <= 0) break;
        }
    } else if (r.path == "/list/huge") {
        // 10 MB of one long record, sent a piece at a time with no length given: the test server
        // itself stays small, so a memory check sees the client alone.
        sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
        sendAll(fd, "[{\"id\":1,\"bundle_id\":\"com.tinyday.farm\",\"image_url\":\"");
        const std::string piece(64 * 1024, 'x');
        // 160 pieces of 65536 bytes make 10485760. With no length given, closing the connection
        // marks the end of the body.
        for (int i = 0; i < 160 && !stopping_; ++i) sendAll(fd, piece);
        sendAll(fd, "\",\"image_link\":\"\",\"hit_link\":\"\",\"active\":true}]");
    } else if (r.path == "/list/reset") {
        // Takes effect at the close below; not a byte of response is sent before it.
        linger l{1, 0};  // closing now sends a reset, not a goodbye
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    } else {
        int status = 200;
        std::string type = "application/json", extra;
        // body() may change status and type, so it has to run before the head is put together.
        std::string content = body(r.path, status, type);
        if (status == 302) extra = "Location: http://other.example/list.json\r\n";
        std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\nContent-Type: " + type + "\r\n" + extra;
        head += "Content-Length: " + std::to_string(content.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        sendAll(fd, head);
        sendAll(fd, content);
    }
    {
        std::lock_guard lock(mutex_);
        // Taken off the list before the close: once closed, the number can be reused, and the
        // destructor might shut down a stranger's descriptor.
        openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
    }
    ::close(fd);
}

std::string PromoServer::body(const std::string& path, int& status, std::string& type) const {
    auto fixture = [&](const std::string& relative) {
        bool found = false;
        std::string s = readFile(fixturePath("promo/" + relative).string(), found);
        // A missing fixture becomes a 404 with an empty body.
        if (!found) status = 404;
        return s;
    };
    // Filling in base() makes the list's links lead back to this server, on whatever port it got.
    auto list = [&](const std::string& name) { return replaceAll(fixture("lists/" + name + ".json"), "{base}", base()); };
    const std::string icon = "/icon/";
    if (path.rfind("/list/", 0) == 0) {
        std::string name = path.substr(6);
        if (name == "bom") return "\xEF\xBB\xBF" + list("good");
        if (name == "500" || name == "404" || name == "redirect") {
            status = name == "500" ? 500 : name == "404" ? 404 : 302;
            return status == 302 ? "" : "{\"error\": \"no list here\"}";
        }
        if (name == "portal") {
            type = "text/html";
            return "<!DOCTYPE html><html><head><title>Sign in to the Wi-Fi</title></head><body><form>{ }</form></body></html>";
        }
        // "/list/images-html" leaves "html" here, so "/icon/good/" in the list becomes
        // "/icon/html/".
        if (name.rfind("images-", 0) == 0) return replaceAll(list("good"), "/icon/good/", icon + name.substr(7) + "/");
        return list(name);
    }
    if (path.rfind(icon, 0) == 0) {
        type = "image/png";
        std::string rest = path.substr(icon.size());
        // "good/a.png" splits into "good" and "a.png". With no slash, find gives npos and npos + 1
        // wraps to 0, so kind and file are both the whole rest.
        std::string kind = rest.substr(0, rest.find('/'));
        std::string file = rest.substr(rest.find('/') + 1);
        if (kind == "good") return fixture("icons/" + file);
        if (kind == "truncated") {
            std::string whole = fixture("icons/" + file);
            // Content-Length is taken from this half, so the HTTP answer is complete and only the
            // picture is cut short.
            return whole.substr(0, whole.size() / 2);
        }
        if (kind == "bomb") return fixture("icons/bomb.png");
        if (kind == "html") {
            type = "text/html";
            return "<html><body>Not a picture</body></html>";
        }
        // "missing" has no case of its own; it ends here like any unknown kind.
        status = 404;
        return "";
    }
    type = "text/plain";
    // Paths under /hit/ keep the 200 they came in with.
    if (path.rfind("/hit/", 0) != 0) status = 404;
    return "";
}

}  // namespace td::testing
