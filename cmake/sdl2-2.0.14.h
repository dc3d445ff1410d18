/* Forced into every file of the raylib that the port and `make sdl` build on
 * SDL2 (tools/deps.sh), with calls to undeclared functions made errors: what
 * compiles against Debian 11's SDL 2.0.14 headers needs nothing a firmware's
 * SDL2 of that age lacks. raylib asks for one newer function:
 * SDL_SetWindowAlwaysOnTop (SDL 2.0.16), and only when FLAG_WINDOW_TOPMOST
 * changes, which the game never sets; on an older SDL2 it does nothing. */
#include <SDL2/SDL.h>
#if !SDL_VERSION_ATLEAST(2, 0, 16)
#define SDL_SetWindowAlwaysOnTop(window, on_top) ((void)(window), (void)(on_top))
#endif
