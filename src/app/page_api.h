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
// Where the object at `path` shows, in the game's screen pixels (origin top-left) as "[x, y]": a
// UI widget's centre, else its position through the camera. "" when there is no such object.
// A touch script finds what to touch with it.
const char* td_where(const char* path);
// Runs automation lines (one command per line, as in a script) at once. "" when all ran, else
// the message of the line that failed. The text stays valid until the next call.
const char* td_run(const char* lines);
}
