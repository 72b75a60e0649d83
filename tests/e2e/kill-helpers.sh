# Sourced by the shell tests that end a run of the game at a chosen moment: the run's script
# dumps the tree once it has done what the test needs, then waits, and the test ends it.

# signal_once_dumped SIGNAL DUMP LOG COMMAND...: starts COMMAND in the background (its output
# in LOG), waits until DUMP has been written (30 s at most), then sends it SIGNAL: KILL for a
# crash or power cut, TERM for the desktop closing it. Returns the run's exit status.
signal_once_dumped() {
  local signal=$1 dump=$2 log=$3
  shift 3
  "$@" > "$log" 2>&1 &
  local pid=$!
  for _ in $(seq 600); do
    [ -s "$dump" ] && break
    sleep 0.05
  done
  kill -"$signal" "$pid"
  wait "$pid" 2>/dev/null
}
