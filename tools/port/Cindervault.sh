#!/bin/bash

XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}

if [ -d "/opt/system/Tools/PortMaster/" ]; then
  controlfolder="/opt/system/Tools/PortMaster"
elif [ -d "/opt/tools/PortMaster/" ]; then
  controlfolder="/opt/tools/PortMaster"
elif [ -d "$XDG_DATA_HOME/PortMaster/" ]; then
  controlfolder="$XDG_DATA_HOME/PortMaster"
else
  controlfolder="/roms/ports/PortMaster"
fi

source $controlfolder/control.txt
[ -f "${controlfolder}/mod_${CFW_NAME}.txt" ] && source "${controlfolder}/mod_${CFW_NAME}.txt"
get_controls

GAMEDIR=/$directory/ports/cindervault
cd "$GAMEDIR"

# the log is written by the shell itself: the exit hotkey ends every process
# that names the game's folder, and a tee would go before the game had finished
exec > "$GAMEDIR/log.txt" 2>&1

# the progression file (cindervault.txt) stays with the game; updates keep saves/
export TOVREN_SAVE_DIR="$GAMEDIR/saves"
mkdir -p "$TOVREN_SAVE_DIR"
# the player's own controls, kept across updates (README.md, "Controls")
[ -f "$TOVREN_SAVE_DIR/input.json" ] && export TOVREN_INPUT_CONFIG="$TOVREN_SAVE_DIR/input.json"
# the bundled raylib; SDL2 is the firmware's own
export LD_LIBRARY_PATH="$GAMEDIR/libs.${DEVICE_ARCH}:$LD_LIBRARY_PATH"
# the game reads the built-in controls itself through evdev; SDL2's gamepads,
# with the launcher's mapping, come after them
export SDL_GAMECONTROLLERCONFIG="$sdl_controllerconfig"

# gptokeyb without a mapping only watches for the launcher's exit hotkey
$GPTOKEYB "cindervault" &
pm_platform_helper "$GAMEDIR/cindervault"
./cindervault

pm_finish
