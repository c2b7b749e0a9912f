#!/usr/bin/env bash
# Checks the Windows installer under Wine, in a fresh prefix: a silent install puts the program
# under Program Files with a Start-menu shortcut and an uninstaller; the program started from
# the shortcut's target, in the shortcut's folder, writes its working copy into the per-user
# folder; a silent uninstall takes the program and the shortcut away again.
# Usage: tools/windows/check-installer.sh SETUP.exe Ferdolin.exe PREFIX
set -euo pipefail
setup="$(realpath "$1")"
built="$(realpath "$2")"
export WINEPREFIX="$(realpath -m "$3")"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
here="$(cd "$(dirname "$0")" && pwd)"

fail() {
  echo "installer check FAILED: $*" >&2
  exit 1
}
step() { echo "installer check: $*"; }

rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
trap 'wineserver --kill 2>/dev/null || true' EXIT # nothing of this prefix outlives the check
"$here/wine-prefix.sh" "$WINEPREFIX"

drive_c="$WINEPREFIX/drive_c"
user_dir="$drive_c/users/$(id -un)"
program_dir="$drive_c/Program Files/Ferdolin"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Ferdolin.lnk"
working_folder="$user_dir/AppData/Local/Ferdolin"

step "silent install"
wine "$setup" /S
wineserver --wait
for file in "$program_dir/Ferdolin.exe" "$program_dir/Uninstall.exe" "$program_dir/licenses/LICENSE.txt" \
  "$shortcut"; do
  [ -f "$file" ] || fail "no ${file#"$drive_c/"}"
done
[ -d "$working_folder" ] || fail "no per-user working folder"
cmp -s "$program_dir/Ferdolin.exe" "$built" || fail "the installed Ferdolin.exe is not the one built"
grep -q 'Uninstall\\\\Ferdolin\]' "$WINEPREFIX/system.reg" || fail "no uninstall entry"

# What the shortcut holds: the program it starts and the folder it starts in.
IFS=$'\t' read -r target folder < <(python3 "$here/shortcut_fields.py" "$shortcut")
[ "$target" = 'C:\Program Files\Ferdolin\Ferdolin.exe' ] || fail "shortcut target is $target"
[ "$folder" = "C:\\users\\$(id -un)\\AppData\\Local\\Ferdolin" ] || fail "shortcut folder is $folder"

step "starting $target in $folder"
(cd "$working_folder" && exec xvfb-run -a wine "$target") &
started=$!
for _ in $(seq 1 120); do
  [ -f "$working_folder/Ferdolin.db" ] && break
  sleep 0.5
done
[ -f "$working_folder/Ferdolin.db" ] || fail "no working copy in the per-user folder"
step "working copy written: $(stat -c %s "$working_folder/Ferdolin.db") bytes"
wineserver --kill
wait "$started" || true

step "silent uninstall"
wine "$program_dir/Uninstall.exe" /S
wineserver --wait # the uninstaller goes on from a copy of itself
[ ! -e "$program_dir" ] || fail "Program Files\\Ferdolin is still there: $(ls "$program_dir")"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
[ ! -e "$working_folder" ] || fail "the working folder is still there"
grep -q 'Uninstall\\\\Ferdolin\]' "$WINEPREFIX/system.reg" && fail "the uninstall entry is still there"
step "passed"
