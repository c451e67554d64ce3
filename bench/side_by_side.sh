# Shared by the benchmark scripts: timing a Zarn program beside its twin.
#
# side_by_side LABEL DIRECTORY ZARN_COMMAND OTHER_COMMAND runs the two
# commands (shell text, run in DIRECTORY, output discarded) five times
# each, alternating, and prints LABEL, the best time of each in seconds and
# the ratio of the Zarn time to the other.  The times are processor time
# (user and system), which other work on the machine disturbs less than
# the time on the clock.

# seconds DIRECTORY COMMAND: the processor time of one run.
seconds() {
  local TIMEFORMAT='%3U %3S' times
  # The command substitution is a subshell already: cd changes only it.
  times=$( { time { cd "$1" && eval "$2"; } >/dev/null 2>/dev/null; } 2>&1)
  echo "${times% *} + ${times#* }" | bc
}

# smaller A B: the smaller of two times (A when B is empty).
smaller() {
  if [ -z "$2" ] || [ "$(echo "$1 < $2" | bc)" = 1 ]; then echo "$1"; else echo "$2"; fi
}

side_by_side() {
  local label="$1" directory="$2" zarn="$3" other="$4" zarn_best="" other_best=""
  for _ in 1 2 3 4 5; do
    zarn_best=$(smaller "$(seconds "$directory" "$zarn")" "$zarn_best")
    other_best=$(smaller "$(seconds "$directory" "$other")" "$other_best")
  done
  printf '%-16s %9.3f %9.3f %7.2f\n' "$label" "$zarn_best" "$other_best" "$(echo "$zarn_best / $other_best" | bc -l)"
}
