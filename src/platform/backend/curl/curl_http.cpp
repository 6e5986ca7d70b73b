// The desktop web client: libcurl's multi interface on one worker thread. Requests queue under a
// lock, the worker runs every transfer side by side, and finished ones wait in a list that the
// main loop empties in poll(). Going away wakes the worker, which drops whatever still runs.
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/http.h"
#include "platform/net/url.h"

namespace td::net {
namespace {

// One request from get() to its Done callback. It is owned by exactly one place at a time:
// incoming_, then running_, then finished_, then the local list in poll(). Only the unique_ptr
// moves, so the raw pointers curl holds to it stay good on the way.
struct Transfer {
    HttpRequest request;
    Http::Done done;
    HttpResponse response;
    CURL* easy = nullptr;
};

// Called by curl on the worker thread with each piece of the body. Returning anything but n makes
// curl end the transfer with an error. With maxBytes 1000 and 900 bytes held, a piece of 100 is
// kept, while one of 200 sets tooLarge and stops it; finish() then words the error from that flag.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->response.body.size() + n > t->request.maxBytes) {
        t->response.tooLarge = true;
        return 0;  // ends the transfer: a body past the cap is never kept
    }
    t->response.body.append(data, n);
    return n;
}

// True when an interface that is up, running and not loopback carries an IPv4 or IPv6 address. It
// sends nothing, so it tells of a local connection, not that a given server answers.
bool hasOutsideNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // cannot tell: let the request find out
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // ifa_addr may be null for an interface without an address, so it is tested before the
        // family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) continue;
        found = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpOptions options) : options_(std::move(options)) {
        static std::once_flag once;
        // curl's global setup belongs to the process, not to one client, so a second CurlHttp must
        // not run it again.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        // Started in the body, not the initialiser list: run() uses multi_, and also the mutex and
        // queues, which are declared after worker_ and so are built later than it.
        worker_ = std::thread([this] { run(); });
    }

    // The order matters: set the flag, wake the worker out of its wait, join it, and only then
    // free multi_, which the worker uses until it returns. Requests not yet handed out by poll()
    // are dropped without their Done being called.
    ~CurlHttp() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        worker_.join();
        curl_multi_cleanup(multi_);
    }

    // Never calls done itself, even for a refused address: the answer comes from a later poll(),
    // so a caller need not expect its callback to run inside get().
    void get(HttpRequest request, Done done) override {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->done = std::move(done);
        Url url;
        if (!parseUrl(t->request.url, url)) {
            fail(std::move(t), "not a web address");
            return;
        }
        if (options_.loopbackOnly && !isLoopbackHost(url.host)) {
            fail(std::move(t), "this run reaches only the loopback address");
            return;
        }
        // Counted before the worker can see the request, so the decrement in finish() cannot come
        // first. Refused requests returned above and are never part of the count.
        ++pending_;
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(t));
        }
        curl_multi_wakeup(multi_);
    }

    // Runs the callbacks on the calling thread. The list is swapped out first so that mutex_ is
    // free while they run: a callback may call get(), which takes the same lock. Answers that
    // arrive meanwhile wait for the next poll().
    void poll() override {
        std::vector<std::unique_ptr<Transfer>> done;
        {
            std::lock_guard lock(mutex_);
            done.swap(finished_);
        }
        for (auto& t : done)
            if (t->done) t->done(t->response);
    }

    size_t pending() const override { return static_cast<size_t>(pending_.load()); }

    // A loopback address counts as reachable even with no network up; for other hosts the
    // loopbackOnly option answers no before the interfaces are looked at.
    bool reachable(const std::string& address) const override {
        Url url;
        if (parseUrl(address, url) && isLoopbackHost(url.host)) return true;
        return !options_.loopbackOnly && hasOutsideNetwork();
    }

