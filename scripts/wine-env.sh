# Sourced: a private Wine prefix inside the build tree, made once and set up
# for windows without a window manager (Managed=N avoids a 2 s stall at
# every window close). Needs DISPLAY (run under xvfb-run).
# With KELVADI_WOW64=1 the Wine is the one of the WoW64 folder, which runs
# 32-bit code (scripts/wow64-root.sh; mounted by scripts/wine-ctest.sh), with
# a prefix of its own. kelvadi_wine and kelvadi_wineserver run that Wine.
kelvadi_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
kelvadi_build=${KELVADI_BUILD_DIR:-$kelvadi_scripts/../build}
if [ "${KELVADI_WOW64:-0}" = 1 ]; then
  kelvadi_wine=("$kelvadi_scripts/wow64-run.sh" /usr/lib/wine/wine64)
  kelvadi_wineserver=("$kelvadi_scripts/wow64-run.sh" /usr/lib/wine/wineserver)
  export WINEPREFIX=$(realpath -m "${WINEPREFIX:-$kelvadi_build/wineprefix-wow64}")
else
  kelvadi_wine=(/usr/lib/wine/wine64)
  kelvadi_wineserver=(wineserver)
  export WINEPREFIX=$(realpath -m "${WINEPREFIX:-$kelvadi_build/wineprefix}")
fi
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winealsa.drv,winepulse.drv,mscoree,mshtml=d"
if [ ! -f "$WINEPREFIX/.kelvadi-ready" ]; then
  echo "== creating Wine prefix $WINEPREFIX"
  # Each step within a time limit: a hung step fails here instead of hanging the run.
  if WINEARCH=win64 timeout -k 10 600 "${kelvadi_wine[@]}" wineboot -i >/dev/null 2>&1 &&
    timeout -k 10 300 "${kelvadi_wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
      >/dev/null 2>&1 &&
    timeout -k 10 300 "${kelvadi_wineserver[@]}" -w; then
    touch "$WINEPREFIX/.kelvadi-ready"
  else
    echo "wine-env: making the Wine prefix $WINEPREFIX failed or did not end within its time limit (wineboot 600 s, reg and wineserver -w 300 s each)" >&2
    false
  fi
fi
