#!/usr/bin/env bash
# The game against the local backend: three autoplayed levels with the
# handshake done, the start-up events and the three levels' game-end events
# delivered under the issued token, and neither the token nor the signature
# key in anything the game or the server logged. Events still queued when
# the first run quits go out with the next start, as on a phone.
# Usage: online_end_to_end.sh GLIMO GLIMO_BACKEND WORK_DIR ($GLIMO_EMULATOR,
# when set, runs both)
set -euo pipefail
glimo=$1 backend=$2 work=$3
emulator=${GLIMO_EMULATOR:-}
rm -rf "$work" && mkdir -p "$work/data"
export GLIMO_SIGNATURE_KEY="end-to-end-$$-$RANDOM" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

. "$(dirname "$0")/start_backend.sh"
start_backend "$work/server.log" --events-log "$work/events.jsonl"

$emulator "$glimo" --headless --autoplay 3 --server "$url" --data-dir "$work/data" > "$work/game.log" 2>&1 ||
  { echo "the game failed"; tail -40 "$work/game.log"; exit 1; }

$emulator "$glimo" --headless --frames 600 --server "$url" --data-dir "$work/data" > "$work/restart.log" 2>&1 ||
  { echo "the restarted game failed"; tail -40 "$work/restart.log"; exit 1; }

fail() { echo "$1"; echo "--- server"; cat "$work/server.log"; exit 1; }
grep -q "game server: install_init -> 200" "$work/server.log" || fail "no install_init handshake"
token=$(sed -n 's/.*"game_server_token": *"\([^"]*\)".*/\1/p' "$work/data/AppInfo/AppInfoData.json")
[ -n "$token" ] || fail "no token stored"
grep -q '"name":"App_First_Open"' "$work/events.jsonl" || fail "the start-up events did not arrive"
for level in 1 2 3; do
  grep -q "\"name\":\"Game_End_$level\"" "$work/events.jsonl" || fail "level $level's game end did not arrive"
done
[ "$(grep -c '"name":"Game_End"' "$work/events.jsonl")" -eq 3 ] || fail "not one game end for each level"
grep -q '"token_issued":false' "$work/events.jsonl" && fail "a batch carried a token the server did not issue"
for secret in "$token" "$GLIMO_SIGNATURE_KEY"; do
  if grep -rqF -- "$secret" "$work/server.log" "$work/game.log" "$work/restart.log" "$work/events.jsonl"; then fail "a log shows a secret"; fi
done
echo "end to end: handshake, start-up and game-end events under the issued token, no secret in the logs"
