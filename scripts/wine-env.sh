# Sourced: a private Wine prefix inside the build tree, made once and set up
# for windows without a window manager (Managed=N avoids a 2 s stall at
# every window close). Needs DISPLAY (run under xvfb-run).
export WINEPREFIX=$(realpath -m "${WINEPREFIX:-${KELVADI_BUILD_DIR:-$(dirname "${BASH_SOURCE[0]}")/../build}/wineprefix}")
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winealsa.drv,winepulse.drv,mscoree,mshtml=d"
if [ ! -f "$WINEPREFIX/.kelvadi-ready" ]; then
  echo "== creating Wine prefix $WINEPREFIX"
  WINEARCH=win64 /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
  /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.kelvadi-ready"
fi
