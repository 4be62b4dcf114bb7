# Sourced: a private Wine prefix inside the build tree, made once and set up
# for windows without a window manager (Managed=N avoids a 2 s stall at
# every window close). Needs DISPLAY (run under xvfb-run).
# With KELVADI_WOW64=1 the Wine is the one of the WoW64 folder, which runs
# 32-bit code (scripts/wow64-root.sh; mounted by scripts/wow64-session.sh),
# with a prefix of its own. kelvadi_wine and kelvadi_wineserver run that Wine
# (scripts/wine-run.sh).
kelvadi_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
kelvadi_build=${KELVADI_BUILD_DIR:-$kelvadi_scripts/../build}
kelvadi_wine=("$kelvadi_scripts/wine-run.sh" wine64)
kelvadi_wineserver=("$kelvadi_scripts/wine-run.sh" wineserver)
if [ "${KELVADI_WOW64:-0}" = 1 ]; then
  export WINEPREFIX=$(realpath -m "${WINEPREFIX:-$kelvadi_build/wineprefix-wow64}")
else
  export WINEPREFIX=$(realpath -m "${WINEPREFIX:-$kelvadi_build/wineprefix}")
fi
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winealsa.drv,winepulse.drv,mscoree,mshtml=d"
# Stops the prefix's wineserver with every program and service it serves (the
# services that making the prefix started too), within a time limit.
kelvadi_wine_stop() {
  timeout -k 10 60 "${kelvadi_wineserver[@]}" -k >/dev/null 2>&1
  timeout -k 10 60 "${kelvadi_wineserver[@]}" -w >/dev/null 2>&1
}
# One step of making the prefix, within a time limit, in the background: a
# trap of the calling shell (scripts/wine-session.sh stops the server on exit)
# runs at once on a signal, not when the step ends.
kelvadi_wine_step() {  # seconds, command...
  timeout -k 10 "$@" >/dev/null 2>&1 &
  wait $!
}
if [ ! -f "$WINEPREFIX/.kelvadi-ready" ]; then
  echo "== creating Wine prefix $WINEPREFIX"
  # A hung step fails here instead of hanging the run, and what was started
  # is stopped.
  if WINEARCH=win64 kelvadi_wine_step 600 "${kelvadi_wine[@]}" wineboot -i &&
    kelvadi_wine_step 300 "${kelvadi_wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f &&
    kelvadi_wine_step 300 "${kelvadi_wineserver[@]}" -w; then
    touch "$WINEPREFIX/.kelvadi-ready"
  else
    echo "wine-env: making the Wine prefix $WINEPREFIX failed or did not end within its time limit (wineboot 600 s, reg and wineserver -w 300 s each)" >&2
    kelvadi_wine_stop
    return 1
  fi
fi
# Wine's own TrueType faces (fonts-wine: Tahoma, which dialogs' "MS Shell Dlg"
# stands for, and Marlett, the caption buttons' symbols): the host's Wine 8
# loads them only from the prefix's Fonts folder, not from its own data
# folder as the WoW64 folder's Wine 10 does, so each is linked there, also in
# a prefix made before.
if [ "${KELVADI_WOW64:-0}" != 1 ] && [ -d "$WINEPREFIX/drive_c/windows/Fonts" ]; then
  for kelvadi_face in /usr/share/wine/fonts/*.ttf; do
    [ -e "$kelvadi_face" ] || continue
    ln -sfn "$kelvadi_face" "$WINEPREFIX/drive_c/windows/Fonts/${kelvadi_face##*/}"
  done
fi
