// The browser build's web client: the page's fetch(). The browser runs the transfers; each answer
// comes back through td_http_done into a list that poll() empties on the main loop, as the
// desktop's libcurl worker does. A body past its cap is cut off, and a transfer past its time is
// aborted. The page's own rules apply on top: another site answers only if it allows the page
// (CORS), and no cookie goes with a request.
#include <emscripten.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"
#include "platform/net/url.h"

EM_JS(void, td_fetch_start, (int id, const char* url, double maxBytes, int totalTimeoutMs), {
    const address = UTF8ToString(url);
    const abort = new AbortController();
    let timedOut = false;
    const timer = setTimeout(() => { timedOut = true; abort.abort(); }, totalTimeoutMs);
    (async () => {
        let status = 0, failed = 0, tooLarge = 0, error = "";
        let body = new Uint8Array(0);
        try {
            const response = await fetch(address, {credentials: "omit", signal: abort.signal});
            status = response.status;
            const reader = response.body.getReader();
            const chunks = [];
            let size = 0;
            for (;;) {
                const {done, value} = await reader.read();
                if (done) break;
                size += value.length;
                if (size > maxBytes) {
                    tooLarge = 1;
                    failed = 1;
                    error = "the answer is too large";
                    abort.abort();
                    break;
                }
                chunks.push(value);
            }
            if (!tooLarge) {
                body = new Uint8Array(size);
                let at = 0;
                for (const c of chunks) { body.set(c, at); at += c.length; }
            }
        } catch (e) {
            failed = 1;
            error = timedOut ? "timed out" : String((e && e.message) || e);
        }
        clearTimeout(timer);
        const bytes = _malloc(Math.max(1, body.length));
        HEAPU8.set(body, bytes);
        const errorSize = lengthBytesUTF8(error) + 1;
        const errorText = _malloc(errorSize);
        stringToUTF8(error, errorText, errorSize);
        _td_http_done(id, status, failed, tooLarge, bytes, body.length, errorText);
        _free(bytes);
        _free(errorText);
    })();
});

EM_JS(int, td_fetch_online, (), { return navigator.onLine ? 1 : 0; });

namespace td::net {
namespace {

class FetchHttp;
FetchHttp* gClient = nullptr;  // the one the page answers to

class FetchHttp : public Http {
public:
    explicit FetchHttp(HttpOptions options) : options_(std::move(options)) { gClient = this; }
    ~FetchHttp() override {
        if (gClient == this) gClient = nullptr;  // answers still on their way are dropped
    }

    void get(HttpRequest request, Done done) override {
        Url url;
        std::string refused;
        if (!parseUrl(request.url, url)) refused = "not a web address";
        else if (options_.loopbackOnly && !isLoopbackHost(url.host)) refused = "this run reaches only the loopback address";
        if (!refused.empty()) {
            HttpResponse r;
            r.networkError = true;
            r.error = refused;
            finished_.push_back({std::move(done), std::move(r)});
            return;
        }
        int id = nextId_++;
        running_[id] = std::move(done);
        td_fetch_start(id, request.url.c_str(), static_cast<double>(request.maxBytes), request.totalTimeoutMs);
    }

    void poll() override {
        std::vector<Finished> done;
        done.swap(finished_);
        for (auto& f : done)
            if (f.done) f.done(f.response);
    }

    size_t pending() const override { return running_.size(); }

    bool reachable(const std::string& address) const override {
        Url url;
        if (parseUrl(address, url) && isLoopbackHost(url.host)) return true;
        return !options_.loopbackOnly && td_fetch_online() != 0;
    }

    void finish(int id, HttpResponse response) {
        auto it = running_.find(id);
        if (it == running_.end()) return;
        finished_.push_back({std::move(it->second), std::move(response)});
        running_.erase(it);
    }

private:
    struct Finished {
        Done done;
        HttpResponse response;
    };
    HttpOptions options_;
    int nextId_ = 1;
    std::map<int, Done> running_;
    std::vector<Finished> finished_;
};

}  // namespace

std::unique_ptr<Http> createHttp(const HttpOptions& options) { return std::make_unique<FetchHttp>(options); }

}  // namespace td::net

extern "C" EMSCRIPTEN_KEEPALIVE void td_http_done(int id, int status, int failed, int tooLarge, const char* body,
                                                  int size, const char* error) {
    if (!td::net::gClient) return;
    td::net::HttpResponse r;
    r.status = status;
    r.networkError = failed != 0;
    r.tooLarge = tooLarge != 0;
    if (!r.networkError) r.body.assign(body, static_cast<size_t>(size));
    r.error = error ? error : "";
    td::net::gClient->finish(id, std::move(r));
}
