#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine in a fresh prefix of its own: refused on
# Windows 7; installed silently; upgraded by a newer installer (made here from the same build
# with a higher version) while Brisklo runs a cleanup, which stops as Abort stops it; an
# uninstall refused while Brisklo does not end;
# then uninstalled while Brisklo shows its first Options dialog, leaving nothing but the
# settings and the history, and taking the program's folder out of the user's PATH; last,
# installed and uninstalled silently with the pages' choices on the command line.
#   test-installer.sh BUILD_DIR VERSION WORK_DIR     (under an X server: tests/shell/with-x-server.sh)
set -euo pipefail
build=$1 version=$2 work=$3
installer=$build/brisklo-$version-win64.exe
newer=$version.1

export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No Mono or Gecko dialogs, and no desktop menu entries written outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe="
started=()

finish() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    "$@" || fail "$what"
    echo "ok - $what"
}

# A registry value's data as `reg query` prints it ("REG_DWORD 0x1"), empty when it is missing.
reg_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { $1 = ""; sub(/^ +/, ""); print }'
}

# True once the process has ended, within a minute.
has_ended() {
    for _ in $(seq 600); do
        kill -0 "$1" 2>/dev/null || { wait "$1" || true; return 0; }
        sleep 0.1
    done
    return 1
}

key_is_missing() {
    ! wine reg query "$1" >/dev/null 2>&1
}

unix_path() {
    winepath -u "$1" 2>/dev/null | tr -d '\r'
}

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brisklo'
environment_key='HKCU\Environment'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
settings_key='HKCU\Software\Tarnwick\Brisklo'

# Starts the installed Brisklo with its first run behind it, or not, and waits until it makes
# its first widget (the style plugin is loaded), after its mutex and its shutdown window.
start_brisklo() { # start_brisklo FIRST_RUN(true|false)
    wine reg add "$settings_key" /v FirstRun /t REG_SZ /d "$1" /f >/dev/null
    wine "$program" >/dev/null 2>&1 &
    brisklo=$!
    started+=("$brisklo")
    for _ in $(seq 600); do
        grep -qi 'qwindowsvistastyle\.dll' "/proc/$brisklo/maps" 2>/dev/null && return
        kill -0 "$brisklo" 2>/dev/null || fail "Brisklo ended at its start"
        sleep 0.1
    done
    fail "Brisklo did not start"
}