private:
    // A request refused before it left: answered on the next poll like any other.
    void fail(std::unique_ptr<Transfer> t, const std::string& why) {
        t->response.networkError = true;
        t->response.error = why;
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(t));
    }

    // Runs on the worker, which alone adds and removes handles on multi_. The Transfer is given to
    // curl twice: as the target for onBody and as the private pointer by which finish() finds it
    // again.
    void setUp(Transfer& t) {
        CURL* e = curl_easy_init();
        t.easy = e;
        curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // a redirect is an answer, not a new address
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // Keeps curl from using signals for its timeouts, which does not work in a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.request.connectTimeoutMs));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(t.request.totalTimeoutMs));
        // Lets curl give up early when the server announces a length over the cap; onBody catches
        // a body that grows past it unannounced.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBytes));
        curl_easy_setopt(e, CURLOPT_USERAGENT, options_.userAgent.c_str());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_multi_add_handle(multi_, e);
    }

    // Turns a completed handle into an answer and passes it to poll(). An HTTP status such as 404
    // is not a network error here, since curl reports CURLE_OK for it; only a failed or oversized
    // transfer is, and that one loses its partial body.
    void finish(CURL* e, CURLcode code) {
        Transfer* raw = nullptr;
        curl_easy_getinfo(e, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
        auto it = running_.find(raw);
        if (it == running_.end()) return;
        std::unique_ptr<Transfer> t = std::move(it->second);
        running_.erase(it);
        long status = 0;
        // Must be read before the handle is cleaned up below.
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        t->response.status = static_cast<int>(status);
        if (code == CURLE_FILESIZE_EXCEEDED) t->response.tooLarge = true;
        if (code != CURLE_OK || t->response.tooLarge) {
            t->response.networkError = true;
            t->response.error = t->response.tooLarge ? "the answer is larger than " + std::to_string(t->request.maxBytes) + " bytes"
                                                     : curl_easy_strerror(code);
            t->response.body.clear();
        }
        curl_multi_remove_handle(multi_, e);
        curl_easy_cleanup(e);
        t->easy = nullptr;
        std::lock_guard lock(mutex_);
        // Listed before the count drops, so a caller that sees pending() at zero and then polls
        // does get this answer.
        finished_.push_back(std::move(t));
        --pending_;
    }

    // One round takes in new requests, moves the transfers along, collects the completed ones and
    // waits. Curl calls are made without holding mutex_, so get() and poll() are not held up by
    // network work.
    void run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                fresh.swap(incoming_);
            }
            for (auto& t : fresh) {
                setUp(*t);
                // The key is taken before the move, which leaves t empty.
                Transfer* key = t.get();
                running_[key] = std::move(t);
            }
            int still = 0;
            curl_multi_perform(multi_, &still);
            int left = 0;
            // The result is passed by value because finish() removes the handle, after which the
            // message m points to is no longer valid.
            while (CURLMsg* m = curl_multi_info_read(multi_, &left))
                if (m->msg == CURLMSG_DONE) finish(m->easy_handle, m->data.result);
            // Sleeps until a socket is ready, a wakeup comes or a second passes. A wakeup sent
            // before the wait begins still ends it at once, so a request queued since the swap
            // above is not left for the full second.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Handles must leave multi_ before the destructor cleans it up, and must go before the
        // Transfers they point into.
        for (auto& [key, t] : running_) {
            curl_multi_remove_handle(multi_, t->easy);
            curl_easy_cleanup(t->easy);
        }
        running_.clear();
    }

    HttpOptions options_;
    CURLM* multi_ = nullptr;
    std::thread worker_;
    std::mutex mutex_;
    bool stopping_ = false;
    std::deque<std::unique_ptr<Transfer>> incoming_;     // under mutex_
    std::vector<std::unique_ptr<Transfer>> finished_;    // under mutex_
    std::map<Transfer*, std::unique_ptr<Transfer>> running_;  // the worker's own
    std::atomic<long> pending_{0};  // queued or running, not yet finished
};

}  // namespace

std::unique_ptr<Http> createHttp(const HttpOptions& options) { return std::make_unique<CurlHttp>(options); }

}  // namespace td::net
