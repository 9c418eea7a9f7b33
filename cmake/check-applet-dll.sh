#!/usr/bin/env bash
# Checks the tables of an applet DLL of the Windows build with the host's objdump:
#   check-applet-dll.sh OBJDUMP APPLET.dll EXPORT...
# - the export table holds exactly the given names, in ascending byte order, as ordinals 1 to N;
# - gdxrt.dll is imported, by ordinal only (no names), and only ordinals it has: 37, 38, 42, 43,
#   45, 46, 49, 143, 150 (an applet imports those it calls);
# - orvo_hw.dll likewise, with 12 and 13.
# Prints what differs and exits 1; exits 0 when all holds.
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: check-applet-dll.sh OBJDUMP APPLET.dll EXPORT..." >&2
  exit 2
fi
objdump=$1
dll=$2
shift 2

dump=$("$objdump" -p "$dll")
status=0

# Exports as "ordinal name", in the order of the name table.
actual_exports=$(printf '%s\n' "$dump" | awk '
  /^Export Address Table -- Ordinal Base/ { base = $NF + 0 }
  /^\[Ordinal\/Name Pointer\] Table/ { table = 1; next }
  table && /^\t\[/ { line = $0; sub(/^\t\[ */, "", line); split(line, f, /\] /); print f[1] + base, f[2]; next }
  table { table = 0 }')
expected_exports=$(printf '%s\n' "$@" | LC_ALL=C sort | awk '{ print NR, $0 }')
if [ "$actual_exports" != "$expected_exports" ]; then
  echo "$dll: the export table differs (expected < > found):"
  diff <(printf '%s\n' "$expected_exports") <(printf '%s\n' "$actual_exports") || true
  status=1
fi

# Imports of one DLL as "ordinal" per line, or "name:<name>" for an import by name.
imports_of() {
  printf '%s\n' "$dump" | awk -v wanted="$1" '
    /^\tDLL Name: / { section = ($3 == wanted); next }
    section && /^\tvma:/ { next }
    section && /^\t[0-9a-f]+\t/ {
      thunk = $1; name = $NF
      if (length(thunk) == 16 && substr(thunk, 1, 1) == "8" && name == "<none>") {
        print "ordinal:" substr(thunk, 9)
      } else {
        print "name:" name
      }
      next
    }
    section && /^$/ { section = 0 }' | while read -r entry; do
      case $entry in
        ordinal:*) echo $((16#${entry#ordinal:})) ;;
        *) echo "$entry" ;;
      esac
    done | LC_ALL=C sort -n
}

check_imports() {
  local library=$1
  shift
  local actual entry
  actual=$(imports_of "$library")
  if [ -z "$actual" ]; then
    echo "$dll: nothing is imported from $library"
    status=1
    return
  fi
  while read -r entry; do
    case " $* " in
      *" $entry "*) ;;
      *)
        echo "$dll: $library is imported with '$entry', which is no ordinal of it"
        status=1
        ;;
    esac
  done <<<"$actual"
  echo "$dll: $library ordinals $(echo $actual)"
}

check_imports gdxrt.dll 37 38 42 43 45 46 49 143 150
check_imports orvo_hw.dll 12 13

if [ $status -eq 0 ]; then
  echo "$dll: $# exports by name, gdxrt.dll and orvo_hw.dll imported by ordinal only"
fi
exit $status