# True once the command succeeds, within a minute; it runs again each time.
becomes_true() {
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

shows_windows() { # shows_windows NAME-PATTERN COUNT: true when at least COUNT are visible
    test "$(xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l)" -ge "$2"
}

# Starts a Custom Cleanup of a folder in the running Brisklo as a user does, by the keyboard:
# the menu "Brisklo", "Custom Cleanup", then the folder's path typed into the folder dialog.
start_custom_cleanup() { # start_custom_cleanup WINDOWS_PATH
    local window dialog
    becomes_true shows_windows '^Brisklo$' 1 || fail "Brisklo shows no window"
    window=$(xdotool search --onlyvisible --name '^Brisklo$' | head -1)
    xdotool windowfocus --sync "$window" key alt+b
    # The menu is a window of its own: "c" and Return go to it once it shows.
    becomes_true shows_windows '^Brisklo$' 2 || fail "Brisklo's menu did not open"
    xdotool key c Return
    becomes_true shows_windows '^Select folder' 1 || fail "no folder dialog"
    dialog=$(xdotool search --onlyvisible --name '^Select folder' | head -1)
    xdotool windowfocus --sync "$dialog" type "$1"
    xdotool key Return
}

files_in() {
    find "$1" -type f | wc -l
}

has_fewer_files() { # has_fewer_files FOLDER COUNT
    test "$(files_in "$1")" -lt "$2"
}

[ -f "$installer" ] || fail "no installer $installer: make it with cpack -G NSIS"
# An installer left from an earlier build would test the programs as they were then.
for program in brisklo.exe brisklo-clean.exe; do
    [ "$installer" -nt "$build/$program" ] ||
        fail "$installer is older than $program: make it again with cpack -G NSIS"
done
rm -rf "$work"
mkdir -p "$work"
echo "Making the newer installer $newer"
cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$work/newer" \
    -D CPACK_PACKAGE_VERSION="$newer" -D CPACK_PACKAGE_FILE_NAME="brisklo-$newer-win64" >/dev/null
newer_installer=$work/newer/brisklo-$newer-win64.exe

wineboot -i >/dev/null 2>&1
local_app_data=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
history=$(unix_path "$local_app_data\\Brisklo\\history.jsonl")
start_menu=$(unix_path "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')")"/Microsoft/Windows/Start Menu/Programs"
install_dir_windows="$local_app_data\\Programs\\Brisklo"
install_dir=$(unix_path "$install_dir_windows")
program="$install_dir_windows\\bin\\brisklo.exe"
[ -n "$local_app_data" ] && [ -n "$install_dir" ] || fail "no user folders in the prefix"

# A new prefix says Windows 7, where Qt 6 does not start.
status=0
wine "$installer" /S || status=$?
check "refused on Windows 7 (exit status $status)" test "$status" = 3
check "nothing installed on Windows 7" test ! -e "$install_dir"
wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >/dev/null

# Earlier versions were installed for all users: such an install is to be removed first.
all_users_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brisklo 1.0'
wine reg add "$all_users_key" /v DisplayName /t REG_SZ /d "Brisklo 1.0" /f >/dev/null
status=0
wine "$installer" /S || status=$?
check "refused beside an install for all users (exit status $status)" test "$status" = 5
check "nothing installed beside an install for all users" test ! -e "$install_dir"
wine reg delete "$all_users_key" /f >/dev/null

check "installed silently" wine "$installer" /S
for file in bin/brisklo.exe bin/brisklo-clean.exe bin/Qt6Core.dll bin/Qt6Gui.dll \
    bin/Qt6Widgets.dll bin/Qt6Network.dll bin/libstdc++-6.dll bin/platforms/qwindows.dll \
    bin/styles/qwindowsvistastyle.dll bin/translations/qtbase_de.qm bin/translations/qtbase_fr.qm \
    bin/translations/qtbase_es.qm Uninstall.exe; do
    check "installed $file" test -f "$install_dir/$file"
done
check "Start menu entry" test -f "$start_menu/Brisklo.lnk"
check "uninstall entry: version" test "$(reg_value "$uninstall_key" DisplayVersion)" = "REG_SZ $version"
check "uninstall entry: place" test "$(reg_value "$uninstall_key" InstallLocation)" = "REG_SZ $install_dir_windows"
check "uninstall entry: NoModify" test "$(reg_value "$uninstall_key" NoModify)" = "REG_DWORD 0x1"
check "uninstall entry: NoRepair" test "$(reg_value "$uninstall_key" NoRepair)" = "REG_DWORD 0x1"
size=$(reg_value "$uninstall_key" EstimatedSize)
check "uninstall entry: size $size in KiB" test "$((${size#REG_DWORD } / 1024))" -gt 10
wine "$program" --version >"$work/version.txt" 2>/dev/null || true
check "installed brisklo.exe answers --version" \
    test "$(tr -d '\r' <"$work/version.txt")" = "brisklo $version"
case "$(reg_value "$environment_key" Path)" in
*Brisklo*) fail "a silent install added its folder to the user's PATH" ;;
*) echo "ok - a silent install leaves the user's PATH as it was" ;;
esac

# The user's choices: start at log-on (as Options writes it) and an option of their own.
run_value="\"$program\" /s"
wine reg add "$run_key" /v Brisklo /t REG_SZ /d "$run_value" /f >/dev/null
wine reg add "$settings_key" /v AutoCleanup /t REG_SZ /d true /f >/dev/null

# The upgrade comes while Brisklo cleans a folder whose cleanup lasts many seconds under Wine.
big=$work/big
for folder in $(seq 30); do
    mkdir -p "$big/$folder"
    (cd "$big/$folder" && seq 1000 | sed 's/^/._/' | xargs touch)
done
wine reg add "$settings_key" /v RunHidden /t REG_SZ /d false /f >/dev/null
start_brisklo false
start_custom_cleanup "$(winepath -w "$big" 2>/dev/null | tr -d '\r')"
becomes_true has_fewer_files "$big" 30000 || fail "the cleanup did not start"
touch "$work/before-upgrade"
sleep 1 # the change times of the files the upgrade writes differ from the marker's
status=0
wine "$newer_installer" /S || status=$?
check "upgrade to $newer installed during a cleanup in the running Brisklo (exit status $status)" \
    test "$status" = 0
