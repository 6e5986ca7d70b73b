// The game's one way onto the web: plain GETs with caps and timeouts. Transfers run off the main
// loop; their answers are handed back on it, from poll(), so a callback never runs on a worker.
// The desktop build puts libcurl behind this (backend/curl); a browser build puts fetch().
//
//   engine().http->get({.url = list, .maxBytes = 256 * 1024}, [this, me = object()->ref()](HttpResponse r) {
//       if (me.get()) onList(r);   // the caller may be gone by the time the answer comes
//   });
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace td::net {

struct HttpRequest {
    std::string url;
    size_t maxBytes = 1024 * 1024;  // a longer body ends the transfer as tooLarge
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 15000;     // the whole transfer, a hung server included
};

struct HttpResponse {
    int status = 0;             // the HTTP status; 0 when no answer came
    bool networkError = false;  // no answer: refused, reset, timed out, not allowed, too large
    bool tooLarge = false;
    std::string body;
    std::string error;          // what went wrong, for a log line
    bool ok() const { return !networkError && status == 200; }
};

struct HttpOptions {
    // Headless runs (tests, automation) never reach beyond this machine.
    bool loopbackOnly = false;
    // Sent as is: no device, system or child is named in it, and no cookie or other header goes out.
    std::string userAgent = "TinyDay/1.0";
};

class Http {
public:
    using Done = std::function<void(const HttpResponse&)>;
    virtual ~Http() = default;

    // Starts a GET; `done` runs later on the main loop, from poll(). Requests that are still
    // running when the client goes are dropped without their callback.
    virtual void get(HttpRequest request, Done done) = 0;
    // Hands finished transfers to their callbacks. The engine calls it once per tick.
    virtual void poll() = 0;
    // Transfers still under way: started and not finished (finished ones wait for the next poll).
    virtual size_t pending() const = 0;
    // Whether a request to `url` could leave the device now (loopback addresses always can).
    virtual bool reachable(const std::string& url) const = 0;
};

// The platform's client (libcurl on a worker thread on desktop).
std::unique_ptr<Http> createHttp(const HttpOptions& options);

}  // namespace td::net
