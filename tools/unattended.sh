#!/usr/bin/env bash
# Lets autoplay clear a level without a window, and keeps some pictures of it. Run from the project's root.
set -euo pipefail
pictures=$PWD/build/screenshots
mkdir -p "$pictures"
echo "There is no display, so level 3 plays itself."

coproc game { build/playtest --scene level-3 2>build/unattended.log; }

# Sends one command and leaves its answer in $answer.
ask() {
    echo "$1" >&"${game[1]}"
    read -r answer <&"${game[0]}" && [[ $answer == *'"ok":true'* ]] && return
    echo "\"$1\" failed: ${answer:-see build/unattended.log}" >&2
    exit 1
}

ask enter
ask "wait 1"
ask "screenshot $pictures/1-arrival.png"
ask buttons
[[ $answer != *'"btnPlay"'* ]] || ask "tap btnPlay"
ask "autoplay on"
for number in 2 3 4; do
    ask "wait 3"
    ask "screenshot $pictures/$number-hunt.png"
done
ask "finish 300"
[[ $answer =~ \"result\":\"([A-Za-z]+)\" ]] && result=${BASH_REMATCH[1]}
ask "wait 2"
ask "screenshot $pictures/5-end.png"

echo "Result: $result. The screenshots are in $pictures"