check "the running Brisklo was asked to end" has_ended "$brisklo"
left=$(files_in "$big")
check "its cleanup stopped before its end ($left files left)" test "$left" -gt 0
check "its cleanup recorded as stopped" grep -q '"completed":false' "$history"
check "upgraded: version" test "$(reg_value "$uninstall_key" DisplayVersion)" = "REG_SZ $newer"
old_files=$(find "$install_dir" -type f ! -cnewer "$work/before-upgrade")
check "upgraded: every file rewritten" test -z "$old_files"
check "upgraded: Start menu entry" test -f "$start_menu/Brisklo.lnk"
check "upgraded: start at log-on kept" test "$(reg_value "$run_key" Brisklo)" = "REG_SZ $run_value"
check "upgraded: settings kept" test "$(reg_value "$settings_key" AutoCleanup)" = "REG_SZ true"

# A Brisklo that does not answer (stopped here) holds its files: the uninstaller, run in
# place so that its exit status is its own, stops before it removes anything.
start_brisklo false
kill -STOP "$brisklo"
status=0
wine "$install_dir_windows\\Uninstall.exe" /S "_?=$install_dir_windows" || status=$?
kill -CONT "$brisklo"
check "uninstall refused while Brisklo does not end (exit status $status)" test "$status" = 2
check "refused: nothing removed" test -f "$install_dir/bin/Qt6Core.dll" -a -f "$install_dir/bin/brisklo.exe"
check "refused: uninstall entry kept" test -n "$(reg_value "$uninstall_key" DisplayVersion)"
# Under Wine a process stopped and resumed does not always take the request it missed: it is
# ended here, so that the next start is the only copy.
kill -KILL "$brisklo"
has_ended "$brisklo" || fail "the stopped Brisklo did not end"

# The user's PATH as the finish page's check box leaves it, twice over and in other spellings,
# among entries of the user's own.
program_folder="$install_dir_windows\\bin"
wine reg add "$environment_key" /v Path /t REG_EXPAND_SZ /f \
    /d "C:\\Tools;$program_folder;;%USERPROFILE%\\bin;${program_folder^^}\\" >/dev/null

# Brisklo's first start shows the Options dialog while it makes its window: closed all the same.
start_brisklo true
wine "$install_dir_windows\\Uninstall.exe" /S
check "uninstalled: Brisklo in its first Options dialog was asked to end" has_ended "$brisklo"
# The uninstaller goes on in a copy of itself: wait for every program of the prefix.
wineserver -w
check "uninstalled: no files" test ! -e "$install_dir"
check "uninstalled: no Start menu entry" test ! -e "$start_menu/Brisklo.lnk"
check "uninstalled: no uninstall entry" test -z "$(reg_value "$uninstall_key" DisplayVersion)"
check "uninstalled: no start at log-on" test -z "$(reg_value "$run_key" Brisklo)"
check "uninstalled: settings kept" test "$(reg_value "$settings_key" AutoCleanup)" = "REG_SZ true"
check "uninstalled: history kept" test -s "$history"
check "uninstalled: the program's folder alone taken out of the user's PATH" \
    test "$(reg_value "$environment_key" Path)" = 'REG_EXPAND_SZ C:\Tools;;%USERPROFILE%\bin'

# The finish page's PATH box and the uninstaller's settings and history, asked for by name.
wine reg add "$environment_key" /v Path /t REG_EXPAND_SZ /f /d 'C:\Tools' >/dev/null
check "installed silently with /ADDTOPATH" wine "$installer" /S /ADDTOPATH
check "/ADDTOPATH: the program's folder last on the user's PATH" \
    test "$(reg_value "$environment_key" Path)" = "REG_EXPAND_SZ C:\\Tools;$program_folder"
wine "$install_dir_windows\\Uninstall.exe" /S /REMOVEUSERDATA
wineserver -w
check "/REMOVEUSERDATA: no files" test ! -e "$install_dir"
check "/REMOVEUSERDATA: settings removed" key_is_missing "$settings_key"
check "/REMOVEUSERDATA: history removed" test ! -e "$history"
check "/REMOVEUSERDATA: the user's PATH as it was" \
    test "$(reg_value "$environment_key" Path)" = 'REG_EXPAND_SZ C:\Tools'
echo "The installer passed"
