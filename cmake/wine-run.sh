#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, and keeps the Wine side of the build:
#   wine-run.sh program.exe [args...]  runs the program; its exit code is passed through
#   wine-run.sh --init                 only creates the Wine prefix
#   wine-run.sh --start-server         creates the prefix if need be and starts its Wine server,
#                                      persistent: it stays up until --stop-server
#   wine-run.sh --stop-server          shuts the prefix's Wine server down, waits for it to end,
#                                      and empties the prefix's Temp folder
#
# The prefix is $WINEPREFIX, else <build>/wineprefix for a program in <build>/bin, else
# <current folder>/wineprefix (ctest passes WINEPREFIX=<build>/wineprefix).
#
# One Wine server serves a whole test run. Without it every program would start a server of its
# own that ends a few seconds after its last program, and a program that connects while such a
# server shuts down dies in Wine's start-up before running any code of its own. CTest starts and
# stops the server around the tests (the wine_server fixture, cmake/Orvo.cmake), and ./run
# stops it also when the run is interrupted.
#
# A program that dies in Wine's own start-up, or whose Wine server goes away under it, has not
# failed a test: that is reported on a line of its own,
#   wine-run.sh: <program> died in Wine's start-up: <Wine's message>
# and the exit code is 125, which no test program of this build returns.
#
# A program in <build>/bin loads the DLLs of <build>/lib (the board stand-ins, the runtime, the
# applets), which the Windows loader does not look for beside the program: that folder comes
# first on the program's search path (WINEPATH).
set -euo pipefail

readonly WINE_FAILED=125

