#!/bin/bash
# Cindervault for handheld port launchers (PortMaster and the firmwares that
# carry it). The game reads the built-in controls itself through evdev; the
# launcher's gamepad-to-key helper only watches for the exit hotkey.

XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}

# the launcher's control folder, wherever this firmware keeps it
if [ -d "/opt/system/Tools/PortMaster/" ]; then
  controlfolder="/opt/system/Tools/PortMaster"
elif [ -d "/opt/tools/PortMaster/" ]; then
  controlfolder="/opt/tools/PortMaster"
elif [ -d "$XDG_DATA_HOME/PortMaster/" ]; then
  controlfolder="$XDG_DATA_HOME/PortMaster"
else
  controlfolder="/roms/ports/PortMaster"
fi

source "$controlfolder/control.txt"
[ -f "$controlfolder/mod_${CFW_NAME}.txt" ] && source "$controlfolder/mod_${CFW_NAME}.txt"
get_controls

GAMEDIR="/$directory/ports/cindervault"
cd "$GAMEDIR" || exit 1
> "$GAMEDIR/log.txt" && exec > >(tee "$GAMEDIR/log.txt") 2>&1

# the progression file (cindervault.txt) stays with the game
export TOVREN_SAVE_DIR="$GAMEDIR/saves"
mkdir -p "$TOVREN_SAVE_DIR"
# the bundled libraylib.so.600 beside the program
export LD_LIBRARY_PATH="$GAMEDIR:$LD_LIBRARY_PATH"

# the exit hotkey (select + start on most devices) ends the game
$GPTOKEYB "cindervault" &
if type pm_platform_helper >/dev/null 2>&1; then
  pm_platform_helper "$GAMEDIR/cindervault"
fi
./cindervault

if type pm_finish >/dev/null 2>&1; then
  pm_finish
else
  $ESUDO kill -9 "$(pidof gptokeyb)"
  printf "\033c" > /dev/tty0
fi
