# Sourced by the online test scripts: start_backend LOG ARGUMENT... starts
# $backend (under $emulator, when set) on a free loopback port with the
# arguments, its output in LOG, stops it when the script exits, and sets
# $server (its pid) and $url (its address) once it listens.
start_backend() {
  local log=$1
  shift
  $emulator "$backend" --host 127.0.0.1 --port 0 "$@" > "$log" 2>&1 &
  server=$!
  trap 'kill $server 2>/dev/null; wait $server 2>/dev/null || true' EXIT
  url=
  for _ in $(seq 100); do
    url=$(sed -n 's/^glimo_backend listening on \(http:[^ ]*\)$/\1/p' "$log")
    [ -n "$url" ] && return 0
    sleep 0.1
  done
  echo "the backend did not start"; cat "$log"; exit 1
}
