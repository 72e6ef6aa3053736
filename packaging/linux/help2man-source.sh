#!/bin/sh
# The program as help2man reads it (TFP_PROGRAM names the program): --version as
# "tavrin-fragstart <version>", the name first, which help2man takes for the page's name; --help
# with the usage's second line joined to the first, so that the synopsis holds both.
set -eu
case "${1-}" in
--version)
  "$TFP_PROGRAM" --version | sed -n 's/^.* V\([0-9][0-9.]*\)$/tavrin-fragstart \1/p' | grep .
  ;;
*)
  "$TFP_PROGRAM" "$@" | awk '
    NR == 1 && /^Usage:/ { usage = $0; next }
    usage != "" && /^[ \t]+\[/ { sub(/^[ \t]+/, " "); usage = usage $0; next }
    usage != "" { print usage; usage = "" }
    { print }
    END { if (usage != "") print usage }'
  ;;
esac
