#!/bin/sh
# The program started where there is no display, once with none named and
# once with one named that is not there: one line says so and how to run
# without one, and the status is 1, not an abort.
program="$1"
for display in '' ':4095'; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    ${display:+DISPLAY=$display} "$program" 2>&1)
  rc=$?
  echo "DISPLAY=$display: status $rc"
  echo "$out"
  [ "$rc" -eq 1 ] || exit 1
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || exit 1
  printf '%s\n' "$out" |
    grep -q '^girolandia: non si è trovato uno schermo.*; per usarlo senza: QT_QPA_PLATFORM=offscreen girolandia --screenshot FILE.png$' ||
    exit 1
done
