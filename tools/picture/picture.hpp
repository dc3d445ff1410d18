// A tool's picture: drawn through the game's own raylib path into a hidden
// window and written as a PNG. Run the tools under Xvfb (tools/picture.sh).
#pragma once

namespace picture {

// Opens a hidden width x height window named after the tool, clears it to the
// dungeon floor's darkness, calls draw, which returns the height it used, and
// writes that much of the window to out. Returns the tool's exit status: 0, or
// 1 after one message on stderr.
int make(const char* tool, int width, int height, const char* out, float (*draw)());

} // namespace picture
