#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine:  wine-run.sh program.exe [args...]
#         wine-run.sh --init    only creates the Wine prefix (done once before the tests start)
#
# The prefix is $WINEPREFIX, else <build>/wineprefix for a program in <build>/bin, else
# <current folder>/wineprefix (ctest passes WINEPREFIX=<build>/wineprefix). It is created on first
# use with wineboot; a lock file makes tests that start at the same moment wait for one creation
# instead of racing into a half-made prefix. The program's exit code is passed through.
#
# A program in <build>/bin loads the DLLs of <build>/lib (the board stand-ins, the runtime, the
# applets), which the Windows loader does not look for beside the program: that folder comes
# first on the program's search path (WINEPATH). This holds for tests and for the programs the
# build itself runs, such as the design image tool.
set -euo pipefail

build_folder=""
if [ $# -ge 1 ] && [ "$1" != "--init" ] && [ -e "$1" ]; then
  program_dir=$(cd "$(dirname "$1")" && pwd)
  if [ "$(basename "$program_dir")" = bin ] && [ -d "$program_dir/../lib" ]; then
    build_folder=$(dirname "$program_dir")
  fi
fi

if [ -n "$build_folder" ]; then
  export WINEPREFIX=${WINEPREFIX:-$build_folder/wineprefix}
  lib_folder="Z:$(printf '%s' "$build_folder/lib" | tr / '\\')"
  export WINEPATH="$lib_folder${WINEPATH:+;$WINEPATH}"
else
  export WINEPREFIX=${WINEPREFIX:-$PWD/wineprefix}
fi
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer prompt, no desktop menu entries, no crash dialog: a crash ends the
# program with its code.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d}
export WINEARCH=win64

wine_binary() {
  local candidate
  for candidate in wine64 /usr/lib/wine/wine64 /usr/lib/x86_64-linux-gnu/wine/wine64 wine; do
    if command -v "$candidate" >/dev/null 2>&1; then
      command -v "$candidate"
      return 0
    fi
  done
  echo "wine-run.sh: no wine64 found (install wine64)" >&2
  return 127
}

ensure_prefix() {
  local ready="$WINEPREFIX/.orvo-ready"
  [ -f "$ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$ready" ]; then
    local boot
    boot=$(dirname "$(wine_binary)")/wineboot
    [ -x "$boot" ] || boot=wineboot
    "$boot" -i >/dev/null 2>&1 || {
      echo "wine-run.sh: wineboot failed for $WINEPREFIX" >&2
      return 1
    }
    touch "$ready"
  fi
  flock -u 9
  exec 9>&-
}

if [ $# -lt 1 ]; then
  echo "usage: wine-run.sh program.exe [args...] | wine-run.sh --init" >&2
  exit 2
fi

ensure_prefix
if [ "$1" = "--init" ]; then
  exit 0
fi
WINE=$(wine_binary)
exec "$WINE" "$@"
