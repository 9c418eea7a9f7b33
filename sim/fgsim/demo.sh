#!/usr/bin/env bash
# A short session with fgsim on the simulated board, as a new user would run it:
#   sim/fgsim/demo.sh BUILD_DIR [APPLET]
# APPLET defaults to Cap_PairLiteFrameMosaic; the steps on a second camera port run only when the
# applet has one.
# Each step shows its command. A value the applet refuses is part of the session (fgsim prints
# the code and its meaning and exits with 1); any other exit means fgsim itself failed, and the
# demo stops with an error.
# The session's files (the configuration it saves, the XML it writes) are made in a temporary
# folder that goes when the session ends, however it ends; FGSIM_DEMO_KEEP=1 keeps the folder for
# a closer look.
set -uo pipefail

BUILD=${1:?usage: demo.sh BUILD_DIR [APPLET]}
FGSIM="$BUILD/bin/fgsim"
APPLET=${2:-Cap_PairLiteFrameMosaic}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/fgsim-demo.XXXXXX") || exit 1
KEEP=${FGSIM_DEMO_KEEP:-0}
if [ "$KEEP" != 1 ]; then
  trap 'rm -rf "$WORK"' EXIT
  trap 'exit 130' INT TERM
fi

step() {
  echo
  echo "== $*"
}

# Runs fgsim with the arguments; stdout goes where the caller sends it.
fgsim() {
  echo "\$ fgsim $*" >&2
  "$FGSIM" "$@"
  local status=$?
  if [ "$status" -gt 1 ]; then
    echo "demo: fgsim $1 failed with exit status $status" >&2
    exit 1
  fi
  return 0
}

step "The applets this build made"
fgsim applets

step "What $APPLET says about itself"
fgsim info "$APPLET" FG_GEOMETRY_2X_1Y

step "Its parameters on camera port 0"
fgsim params "$APPLET" --port 0

# The number of camera ports, as the applet answers it.
PORTS=$("$FGSIM" get "$APPLET" FG_NR_OF_PROCESSES 2>/dev/null | sed -n 's/^FG_NR_OF_PROCESSES = //p')
PORTS=${PORTS:-1}

if [ "$PORTS" -gt 1 ]; then
  step "A few values of both camera ports"
else
  step "A few values of its camera port"
fi
fgsim get "$APPLET" --port 0 FG_NR_OF_PROCESSES FG_WIDTH FG_HEIGHT
if [ "$PORTS" -gt 1 ]; then
  fgsim get "$APPLET" --port 1 FG_WIDTH FG_HEIGHT
fi
fgsim describe "$APPLET" FG_WIDTH FG_HEIGHT

step "Setting values (a width off the step and a read-only value are refused), with the log lines of the applet"
CONFIG="$WORK/session.mcf"
fgsim set "$APPLET" --port 0 FG_WIDTH=1024 FG_HEIGHT=768 FG_WIDTH=1001 FG_APPLET_VERSION=3 --log

if [ "$PORTS" -gt 1 ]; then
  step "Saving the configuration (a change on each port, the second run adding to the file of the first)"
  fgsim set "$APPLET" --port 0 FG_HEIGHT=768 FG_TRIGGER_FRAMESPERSECOND=20 --save "$CONFIG"
  fgsim set "$APPLET" --port 1 FG_WIDTH=512 --load "$CONFIG" --save "$CONFIG"
else
  step "Saving the configuration (two runs, the second adding to the file of the first)"
  fgsim set "$APPLET" --port 0 FG_HEIGHT=768 FG_TRIGGER_FRAMESPERSECOND=20 --save "$CONFIG"
  fgsim set "$APPLET" --port 0 FG_WIDTH=512 --load "$CONFIG" --save "$CONFIG"
fi
echo "--- $CONFIG"
cat "$CONFIG"

step "Loading it back"
fgsim load "$APPLET" "$CONFIG"
fgsim get "$APPLET" --port 0 --load "$CONFIG" FG_HEIGHT FG_TRIGGER_FRAMESPERSECOND
fgsim get "$APPLET" --port $((PORTS - 1)) --load "$CONFIG" FG_WIDTH

step "The XML description of port 0"
XML="$WORK/$APPLET-port0.xml"
fgsim xml "$APPLET" --port 0 >"$XML"
if [ -s "$XML" ]; then
  echo "written to $XML ($(wc -c <"$XML") bytes)"
else
  rm -f "$XML"
  echo "no XML written: the applet gave none for port 0 (the reason is above)"
fi

echo
if [ "$KEEP" = 1 ]; then
  echo "The files of this session are in $WORK"
else
  echo "The files of this session go with it (FGSIM_DEMO_KEEP=1 keeps them)"
fi
