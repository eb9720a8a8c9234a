# Sourced by the test and run scripts: a private, quiet Wine prefix.
# Usage: source scripts/wine-env.sh <build-dir>
export WINEPREFIX="${WINEPREFIX:-$(realpath -m "$1")/wineprefix}"
export WINEDEBUG=-all
# No .NET or Gecko prompts. (Turning off winemenubuilder here would cost every
# window-opening test process about 7 s; the installer test does it alone.)
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

# Bumped whenever wine_prepare's settings change, so older prefixes get them.
tkr_prefix_settings=2

# Prepares the prefix once: fonts with Windows metrics, no crash dialog,
# unmanaged windows (no window manager under Xvfb). Needs a display.
wine_prepare() {
  mkdir -p "$WINEPREFIX"
  if [ "$(cat "$WINEPREFIX/.tkr-ready" 2>/dev/null)" != "$tkr_prefix_settings" ]; then
    wineboot -i >/dev/null 2>&1 || true
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    # The dialogs ask for "Segoe UI", which only Windows ships. Liberation Sans
    # (Arial's metrics) is within 1 % of its widths per em, regular and bold;
    # without this entry Wine takes whatever fontconfig offers first.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v 'Segoe UI' /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1
    # Let the short-lived server of the set-up exit, so the registry is on disk.
    wineserver -w
    echo "$tkr_prefix_settings" > "$WINEPREFIX/.tkr-ready"
  fi
  # A persistent server started here, not by the first test, keeps the tests'
  # output pipes free of Wine's helper processes.
  wineserver -p
  wineboot -i >/dev/null 2>&1 || true
}

wine_finish() {
  wineserver -k 2>/dev/null || true
}
