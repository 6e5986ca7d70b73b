// What the browser page may ask of the running game: the state dump and automation lines, the
// same interface the headless build offers on its command line. Plain C functions, so the page
// calls them by name; the desktop build carries them unused.
#pragma once

namespace td {

class App;

// The app the functions below speak to (null: they answer that no game runs).
void exposeToPage(App* app);

}  // namespace td

extern "C" {
// The JSON state dump of this moment. The text stays valid until the next call.
const char* td_state();
// Runs automation lines (one command per line, as in a script) at once. "" when all ran, else
// the message of the line that failed. The text stays valid until the next call.
const char* td_run(const char* lines);
}
