// The browser build's ties to its page (web/index.html and web/loader.js): the settings kept in
// the page's local storage, addresses opened in a new tab, and each scene's files fetched from
// the server before the scene loads (the page fetched the first scene's before the game started).
#pragma once

namespace td {

struct Engine;

void attachPage(Engine& engine);

}  // namespace td
