#!/bin/sh
# A command line the program refuses, with no display to be had: status 2,
# the line's fault and where to read more, not the whole usage.
program="$1"
failed=0
while IFS='|' read -r args expect; do
  # shellcheck disable=SC2086
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args 2>&1)
  rc=$?
  if [ "$rc" -ne 2 ] || [ "$out" != "girolandia: $expect
Usare \"girolandia --help\" per maggiori informazioni." ]; then
    echo "FAIL $args: status $rc"
    echo "$out"
    failed=1
  fi
done <<'EOF'
--frobnicate|opzione sconosciuta --frobnicate
--frobnicate=1|opzione sconosciuta --frobnicate=1
--open=Form999|non esiste la finestra Form999
--open=|--open richiede un valore, non uno vuoto
--data-dir|--data-dir richiede un valore
--help=all|--help non prende un valore
EOF
exit $failed