build_folder=""
if [ $# -ge 1 ] && [ "${1#--}" = "$1" ] && [ -e "$1" ]; then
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
# program with its code. No HID or USB bus drivers either: they poll for devices and keep a
# tenth of a core busy for as long as the server lives, and no program here uses a device.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d;winebus.sys=d;wineusb.sys=d}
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

# The Wine tools that belong to the wine64 in use (wineserver, wineboot).
wine_tool() {
  local tool
  tool=$(dirname "$(wine_binary)")/$1
  [ -x "$tool" ] || tool=$1
  printf '%s\n' "$tool"
}

stop_server() {
  [ -d "$WINEPREFIX" ] || return 0
  "$(wine_tool wineserver)" -k >/dev/null 2>&1 || true
  "$(wine_tool wineserver)" -w >/dev/null 2>&1 || true
}

# Starts the prefix's server, persistent; with boot=yes also Wine's own system processes
# (services, device drivers, plug and play). Those would otherwise be started by the first
# program, and would hold that program's output open for as long as the server lives.
start_server() {
  local boot=$1 status=0
  "$(wine_tool wineserver)" -p </dev/null >/dev/null 2>&1 9>&- || status=$?
  # 2: the prefix's server is up already (another start won the race, or it was never stopped).
  if [ "$status" -eq 2 ]; then
    return 0
  fi
  if [ "$status" -ne 0 ]; then
    echo "wine-run.sh: the Wine server of $WINEPREFIX does not start (wineserver -p: $status)" >&2
    return 1
  fi
  if [ "$boot" = yes ]; then
    "$(wine_tool wineboot)" </dev/null >/dev/null 2>&1 9>&- || {
      echo "wine-run.sh: wineboot failed for $WINEPREFIX" >&2
      return 1
    }
  fi
}

# Creation and the server's start are done under one lock, so that programs, tests and runs that
# start at the same moment wait for one creation instead of racing into a half-made prefix. The
# lock is descriptor 9, which the server and Wine's system processes must not inherit: they live
# on after this script. A prefix whose creation did not finish (no ready mark) is made anew.
ensure_prefix() {
  local want_server=$1 ready="$WINEPREFIX/.orvo-ready"
  if [ -f "$ready" ] && [ "$want_server" = no ]; then
    return 0
  fi
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$ready" ]; then
    stop_server
    # A creation of ours that did not finish is thrown away; a prefix that is not ours is kept.
    if [ -f "$WINEPREFIX/.orvo-creating" ]; then
      rm -rf "$WINEPREFIX"
    fi
    mkdir -p "$WINEPREFIX"
    touch "$WINEPREFIX/.orvo-creating"
    # The prefix is made under the server that the run keeps, so that no short-lived server of
    # wineboot's is still shutting down when the first program starts.
    start_server no || return 1
    "$(wine_tool wineboot)" -i </dev/null >/dev/null 2>&1 9>&- || {
      echo "wine-run.sh: wineboot failed for $WINEPREFIX" >&2
      stop_server
      return 1
    }
    touch "$ready"
    rm -f "$WINEPREFIX/.orvo-creating"
    if [ "$want_server" = no ]; then
      stop_server
    fi
  elif [ "$want_server" = yes ]; then
    start_server yes || return 1
  fi
  flock -u 9
  exec 9>&-
}

# What Wine itself prints when a program cannot get going, or loses its server: the program has
# not run (or not to its end), so its exit code says nothing about the test.
readonly WINE_DEATH='^wine client error:|a wine server seems to be running, but I cannot connect|for some mysterious reason, the wine server|could not exec wineserver|^wine: (could not load|failed to|cannot find|__wine_main)|version mismatch'

run_program() {
  local program=$1 runs="$WINEPREFIX.runs" dir status=0 message
  local wine
  wine=$(wine_binary)
  mkdir -p "$runs"
  dir=$(mktemp -d "$runs/run.XXXXXX")
  # Both streams go on to the caller as they come, and are kept to be read afterwards.
  mkfifo "$dir/out" "$dir/err"
  tee "$dir/out.txt" <"$dir/out" &
  local tee_out=$!
  tee "$dir/err.txt" <"$dir/err" >&2 &
  local tee_err=$!
  "$wine" "$@" >"$dir/out" 2>"$dir/err" || status=$?
  # The copies end when the last writer closes its end. That is the program, unless it started a
  # process that stays (a system process of Wine's that was not running yet): then the copies are
  # ended after a grace period that lets them pass on what the program wrote.
  local waited=0
  while kill -0 "$tee_out" 2>/dev/null || kill -0 "$tee_err" 2>/dev/null; do
    if [ "$waited" -ge 50 ]; then
      echo "wine-run.sh: a process that $(basename "$program") started keeps its output open; not waiting for it" >&2
      kill "$tee_out" "$tee_err" 2>/dev/null || true
      break
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  wait "$tee_out" "$tee_err" 2>/dev/null || true
  message=$(grep -m1 -E "$WINE_DEATH" "$dir/err.txt" || true)
  if [ -n "$message" ]; then
    if [ -s "$dir/out.txt" ]; then
      echo "wine-run.sh: $(basename "$program") lost its Wine server while running: $message" >&2
    else
      echo "wine-run.sh: $(basename "$program") died in Wine's start-up: $message" >&2
    fi
    status=$WINE_FAILED
  fi
  rm -rf "$dir"
  return "$status"
}

if [ $# -lt 1 ]; then
  echo "usage: wine-run.sh program.exe [args...] | --init | --start-server | --stop-server" >&2
  exit 2
fi

case "$1" in
  --init)
    ensure_prefix no
    ;;
  --start-server)
    ensure_prefix yes
    ;;
  --stop-server)
    stop_server
    # The tests' scratch folders: what a test could not remove while its libraries were loaded.
    shopt -s nullglob
    left=("$WINEPREFIX"/drive_c/users/*/Temp/*)
    if ((${#left[@]})); then
      names=$(for entry in "${left[@]}"; do basename "$entry"; done | sort | head -n 20 | tr '\n' ' ')
      rm -rf "${left[@]}"
      echo "wine-run.sh: removed ${#left[@]} entries left in the prefix's Temp folder: $names"
    fi
    rm -rf "$WINEPREFIX.runs"
    ;;
  --*)
    echo "wine-run.sh: unknown option $1" >&2
    exit 2
    ;;
  *)
    ensure_prefix no
    status=0
    run_program "$@" || status=$?
    exit "$status"
    ;;
esac
