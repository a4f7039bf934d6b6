#!/usr/bin/env bash
# The bot's online session played twice on one data folder against the
# local backend (the second run goes on from the first, as after a restart
# on a phone), then glimo_session_check holds the game's files and the
# server's records to what the session must leave behind.
# Usage: online_session_twice.sh GLIMO GLIMO_BACKEND GLIMO_SESSION_CHECK WORK_DIR
#        RUN_SECONDS BOT_ARGUMENT... ($GLIMO_EMULATOR, when set, runs all three)
set -euo pipefail
glimo=$1 backend=$2 check=$3 work=$4 run_seconds=$5
shift 5
emulator=${GLIMO_EMULATOR:-}
rm -rf "$work" && mkdir -p "$work/data"
export GLIMO_SIGNATURE_KEY="session-$$-$RANDOM" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

. "$(dirname "$0")/start_backend.sh"
start_backend "$work/server.log" --records "$work/server"

for run in 1 2; do
  # A run that stalls is stopped (its last frame saved as it quits), and
  # fails the test.
  if ! timeout --signal=TERM --kill-after=30 "$run_seconds" $emulator "$glimo" --headless --server "$url" \
      --data-dir "$work/data" --capture "$work/run$run.png" "$@" > "$work/run$run.out" 2> "$work/run$run.err"; then
    echo "run $run failed or stalled; its last frame: $work/run$run.png"
    tail -5 "$work/run$run.out"; tail -40 "$work/run$run.err" | cut -c1-400; exit 1
  fi
  grep -E '^(session|autoplay|autobuy):' "$work/run$run.out" || true
done
kill $server && wait $server 2>/dev/null || true
trap - EXIT

$emulator "$check" --data "$work/data" --records "$work/server" --bidding-token-prefix qmvtoken- \
  --log "$work/server.log" --log "$work/run1.out" --log "$work/run1.err" --log "$work/run2.out" --log "$work/run2.err"
