#!/usr/bin/env bash
# Checks that the C the compiler writes for accepted programs is C that gcc
# and clang accept under the strict flags: every corpus input that compiles without a
# single message has its header and C files checked with -fsyntax-only.
# usage: c_check.sh <compiler_fuzz binary> <corpus directory> [failures directory]
#
# Each distinct C text is checked once (the runtime's own files come out
# the same for most inputs). Two kinds of input are the program's own fault,
# not the compiler's, and are only counted: a program that does not name the
# runtime (its C knows none of the runtime's types), and one that includes a
# C header no directory holds. Every other input whose C is rejected is
# copied to the failures directory (default: ./c_check_failures) with gcc's
# messages beside it; the exit status is 1 when there is any.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
binary="$1"
corpus="$2"
failures="${3:-c_check_failures}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
flags=(-fsyntax-only -Werror=implicit-int -Werror=implicit-function-declaration
  -Werror=incompatible-pointer-types -Werror=int-conversion)
mkdir -p "$work/checked"

inputs=0
accepted=0
without_runtime=0
missing_header=0
rejected=0
for input in "$corpus"/*; do
  inputs=$((inputs + 1))
  rm -rf "$work/out" && mkdir "$work/out"
  ZRCC_FUZZ_KEEP="$work/out" "$binary" "$input" >/dev/null 2>&1
  [ -e "$work/out/Fuzz.c" ] || continue
  accepted=$((accepted + 1))
  if [ ! -e "$work/out/Zarn_C.h" ]; then
    without_runtime=$((without_runtime + 1))
    continue
  fi
  for c_file in "$work/out"/*.c; do
    sum=$(cat "$c_file" "$work/out"/*.h | sha1sum | cut -c1-40)
    [ -e "$work/checked/$sum" ] && continue
    touch "$work/checked/$sum"
    checked=1
    for c_compiler in gcc clang; do
      "$c_compiler" "${flags[@]}" -I"$work/out" -I"$source_dir/runtime" -I"$source_dir/unix" -I"$source_dir/parsing" \
        "$c_file" >"$work/gcc.log" 2>&1 || { checked=0; break; }
    done
    [ "$checked" -eq 1 ] && continue
    if grep -q "fatal error: .*: No such file or directory" "$work/gcc.log"; then
      missing_header=$((missing_header + 1))
    else
      rejected=$((rejected + 1))
      mkdir -p "$failures"
      name="$(basename "$input")"
      cp "$input" "$failures/$name"
      { echo "== $(basename "$c_file") ($c_compiler)"; cat "$work/gcc.log"; } >>"$failures/$name.gcc"
    fi
  done
done
echo "c_check: $inputs inputs, $accepted compiled without messages ($without_runtime without the runtime);" \
  "C files: $missing_header include a missing header, $rejected rejected by gcc or clang"
[ "$rejected" -eq 0 ]
