#!/usr/bin/env bash
# The game running headless without a frame limit is sent SIGTERM, then
# SIGINT on a second run: each time it must leave through its normal quit
# path (exit 0, within a few seconds) with its store files whole on disk.
# Usage: stops_on_signal.sh GLIMO WORK_DIR ($GLIMO_EMULATOR, when set, runs it)
set -uo pipefail
glimo=$1 work=$2
emulator=${GLIMO_EMULATOR:-}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() { echo "$1"; [ -f "$work/game.log" ] && tail -20 "$work/game.log"; exit 1; }

for signal in TERM INT; do
  rm -rf "$work" && mkdir -p "$work/data"
  $emulator "$glimo" --headless --data-dir "$work/data" > "$work/game.log" 2>&1 &
  game=$!
  # Started once the start-up saved its inventory grant.
  for _ in $(seq 300); do
    [ -s "$work/data/App/Inventory_main_inventory.json" ] && break
    kill -0 $game 2>/dev/null || fail "the game ended before the signal"
    sleep 0.1
  done
  [ -s "$work/data/App/Inventory_main_inventory.json" ] || { kill -KILL $game; fail "the game did not start"; }
  kill -s $signal $game
  for _ in $(seq 100); do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $game 2>/dev/null; then
    kill -KILL $game
    wait $game 2>/dev/null
    fail "SIG$signal did not stop the game within 10 s"
  fi
  wait $game
  result=$?
  [ $result -eq 0 ] || fail "after SIG$signal the game exited with $result instead of leaving normally"
  grep -q "Stop signal received" "$work/game.log" || fail "the game did not report SIG$signal"
  for store in "$work/data/App/Inventory_main_inventory.json" "$work/data/PlayerPrefs.json"; do
    [ -f "$store" ] || fail "$store is missing after SIG$signal"
    [ "$(tail -c 1 "$store")" = "}" ] || fail "$store is not whole after SIG$signal"
  done
  ls "$work/data" "$work/data/App" | grep -q '\.temp$' && fail "a half-written store file is left after SIG$signal"
done
rm -rf "$work"
echo "SIGTERM and SIGINT end the game through its normal quit path"
