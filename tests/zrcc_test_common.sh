# Shared by the golden-file and program runners: a private scratch directory,
# the strict C compiler, normalised output and the comparison of expectations.

# The C compiler every test build uses unless a case names its own: these
# mistakes are only warnings by default, and generated C must not make them.
strict_compiler="gcc -Werror=implicit-int -Werror=implicit-function-declaration -Werror=incompatible-pointer-types -Werror=int-conversion"

# Set ZRCC_TEST_UPDATE=1 to rewrite the expectations from what the run produced.
update="${ZRCC_TEST_UPDATE:-}"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zrcc_test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
scratch=$(cd "$scratch" && pwd -P)
failed=0

# ZRCC's object cache: the suite's own (ZRCC_TEST_CACHE, set by ctest), else
# one of this run's; never the user's.
export XDG_CACHE_HOME="${ZRCC_TEST_CACHE:-$scratch/cache}"

# Prints a file with the machine-dependent directories replaced by @BIN@ (the
# directory of ZRCC) and @CASE@ (the scratch directory), and the random part
# of the name of ZRCC's private directory by XXXXXX, so expectations hold on
# every machine and in every run.
normalise() {
  BIN="$bin_directory" CASE="$scratch" perl -pe 's/\Q$ENV{BIN}\E/\@BIN\@/g; s/\Q$ENV{CASE}\E/\@CASE\@/g; s{/zrcc-[A-Za-z0-9]{6}/}{/zrcc-XXXXXX/}g' "$1"
}

# expect [-o] ACTUAL EXPECTED [DEFAULT]: compares the file ACTUAL with
# EXPECTED (or with the text DEFAULT when EXPECTED does not exist), printing a
# diff on a mismatch. In update mode it writes ACTUAL to EXPECTED instead;
# with -o (an optional expectation) it leaves no file when ACTUAL is DEFAULT.
expect() {
  local optional=0
  if [ "$1" = "-o" ]; then
    optional=1
    shift
  fi
  local actual="$1" expected="$2" default="${3-}"
  if [ -n "$update" ]; then
    if [ $optional -eq 1 ] && [ "$(cat "$actual"; echo .)" = "$default." ]; then
      rm -f "$expected"
    else
      mkdir -p "$(dirname "$expected")"
      cp "$actual" "$expected"
    fi
    return
  fi
  local reference="$expected"
  if [ ! -e "$expected" ]; then
    reference="$scratch/.default"
    printf '%s' "$default" >"$reference"
  fi
  if ! cmp -s "$reference" "$actual"; then
    echo "mismatch: $expected"
    diff -u --label expected --label actual "$reference" "$actual" || true
    failed=1
  fi
}

# Ends the runner: 0 when every expectation held.
finish() {
  if [ -n "$update" ]; then
    echo "expectations written"
  elif [ "$failed" -eq 0 ]; then
    echo "ok"
  fi
  exit "$failed"
}
